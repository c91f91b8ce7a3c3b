// Every sentence of the "Vérifier" tab, in one place: what is wrong and what to do for each finding,
// and the state lines of the trial in the browser. The texts quote the author's values between « ».
#pragma once

#include <string>
#include <string_view>

namespace Textes {

struct TTexte {
    std::string Defaut;
    std::string Remede;
};

// What a value is, in the words of the findings: "la désignation", "la borne inférieure", ...
inline constexpr std::string_view Titre = "le titre de la page";
inline constexpr std::string_view Designation = "la désignation";
inline constexpr std::string_view BorneInferieure = "la borne inférieure";
inline constexpr std::string_view BorneSuperieure = "la borne supérieure";
inline constexpr std::string_view ValeurChoix = "la valeur d'un choix";
inline constexpr std::string_view ValeurPreselectionnee = "la valeur présélectionnée";
inline constexpr std::string_view TexteBouton = "le texte du bouton « submit »";

// php -l.
TTexte PhpAbsent();
TTexte LintSansReponse();
TTexte LintRefus(std::string_view messagePhp);

// A value inside a double-quoted PHP string. estBorne: the value must be a number.
TTexte GuillemetChaine(std::string_view quoi, std::string_view valeur, bool estBorne);
TTexte BarreFinale(std::string_view quoi, std::string_view valeur, bool estBorne);
TTexte Echappement(std::string_view quoi, std::string_view sequence);
TTexte EchappementCasse(std::string_view quoi, std::string_view sequence);
TTexte Variable(std::string_view quoi, std::string_view sequence);

// Values of the page's attributes and of the script's comments.
TTexte GuillemetAttribut(std::string_view quoi);
TTexte FinCommentaire(std::string_view liste);

// Names of the fields.
TTexte NomInvalide(std::string_view nom);
TTexte NomDuScript(std::string_view nom);
TTexte NomReservePhp(std::string_view nom);
TTexte NomEnregistrement(std::string_view nom);
TTexte NomEnDouble(std::string_view nom, int itemPrecedent);
TTexte ChampNonLu(std::string_view nom, bool fichier);
TTexte NomLuSansChamp(std::string_view nom, bool fichier);

// Bounds of the number fields.
TTexte BornePasNombre(std::string_view quoi, std::string_view borne, bool reel, std::string_view corrigee);
TTexte BorneIgnoreAussiDroite(std::string_view gauche, std::string_view droite, bool reel,
                              std::string_view corrigee);
TTexte BornesInversees(std::string_view gauche, std::string_view droite);

// The form's action.
TTexte ActionGuillemet(std::string_view action);
TTexte ActionBarreInverse(std::string_view action);
TTexte ActionFinPhp(std::string_view action);
TTexte ActionAutreScript(std::string_view action, std::string_view nomScript, bool enregistrerSous);

// The range-check functions.
TTexte FonctionNonDeclaree(std::string_view fonction);
TTexte FonctionRedeclaree(std::string_view fonction, int itemPremiere);

// The storing item of the answers and its trap field.
TTexte EnregistrementEnDouble(int itemPremier);
TTexte EnregistrementApresFin(int itemFin);
// A field above the form's opening tag or after its end tag.
TTexte ChampHorsFormulaire(std::string_view nom, bool apres);
TTexte ChampNonEnregistre(std::string_view nom);
TTexte NomEnregistreSansChamp(std::string_view nom);
TTexte ControleApresEnregistrement(std::string_view nom);
TTexte PiegeAbsent();
// Published where .htaccess is ignored: a data folder in the site under a name one could guess, a safety
// copy of a saved document in the folder of the documents.
TTexte DossierDevinable(std::string_view dossier);
TTexte CopieSurete(std::string_view copie, bool script);

// The line above the table of findings after a check.
std::string ResumeConstats(size_t nombre);

// The trial in the browser.
TTexte EssaiSansFormulaire();
TTexte EssaiActionPasSimple(std::string_view action);
std::string EssaiPhpAbsent();
std::string EssaiAdresse(std::string_view url);
std::string EssaiSansNavigateur(std::string_view url);
std::string EssaiArrete();
std::string EssaiArreteSeul();
std::string EssaiEchecServeur(std::string_view raison);
std::string EssaiEchecEcriture();
std::string EssaiSansDossier();
std::string EssaiPhpNeDemarrePas(std::string_view detail);
std::string EssaiSansAdresse(std::string_view journal);

// The publication check against the live site (Publication.h). `url` is the address asked for, `statut`
// its HTTP status (0: no answer in time).
TTexte PublicationAdresse(std::string_view adresse);
TTexte PublicationSansFormulaire();
TTexte PublicationNonServie(bool script, std::string_view url, int statut);
TTexte PublicationExposee(int sorte, std::string_view url);  // sorte: a TSorteSonde
TTexte PublicationSansDemandes();
TTexte PublicationCleAbsente();
TTexte PublicationDiagnosticMuet(int statut);
TTexte PublicationAutreScript();
TTexte PublicationPilote(std::string_view mot, std::string_view pilotes);
// The data folder (as the storing item names it, from the script's folder) that PHP's account cannot
// write; `parent` the owner and mode of the folder where it would be made, when it does not exist.
TTexte PublicationDossier(std::string_view compte, bool compteSur, std::string_view dossier, bool existe,
                          std::string_view proprietaire, std::string_view mode);
TTexte PublicationEnvoisFermes();
TTexte PublicationLimite(std::string_view reglage, std::string_view valeur, long long besoin);
TTexte PublicationServeur(std::string_view php, std::string_view pilotes, std::string_view compte,
                          std::string_view fuseau, std::string_view limites, bool mail);

}  // namespace Textes
