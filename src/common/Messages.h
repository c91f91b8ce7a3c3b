// Every line that Brovanel writes to its message log. Each begins with the path of the action in the
// window, pieces separated by " > ".
#pragma once

#include "common/Raison.h"
#include "items/Document.h"

#include <string>
#include <string_view>
#include <vector>

// What became of the earlier ".copy" when a new one could not be made.
enum class TAncienneCopie {
    Aucune,     // there was none
    Supprimee,  // removed, so that no stale copy looks current
    Restee,     // it could not be removed
};

namespace Messages {

// A field inserted where the page's bar stands above the form's opening tag or after its end tag.
std::string ChampHorsFormulaire(bool apres);

// "2-form" refuses an empty action URL.
std::string ActionVide();

// A field page ("3-text", "3-checkbox", ...) refuses an empty variable name.
std::string NomVide(std::string_view page);

// A field page refuses a name that the generated script could not use: no PHP variable name, a variable
// of the script itself or of PHP, or the name of a field already in the page.
std::string NomPasPhp(std::string_view page, std::string_view nom);
std::string NomDuScript(std::string_view page, std::string_view nom);
std::string NomReservePhp(std::string_view page, std::string_view nom);
std::string NomEnregistrement(std::string_view page, std::string_view nom);
std::string NomEnDouble(std::string_view page, std::string_view nom);

// "3-text" refuses a bound of a number field that its range check would ignore, with the bound written
// with a decimal point (corrigee) when that is all it lacks; and a lower bound above the upper one.
std::string BornePasNombre(bool inferieure, std::string_view borne, bool reel, std::string_view corrigee);
std::string BornesInversees(std::string_view gauche, std::string_view droite);

// "1-html" refuses, for a modern page, a language that is no language tag.
std::string LangueInvalide(std::string_view langue);

// "3-text" refuses, on a modern page, a preset value of a number field that is no number: the browser
// would not show it.
std::string PreselectionPasNombre(std::string_view valeur, bool reel);

// "4-réponses" refuses what the storing item could not work with: a data folder, a table name, an
// extension (empty: none given) or a size of uploaded files; a page without a field to store; a field
// whose column (a file field has three) would clash with another (autreChamp empty: "id" or "recu") or
// cannot be a column name.
std::string ReponsesDossier(std::string_view dossier);
std::string ReponsesTable(std::string_view table);
std::string ReponsesExtension(std::string_view extension);
std::string ReponsesTailleMax(std::string_view taille);
std::string ReponsesLongueur(std::string_view longueur);
std::string ReponsesSansFormulaire();
std::string ReponsesSansChamp();
std::string ReponsesColonneEnDouble(std::string_view champ, std::string_view colonne, std::string_view autre,
                                    std::string_view autreChamp);
std::string ReponsesColonneInvalide(std::string_view champ, std::string_view colonne);
// "4-réponses" refuses a size of the database or a number of answers per minute that it cannot read,
// and the name of the table that the script keeps the senders' addresses in.
std::string ReponsesTailleBase(std::string_view taille);
std::string ReponsesParMinute(std::string_view nombre);
std::string ReponsesFermeture(std::string_view date);
std::string ReponsesNombreMaximum(std::string_view nombre);
std::string ReponsesTableReservee(std::string_view table);

// "4-réponses" again where the documents store their answers already: the items of the earlier
// insertion replaced, and the columns (in the order of the table) that the script adds to the existing
// table at the next post; none: the table keeps its columns.
std::string ReponsesRemplacees(const std::vector<std::string> &nouvellesColonnes);
// Documents opened whose script stores its answers: the page shows the settings of its storing item
// (the database's name, the data folder, the table); for a server, those of the connection file at P
// without its password, or that no such file could be read there.
std::string ReglagesRelus(std::string_view base, std::string_view dossier, std::string_view table);
std::string ConnexionRelue(std::string_view P);
std::string ConnexionNonRelue(std::string_view P);

// The connection file of "4-réponses": settings that cannot go into it, a working folder not chosen,
// the file written at P, or not, and why.
std::string ConnexionHote(std::string_view hote);
std::string ConnexionPort(std::string_view port);
std::string ConnexionBase(std::string_view base);
std::string ConnexionUtilisateur();
std::string ConnexionSansDossier();
std::string ConnexionEcrite(std::string_view P);
std::string ConnexionEchec(std::string_view P, TRaison r);

// "Enregistrer sous" and "Enregistrer", for the full file name P.
std::string EnregistreSous(TDocument d, std::string_view P);
std::string EnregistreSousEchec(TDocument d, std::string_view P);
std::string Enregistre(TDocument d, std::string_view P);
std::string EnregistreEchec(TDocument d, std::string_view P);

// "Enregistrer sous" refuses to write the page and the script into one file P: the second write would
// replace the first.
std::string MemeFichier(std::string_view P);

// The line that follows a failure line of "Enregistrer sous" (sous = true) or "Enregistrer": why.
std::string RaisonEnregistrement(TDocument d, bool sous, TRaison r);

// After a good write under "Enregistrer sous" or "Enregistrer": its ".copy", full name `copie`, could
// not be made, for the reason r.
std::string CopieEchec(TDocument d, bool sous, std::string_view copie, TRaison r, TAncienneCopie ancienne);

// "Enregistrer" leaves the file P alone: the last opening of the document read it in part only (a read
// error, more items than a document holds) or not at all, so writing it would cut or replace a file
// whose content the author has not seen whole.
std::string EnregistreRefuse(TDocument d, std::string_view P);

// Opening the file P failed: it could not be read at all (the document is as it was), or its reading
// stopped after `lus` items (the document holds those).
std::string OuvertureEchec(TDocument d, std::string_view P, TRaison r);
std::string OuvertureInterrompue(TDocument d, std::string_view P, int lus, TRaison r);
// The file P holds `total` items, more than a document holds: the first `gardes` were kept.
std::string OuvertureCoupee(TDocument d, std::string_view P, int gardes, long total);

// What to do after a failure line of the log ("ECHEC ..."), as its tool tip says it: from the kind of
// failure and, where it says more, its reason. Empty for a line that is no failure.
std::string ConseilEchec(std::string_view ligne);

// "Ouvrir le questionnaire…" opened one file of the pair: the other file, looked for at P, is not there;
// the page's form has no action naming a file, or posts to another site's address; no page of the
// script's folder `dossier` posts to it.
std::string AutreAbsent(TDocument cherche, std::string_view P, std::string_view action);
std::string ScriptSansAction();
std::string ScriptAdresse(std::string_view action);
std::string PageAbsente(std::string_view dossier, std::string_view script);
// Several pages post to the script: the first by name, P, is opened; `autres` are the others.
std::string PagesMultiples(std::string_view script, std::string_view P,
                           const std::vector<std::string> &autres);

// A reason in French, as the lines above give it: "disque plein", "permission refusée", ...
// `lecture`: the file was being read, so a missing name is a missing file rather than a missing folder.
std::string Raison(TRaison r, bool lecture);

}  // namespace Messages
