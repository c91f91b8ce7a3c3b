// What the field pages refuse, each with its one line for the message log and no item: a name that the
// generated script could not use, a name already taken by a field of the page, and on "3-text" the
// bounds that its range check would not take as typed.
#include "generators/Generateurs.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Page {
    const char *page;
    bool fichier;  // a file field makes no variable of its name
    std::function<TItemsChamp(const std::string &nom, const std::vector<std::string> &pris)> genere;
};

void PrintTo(const Page &p, std::ostream *os)
{
    *os << p.page;
}

const TLargeurs Initiales{"60", 800, 60};
const std::vector<TChoix> UnChoix{{"A", "a", ""}};

class RefusChamp : public testing::TestWithParam<Page> {};

std::string debut(const Page &p)
{
    return std::string("Insérer > ") + p.page + " > \"name\" ";
}

TEST_P(RefusChamp, EmptyNameGivesTheMessageAndNoItem)
{
    const TItemsChamp r = GetParam().genere("", {});
    EXPECT_EQ(r.Refus, debut(GetParam()) + "ne peut pas être une chaîne vide. Entrer un nom de variable.");
    EXPECT_EQ(r.HTML, "");
    EXPECT_EQ(r.PHP, "");
}

// Names that do not reach the script as typed (PHP turns blanks and dots of a posted name into "_"),
// that make no PHP variable, or that take a variable of the script or of PHP.
TEST_P(RefusChamp, NamesTheScriptCannotUseAreRefused)
{
    const Page &p = GetParam();
    const std::string pasPhp =
        " n'est pas un nom de variable PHP. Entrer des lettres, des chiffres et « _ », sans "
        "espace, point ni tiret, et pas de chiffre en premier (par exemple « date_naissance »).";
    struct Cas {
        std::string nom;
        std::string refus;  // after "name" « nom »; empty: accepted
    };
    const std::string script = p.fichier ? ""
                                         : " est le nom d'une variable du script généré: la réponse la "
                                           "remplacerait. Entrer un autre nom de variable.";
    const std::string php =
        p.fichier ? "" : " est une variable réservée de PHP. Entrer un autre nom de variable.";
    // The variables, the trap field and the columns of the storing item of "4-réponses", files included.
    const std::string brv = " commence par « brv_ », réservé aux variables de l'enregistrement des réponses. "
                            "Entrer un autre nom de variable.";
    for (const Cas &c :
         {Cas{" ", pasPhp},    Cas{"mon nom", pasPhp},  Cas{"a.b", pasPhp},    Cas{"1x", pasPhp},
          Cas{"a-b", pasPhp},  Cas{"l'âge", pasPhp},    Cas{"coul[]", pasPhp}, Cas{"a\"b", pasPhp},
          Cas{"nom ", pasPhp}, Cas{"formData", script}, Cas{"nbErr", script},  Cas{"_POST", php},
          Cas{"this", php},    Cas{"GLOBALS", php},     Cas{"brv_site", brv},  Cas{"brv_pdo", brv},
          Cas{"BRV_x", ""},    Cas{"brv", ""},          Cas{"été", ""},        Cas{"_x2", ""},
          Cas{"FormData", ""}, Cas{"Nom_2", ""}}) {
        SCOPED_TRACE(c.nom);
        const TItemsChamp r = p.genere(c.nom, {});
        if (c.refus.empty()) {
            EXPECT_EQ(r.Refus, "");
            EXPECT_NE(r.HTML.find("name=\"" + c.nom), std::string::npos);
            EXPECT_NE(r.PHP, "");
        } else {
            EXPECT_EQ(r.Refus, debut(p) + "« " + c.nom + " »" + c.refus);
            EXPECT_EQ(r.HTML, "");
            EXPECT_EQ(r.PHP, "");
        }
    }
}

// A second field of the same name would overwrite the first answer; names differ by case in PHP.
TEST_P(RefusChamp, NameOfAFieldAlreadyInThePageIsRefused)
{
    const Page &p = GetParam();
    const std::vector<std::string> pris{"nom", "age", "coul"};
    const TItemsChamp r = p.genere("age", pris);
    EXPECT_EQ(r.Refus, debut(p)
                           + "« age » est déjà le nom d'un champ du formulaire: le script ne recevrait que "
                             "l'une des deux réponses. Entrer un autre nom de variable.");
    EXPECT_EQ(r.HTML, "");
    EXPECT_EQ(r.PHP, "");
    EXPECT_EQ(p.genere("Age", pris).Refus, "");
    EXPECT_EQ(p.genere("ages", pris).Refus, "");
}

INSTANTIATE_TEST_SUITE_P(
    Pages, RefusChamp,
    testing::Values(Page{"3-text", false,
                         [](const std::string &n, const std::vector<std::string> &pris) {
                             TValeursText v;
                             v.Nom = n;
                             v.Type = TTypeDonnee::Entier;
                             v.DeclarerEntierEntre = true;
                             return GenereText(v, Initiales, pris);
                         }},
                    Page{"3-checkbox", false,
                         [](const std::string &n, const std::vector<std::string> &pris) {
                             return GenereCheckbox({"D", n, UnChoix}, "60", pris);
                         }},
                    Page{"3-radio", false,
                         [](const std::string &n, const std::vector<std::string> &pris) {
                             return GenereRadio({"D", n, UnChoix}, "60", pris);
                         }},
                    Page{"3-select", false,
                         [](const std::string &n, const std::vector<std::string> &pris) {
                             return GenereSelect({"D", n, UnChoix}, "60", pris);
                         }},
                    Page{"3-textarea", false,
                         [](const std::string &n, const std::vector<std::string> &pris) {
                             return GenereTextarea({"D", "10", n, {"x"}}, Initiales, pris);
                         }},
                    Page{"3-upload", true, [](const std::string &n, const std::vector<std::string> &pris) {
                             return GenereUpload({"D", n}, Initiales, pris);
                         }}));

TValeursText nombre(TTypeDonnee type, std::string gauche, std::string droite)
{
    TValeursText v;
    v.Designation = "N";
    v.Nom = "n";
    v.Type = type;
    (type == TTypeDonnee::Reel ? v.ReelBorneGauche : v.EntierBorneGauche) = std::move(gauche);
    (type == TTypeDonnee::Reel ? v.ReelBorneDroite : v.EntierBorneDroite) = std::move(droite);
    return v;
}

// A bound is empty (an open side) or a number of the field's kind, as the range check reads it, and the
// lower one is not above the upper one; the line says how to write it.
TEST(RefusBornes, BoundsTheRangeCheckWouldNotTakeAsTyped)
{
    const auto E = TTypeDonnee::Entier, R = TTypeDonnee::Reel;
    const std::string entier =
        " n'est pas un nombre entier. Écrire un nombre entier (par exemple 18), ou laisser la "
        "borne vide.";
    const std::string reel =
        " n'est pas un nombre réel. Écrire un nombre avec un point décimal (par exemple 0.5, et "
        "non 0,5), ou laisser la borne vide.";
    const std::string inf = "Insérer > 3-text > la borne inférieure ";
    const std::string sup = "Insérer > 3-text > la borne supérieure ";
    struct Cas {
        TTypeDonnee type;
        std::string gauche, droite;
        std::string refus;  // empty: accepted
    };
    for (const Cas &c : {
             Cas{E, "18", "120", ""},
             Cas{E, "", "", ""},
             Cas{E, " 18 ", "+120", ""},
             Cas{E, "-5", "-5", ""},
             Cas{E, "  ", "", ""},  // blanks only: the side is open, as the check reads it
             Cas{E, "1.5", "", inf + "« 1.5 »" + entier},
             Cas{E, "18ans", "120", inf + "« 18ans »" + entier},
             Cas{E, "18", "12O", sup + "« 12O »" + entier},
             Cas{E, "abc", "x", inf + "« abc »" + entier},
             Cas{E, "0x1A", "", inf + "« 0x1A »" + entier},
             Cas{E, "18\"", "", inf + "« 18\" »" + entier},
             Cas{E, "120", "18",
                 inf
                     + "« 120 » est plus grande que la borne supérieure « 18 »: aucune réponse ne serait "
                       "acceptée. "
                       "Échanger les deux bornes."},
             Cas{R, "0.5", "2.5", ""},
             Cas{R, ".5", "1E5", ""},
             Cas{R, "0,5", "2",
                 inf
                     + "« 0,5 » n'est pas un nombre réel. Écrire « 0.5 », avec un point décimal, ou laisser "
                       "la borne "
                       "vide."},
             Cas{R, "", "2,5",
                 sup
                     + "« 2,5 » n'est pas un nombre réel. Écrire « 2.5 », avec un point décimal, ou "
                       "laisser la borne vide."},
             Cas{R, "inf", "", inf + "« inf »" + reel},
             Cas{R, "1,2,3", "", inf + "« 1,2,3 »" + reel},
             Cas{R, "1e3", "2",
                 inf
                     + "« 1e3 » est plus grande que la borne supérieure « 2 »: aucune réponse ne serait "
                       "acceptée. Échanger les deux bornes."},
         }) {
        SCOPED_TRACE(c.gauche + " .. " + c.droite);
        const TItemsChamp r = GenereText(nombre(c.type, c.gauche, c.droite), Initiales);
        EXPECT_EQ(r.Refus, c.refus);
        EXPECT_EQ(r.HTML.empty(), !c.refus.empty());
        EXPECT_EQ(r.PHP.empty(), !c.refus.empty());
    }
}

// Only the bounds of the chosen type are read: those typed for the other type wait there.
TEST(RefusBornes, OnlyTheBoundsOfTheChosenTypeAreRead)
{
    TValeursText v = nombre(TTypeDonnee::Entier, "18", "120");
    v.ReelBorneGauche = "0,5";
    EXPECT_EQ(GenereText(v, Initiales).Refus, "");
    v.Type = TTypeDonnee::Chaine;
    v.EntierBorneGauche = "abc";
    EXPECT_EQ(GenereText(v, Initiales).Refus, "");
    v.Type = TTypeDonnee::Reel;
    EXPECT_NE(GenereText(v, Initiales).Refus, "");
}

}  // namespace
