// A SQLite file of answers read through its private copy: every answer committed to it, those still in
// its "-wal" included; a file in WAL mode without its "-wal", and a "-wal" of another database, each
// told; the author's files never touched.
#include "FichiersDeTest.h"

#include "results/CopieSqlite.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// A connection of the C library, closed at the end.
class Connexion {
public:
    explicit Connexion(const std::string &chemin, int drapeaux = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)
    {
        if (sqlite3_open_v2(chemin.c_str(), &db_, drapeaux, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
    }
    ~Connexion() { sqlite3_close(db_); }
    Connexion(const Connexion &) = delete;
    Connexion &operator=(const Connexion &) = delete;

    void Execute(const std::string &sql)
    {
        char *erreur = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &erreur) != SQLITE_OK) {
            const std::string e = erreur ? erreur : "?";
            sqlite3_free(erreur);
            throw std::runtime_error(e + ": " + sql);
        }
    }
    long long Nombre(const std::string &sql)
    {
        sqlite3_stmt *s = nullptr;
        long long n = -1;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) == SQLITE_OK
            && sqlite3_step(s) == SQLITE_ROW)
            n = sqlite3_column_int64(s, 0);
        sqlite3_finalize(s);
        return n;
    }

private:
    sqlite3 *db_ = nullptr;
};

// A database of answers in WAL mode, as the script makes it, with `checkpoint` answers checkpointed into
// the file; the connection returned holds it open with checkpoints off.
std::unique_ptr<Connexion> baseWal(const std::string &chemin, int checkpoint, const char *table = "reponses")
{
    auto c = std::make_unique<Connexion>(chemin);
    c->Execute("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;");
    c->Execute(std::string("CREATE TABLE ") + table
               + " (id INTEGER PRIMARY KEY AUTOINCREMENT, recu TEXT, nom TEXT)");
    for (int i = 0; i < checkpoint; ++i)
        c->Execute(std::string("INSERT INTO ") + table
                   + " (recu, nom) VALUES ('2026-03-01 08:00:00', 'avant')");
    c->Execute("PRAGMA wal_checkpoint(TRUNCATE)");
    return c;
}

void ajoute(Connexion &c, int n, const char *table = "reponses")
{
    c.Execute("BEGIN");
    for (int i = 0; i < n; ++i)
        c.Execute(std::string("INSERT INTO ") + table + " (recu, nom) VALUES ('2026-03-02 09:00:00', 'wal')");
    c.Execute("COMMIT");
}

long long reponsesDe(const TCopieSqlite &copie)
{
    Connexion c("file:" + copie.Chemin() + "?mode=ro", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    return c.Nombre("SELECT count(*) FROM reponses");
}

}  // namespace

// The answers only in the "-wal" of a file that a writer holds open are all read, from the file itself
// and from a copy of its two files made meanwhile; the author's files stay as they were, and the
// private folder (mode 0700) goes with the copy.
TEST(PrendsCopie, EveryAnswerOfTheWalWhileAWriterHoldsTheFile)
{
    DossierTemporaire d;
    const std::string base = d / "reponses.sqlite";
    auto ecrivain = baseWal(base, 3);
    ajoute(*ecrivain, 4);
    ASSERT_TRUE(fs::file_size(base + "-wal") > 0);

    fs::create_directory(d / "copie");
    const std::string copiee = d / "copie/reponses.sqlite";
    fs::copy_file(base, copiee);
    fs::copy_file(base + "-wal", copiee + "-wal");

    for (const std::string &chemin : {base, copiee}) {
        const auto avant = LitFichier(chemin), walAvant = LitFichier(chemin + "-wal");
        std::string dossier;
        {
            const TPriseCopie prise = PrendsCopie(chemin, d.Chemin());
            ASSERT_TRUE(prise.Copie) << chemin;
            EXPECT_EQ(prise.Echec, TEchecCopie::Aucun);
            EXPECT_EQ(prise.Copie->Avertissement(), TAvertissementCopie::Aucun) << chemin;
            EXPECT_EQ(reponsesDe(*prise.Copie), 7) << chemin;
            dossier = fs::path(prise.Copie->Chemin()).parent_path().string();
            struct stat s {};
            ASSERT_EQ(::stat(dossier.c_str(), &s), 0);
            EXPECT_EQ(s.st_mode & 0777, 0700u);
            EXPECT_FALSE(prise.Copie->Change());
        }
        EXPECT_FALSE(fs::exists(dossier));
        EXPECT_EQ(LitFichier(chemin), avant);
        EXPECT_EQ(LitFichier(chemin + "-wal"), walAvant);
    }
    // The writer goes on: the copy of the live file is no longer the file.
    const TPriseCopie prise = PrendsCopie(base, d.Chemin());
    ASSERT_TRUE(prise.Copie);
    ajoute(*ecrivain, 1);
    EXPECT_TRUE(prise.Copie->Change());
    EXPECT_EQ(reponsesDe(*prise.Copie), 7);
    EXPECT_EQ(reponsesDe(*PrendsCopie(base, d.Chemin()).Copie), 8);
}

// A file in WAL mode copied without its "-wal" shows the answers checkpointed, as the storing item
// leaves it at rest (its last connection closed writes the "-wal" back and removes it); a "-wal" of
// another database is left out, and said so, and no file is changed.
TEST(PrendsCopie, AForeignWalIsToldAMissingOneIsNot)
{
    DossierTemporaire d;
    const std::string base = d / "reponses.sqlite";
    auto ecrivain = baseWal(base, 3);
    ajoute(*ecrivain, 4);

    fs::create_directory(d / "seul");
    const std::string seul = d / "seul/reponses.sqlite";
    fs::copy_file(base, seul);
    {
        const TPriseCopie prise = PrendsCopie(seul, d.Chemin());
        ASSERT_TRUE(prise.Copie);
        EXPECT_EQ(prise.Copie->Avertissement(), TAvertissementCopie::Aucun);
        EXPECT_EQ(reponsesDe(*prise.Copie), 3);
    }
    EXPECT_FALSE(fs::exists(seul + "-wal"));

    // Another database, of other tables or of the same table, whose "-wal" is put beside the file.
    for (const char *table : {"autre", "reponses"}) {
        SCOPED_TRACE(table);
        DossierTemporaire e;
        const std::string autre = e / "autre.sqlite";
        auto autreEcrivain = baseWal(autre, 1, table);
        ajoute(*autreEcrivain, 5, table);
        fs::create_directory(e / "melange");
        const std::string melange = e / "melange/reponses.sqlite";
        fs::copy_file(base, melange);
        fs::copy_file(autre + "-wal", melange + "-wal");
        const auto avant = LitFichier(melange), walAvant = LitFichier(melange + "-wal");
        {
            const TPriseCopie prise = PrendsCopie(melange, d.Chemin());
            ASSERT_TRUE(prise.Copie);
            EXPECT_EQ(prise.Copie->Avertissement(), TAvertissementCopie::WalRefuse);
            EXPECT_EQ(reponsesDe(*prise.Copie), 3);
        }
        EXPECT_EQ(LitFichier(melange), avant);
        EXPECT_EQ(LitFichier(melange + "-wal"), walAvant);
    }
}

TEST(PrendsCopie, WhatIsNoDatabaseFailsWithItsReason)
{
    DossierTemporaire d;
    EcritFichier(d / "notes.txt", "Ceci n'est pas une base de données.\n");
    fs::create_directory(d / "dossier");
    const std::pair<std::string, TEchecCopie> cas[] = {
        {d / "absent.sqlite", TEchecCopie::Absent},
        {d / "dossier", TEchecCopie::PasUnFichier},
        {d / "notes.txt", TEchecCopie::PasUneBase},
    };
    for (const auto &[chemin, echec] : cas) {
        const TPriseCopie prise = PrendsCopie(chemin, d.Chemin());
        EXPECT_FALSE(prise.Copie) << chemin;
        EXPECT_EQ(prise.Echec, echec) << chemin;
    }
    // No private folder left behind.
    EXPECT_EQ(d.Noms(), (std::set<std::string>{"dossier", "notes.txt"}));
}

TEST(EnTeteWal, BytesEighteenAndNineteenTellWal)
{
    std::string entete(100, '\0');
    entete.replace(0, 16, std::string("SQLite format 3\0", 16));
    entete[18] = entete[19] = 1;
    EXPECT_FALSE(EnTeteWal(entete));
    entete[18] = entete[19] = 2;
    EXPECT_TRUE(EnTeteWal(entete));
    EXPECT_FALSE(EnTeteWal(entete.substr(0, 18)));
}
