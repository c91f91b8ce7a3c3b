// How PHP reads what the author typed: a value inside a double-quoted string of the script, and a bound
// read by the range-check functions. ModelesContrePhpTest runs the same cases through a real PHP.
#include "CasLecturePhp.h"
#include "checks/ChainePhp.h"
#include "generators/LectureBorne.h"

#include <gtest/gtest.h>

namespace {

std::string decrit(const std::vector<TDefautChaine> &defauts)
{
    static const char *const noms[] = {"guillemet", "barre finale", "echappement", "echappement casse",
                                       "variable"};
    std::string s;
    for (const TDefautChaine &d : defauts)
        s += (s.empty() ? "" : ", ") + std::string(noms[static_cast<int>(d.Genre)]) + " " + d.Sequence;
    return s;
}

TEST(ChainePhp, FaultsOfAValueInsideADoubleQuotedString)
{
    for (const CasChaine &c : CasChaines)
        EXPECT_EQ(decrit(DefautsChainePhp(c.valeur, c.suivant)), c.defauts)
            << "value [" << c.valeur << "] before [" << c.suivant << "]";
}

TEST(LectureBorne, BoundsAsSscanfReadsThem)
{
    for (const CasBorne &c : CasBornes) {
        const TBorne b = LitBorne(c.texte, c.reel);
        EXPECT_EQ(b.Lecture, c.lecture) << "[" << c.texte << "] " << (c.reel ? "real" : "integer");
        if (c.lecture == TLectureBorne::Nombre || c.lecture == TLectureBorne::NombreSuivi) {
            EXPECT_EQ(static_cast<double>(b.Valeur), static_cast<double>(c.valeur)) << "[" << c.texte << "]";
        }
    }
}

}  // namespace
