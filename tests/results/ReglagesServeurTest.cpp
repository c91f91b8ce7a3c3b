// The server that "Se connecter" offers, read back from the connection file that the page writes.
#include "generators/FichierConnexion.h"
#include "results/ReglagesServeur.h"

#include <gtest/gtest.h>

namespace {

TEST(ReglagesDuFichierConnexion, TheSettingsOfTheFileWrittenForThemNeverThePassword)
{
    const TConnexion cas[] = {
        {TBaseReponses::MariaDB, "db.exemple.fr", "3307", "enquete", "auteur", "s3cret"},
        {TBaseReponses::PostgreSQL, "127.0.0.1", "", "reponses_2026", "o'brien \\ \"x\"", "a\"b$c"},
    };
    for (const TConnexion &c : cas) {
        const TFichierConnexion f = GenereConnexion(c);
        ASSERT_TRUE(f.Refus.empty()) << f.Refus;
        const auto r = ReglagesDuFichierConnexion(f.Contenu);
        ASSERT_TRUE(r) << f.Contenu;
        EXPECT_EQ(r->Base, c.Base);
        EXPECT_EQ(r->Hote, c.Hote);
        EXPECT_EQ(r->Port, c.Port);
        EXPECT_EQ(r->Nom, c.Nom);
        EXPECT_EQ(r->Utilisateur, c.Utilisateur);
    }
    for (const char *autre :
         {"", "<?php return array();", "<?php return array(\n\t\"dsn\" => \"sqlite:/x\",\n);"})
        EXPECT_FALSE(ReglagesDuFichierConnexion(autre)) << autre;
}

}  // namespace
