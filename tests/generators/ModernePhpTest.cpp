// Required and optional questions, and the modern page's script, against a real PHP: the documents
// built through the generators, saved as the program saves them, served by php -S and answered by
// multipart posts as a browser sends the form (or as a robot sends what no form sends). PHP's log must
// stay free of warnings, notices and errors whatever is posted.
//
// The modern questionnaire stores its answers in SQLite (page "4-réponses"): a number left empty when
// it is not required is kept as NULL.
#include "ClientHttp.h"
#include "LectureBase.h"
#include "QuestionnaireReponses.h"
#include "ServeurPhp.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The author's own processing, under its mark: shows that the script went past the early end.
constexpr std::string_view Marque = "// ---- Traitement des données ----";
const QByteArray Traitement = "<p>TRAITEMENT</p>";

// A text of the author that holds what ends or changes a PHP string, what ends a comment, mark-up and
// accented letters.
const QByteArray Piege = "« \"Oui\" » C:\\temp\\ $nom {$x} */ ?> <br>été\\";

void AjouteTraitement(TDocuments &d)
{
    std::string queue = d.ItemPHP().Ln(d.ItemPHP().Taille());
    const auto ou = queue.find(Marque);
    if (ou == std::string::npos)
        throw std::runtime_error("no mark of the processing in the script tail");
    queue.insert(ou + Marque.size(), "\necho \"" + Traitement.toStdString() + "\";");
    RemplaceItem(d, TDocument::ScriptPHP, d.ItemPHP().Taille(), queue);
}

// The answers of a respondent who fills in every question of QuestionnaireModerne.
Envoi Completes()
{
    return {{"nom", "Dupont", {}},         {"courriel", "", {}},      {"age", "42", {}},
            {"enfants", "2", {}},          {"note", "7.5", {}},       {"poids", "70", {}},
            {"sections[]", "romans", {}},  {"sections[]", "bd", {}},  {"frequence", "mois", {}},
            {"horaire", "soir", {}},       {"quartier", "gare", {}},  {"ages", "petits", {}},
            {"rem", "Plus de places", {}}, {"photo", "abc", "a.txt"}, {"brv_site", "", {}}};
}

// The required question's error row, as the script writes it.
QByteArray SansReponse(const QByteArray &designation)
{
    return "<td><b>ERREUR:</b> pas de réponse à la question « " + designation
           + " », qui est obligatoire.</td>";
}

QByteArray MauvaiseForme(const QByteArray &designation)
{
    return "<b>ERREUR:</b> la réponse à la question « " + designation
           + " » n'a pas la forme qu'envoie le formulaire.</td>";
}

}  // namespace

class ModernePhpTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void scriptsPassLint();
    void answerPageShowsTheLabelsOfTheChoices();
    void requiredAndOptionalQuestions_data();
    void requiredAndOptionalQuestions();
    void answersOfAnotherShapeAreRefusedWithoutWarnings_data();
    void answersOfAnotherShapeAreRefusedWithoutWarnings();
    void classicScriptRefusesEmptyRequiredAnswers_data();
    void classicScriptRefusesEmptyRequiredAnswers();
    void emptyOptionalNumberIsStoredAsNull();
    void typedTextsReachTheRespondentAsTyped();

private:
    std::optional<QByteArray> poste(const QByteArray &script, const Envoi &envoi);

    QString php_;
    QTemporaryDir dossier_;  // declared before the server, so removed after it has stopped
    ServeurPhp serveur_;
    bool sqlite_ = false;
    qsizetype journalVu_ = 0;
};

void ModernePhpTest::initTestCase()
{
    php_ = QStandardPaths::findExecutable("php");
    if (php_.isEmpty())
        QSKIP("php is not installed: the tests of the generated script against a real PHP are skipped");
    QVERIFY(dossier_.isValid());
    const TPilotePhp pilote = PilotePhp(TBaseReponses::SQLite);
    sqlite_ = PiloteAbsent(php_, pilote).isEmpty();

    TDocuments moderne;
    QuestionnaireModerne(moderne);
    TValeursReponses reponses = ValeursReponses(TBaseReponses::SQLite);
    reponses.Page = TSortePage::Moderne;
    moderne << GenereReponses(reponses,
                              ChampsNommes(ChampsQuestionnaire(moderne.ItemHTML(), moderne.ItemPHP())));
    AjouteTraitement(moderne);
    const QString site = dossier_.filePath("site");
    QVERIFY(QDir().mkpath(site));
    QVERIFY(EcritQuestionnaire(moderne, site, "moderne.php"));

    // A classic page whose text, choices, text area and upload are required, whose number is not.
    TDocuments classique;
    TValeursText nombre = Nombre("Enfants", "enfants", TTypeDonnee::Entier, "0", "10", true);
    nombre.Obligatoire = false;
    TValeursText texte = Chaine("Nom", "nom");
    texte.Obligatoire = true;
    TValeursChoix cases{"Couleurs", "coul", {{"Rouge", "r", ""}, {"Vert", "v", ""}}};
    TValeursChoix radio{"Civilité", "civ", {{"Madame", "Mme", ""}}};
    TValeursChoix liste{"Pays", "pays", {{"Suisse", "ch", ""}}};
    cases.Obligatoire = radio.Obligatoire = liste.Obligatoire = true;
    classique << GenereHtml({"Enquête", {}}) << GenereForm({"classique.php", "800", "60", "Envoyer"})
              << GenereText(texte, Largeurs) << GenereText(nombre, Largeurs) << GenereCheckbox(cases, "60")
              << GenereRadio(radio, "60") << GenereSelect(liste, "60")
              << GenereTextarea({"Remarques", "5", "rem", {}, true}, Largeurs)
              << GenereUpload({"Photo", "photo", true}, Largeurs);
    AjouteTraitement(classique);
    QVERIFY(!EcritDocument(classique.ItemPHP(), (site + "/classique.php").toStdString()).Echec());

    // Every typed text of a modern questionnaire holds what the insert pages escape.
    const std::string t = Piege.toStdString();
    TValeursHtml html{t, {t}};
    html.Page = TSortePage::Moderne;
    TValeursForm form{"piege.php", "800", "60", t};
    form.Page = TSortePage::Moderne;
    TDocuments piege;
    piege << GenereHtml(html) << GenereForm(form) << GenereText(Moderne(Chaine(t, "texte"), true), Largeurs)
          << GenereCheckbox(Moderne(TValeursChoix{t, "coul", {{t, "a\"b\\c", ""}, {t, "$d */", ""}}}, true),
                            "60")
          << GenereRadio(Moderne(TValeursChoix{t, "civ", {{t, "M\"me", ""}}}), "60");
    AjouteTraitement(piege);
    QVERIFY(!EcritDocument(piege.ItemPHP(), (site + "/piege.php").toStdString()).Echec());

    ServeurPhp::Options options;
    options.reglages = {"upload_max_filesize=1K"};  // a host that takes files of 1 Ko at most
    if (sqlite_)
        options.extensions = pilote.Extensions;
    QString raison;
    QVERIFY2(serveur_.demarre(php_, dossier_.path(), raison, options), qPrintable(raison));
}

// Any message of PHP fails the test: warnings, notices and deprecations as much as errors.
void ModernePhpTest::cleanup()
{
    const QString journal = serveur_.journal();
    const QString nouveau = journal.mid(journalVu_);
    journalVu_ = journal.size();
    static const QRegularExpression message(R"(PHP [A-Za-z ]+:  )");
    QVERIFY2(!nouveau.contains(message), qPrintable(nouveau));
}

void ModernePhpTest::cleanupTestCase()
{
    serveur_.arrete();
}

std::optional<QByteArray> ModernePhpTest::poste(const QByteArray &script, const Envoi &envoi)
{
    const auto r = Poste(serveur_.port(), "/" + script, envoi);
    if (!r || r->statut != 200)
        return std::nullopt;
    return r->corps;
}

void ModernePhpTest::scriptsPassLint()
{
    for (const char *script : {"moderne.php", "classique.php", "piege.php"}) {
        QString sortie;
        QCOMPARE(Execute(php_, {"-n", "-l", dossier_.filePath(QString("site/") + script)}, &sortie), 0);
        QVERIFY2(sortie.contains("No syntax errors detected"), qPrintable(sortie));
    }
}

// The chosen values come back as the labels the respondent read; a value the form does not offer comes
// back as sent, as text.
void ModernePhpTest::answerPageShowsTheLabelsOfTheChoices()
{
    const auto page = poste("moderne.php", Completes());
    QVERIFY(page);
    QVERIFY2(page->contains(Traitement), page->constData());
    QVERIFY(page->startsWith("<!DOCTYPE html>\n<html lang=\"fr\">\n<head>\n<meta charset=\"utf-8\">\n"
                             "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"));
    for (const QByteArray &cellule :
         {QByteArray("Sections visitées</td><td>Romans<br>Bandes dessinées<br></td>"),
          QByteArray("Fréquence des visites</td><td>Chaque mois</td>"),
          QByteArray("Horaire préféré</td><td>Le soir</td>"), QByteArray("Quartier</td><td>Gare</td>"),
          QByteArray("Âge des enfants</td><td>Moins de 6 ans</td>"),
          QByteArray("Aucun choix</td><td>(aucune case cochée)</td>"),
          QByteArray("Une photo<br>(facultative)</td><td>a.txt</td>")})
        QVERIFY2(page->contains(cellule), cellule.constData());

    const auto inconnue =
        poste("moderne.php", Remplace(Completes(), "frequence", {{"frequence", "<b>x</b>", {}}}));
    QVERIFY(inconnue);
    QVERIFY(inconnue->contains("Fréquence des visites</td><td>&lt;b&gt;x&lt;/b&gt;</td>"));
}

void ModernePhpTest::requiredAndOptionalQuestions_data()
{
    QTest::addColumn<QByteArray>("champ");
    QTest::addColumn<QList<Partie>>("par");
    QTest::addColumn<bool>("accepte");
    QTest::addColumn<QByteArray>("cellule");

    using P = QList<Partie>;
    QTest::newRow("required text left empty") << QByteArray("nom") << P{{"nom", "  ", {}}} << false
                                              << SansReponse("Nom<br><small>et prénom</small>");
    QTest::newRow("optional text left empty")
        << QByteArray("courriel") << P{{"courriel", "", {}}} << true << QByteArray("Courriel</td><td></td>");
    QTest::newRow("required number left empty")
        << QByteArray("age") << P{{"age", "", {}}} << false << SansReponse("Âge");
    QTest::newRow("required number out of range")
        << QByteArray("age") << P{{"age", "12", {}}} << false
        << QByteArray("(n'est pas un nombre entier) ou (est hors des bornes 18..120)");
    QTest::newRow("optional number left empty")
        << QByteArray("enfants") << P{{"enfants", "", {}}} << true << QByteArray("Enfants</td><td></td>");
    QTest::newRow("optional number filled out of range") << QByteArray("enfants") << P{{"enfants", "-1", {}}}
                                                         << false << QByteArray("\"-1\"<br><b>ERREUR:</b>");
    QTest::newRow("optional real left out")
        << QByteArray("note") << P{} << true << QByteArray("Note de 0 à 10</td><td></td>");
    QTest::newRow("required boxes none ticked")
        << QByteArray("sections[]") << P{} << false << SansReponse("Sections visitées");
    QTest::newRow("required buttons none chosen")
        << QByteArray("frequence") << P{} << false << SansReponse("Fréquence des visites");
    QTest::newRow("optional buttons none chosen")
        << QByteArray("horaire") << P{} << true << QByteArray("Horaire préféré</td><td></td>");
    QTest::newRow("list on its empty first choice")
        << QByteArray("quartier") << P{{"quartier", "", {}}} << true << QByteArray("Quartier</td><td></td>");
    QTest::newRow("required list on its empty first choice")
        << QByteArray("ages") << P{{"ages", "", {}}} << false << SansReponse("Âge des enfants");
    QTest::newRow("required text area of blanks")
        << QByteArray("rem") << P{{"rem", " \n ", {}}} << false << SansReponse("Remarques");
    QTest::newRow("optional file not sent")
        << QByteArray("photo") << P{{"photo", "", ""}} << true << QByteArray("(facultative)</td><td></td>");
    // The field's row says why; the storing item then keeps nothing.
    QTest::newRow("optional file over the host's limit")
        << QByteArray("photo") << P{{"photo", QByteArray(1100, 'a'), "a.txt"}} << false
        << QByteArray(
               "(facultative)</td><td><b>ERREUR:</b> le fichier dépasse la taille permise par le serveur "
               "(1 Ko).</td>");
}

void ModernePhpTest::requiredAndOptionalQuestions()
{
    QFETCH(QByteArray, champ);
    QFETCH(QList<Partie>, par);
    QFETCH(bool, accepte);
    QFETCH(QByteArray, cellule);
    const auto page = poste("moderne.php", Remplace(Completes(), champ, par));
    QVERIFY(page);
    QVERIFY2(page->contains(cellule), page->constData());
    QCOMPARE(page->contains(Traitement), accepte);
}

void ModernePhpTest::answersOfAnotherShapeAreRefusedWithoutWarnings_data()
{
    QTest::addColumn<QByteArray>("champ");
    QTest::addColumn<QList<Partie>>("par");
    QTest::addColumn<QByteArray>("designation");

    using P = QList<Partie>;
    QTest::newRow("text as a list") << QByteArray("nom") << P{{"nom[]", "a", {}}}
                                    << QByteArray("Nom<br><small>et prénom</small>");
    QTest::newRow("number as a list")
        << QByteArray("enfants") << P{{"enfants[a]", "1", {}}} << QByteArray("Enfants");
    QTest::newRow("boxes as one value")
        << QByteArray("sections[]") << P{{"sections", "romans", {}}} << QByteArray("Sections visitées");
    QTest::newRow("boxes as a list of lists")
        << QByteArray("sections[]") << P{{"sections[][]", "romans", {}}} << QByteArray("Sections visitées");
    QTest::newRow("button as a list")
        << QByteArray("horaire") << P{{"horaire[]", "soir", {}}} << QByteArray("Horaire préféré");
    QTest::newRow("file as a list") << QByteArray("photo") << P{{"photo[]", "abc", "a.txt"}}
                                    << QByteArray("Une photo<br>(facultative)");
}

void ModernePhpTest::answersOfAnotherShapeAreRefusedWithoutWarnings()
{
    QFETCH(QByteArray, champ);
    QFETCH(QList<Partie>, par);
    QFETCH(QByteArray, designation);
    const auto page = poste("moderne.php", Remplace(Completes(), champ, par));
    QVERIFY(page);
    QVERIFY2(page->contains(MauvaiseForme(designation)), page->constData());
    QVERIFY(!page->contains(Traitement));
}

void ModernePhpTest::classicScriptRefusesEmptyRequiredAnswers_data()
{
    QTest::addColumn<Envoi>("envoi");
    QTest::addColumn<bool>("accepte");
    QTest::addColumn<QByteArrayList>("cellules");

    const Envoi complet{{"nom", "Dupont", {}},    {"enfants", "3", {}}, {"coul[]", "r", {}},
                        {"civ", "Mme", {}},       {"pays", "ch", {}},   {"rem", "Oui", {}},
                        {"photo", "abc", "a.txt"}};
    QTest::newRow("everything answered") << complet << true << QByteArrayList{"Enfants</td><td>3</td>"};
    QTest::newRow("optional number left empty") << Remplace(complet, "enfants", {{"enfants", "", {}}}) << true
                                                << QByteArrayList{"Enfants</td><td></td>"};
    QTest::newRow("optional number out of range") << Remplace(complet, "enfants", {{"enfants", "11", {}}})
                                                  << false << QByteArrayList{"(est hors des bornes 0..10)"};
    QTest::newRow("required answers left empty")
        << Envoi{{"nom", " ", {}}, {"enfants", "", {}}, {"civ", "", {}},
                 {"pays", "", {}}, {"rem", "", {}},     {"photo", "", ""}}
        << false << QByteArrayList{SansReponse("Nom"),  SansReponse("Couleurs"),  SansReponse("Civilité"),
                                   SansReponse("Pays"), SansReponse("Remarques"), SansReponse("Photo")};
}

void ModernePhpTest::classicScriptRefusesEmptyRequiredAnswers()
{
    QFETCH(Envoi, envoi);
    QFETCH(bool, accepte);
    QFETCH(QByteArrayList, cellules);
    const auto page = poste("classique.php", envoi);
    // A classic script reads a missing answer (no box ticked) with a warning, as it always has: its log
    // is not looked at here.
    journalVu_ = serveur_.journal().size();
    QVERIFY(page);
    for (const QByteArray &c : cellules)
        QVERIFY2(page->contains(c), c.constData());
    QCOMPARE(page->contains(Traitement), accepte);
}

// The storing item keeps no answer for an optional number left empty: NULL, as for a radio group left
// without a choice; the list's empty first choice is kept as the empty value it sends.
void ModernePhpTest::emptyOptionalNumberIsStoredAsNull()
{
    if (!sqlite_)
        QSKIP("PHP has no pdo_sqlite (Debian package php8.2-sqlite3)");
    Envoi envoi = Remplace(Completes(), "enfants", {{"enfants", "", {}}});
    envoi = Remplace(envoi, "horaire", {});
    const auto page = poste("moderne.php", envoi);
    QVERIFY(page);
    QVERIFY2(page->contains(Traitement), page->constData());

    QString raison;
    const auto table =
        LitTable(php_, PilotePhp(TBaseReponses::SQLite).Extensions,
                 "sqlite:" + dossier_.filePath("site/reponses/reponses.sqlite"), {}, {}, "reponses", raison);
    QVERIFY2(table, qPrintable(raison));
    // The accepted posts of the other tests are there too: this one is the last row.
    QVERIFY(table->size() >= 2);
    const QJsonArray colonnes = (*table)[0].toArray();
    const QJsonArray ligne = table->last().toArray();
    auto valeur = [&](const char *nom) { return ligne[colonnes.toVariantList().indexOf(nom)]; };
    QVERIFY(valeur("enfants").isNull());
    QVERIFY(valeur("horaire").isNull());
    QCOMPARE(valeur("age").toString(), "42");
    QCOMPARE(valeur("sections").toString(), "[\"romans\",\"bd\"]");
    QCOMPARE(valeur("frequence").toString(), "mois");
}

// The designations and the labels of the choices come back as the author typed them, mark-up included,
// whatever they hold that a PHP string or comment would take for its own.
void ModernePhpTest::typedTextsReachTheRespondentAsTyped()
{
    const auto page =
        poste("piege.php",
              {{"texte", "", {}}, {"coul[]", "a\"b\\c", {}}, {"coul[]", "$d */", {}}, {"civ", "M\"me", {}}});
    QVERIFY(page);
    QVERIFY2(page->contains("<h1>" + Piege + "</h1>"), page->constData());
    QVERIFY(page->contains(SansReponse(Piege)));
    QVERIFY(page->contains("<td>" + Piege + "<br>" + Piege + "<br></td>"));
    QVERIFY(page->contains("<td>" + Piege + "</td></tr>"));
}

QTEST_GUILESS_MAIN(ModernePhpTest)
#include "ModernePhpTest.moc"
