// Every sentence and word of the tab "Résultats", in one place: the state of the source, each failure
// as one sentence that says what to do, the words of the summary and the headers of the exports.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace TextesResultats {

// Headers of the exports and of the table of answers, beside the designations.
inline constexpr std::string_view EnteteId = "N°";
inline constexpr std::string_view EnteteRecu = "Reçue le (UTC)";
std::string EnteteFichierEnregistre(std::string_view designation);
std::string EnteteTailleFichier(std::string_view designation);
// The column of one box of a check-box group in the exported files: "Couleurs — Rouge".
std::string EnteteCase(std::string_view designation, std::string_view libelle);

// The sheets of the XLSX file.
inline constexpr std::string_view FeuilleReponses = "Réponses";
inline constexpr std::string_view FeuilleSynthese = "Synthèse";

// Words of the summary.
inline constexpr std::string_view SansReponse = "(sans réponse)";
inline constexpr std::string_view AucuneCase = "(aucune case cochée)";
inline constexpr std::string_view Choix = "Choix";
inline constexpr std::string_view Case = "Case";
inline constexpr std::string_view Nombre = "Nombre";
inline constexpr std::string_view Pourcentage = "Pourcentage";
inline constexpr std::string_view Minimum = "Minimum";
inline constexpr std::string_view Maximum = "Maximum";
inline constexpr std::string_view Moyenne = "Moyenne";
inline constexpr std::string_view Mediane = "Médiane";
inline constexpr std::string_view Classe = "Classe";
inline constexpr std::string_view Figure = "Chiffre";
inline constexpr std::string_view NombreDeReponses = "Nombre de réponses";  // the axis of the counts
std::string Reponses(std::uint64_t n);                                      // "3 réponses"
std::string Illisibles(std::uint64_t n);      // values that do not read as the kind says
std::string TextesNonVides(std::uint64_t n);  // "2 réponses non vides"
std::string FichiersEnvoyes(std::uint64_t n, double octets);
std::string Genre(int genre);               // "texte", "nombre", ... for TGenreQuestion
std::string AutresTextes(std::uint64_t n);  // the report's line after the first texts
// After the start of a text cut where it is too long to be kept whole (the summary, the table of
// answers, a cell of the XLSX file).
inline constexpr std::string_view MarqueCoupe = "[…]";
// Between the parts of the line under a question's designation, and between the figures of a row of
// the report; before each text the report lists.
inline constexpr std::string_view Separateur = " · ";
inline constexpr std::string_view EntreChiffres = "   ";
inline constexpr std::string_view Puce = "• ";

// The line of figures above the table, its times written in local time as FormatInstantLocal says
// (a format of Qt's QDateTime).
std::string Bilan(std::uint64_t n, std::string_view premiere, std::string_view derniere);
inline constexpr std::string_view FormatInstantLocal = "dd/MM/yyyy à HH:mm";
std::string TitreRapport(std::string_view source);
inline constexpr std::string_view CreateurRapport = "Brovanel";

// The names the file chooser offers for the exports.
inline constexpr std::string_view NomExportCSV = "reponses.csv";
inline constexpr std::string_view NomExportXLSX = "reponses.xlsx";
inline constexpr std::string_view NomRapportPdf = "resultats.pdf";

// Where the answers come from.
std::string SourceFichier(std::string_view chemin);
std::string SourceEssai(std::string_view chemin);
std::string SourceServeur(std::string_view pilote, std::string_view utilisateur, std::string_view hote,
                          int port, std::string_view base);
std::string Lecture();  // while the summary is being made
// While a SQLite file is being copied to be read.
std::string OuvertureEnCours(std::string_view chemin);
// After the source line of a SQLite file `nom` in WAL mode: its "-wal" does not belong to it.
std::string WalRefuse(std::string_view nom);
// While a server is being connected to.
std::string ConnexionEnCours(std::string_view pilote, std::string_view hote, int port);

// Failures: one sentence each, with what to do.
std::string FichierAbsent(std::string_view chemin);
std::string FichierIllisible(std::string_view chemin, std::string_view detail);
std::string PasUneBaseSqlite(std::string_view chemin);
std::string FichierInstable(std::string_view chemin);
std::string SansTableDeReponses();
std::string TableChangee(std::string_view detail);
std::string PiloteAbsent(std::string_view pilote, std::string_view paquet);
std::string ServeurInjoignable(std::string_view hote, int port);
std::string MotDePasseRefuse(std::string_view utilisateur);
std::string BaseInconnue(std::string_view base, std::string_view utilisateur);
std::string ConnexionEchouee(std::string_view detail);
std::string ChampsServeurManquants();
// "Réponses de l'essai": no trial runs; its script stores no answers, or sends them to a server; its
// data folder lies where the script cannot write; no answer stored yet.
std::string EssaiSansEssai();
std::string EssaiSansEnregistrement();
std::string EssaiAutreBase();
std::string EssaiHorsDossier(std::string_view dossier);
std::string EssaiSansBase();
std::string LectureEchouee(std::string_view detail);
// The details of a failure, inside the sentences above: a file that may not be read or is no file, the
// reading thread's connection that did not open, a table without the key or the time received.
inline constexpr std::string_view LectureRefusee = "lecture refusée";
inline constexpr std::string_view PasUnFichier = "ce n'est pas un fichier";
inline constexpr std::string_view ConnexionFermee = "connexion fermée";
inline constexpr std::string_view SansIdNiRecu = "sans colonnes « id » et « recu »";

// Exports.
std::string RienAExporter();
// The line of the XLSX file's summary sheet, and the tab's, when texts were cut to fit their cells.
std::string CellulesCoupees(std::uint64_t n);
std::string ExportFait(std::string_view chemin);
std::string ExportGraphiquesFait(std::string_view dossier, size_t nombre);
std::string ExportEchoue(std::string_view chemin, std::string_view raison);
// The reasons of ExportEchoue that are no words of the system: the XLSX file's temporary file could not
// be made, the PDF could not be drawn, a failure of the program's own.
inline constexpr std::string_view FichierTemporaire = "fichier temporaire";
inline constexpr std::string_view RaisonPdf = "PDF";
inline constexpr std::string_view RaisonInconnue = "?";

}  // namespace TextesResultats
