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
std::string Reponses(std::uint64_t n);        // "3 réponses"
std::string Illisibles(std::uint64_t n);      // values that do not read as the kind says
std::string TextesNonVides(std::uint64_t n);  // "2 réponses non vides"
std::string FichiersEnvoyes(std::uint64_t n, double octets);
std::string Genre(int genre);               // "texte", "nombre", ... for TGenreQuestion
std::string AutresTextes(std::uint64_t n);  // the report's line after the first texts

// The line of figures above the table.
std::string Bilan(std::uint64_t n, std::string_view premiere, std::string_view derniere);
std::string TitreRapport(std::string_view source);

// Where the answers come from.
std::string SourceFichier(std::string_view chemin);
std::string SourceEssai(std::string_view chemin);
std::string SourceServeur(std::string_view pilote, std::string_view utilisateur, std::string_view hote,
                          int port, std::string_view base);
std::string Lecture();  // while the summary is being made

// Failures: one sentence each, with what to do.
std::string FichierAbsent(std::string_view chemin);
std::string FichierIllisible(std::string_view chemin, std::string_view detail);
std::string PasUneBaseSqlite(std::string_view chemin);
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

// Exports.
std::string RienAExporter();
std::string ExportFait(std::string_view chemin);
std::string ExportGraphiquesFait(std::string_view dossier, size_t nombre);
std::string ExportEchoue(std::string_view chemin, std::string_view raison);

}  // namespace TextesResultats
