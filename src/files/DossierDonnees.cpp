#include "files/DossierDonnees.h"

#include "files/EcritureSure.h"
#include "generators/PageReponses.h"

#include <filesystem>
#include <system_error>

TRaison EcritConnexion(const std::string &dossier, std::string_view contenu)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(dossier, ec)) {
        if (!fs::create_directories(dossier, ec) && ec)
            return TRaison::Systeme(ec.value());
        fs::permissions(dossier, fs::perms::owner_all, fs::perm_options::replace, ec);
        if (ec)
            return TRaison::Systeme(ec.value());
    }
    for (auto [nom, texte] : {std::pair{std::string_view(".htaccess"), Gabarit::Htaccess},
                              std::pair{std::string_view("index.html"), std::string_view()}}) {
        const std::string chemin = dossier + "/" + std::string(nom);
        if (!fs::exists(fs::symlink_status(chemin, ec)))
            if (TRaison r = RemplaceFichier(chemin, texte); r.Echec())
                return r;
    }
    return RemplaceFichierPrive(dossier + "/" + std::string(Gabarit::FichierConnexion), contenu);
}
