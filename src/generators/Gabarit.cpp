#include "generators/Gabarit.h"

namespace Gabarit {

template <typename Lignes>
static std::string joint(const Lignes &lignes)
{
    std::string s;
    bool premiere = true;
    for (std::string_view l : lignes) {
        if (!premiere)
            s += '\n';
        s += l;
        premiere = false;
    }
    return s;
}

std::string Item(std::initializer_list<std::string_view> lignes)
{
    return joint(lignes);
}

std::string Item(const std::vector<std::string> &lignes)
{
    return joint(lignes);
}

}  // namespace Gabarit
