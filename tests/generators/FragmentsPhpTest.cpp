// The PHP fragments of src/generators/gabarits as the generators assemble them, for each database:
// the storing item and its gate with and without a file field, the program's requests item, and the
// connection file of each database server, each through php -l. Every line of every fragment must be in one
// of the items linted: a fragment that no setting below brings into an item is never linted, and fails here
// until one does.
#include "DocumentsDeTest.h"
#include "generators/Diagnostic.h"
#include "generators/Fragments.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <utility>

namespace {

struct Assemblage {
    QString nom;
    std::string php;  // a whole file of PHP
};

// What the generators give for each database, as whole files of PHP: the gate and the storing item
// after the opening tag and the two variables of the script they land in.
std::vector<Assemblage> Assemblages()
{
    using S = TSorteChamp;
    std::vector<TChampNomme> avecFichier{{"nom", S::Texte},     {"coul", S::Cases}, {"age", S::Entier},
                                         {"poids", S::Reel},    {"civ", S::Radio},  {"photo", S::Fichier},
                                         {"brv_site", S::Piege}};
    avecFichier[1].Choix = {"r", "v\"$"};
    avecFichier[1].Question = "Couleurs <b>\"{$x}\"</b>";
    avecFichier[3].BorneDroite = "300";
    const std::vector<TChampNomme> sansFichier{{"nom", S::Texte}, {"a\"b$c\\", S::Zone}, {"coul", S::Cases}};
    std::vector<Assemblage> a;
    for (TBaseReponses base : {TBaseReponses::SQLite, TBaseReponses::MariaDB, TBaseReponses::PostgreSQL}) {
        const QString mot = QString::fromUtf8(DialecteDe(base).MotPdo);
        for (const auto &[champs, cas] : {std::pair{&std::as_const(avecFichier), "with a file field"},
                                          std::pair{&sansFichier, "without a file field"}}) {
            const TItemsChamp r =
                GenereReponses({base, "../reponses", "Reponses_1", "pdf, txt", "1,5"}, *champs);
            if (!r.Refus.empty())
                throw std::runtime_error(r.Refus);
            a.push_back({mot + ", storing item and its gate " + cas,
                         "<?php\n$nbErr = 0;\n$formData = \"\";\n" + r.Porte + "\n" + r.PHP + "\n"});
        }
        // The program's requests item, whole file of its own, a data folder that PHP must read escaped.
        a.push_back({mot + ", requests item",
                     GenereDiagnostic({base, "../r\"$x{\\", "t", "", ""}, std::string(64, 'a')) + "\n"});
        TValeursReponses ferme{base, "../reponses", "Reponses_1", "", ""};
        ferme.Fermeture = "2030-01-31 23:59";
        ferme.NombreMaximum = "50";
        ferme.MessageFerme = "Fini \"{$x}\" ?> \\";
        const TItemsChamp f = GenereReponses(ferme, sansFichier);
        if (!f.Refus.empty())
            throw std::runtime_error(f.Refus);
        a.push_back({mot + ", storing item closing its collection",
                     "<?php\n$nbErr = 0;\n$formData = \"\";\n" + f.Porte + "\n" + f.PHP + "\n"});
        if (base != TBaseReponses::SQLite) {
            const TFichierConnexion f =
                GenereConnexion({base, "db.exemple.ch", "5433", "enquete", "jean", "p\"a\\s$x ?> 'é {{x}}"});
            if (!f.Refus.empty())
                throw std::runtime_error(f.Refus);
            a.push_back({mot + ", connection file", f.Contenu});
        }
    }
    return a;
}

}  // namespace

class FragmentsPhpTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void assembledFragmentsPassLint_data();
    void assembledFragmentsPassLint();
    void everyLineOfEveryFragmentIsLinted();

private:
    QString php_;
};

void FragmentsPhpTest::initTestCase()
{
    php_ = QStandardPaths::findExecutable("php");
}

void FragmentsPhpTest::assembledFragmentsPassLint_data()
{
    QTest::addColumn<QByteArray>("php");
    for (const Assemblage &a : Assemblages())
        QTest::newRow(qPrintable(a.nom)) << QByteArray::fromStdString(a.php);
}

void FragmentsPhpTest::assembledFragmentsPassLint()
{
    if (php_.isEmpty())
        QSKIP("php is not installed (Debian package php-cli)");
    QFETCH(QByteArray, php);
    QProcess lint;
    lint.start(php_, {"-n", "-l"});
    QVERIFY(lint.waitForStarted(10000));
    lint.write(php);
    lint.closeWriteChannel();
    QVERIFY(lint.waitForFinished(20000));
    const QByteArray sortie = lint.readAllStandardOutput() + lint.readAllStandardError();
    QVERIFY2(lint.exitStatus() == QProcess::NormalExit && lint.exitCode() == 0, sortie.constData());
    QVERIFY2(sortie.contains("No syntax errors detected"), sortie.constData());
}

void FragmentsPhpTest::everyLineOfEveryFragmentIsLinted()
{
    std::string tout;
    for (const Assemblage &a : Assemblages())
        tout += a.php + "\n";
    for (const Fragments::TFichier &f : Fragments::Tous) {
        size_t debut = 0;
        while (debut <= f.Texte.size()) {
            const size_t fin = std::min(f.Texte.find('\n', debut), f.Texte.size());
            std::string_view ligne = f.Texte.substr(debut, fin - debut);
            debut = fin + 1;
            ligne.remove_prefix(std::min(ligne.find_first_not_of(" \t"), ligne.size()));
            if (ligne.empty() || ligne.find("{{") != std::string_view::npos)
                continue;
            QVERIFY2(tout.find(ligne) != std::string::npos,
                     qPrintable(QString("%1: no item linted holds \"%2\"")
                                    .arg(QString::fromUtf8(f.Nom), QString::fromUtf8(ligne))));
        }
    }
}

QTEST_GUILESS_MAIN(FragmentsPhpTest)
#include "FragmentsPhpTest.moc"
