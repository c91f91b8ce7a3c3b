#include "results/ReglagesServeur.h"

#include "checks/LectureDocuments.h"
#include "files/ActionsFichier.h"
#include "generators/Echappements.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {

using sv = std::string_view;

// The PHP string of the line `"cle" => "valeur",` of the file, decoded.
std::optional<std::string> valeurPhp(sv contenu, sv cle)
{
    const std::string debut = "\"" + std::string(cle) + "\" => \"";
    for (size_t i = 0; i < contenu.size();) {
        size_t fin = contenu.find('\n', i);
        if (fin == sv::npos)
            fin = contenu.size();
        sv ligne = contenu.substr(i, fin - i);
        i = fin + 1;
        while (!ligne.empty() && (ligne.front() == '\t' || ligne.front() == ' '))
            ligne.remove_prefix(1);
        if (ligne.starts_with(debut) && ligne.ends_with("\","))
            return DesechappeChainePhp(ligne.substr(debut.size(), ligne.size() - debut.size() - 2));
    }
    return std::nullopt;
}

}  // namespace

std::optional<TReglagesServeur> ReglagesDuFichierConnexion(sv contenu)
{
    const auto dsn = valeurPhp(contenu, "dsn");
    if (!dsn)
        return std::nullopt;
    const size_t deuxPoints = dsn->find(':');
    const auto base = BaseDuMotPdo(sv(*dsn).substr(0, deuxPoints == std::string::npos ? 0 : deuxPoints));
    if (!base || *base == TBaseReponses::SQLite)
        return std::nullopt;
    TReglagesServeur r;
    r.Base = *base;
    // host=...;port=...;dbname=...
    sv reste = sv(*dsn).substr(deuxPoints + 1);
    while (!reste.empty()) {
        const size_t pointVirgule = reste.find(';');
        const sv partie = reste.substr(0, pointVirgule);
        reste = pointVirgule == sv::npos ? sv() : reste.substr(pointVirgule + 1);
        const size_t egal = partie.find('=');
        if (egal == sv::npos)
            continue;
        const sv cle = partie.substr(0, egal), valeur = partie.substr(egal + 1);
        if (cle == "host")
            r.Hote = valeur;
        else if (cle == "port")
            r.Port = valeur;
        else if (cle == "dbname")
            r.Nom = valeur;
    }
    r.Utilisateur = valeurPhp(contenu, "utilisateur").value_or("");
    return r;
}

std::optional<TReglagesServeur> ReglagesServeur(const TItemList &script, const TConnexion &page,
                                                const std::string &dossierTravail)
{
    const std::vector<TEnregistrementLu> enregistrements = EnregistrementsReponses(script);
    const auto serveur =
        std::find_if(enregistrements.begin(), enregistrements.end(),
                     [](const TEnregistrementLu &e) { return e.Base != TBaseReponses::SQLite; });
    if (serveur == enregistrements.end())
        return std::nullopt;
    if (!dossierTravail.empty() && DossierReponsesValide(serveur->Dossier)) {
        std::ifstream f(
            CheminFichier(CheminFichier(dossierTravail, serveur->Dossier), Gabarit::FichierConnexion),
            std::ios::binary);
        std::string contenu((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        auto r = ReglagesDuFichierConnexion(contenu);
        // The file holds the password too: its bytes do not stay in the memory given back.
        std::fill(contenu.begin(), contenu.end(), '\0');
        if (r && r->Base == serveur->Base)
            return r;
    }
    TReglagesServeur r{serveur->Base, page.Hote, page.Port, page.Nom, page.Utilisateur};
    if (page.Base != serveur->Base)
        r = {serveur->Base, {}, {}, {}, {}};  // settings of another server: only the kind is known
    return r;
}
