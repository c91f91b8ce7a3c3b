// What the lines of the message log of a file action must say, for the tests of the file actions:
// whether each reports a failure ("ECHEC"), and the parts that show the behaviour (a document, a path,
// a count, a reason), which it holds in this order. The words around them are the message's own, which
// these tests do not restate.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct LigneAttendue {
    bool echec = false;
    std::vector<std::string> parties;
};

inline LigneAttendue Reussite(std::vector<std::string> parties)
{
    return {false, std::move(parties)};
}

inline LigneAttendue Echec(std::vector<std::string> parties)
{
    return {true, std::move(parties)};
}

// The line that follows a failure with its reason.
inline LigneAttendue Raison(const std::string &raison)
{
    return {false, {"Raison: " + raison}};
}

// A path as the lines quote it.
inline std::string Cite(const std::string &chemin)
{
    return "\"" + chemin + "\"";
}

inline testing::AssertionResult Dit(const std::string &ligne, const LigneAttendue &a)
{
    if ((ligne.find("ECHEC") != std::string::npos) != a.echec)
        return testing::AssertionFailure()
               << "\"" << ligne << "\" " << (a.echec ? "reports no failure" : "reports a failure");
    size_t p = 0;
    for (const std::string &partie : a.parties) {
        const size_t trouve = ligne.find(partie, p);
        if (trouve == std::string::npos)
            return testing::AssertionFailure()
                   << "\"" << ligne << "\" does not say \"" << partie << "\" there";
        p = trouve + partie.size();
    }
    return testing::AssertionSuccess();
}

// As many lines as expected, each saying what its expected line says.
inline testing::AssertionResult Disent(const std::vector<std::string> &lignes,
                                       const std::vector<LigneAttendue> &attendues)
{
    if (lignes.size() != attendues.size()) {
        testing::AssertionResult r = testing::AssertionFailure();
        r << lignes.size() << " lines where " << attendues.size() << " were expected:";
        for (const std::string &l : lignes)
            r << "\n  " << l;
        return r;
    }
    for (size_t i = 0; i < lignes.size(); ++i)
        if (testing::AssertionResult r = Dit(lignes[i], attendues[i]); !r)
            return r;
    return testing::AssertionSuccess();
}

// The lines of what a program printed, each ended by a line feed.
inline std::vector<std::string> LignesDe(const std::string &texte)
{
    std::vector<std::string> lignes;
    for (size_t debut = 0, fin; debut < texte.size(); debut = fin + 1) {
        fin = texte.find('\n', debut);
        if (fin == std::string::npos) {
            lignes.push_back(texte.substr(debut) + "<no line feed>");
            break;
        }
        lignes.push_back(texte.substr(debut, fin - debut));
    }
    return lignes;
}
