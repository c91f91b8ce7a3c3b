#include "generators/Echappements.h"

namespace {

// `texte` with every `motif` replaced by `par`, scanning from the left.
std::string remplace(std::string_view texte, std::string_view motif, std::string_view par)
{
    std::string s;
    s.reserve(texte.size());
    for (size_t i = 0;;) {
        const auto p = texte.find(motif, i);
        if (p == std::string_view::npos) {
            s += texte.substr(i);
            return s;
        }
        s += texte.substr(i, p - i);
        s += par;
        i = p + motif.size();
    }
}

}  // namespace

std::string EchappeChainePhp(std::string_view texte)
{
    std::string s;
    s.reserve(texte.size());
    for (char c : texte) {
        if (c == '\\' || c == '"' || c == '$')
            s += '\\';
        s += c;
    }
    return s;
}

std::string EchappeAttribut(std::string_view texte)
{
    return remplace(texte, "\"", "&quot;");
}

std::string EchappeCommentaire(std::string_view texte)
{
    return remplace(texte, "*/", "* /");
}

std::string EchappeCommentaireLigne(std::string_view texte)
{
    return remplace(texte, "?>", "? >");
}

std::string DesechappeChainePhp(std::string_view ecrit)
{
    std::string s;
    s.reserve(ecrit.size());
    for (size_t i = 0; i < ecrit.size(); ++i) {
        if (ecrit[i] == '\\' && i + 1 < ecrit.size()
            && (ecrit[i + 1] == '\\' || ecrit[i + 1] == '"' || ecrit[i + 1] == '$'))
            ++i;
        s += ecrit[i];
    }
    return s;
}

std::string DesechappeAttribut(std::string_view ecrit)
{
    return remplace(ecrit, "&quot;", "\"");
}
