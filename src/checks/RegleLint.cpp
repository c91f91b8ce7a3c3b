// php -l on the script as it would be saved: PHP names the line of the file, which the finding turns
// into the item and the line the author sees.
#include "checks/Regles.h"
#include "checks/Textes.h"

#include <charconv>

namespace {

using sv = std::string_view;

struct TRefus {
    std::string Message;
    int Ligne = 0;  // 0: php named no line
};

// "Parse error: <message> in Standard input code on line <n>", or the first line php printed.
TRefus refus(sv texte)
{
    TRefus r;
    size_t debut = 0;
    while (debut <= texte.size()) {
        auto fin = texte.find('\n', debut);
        if (fin == sv::npos)
            fin = texte.size();
        sv ligne = texte.substr(debut, fin - debut);
        debut = fin + 1;
        if (ligne.ends_with('\r'))
            ligne.remove_suffix(1);
        if (ligne.empty())
            continue;
        if (r.Message.empty())
            r.Message = ligne;
        constexpr sv surLigne = " on line ";
        const auto p = ligne.rfind(surLigne);
        if (p == sv::npos)
            continue;
        const sv nombre = ligne.substr(p + surLigne.size());
        int n = 0;
        const auto [fin_n, ec] = std::from_chars(nombre.data(), nombre.data() + nombre.size(), n);
        if (ec != std::errc() || fin_n != nombre.data() + nombre.size())
            continue;
        sv message = ligne.substr(0, p);
        if (const auto dans = message.rfind(" in "); dans != sv::npos)
            message = message.substr(0, dans);
        if (message.starts_with("PHP "))
            message.remove_prefix(4);
        return {std::string(message), n};
    }
    return r;
}

}  // namespace

std::optional<TPositionFichier> PositionDansFichier(const TItemList &L, int n)
{
    int ligne = 1;
    for (int i = 1; i <= L.Taille(); ++i) {
        sv item = L.Ln(i);
        if (i > 1 && item.starts_with('\n'))
            item.remove_prefix(1);  // the CR between the items and this LF end one line together
        size_t debut = 0;
        for (;;) {
            const auto lf = item.find('\n', debut);
            if (ligne == n)
                return TPositionFichier{
                    i, std::string(item.substr(debut, lf == sv::npos ? sv::npos : lf - debut))};
            ++ligne;
            if (lf == sv::npos)
                break;
            debut = lf + 1;
        }
    }
    return std::nullopt;
}

TConstats RegleLint(const TItemList &script, const std::optional<TSortieLint> &sortie)
{
    auto constat = [](int item, std::string ligne, Textes::TTexte t) {
        return TConstats{
            {TDocument::ScriptPHP, item, std::move(ligne), std::move(t.Defaut), std::move(t.Remede)}};
    };
    if (!sortie)
        return constat(0, {}, Textes::PhpAbsent());
    if (!sortie->Termine)
        return constat(0, {}, Textes::LintSansReponse());
    if (sortie->Code == 0)
        return {};
    const TRefus r = refus(sortie->Texte);
    const auto ou = r.Ligne > 0 ? PositionDansFichier(script, r.Ligne) : std::nullopt;
    return ou ? constat(ou->Item, ou->Ligne, Textes::LintRefus(r.Message))
              : constat(0, {}, Textes::LintRefus(r.Message));
}
