// The table of answers against an in-memory SQLite database: rows fetched a block at a time, sorted by
// the database (numbers as numbers, equal values in the order they came), the labels of the choices
// in the cells with the stored value as tooltip, and the rows of a followed table appended as they come.
#include "ReponsesDeTest.h"

#include "results/Lecture.h"
#include "window/Utf8.h"
#include "window/resultats/ModeleReponses.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

class ModeleReponsesTest : public QObject {
    Q_OBJECT

    const QString connexion = QStringLiteral("modele-en-memoire");

    // Adds the rows to the table "reponses" of the in-memory database.
    void ajoute(const std::vector<TLigneDeTest> &lignes)
    {
        QSqlQuery q(QSqlDatabase::database(connexion));
        for (const TLigneDeTest &l : lignes) {
            q.prepare(QStringLiteral("INSERT INTO reponses VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
            for (const auto &v : l)
                q.addBindValue(v ? QVariant(Q(*v)) : QVariant(QMetaType(QMetaType::QString)));
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        }
    }
    std::shared_ptr<const TLecture> lecture() const
    {
        return std::make_shared<TLecture>(
            LectureSansLignes("reponses", ColonnesDuQuestionnaire(), QuestionsDuQuestionnaire()));
    }
    static QStringList colonne(const TModeleReponses &m, int c)
    {
        QStringList v;
        for (int r = 0; r < m.rowCount(); ++r)
            v << m.index(r, c).data().toString();
        return v;
    }

private slots:
    void init()
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connexion);
        db.setDatabaseName(QStringLiteral(":memory:"));
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(
            q.exec(QStringLiteral("CREATE TABLE reponses (id INTEGER PRIMARY KEY AUTOINCREMENT, recu TEXT, "
                                  "nom TEXT, age TEXT, lecture TEXT, couleurs TEXT, photo TEXT, "
                                  "photo_fichier TEXT, photo_taille TEXT)")));
        ajoute(LignesDuQuestionnaire());
    }
    void cleanup() { QSqlDatabase::removeDatabase(connexion); }

    void cellsShowTheLabelsAndTheStoredValueAsTooltip()
    {
        TModeleReponses m(connexion, lecture(), false);
        QCOMPARE(m.rowCount(), 5);
        QCOMPARE(m.columnCount(), 9);
        QCOMPARE(m.headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Lecture préférée"));
        QCOMPARE(m.index(0, 4).data().toString(), QStringLiteral("Bandes dessinées"));
        QCOMPARE(m.index(0, 4).data(Qt::ToolTipRole).toString(), QStringLiteral("bd"));
        QCOMPARE(m.index(3, 4).data(Qt::ToolTipRole), QVariant());  // "bof" is shown as stored
        QCOMPARE(m.index(0, 5).data().toString(), QStringLiteral("Rouge, Bleu"));
        QCOMPARE(m.index(0, 1).data().toString(), QStringLiteral("2026-03-01 08:00:00"));
        QCOMPARE(m.index(0, 3).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
        QCOMPARE(m.index(4, 3).data().toString(), QString());  // NULL
    }

    void sortedByTheDatabaseNumbersAsNumbers_data()
    {
        QTest::addColumn<int>("tri");
        QTest::addColumn<int>("ordre");
        QTest::addColumn<QStringList>("ids");
        // Ages 18, 30, 42, 25 and one NULL (5); with a 9 and a 100 added as rows 6 and 7, and a second 30
        // (8).
        QTest::newRow("age up") << 3 << int(Qt::AscendingOrder)
                                << QStringList{"5", "6", "1", "4", "2", "8", "3", "7"};
        QTest::newRow("age down") << 3 << int(Qt::DescendingOrder)
                                  << QStringList{"7", "3", "2", "8", "4", "1", "6", "5"};
        QTest::newRow("name up") << 2 << int(Qt::AscendingOrder)
                                 << QStringList{"4", "2", "6", "7", "8", "3", "1", "5"};
        QTest::newRow("id down") << 0 << int(Qt::DescendingOrder)
                                 << QStringList{"8", "7", "6", "5", "4", "3", "2", "1"};
    }
    void sortedByTheDatabaseNumbersAsNumbers()
    {
        QFETCH(int, tri);
        QFETCH(int, ordre);
        QFETCH(QStringList, ids);
        ajoute({{"6", "2026-03-04T08:00:00Z", "", "9", std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                 std::nullopt},
                {"7", "2026-03-04T09:00:00Z", "", "100", std::nullopt, std::nullopt, std::nullopt,
                 std::nullopt, std::nullopt},
                {"8", "2026-03-04T10:00:00Z", "", "30", std::nullopt, std::nullopt, std::nullopt,
                 std::nullopt, std::nullopt}});
        TModeleReponses m(connexion, lecture(), false);
        m.sort(tri, static_cast<Qt::SortOrder>(ordre));
        QCOMPARE(colonne(m, 0), ids);
    }

    // A table longer than a block is read as the view asks for more; a sort starts again from the top.
    void rowsComeABlockAtATime()
    {
        std::vector<TLigneDeTest> lignes;
        for (int i = 6; i <= 600; ++i)
            lignes.push_back({std::to_string(i), "2026-03-05T08:00:00Z", "n", std::to_string(i), std::nullopt,
                              std::nullopt, std::nullopt, std::nullopt, std::nullopt});
        ajoute(lignes);
        TModeleReponses m(connexion, lecture(), false);
        QCOMPARE(m.rowCount(), 256);
        QVERIFY(m.canFetchMore({}));
        m.fetchMore({});
        QCOMPARE(m.rowCount(), 512);
        m.fetchMore({});
        QCOMPARE(m.rowCount(), 600);
        QVERIFY(!m.canFetchMore({}));
        QCOMPARE(m.index(599, 0).data().toString(), QStringLiteral("600"));
        m.sort(3, Qt::DescendingOrder);
        QCOMPARE(m.rowCount(), 256);
        QCOMPARE(m.index(0, 3).data().toString(), QStringLiteral("600"));
    }

    // Followed, the table holds every row; the rows that came are appended, or read again in the
    // chosen order; a number that did not change reads nothing.
    void aFollowedTableTakesTheRowsThatCame()
    {
        TModeleReponses m(connexion, lecture(), true);
        QCOMPARE(m.rowCount(), 5);
        QVERIFY(!m.Actualise(5));
        ajoute({{"6", "2026-03-04T08:00:00Z", "Yann", "9", "roman", "[]", std::nullopt, std::nullopt,
                 std::nullopt}});
        QVERIFY(m.Actualise(6));
        QCOMPARE(m.rowCount(), 6);
        QCOMPARE(m.index(5, 4).data().toString(), QStringLiteral("Romans"));

        m.sort(3, Qt::AscendingOrder);
        ajoute({{"7", "2026-03-04T09:00:00Z", "Zaza", "1", "bd", "[]", std::nullopt, std::nullopt,
                 std::nullopt}});
        QVERIFY(m.Actualise(7));
        QCOMPARE(colonne(m, 3), (QStringList{"", "1", "9", "18", "25", "30", "42"}));
    }

    // A summary that came since tells the kinds: the cells take its labels, the columns stay.
    void aNewReadingRelabelsTheCells()
    {
        TModeleReponses m(
            connexion,
            std::make_shared<TLecture>(LectureSansLignes("reponses", ColonnesDuQuestionnaire(), {})), false);
        QCOMPARE(m.index(0, 4).data().toString(), QStringLiteral("bd"));
        m.ChangeLecture(lecture());
        QCOMPARE(m.index(0, 4).data().toString(), QStringLiteral("Bandes dessinées"));
        QCOMPARE(m.columnCount(), 9);
    }
};

QTEST_MAIN(ModeleReponsesTest)
#include "ModeleReponsesTest.moc"
