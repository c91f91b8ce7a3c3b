#include "checks/Essai.h"

#include "checks/LectureDocuments.h"
#include "checks/Textes.h"
#include "files/ContenuDocument.h"
#include "files/EcritureSure.h"

#include <charconv>
#include <filesystem>
#include <set>
#include <system_error>

bool NomScriptSimple(std::string_view nom)
{
    constexpr std::string_view extension = ".php";
    if (nom.size() <= extension.size() || nom.size() > 255 || !nom.ends_with(extension) || nom[0] == '.'
        || nom[0] == '-')
        return false;
    for (char c : nom) {
        const bool permis = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
                            || std::string_view("._-+~").find(c) != std::string_view::npos
                            || static_cast<unsigned char>(c) >= 0x80;
        if (!permis)
            return false;
    }
    return true;
}

TScriptEssai ScriptEssai(const TItemList &page)
{
    const auto action = ActionPage(page);
    if (!action) {
        Textes::TTexte t = Textes::EssaiSansFormulaire();
        return {{}, TConstat{TDocument::PageHTML, 0, {}, std::move(t.Defaut), std::move(t.Remede)}};
    }
    if (!NomScriptSimple(action->Valeur)) {
        Textes::TTexte t = Textes::EssaiActionPasSimple(action->Valeur);
        return {{},
                TConstat{TDocument::PageHTML, action->Item, action->Ligne, std::move(t.Defaut),
                         std::move(t.Remede)}};
    }
    return {action->Valeur, std::nullopt};
}

bool PublieEssai(const std::string &dossier, const TItemList &page, const TItemList &script,
                 const std::string &nomScript)
{
    namespace fs = std::filesystem;
    std::set<std::string> gardes;  // the first folder of each data folder inside `dossier`
    for (const TEnregistrementLu &e : EnregistrementsReponses(script))
        if (!e.Dossier.starts_with(".."))
            gardes.insert(e.Dossier.substr(0, e.Dossier.find('/')));
    std::error_code ec;
    for (fs::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec))
        if (!gardes.contains(it->path().filename().string())
            && fs::remove_all(it->path(), ec) == static_cast<std::uintmax_t>(-1))
            return false;
    if (ec)
        return false;
    auto ecrit = [](const TItemList &L, const std::string &chemin) {
        return !RemplaceFichier(chemin, ContenuDocument(L)).Echec();
    };
    return ecrit(page, dossier + "/" + std::string(NomPageEssai)) && ecrit(script, dossier + "/" + nomScript);
}

std::optional<int> PortAnnonce(std::string_view ligne)
{
    constexpr std::string_view adresse = "http://127.0.0.1:";
    const auto p = ligne.find(adresse);
    if (p == std::string_view::npos)
        return std::nullopt;
    const char *debut = ligne.data() + p + adresse.size();
    int port = 0;
    const auto r = std::from_chars(debut, ligne.data() + ligne.size(), port);
    if (r.ec != std::errc() || r.ptr == debut || port <= 0 || port > 65535)
        return std::nullopt;
    return port;
}

bool LigneJournalUtile(std::string_view ligne)
{
    return !ligne.empty() && !ligne.ends_with(" Accepted") && !ligne.ends_with(" Closing")
           && ligne.find(" Closed without sending a request") == std::string_view::npos;
}
