// The fixed texts of the tab "Aide", one string per line, and the tips that the controls show under
// the mouse about the keys that act on them.
#pragma once

#include <array>

extern const std::array<const char *, 30> AideCreer;
extern const std::array<const char *, 31> AideModifier;
extern const std::array<const char *, 13> APropos;

// The pages on what came after: storing the answers, checking and publishing, reading the results,
// undoing and recovering. One string per paragraph; the page wraps them.
extern const std::array<const char *, 23> AideReponses;
extern const std::array<const char *, 30> AideVerifierPublier;
extern const std::array<const char *, 20> AideResultats;
extern const std::array<const char *, 16> AideAnnulerRecuperer;

namespace Bulle {

// The memos of the insert pages: Tab is a character of their text.
inline constexpr const char *Memo = "Tab insère une tabulation; Ctrl+Tab passe au contrôle suivant, "
                                    "Ctrl+Maj+Tab au précédent.";
// The grids of choices: Tab goes from cell to cell.
inline constexpr const char *Grille = "Tab passe à la cellule suivante; Ctrl+Tab passe au contrôle suivant, "
                                      "Ctrl+Maj+Tab au précédent. F2 ou une frappe modifie la cellule.";
// The insert buttons.
inline constexpr const char *BoutonInsere =
    "Entrée dans un champ d'une ligne de la page appuie sur ce bouton.";
inline constexpr const char *ButtonEnregistrer =
    "Enregistre les deux documents dans leurs fichiers (Ctrl+S).";
inline constexpr const char *ButtonEnregistrerSous =
    "Enregistre les deux documents dans le dossier, sous les deux noms (Ctrl+S tant que « Enregistrer » "
    "est désactivé et qu'un nom est entré ici).";
inline constexpr const char *OuvrirHTML = "Choisir un formulaire HTML";
inline constexpr const char *ButtonQuestionnaire =
    "Ouvrir (Ctrl+O) ou enregistrer (Ctrl+Maj+S) le formulaire HTML et le script PHP ensemble, ou rouvrir un "
    "des derniers questionnaires.";

}  // namespace Bulle
