#include "Decoupe.h"
#include "generators/PageText.h"

#include <gtest/gtest.h>

namespace {

const TLargeurs Initiales{"60", 800, 60};

TEST(PageText, CharacterString)
{
    TValeursText v;
    v.Designation = "Nom<br>complet";
    v.Nom = "nom";
    v.Preselection = "Dupont";
    const TItemsChamp r = GenereText(v, Initiales);
    EXPECT_EQ(r.Refus, "");
    EXPECT_EQ(r.HTML, "<tr><td style=\"text-align: right; width: 60%;\">Nom<br>complet</td>\n"
                      "<td><input type=\"text\" name=\"nom\" size=\"44\" value=\"Dupont\"></td></tr>");
    EXPECT_EQ(r.PHP,
              "$nom= $_POST['nom'];\n"
              "$formData=$formData.\"<tr><td style=\\\"text-align: right; width: 60%;\\\">Nom<br>complet</td>"
              "<td>\".htmlspecialchars($nom).\"</td></tr>\";");
}

const std::string DeclarationEntier = "function entier_entre($x, $a, $b) {\n"
                                      "\tsscanf($x, \"%d%s\", $vx, $s); \n"
                                      "\tif (is_null($vx) or !is_null($s)) {\n"
                                      "\t\treturn NULL;\n"
                                      "\t} else {\n"
                                      "\t\tsscanf($a, \"%d%s\", $va, $s);\n"
                                      "\t\tif (is_null($va) or !is_null($s))\n"
                                      "\t\t\t$va=intval(\"-999999999999\");\n"
                                      "\t\tsscanf($b, \"%d%s\", $vb, $s);\n"
                                      "\t\tif (is_null($vb) or !is_null($s))\n"
                                      "\t\t\t$vb=intval(\"999999999999\");\n"
                                      "\t\tif (($va<=$vx) and ($vx<=$vb))\n"
                                      "\t\t\treturn $vx;\n"
                                      "\t\telse\n"
                                      "\t\t\treturn NULL;\n"
                                      "\t}\n"
                                      "}\n";

const std::string DeclarationReel = "function reel_entre($x, $a, $b) {\n"
                                    "\tsscanf($x, \"%f%s\", $vx, $s); \n"
                                    "\tif (is_null($vx) or !is_null($s)) {\n"
                                    "\t\treturn NULL;\n"
                                    "\t} else {\n"
                                    "\t\tsscanf($a, \"%f%s\", $va, $s);\n"
                                    "\t\tif (is_null($va) or !is_null($s))\n"
                                    "\t\t\t$va=floatval(\"-9.99999999999e99\");\n"
                                    "\t\tsscanf($b, \"%f%s\", $vb, $s);\n"
                                    "\t\tif (is_null($vb) or !is_null($s))\n"
                                    "\t\t\t$vb=floatval(\"9.99999999999e99\");\n"
                                    "\t\tif (($va<=$vx) and ($vx<=$vb))\n"
                                    "\t\t\treturn $vx;\n"
                                    "\t\telse\n"
                                    "\t\t\treturn NULL;\n"
                                    "\t}\n"
                                    "}\n";

const std::string EnteteEntier = "// ------ Champ \"text\" de type \"nombre entier\" ------\n";
const std::string EnteteReel = "// ------ Champ \"text\" de type \"nombre réel\" ------\n";

const std::string VerificationAge =
    "$age=entier_entre($_POST['age'], \"18\", \"120\");\n"
    "if (is_null($age)){\n"
    "\t$nbErr++;\n"
    "\t$formData=$formData.\"<tr><td style=\\\"text-align: right; width: 60%;\\\">Âge</td>"
    "<td>\\\"\".htmlspecialchars($_POST['age']).\"\\\"\"\n"
    "\t    .\"<br><b>ERREUR:</b> (n'est pas un nombre entier) "
    "ou (est hors des bornes 18..120).</td></tr>\";\n"
    "} else {\n"
    "\t$formData=$formData.\"<tr><td style=\\\"text-align: right; width: 60%;\\\">Âge</td>"
    "<td>\".htmlspecialchars($age).\"</td></tr>\";\n"
    "}";

const std::string VerificationTaille =
    "$taille=reel_entre($_POST['taille'], \"0.5\", \"2.5\");\n"
    "if (is_null($taille)){\n"
    "\t$nbErr++;\n"
    "\t$formData=$formData.\"<tr><td style=\\\"text-align: right; width: 60%;\\\">Taille</td>"
    "<td>\\\"\".htmlspecialchars($_POST['taille']).\"\\\"\"\n"
    "\t    .\"<br><b>ERREUR:</b> (n'est pas un nombre réel) "
    "ou (est hors des bornes 0.5..2.5).</td></tr>\";\n"
    "} else {\n"
    "\t$formData=$formData.\"<tr><td style=\\\"text-align: right; width: 60%;\\\">Taille</td>"
    "<td>\".htmlspecialchars($taille).\"</td></tr>\";\n"
    "}";

struct Nombre {
    const char *cas;
    TTypeDonnee type;
    bool declarerEntier;
    bool declarerReel;
    std::string php;
};

void PrintTo(const Nombre &n, std::ostream *os)
{
    *os << n.cas;
}

class PageTextNombre : public testing::TestWithParam<Nombre> {};

// Both types' bounds are typed: only those of the chosen type are written.
TEST_P(PageTextNombre, HeadingDeclarationWhenAskedAndFieldCheck)
{
    const Nombre &n = GetParam();
    TValeursText v;
    v.Type = n.type;
    v.Designation = n.type == TTypeDonnee::Entier ? "Âge" : "Taille";
    v.Nom = n.type == TTypeDonnee::Entier ? "age" : "taille";
    v.EntierBorneGauche = "18";
    v.EntierBorneDroite = "120";
    v.DeclarerEntierEntre = n.declarerEntier;
    v.ReelBorneGauche = "0.5";
    v.ReelBorneDroite = "2.5";
    v.DeclarerReelEntre = n.declarerReel;
    const TItemsChamp r = GenereText(v, Initiales);
    EXPECT_EQ(r.Refus, "");
    EXPECT_EQ(r.PHP, n.php);
    EXPECT_EQ(Lignes(r.HTML)[1],
              "<td><input type=\"text\" name=\"" + v.Nom + "\" size=\"44\" value=\"\"></td></tr>");
}

// The first field of a type declares its function (26 lines); later ones do not (9 lines). The other
// type's box plays no part.
INSTANTIATE_TEST_SUITE_P(Types, PageTextNombre,
                         testing::Values(Nombre{"IntegerFirstField", TTypeDonnee::Entier, true, false,
                                                EnteteEntier + DeclarationEntier + VerificationAge},
                                         Nombre{"IntegerLaterField", TTypeDonnee::Entier, false, true,
                                                EnteteEntier + VerificationAge},
                                         Nombre{"RealFirstField", TTypeDonnee::Reel, false, true,
                                                EnteteReel + DeclarationReel + VerificationTaille},
                                         Nombre{"RealLaterField", TTypeDonnee::Reel, true, false,
                                                EnteteReel + VerificationTaille}),
                         [](const testing::TestParamInfo<Nombre> &info) {
                             return std::string(info.param.cas);
                         });

TEST(PageText, EmptyBoundsLeaveBothSidesOpen)
{
    TValeursText v;
    v.Type = TTypeDonnee::Entier;
    v.Designation = "N";
    v.Nom = "n";
    const auto php = Lignes(GenereText(v, Initiales).PHP);
    ASSERT_EQ(php.size(), 9u);
    EXPECT_EQ(php[1], "$n=entier_entre($_POST['n'], \"\", \"\");");
    EXPECT_EQ(php[5], "\t    .\"<br><b>ERREUR:</b> (n'est pas un nombre entier) "
                      "ou (est hors des bornes ..).</td></tr>\";");
}

}  // namespace
