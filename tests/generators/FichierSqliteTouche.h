// What an author may do to the SQLite file of a questionnaire that is being answered, as the tests of
// the storing item do it behind php -S and behind Apache, once every worker has served posts: the file
// emptied, cut or overwritten in place (the same inode, as `>` or an FTP upload over it do), replaced,
// or removed alone beside its -wal and -shm, which another connection to the former file holds open as
// a PHP process that keeps its connection holds them. Whatever was done, a post whose page says the
// answers are stored has its row in the file afterwards, and any other post shows the failure row; the
// former -wal is never read into the file.
#pragma once

#include "QuestionnaireReponses.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QtTest>

#include <cstdio>

// The questionnaire as served: its port and script, its data folder, and the php that reads it back.
struct TSiteSqlite {
    quint16 Port = 0;
    QByteArray Script;
    QString Donnees;
    QString Php;
    QStringList Extensions;
    std::optional<TCompte> Compte;

    QString Base() const { return Donnees + "/reponses.sqlite"; }
};

enum class TGeste {
    VideSurPlace,
    CoupeSurPlace,
    EcraseParCopie,
    EcraseParAutre,
    RemplaceParCopie,
    SupprimeSeul
};
Q_DECLARE_METATYPE(TGeste)
// The names (second column) of the rows of the database `fichier`; nullopt when it has no table.
inline std::optional<QList<QByteArray>> NomsStockes(const TSiteSqlite &s, const QString &fichier)
{
    QString raison;
    const auto l = LitTable(s.Php, s.Extensions, "sqlite:" + fichier, {}, {}, "reponses", raison, s.Compte);
    if (!l) {
        qInfo("no table in %s: %s", qPrintable(fichier), qPrintable(raison));
        return std::nullopt;
    }
    QList<QByteArray> noms;
    for (qsizetype i = 1; i < l->size(); ++i)
        noms.append(l->at(i).toArray()[2].toString().toUtf8());
    return noms;
}

// The names stored in the main file alone, as the author downloads it while the site runs: copied
// without its -wal into a folder of its own, and read there.
inline std::optional<QList<QByteArray>> NomsDuFichierSeul(const TSiteSqlite &s)
{
    const QString seul = s.Donnees + "/../seul";
    QDir(seul).removeRecursively();
    if (!QDir().mkpath(seul) || !QFile::copy(s.Base(), seul + "/copie.sqlite") || !DonneA(seul, s.Compte))
        return std::nullopt;
    return NomsStockes(s, seul + "/copie.sqlite");
}

// Starts afresh: the database and everything SQLite and the script keep beside it removed.
inline bool VideDonnees(const TSiteSqlite &s)
{
    for (const QString &f : QDir(s.Donnees).entryList({"reponses.sqlite*", "ecarte-*"}, QDir::Files))
        if (!QFile::remove(s.Donnees + "/" + f))
            return false;
    return true;
}

// Posts `n` answers at once, each named prefixe + its number. Every page either says they are stored
// or shows the failure row: `stockes` gets the names of the first.
inline void PosteEnsemble(const TSiteSqlite &s, const QByteArray &prefixe, int n, QList<QByteArray> &stockes)
{
    QList<Envoi> envois;
    for (int i = 0; i < n; ++i)
        envois.append(ReponsesAcceptees(prefixe + QByteArray::number(i)));
    const auto reponses = PostesSimultanes(s.Port, s.Script, envois);
    for (qsizetype i = 0; i < reponses.size(); ++i) {
        const auto &r = reponses[i];
        QVERIFY(r);
        QCOMPARE(r->statut, 200);
        if (!r->corps.contains("ERREUR:"))
            stockes.append(envois[i][0].valeur);
        else
            QVERIFY2(r->corps.contains(LigneEchec), r->corps.right(400).constData());
    }
}

// Does `geste` to the database, while another connection holds its -wal and -shm when `tenu` (a
// connection to the file of before holds its inode too, which a file changed in place could then not
// be written through), then posts 16 answers at once: `stocke` tells whether the file that the gesture
// leaves can take them (an emptied or removed file is made again, a whole database put in its place is
// written to, a damaged one receives nothing), and `anciens` how many rows of before it then holds.
inline void VerifieGeste(const TSiteSqlite &s, TGeste geste, bool tenu, bool stocke, int anciens)
{
    QVERIFY(VideDonnees(s));
    QList<QByteArray> avant;
    PosteEnsemble(s, "Avant ", 16, avant);
    QCOMPARE(avant.size(), 16);
    // The file as the author downloaded it then: once the posts are answered, it holds them all.
    QFile fichier(s.Base());
    QVERIFY(fichier.open(QIODevice::ReadOnly));
    const QByteArray copie = fichier.readAll();
    fichier.close();

    QProcess tient;
    QString raison;
    if (tenu)
        QVERIFY2(TientBase(tient, s.Php, s.Extensions, "sqlite:" + s.Base(), {}, {},
                           {"SELECT COUNT(*) FROM reponses", "BEGIN"}, 60000, raison, s.Compte),
                 qPrintable(raison));
    // Enough posts for the database to grow by a few pages, as it does between two downloads.
    QList<QByteArray> pendant;
    PosteEnsemble(s, "Pendant ", 48, pendant);
    QCOMPARE(pendant.size(), 48);
    if (tenu)
        QVERIFY(QFile::exists(s.Base() + "-wal"));

    switch (geste) {
    case TGeste::VideSurPlace: QVERIFY(fichier.resize(0)); break;
    case TGeste::CoupeSurPlace: QVERIFY(fichier.resize(fichier.size() / 2)); break;
    case TGeste::EcraseParCopie:
    case TGeste::EcraseParAutre: {
        QVERIFY(fichier.open(QIODevice::WriteOnly));  // truncated, the same inode
        const QByteArray autre = QByteArray("Pas une base. ").repeated(2 * copie.size() / 14);
        QVERIFY(fichier.write(geste == TGeste::EcraseParCopie ? copie : autre) > 0);
        fichier.close();
        break;
    }
    case TGeste::RemplaceParCopie: {
        QFile nouveau(s.Donnees + "/nouveau");
        QVERIFY(nouveau.open(QIODevice::WriteOnly) && nouveau.write(copie) == copie.size());
        nouveau.close();
        QVERIFY(DonneA(nouveau.fileName(), s.Compte));
        QVERIFY(::rename(qPrintable(nouveau.fileName()), qPrintable(s.Base())) == 0);
        break;
    }
    case TGeste::SupprimeSeul: QVERIFY(QFile::remove(s.Base())); break;
    }

    QList<QByteArray> apres;
    PosteEnsemble(s, "Après ", 16, apres);
    tient.kill();
    tient.waitForFinished(10000);
    QCOMPARE(apres.size(), stocke ? 16 : 0);
    // The former -wal and -shm were moved aside, never read into the file of now.
    QCOMPARE(QDir(s.Donnees).entryList({"ecarte-*-reponses.sqlite-wal"}, QDir::Files).size(), tenu ? 1 : 0);
    if (stocke) {
        const auto noms = NomsStockes(s, s.Base());
        QVERIFY(noms);
        QCOMPARE(noms->size(), anciens + 16);
        const QSet<QByteArray> vus(noms->begin(), noms->end());
        for (const QByteArray &n : avant.mid(0, anciens) + apres)
            QVERIFY2(vus.contains(n), n.constData());
    } else {
        // Nothing is written into a damaged file; once the author removes it, the next post is stored.
        QVERIFY(QFile::remove(s.Base()));
        QList<QByteArray> ensuite;
        PosteEnsemble(s, "Ensuite ", 1, ensuite);
        QCOMPARE(ensuite.size(), 1);
        const auto noms = NomsStockes(s, s.Base());
        QVERIFY(noms);
        QCOMPARE(*noms, ensuite);
    }
}

inline void DonneesGestes()
{
    QTest::addColumn<TGeste>("geste");
    QTest::addColumn<bool>("tenu");
    QTest::addColumn<bool>("stocke");
    QTest::addColumn<int>("anciens");
    QTest::newRow("emptied in place") << TGeste::VideSurPlace << false << true << 0;
    QTest::newRow("cut in half in place") << TGeste::CoupeSurPlace << false << false << 0;
    QTest::newRow("overwritten in place by an older copy") << TGeste::EcraseParCopie << false << true << 16;
    QTest::newRow("overwritten in place by other bytes") << TGeste::EcraseParAutre << false << false << 0;
    QTest::newRow("replaced by an older copy, the former held")
        << TGeste::RemplaceParCopie << true << true << 16;
    QTest::newRow("removed alone, its -wal and -shm held") << TGeste::SupprimeSeul << true << true << 0;
    QTest::newRow("removed alone") << TGeste::SupprimeSeul << false << true << 0;
}

// After posts at once into a fresh database, the main file alone holds them all once they are
// answered (the last connection closed writes the log back). While another connection keeps the log
// open, how far the file lags behind a burst of simultaneous posts depends on how the workers meet
// (a write-back that meets a reader stops at its snapshot): that is only shown. Once posts come one at a
// time, every 16 pages of log are written back whole, so the file misses fewer than 16 posts.
inline void VerifieFichierSeul(const TSiteSqlite &s)
{
    QVERIFY(VideDonnees(s));
    QList<QByteArray> stockes;
    PosteEnsemble(s, "Seul ", 50, stockes);
    QCOMPARE(stockes.size(), 50);
    QVERIFY(!QFile::exists(s.Base() + "-wal"));
    auto seul = NomsDuFichierSeul(s);
    QVERIFY(seul);
    QCOMPARE(seul->size(), 50);

    QProcess tient;
    QString raison;
    QVERIFY2(TientBase(tient, s.Php, s.Extensions, "sqlite:" + s.Base(), {}, {},
                       {"SELECT COUNT(*) FROM reponses", "BEGIN"}, 60000, raison, s.Compte),
             qPrintable(raison));
    for (int i = 0; i < 4; ++i)
        PosteEnsemble(s, "Tenu " + QByteArray::number(i) + " ", 25, stockes);
    QCOMPARE(stockes.size(), 150);
    seul = NomsDuFichierSeul(s);
    QVERIFY(seul);
    qInfo("after bursts of 25 posts, the main file alone holds %lld of %lld rows", seul->size(),
          stockes.size());
    for (int i = 0; i < 16; ++i)
        PosteEnsemble(s, "Un " + QByteArray::number(i) + " ", 1, stockes);
    QCOMPARE(stockes.size(), 166);
    seul = NomsDuFichierSeul(s);
    tient.kill();
    tient.waitForFinished(10000);
    QVERIFY(seul);
    qInfo("after 16 posts one at a time, it holds %lld of %lld rows", seul->size(), stockes.size());
    QVERIFY2(seul->size() > stockes.size() - 16, qPrintable(QString::number(seul->size())));
}
