// "Vérifier la publication" against a questionnaire published on php -S, run as an account of its own
// as on a host: php -S ignores the data folder's .htaccess, as Apache does with AllowOverride None, so
// the check finds what it serves; the script it finds is compared with the window's; a data folder that
// PHP's account may not make is said with the command that gives it, and once given, the first answer
// is stored. The program's key goes nowhere but its own file; a request with another key, or none, gets
// the questionnaire's usual answer.
#include "ControlesDeTest.h"
#include "FenetreDeTest.h"
#include "PublicationDeTest.h"
#include "QuestionnaireReponses.h"
#include "ServeurPhp.h"
#include "ServeursBases.h"
#include "checks/Textes.h"
#include "files/ContenuDocument.h"
#include "window/ClesQuestionnaires.h"
#include "window/Composants.h"
#include "window/TForm1.h"
#include "window/VerificationPublication.h"

#include <QDirIterator>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Reponse {
    int statut = 0;
    QByteArray corps;
};

// A POST without a body to `url`, with these headers, as the program or anyone could send it.
Reponse poste(const QString &url, const QList<std::pair<QByteArray, QByteArray>> &entetes, bool get = false)
{
    QNetworkAccessManager reseau;
    QNetworkRequest r{QUrl(url)};
    for (const auto &[nom, valeur] : entetes)
        r.setRawHeader(nom, valeur);
    r.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    r.setTransferTimeout(20000);
    QNetworkReply *reponse = get ? reseau.get(r) : reseau.post(r, QByteArray());
    QSignalSpy fini(reponse, &QNetworkReply::finished);
    if (!fini.wait(30000))
        return {};
    Reponse lue{reponse->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reponse->readAll()};
    delete reponse;
    return lue;
}

QStringList defauts(const std::vector<TConstat> &constats)
{
    QStringList d;
    for (const TConstat &c : constats)
        d << QString::fromStdString(c.Defaut);
    return d;
}

}  // namespace

class VerificationPublicationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void theLiveSiteIsCheckedAgainstTheWindowsDocuments();
    void anotherKeyOrNoneGetsTheUsualAnswer();
    void theWindowChecksTheAddressTyped();
    void debiansStockApacheIsToldHowToStoreAnswers();
    void aDataFolderOutsideTheSiteHasNoAddress();

private:
    // The findings of a check of the site with these documents.
    std::vector<TConstat> verifie(const TItemList &page, const TItemList &script, quint16 port = 0,
                                  const QString &chemin = "formulaire.html");
    QString url(const QString &chemin) const
    {
        return QString("http://127.0.0.1:%1/%2").arg(serveur_.port()).arg(chemin);
    }
    // The site's folder: the server's account may write in it, or not (owned by root, mode 755).
    bool siteAuCompte(bool compte) const;

    QString php_;
    std::string cle_;
    TDocuments d_;
    QTemporaryDir dossier_;
    ServeurPhp serveur_;
    std::optional<TCompte> compte_;
    QString site_;
};

void VerificationPublicationTest::initTestCase()
{
    php_ = QStandardPaths::findExecutable("php");
    if (php_.isEmpty())
        QSKIP("php is not installed (Debian package php-cli)");
    TPilotePhp pilote = PilotePhp(TBaseReponses::SQLite);
    if (const QString absent = PiloteAbsent(php_, pilote); !absent.isEmpty())
        QSKIP(qPrintable(absent));
    compte_ = CompteServeur("nobody");
    if (!compte_)
        QSKIP("the test must run as root to run php -S under an account of its own");
    QVERIFY(dossier_.isValid());
    QVERIFY(QFile::setPermissions(dossier_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                       | QFile::ExeGroup | QFile::ExeOther));
    // The key as the window keeps it, in the configuration folder of the test.
    cle_ = NouvelleCle();
    QVERIFY(GardeCle(cle_));
    const QString fichierCle = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                               + "/Brovanel/cles/" + QString::fromStdString(EmpreinteCle(cle_));
    struct stat etat {};
    QCOMPARE(::stat(QFile::encodeName(fichierCle).constData(), &etat), 0);
    QCOMPARE(etat.st_mode & 0777, 0600u);
    QCOMPARE(::stat(QFile::encodeName(QFileInfo(fichierCle).path()).constData(), &etat), 0);
    QCOMPARE(etat.st_mode & 0777, 0700u);
    QCOMPARE(CleDeLEmpreinte(EmpreinteCle(cle_)), std::optional<std::string>(cle_));

    QuestionnairePublie(d_, ValeursReponses(TBaseReponses::SQLite), EmpreinteCle(cle_));
    site_ = dossier_.filePath("php/site");
    QVERIFY(QDir().mkpath(site_));
    QVERIFY(EcritQuestionnaire(d_, site_));
    // The safety copy the save leaves beside the script, published with it by mistake.
    QVERIFY(QFile::exists(site_ + "/script.php.copy"));
    QString raison;
    pilote.Extensions << "posix";
    QVERIFY2(serveur_.demarre(php_, dossier_.filePath("php"), raison, {pilote.Extensions, 2, compte_}),
             qPrintable(raison));
    QVERIFY(siteAuCompte(false));
}

bool VerificationPublicationTest::siteAuCompte(bool compte) const
{
    const QByteArray s = QFile::encodeName(site_);
    return ::chown(s.constData(), compte ? compte_->Uid : 0, compte ? compte_->Gid : 0) == 0
           && ::chmod(s.constData(), 0755) == 0;
}

std::vector<TConstat> VerificationPublicationTest::verifie(const TItemList &page, const TItemList &script,
                                                           quint16 port, const QString &chemin)
{
    TVerificationPublication v;
    QSignalSpy fini(&v, &TVerificationPublication::Terminee);
    v.Lance(page, script, QString("http://127.0.0.1:%1/%2").arg(port ? port : serveur_.port()).arg(chemin),
            {});
    if (!fini.wait(60000))
        return {};
    return v.Constats();
}

void VerificationPublicationTest::theLiveSiteIsCheckedAgainstTheWindowsDocuments()
{
    const QString copie = url("script.php.copy");
    QString version;
    QCOMPARE(Execute(php_, {"-n", "-r", "echo PHP_VERSION;"}, &version), 0);

    // The site as Debian's Apache finds it: the account of PHP may not make the data folder.
    std::vector<TConstat> c = verifie(d_.ItemHTML(), d_.ItemPHP());
    QStringList attendus{QString::fromStdString(Textes::PublicationExposee(8, copie.toStdString()).Defaut),
                         QString::fromStdString(Textes::PublicationDossier(compte_->Nom.toStdString(), true,
                                                                           "reponses", false, "root", "755")
                                                    .Defaut)};
    QStringList obtenus = defauts(c);
    QVERIFY2(!obtenus.isEmpty()
                 && obtenus.takeLast().startsWith("Le serveur: PHP " + version + ", pilotes PDO « "),
             qPrintable(defauts(c).join('\n')));
    QCOMPARE(obtenus, attendus);
    QVERIFY(QString::fromStdString(c[1].Remede).contains("chown " + compte_->Nom + " reponses"));
    QVERIFY(defauts(c).last().contains("sqlite") && defauts(c).last().contains("upload_max_filesize 2M"));
    QVERIFY(!QFile::exists(site_ + "/reponses"));  // the check left nothing behind

    // The fix the finding names: the first answer is stored.
    QVERIFY(siteAuCompte(true));
    c = verifie(d_.ItemHTML(), d_.ItemPHP());
    obtenus = defauts(c);
    obtenus.removeLast();
    QCOMPARE(obtenus, attendus.mid(0, 1));
    const std::optional<TReponseHttp> r = Poste(serveur_.port(), "/script.php", ReponsesAcceptees());
    QVERIFY(r && r->statut == 200 && !r->corps.contains(LigneEchec));
    QVERIFY(QFile::exists(site_ + "/reponses/reponses.sqlite"));

    // php -S serves what the data folder holds: the database, the uploaded file the diagnostic names.
    c = verifie(d_.ItemHTML(), d_.ItemPHP());
    obtenus = defauts(c);
    obtenus.removeLast();
    QStringList exposes;
    for (const TConstat &k : c)
        if (QString::fromStdString(k.Defaut).startsWith("Tout visiteur"))
            exposes << QString::fromStdString(k.Ligne);
    QVERIFY2(exposes.contains(url("reponses/reponses.sqlite")), qPrintable(exposes.join('\n')));
    QVERIFY2(exposes.contains(copie), qPrintable(exposes.join('\n')));
    const QStringList joints = QDir(site_ + "/reponses").entryList({"*.txt"}, QDir::Files);
    QCOMPARE(joints.size(), 1);
    QVERIFY2(exposes.contains(url("reponses/" + joints.front())), qPrintable(exposes.join('\n')));
    QCOMPARE(obtenus.size(), exposes.size());

    // A script other than the window's.
    TItemList autre = d_.ItemPHP();
    autre.Insere("// ajouté");
    QVERIFY(defauts(verifie(d_.ItemHTML(), autre))
                .contains(QString::fromStdString(Textes::PublicationAutreScript().Defaut)));
}

void VerificationPublicationTest::anotherKeyOrNoneGetsTheUsualAnswer()
{
    const QString script = url("script.php");
    const Reponse usuelle = poste(script, {});
    QCOMPARE(usuelle.statut, 200);
    QVERIFY(usuelle.corps.contains("<html"));
    std::string autre = cle_;
    autre[0] = autre[0] == '0' ? '1' : '0';
    const QByteArray cle = QByteArray::fromStdString(cle_);
    for (const auto &[nom, r] :
         {std::pair{"another key", poste(script, {{"X-Brovanel-Cle", QByteArray::fromStdString(autre)}})},
          std::pair{"an empty key", poste(script, {{"X-Brovanel-Cle", ""}})},
          std::pair{"the key in the address", poste(script + "?X-Brovanel-Cle=" + cle, {})},
          std::pair{"the key in a GET", poste(script, {{"X-Brovanel-Cle", cle}}, true)}}) {
        QVERIFY2(r.statut == 200 && !r.corps.contains("diagnostic") && r.corps.contains("<html"), nom);
        if (QByteArray(nom) != "the key in a GET")
            QVERIFY2(r.corps == usuelle.corps, nom);
    }

    // With the key: the diagnostic, which names no path of the machine.
    const Reponse diagnostic = poste(script, {{"X-Brovanel-Cle", cle}});
    QCOMPARE(diagnostic.statut, 200);
    const auto lu = LitObjetJson(diagnostic.corps.toStdString());
    QVERIFY2(lu && lu->at("demande") == "diagnostic", diagnostic.corps.constData());
    QCOMPARE(lu->at("script"), EmpreinteCle(ContenuDocument(d_.ItemPHP())));
    QVERIFY(!diagnostic.corps.contains(QFile::encodeName(dossier_.path()).replace("/", "\\/")));
    QVERIFY(!diagnostic.corps.contains(QFile::encodeName(dossier_.path())));

    // The key is in no document, in no file of the site, in no answer.
    for (const TItemList *L : {&d_.ItemHTML(), &d_.ItemPHP()})
        QVERIFY(ContenuDocument(*L).find(cle_) == std::string::npos);
    QDirIterator fichiers(site_, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (fichiers.hasNext()) {
        QFile f(fichiers.next());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY2(!f.readAll().contains(cle), qPrintable(f.fileName()));
    }
    QVERIFY(!usuelle.corps.contains(cle) && !diagnostic.corps.contains(cle));
}

// The window: the address typed, the press, the findings in the table when the window says they are in.
void VerificationPublicationTest::theWindowChecksTheAddressTyped()
{
    TForm1 f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    metDocument(&f, TDocument::PageHTML, d_.ItemHTML());
    metDocument(&f, TDocument::ScriptPHP, d_.ItemPHP());
    // The script's file as a save names it.
    const QString fichierScript = site_ + "/script.php";
    controle<TFileNameEdit>(&f, "FichierPHP")->setFileName(fichierScript);
    controle<QTabWidget>(&f, "PageControl1")->setCurrentWidget(controle(&f, "TSVerifier"));
    QCOMPARE(controle<TLabeledEdit>(&f, "EdAdressePublication")->text(), QString());
    tape(&f, "EdAdressePublication", url("formulaire.html"));
    QSignalSpy verifiee(&f, &TForm1::PublicationVerifiee);
    clique(&f, "ButtonVerifierPublication");
    QVERIFY(!controle<QPushButton>(&f, "ButtonVerifierPublication")->isEnabled());  // one check at a time
    QVERIFY(verifiee.wait(60000));
    QVERIFY(controle<QPushButton>(&f, "ButtonVerifierPublication")->isEnabled());
    auto *grille = controle<QTableWidget>(&f, "SGConstats");
    QStringList textes;
    for (int l = 0; l < grille->rowCount(); ++l)
        textes << grille->item(l, 3)->text();
    QVERIFY2(textes.size() >= 2 && textes.last().startsWith("Le serveur: PHP "),
             qPrintable(textes.join('\n')));
    QVERIFY(textes.contains(
        QString::fromStdString(Textes::PublicationExposee(8, url("script.php.copy").toStdString()).Defaut)));

    // An address that is none.
    tape(&f, "EdAdressePublication", "exemple.ch/formulaire.html");
    clique(&f, "ButtonVerifierPublication");
    QVERIFY(verifiee.wait(10000));
    QCOMPARE(grille->rowCount(), 1);
    QCOMPARE(grille->item(0, 3)->text(),
             QString::fromStdString(Textes::PublicationAdresse("exemple.ch/formulaire.html").Defaut));

    // The last address checked is remembered for the script's file, in another window too; another
    // script has its own.
    TForm1 g;
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    for (const auto &[script, adresse] : {std::pair{fichierScript, QString("exemple.ch/formulaire.html")},
                                          std::pair{site_ + "/autre.php", QString()}}) {
        controle<TFileNameEdit>(&g, "FichierPHP")->setFileName(script);
        controle<QTabWidget>(&g, "PageControl1")->setCurrentWidget(controle(&g, "TSEditer"));
        controle<QTabWidget>(&g, "PageControl1")->setCurrentWidget(controle(&g, "TSVerifier"));
        QCOMPARE(controle<TLabeledEdit>(&g, "EdAdressePublication")->text(), adresse);
    }
}

// The host: Debian's Apache with mod_php as installed, which ignores .htaccess files, lists
// folders and runs PHP as www-data, with a site that root owns. The first answer is refused; the check
// says why and what to type, and once that is typed the check passes and the answer is stored. The
// data folder's .htaccess is ignored: what it holds is served, and the check says so.
void VerificationPublicationTest::debiansStockApacheIsToldHowToStoreAnswers()
{
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    QVERIFY(QFile::setPermissions(dossier.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                      | QFile::ExeGroup | QFile::ExeOther));
    const QString site = dossier.filePath("site");
    QVERIFY(QDir().mkpath(site));
    QVERIFY(QFile::setPermissions(site, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                            | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                            | QFile::ExeOther));
    QVERIFY(EcritQuestionnaire(d_, site));
    ServeurApache apache;
    QString raison;
    if (!apache.demarre(dossier.path(), raison, true)) {
        if (raison.contains("is not installed"))
            QSKIP(qPrintable(raison));
        QFAIL(qPrintable(raison));
    }
    QVERIFY(apache.compte() && apache.compte()->Nom == "www-data");
    const auto base = [&](const QString &chemin) {
        return QString("http://127.0.0.1:%1/%2").arg(apache.port()).arg(chemin).toStdString();
    };
    std::optional<TReponseHttp> r = Poste(apache.port(), "/script.php", ReponsesAcceptees());
    QVERIFY(r && r->corps.contains(LigneEchec));

    const std::string dossierDefaut =
        Textes::PublicationDossier("www-data", true, "reponses", false, "root", "755").Defaut;
    std::vector<TConstat> c = verifie(d_.ItemHTML(), d_.ItemPHP(), apache.port());
    QStringList obtenus = defauts(c);
    QVERIFY2(obtenus.contains(QString::fromStdString(dossierDefaut)), qPrintable(obtenus.join('\n')));
    for (const TConstat &k : c)
        if (k.Defaut == dossierDefaut)
            QVERIFY2(QString::fromStdString(k.Remede).contains("mkdir reponses && chown www-data reponses"),
                     k.Remede.c_str());
    for (const auto &[sorte, chemin] : {std::pair{2, ""}, std::pair{8, "script.php.copy"}})
        QVERIFY2(
            obtenus.contains(QString::fromStdString(Textes::PublicationExposee(sorte, base(chemin)).Defaut)),
            qPrintable(obtenus.join('\n')));

    // What the finding says to type.
    const QByteArray donnees = QFile::encodeName(site + "/reponses");
    QVERIFY(QDir().mkdir(site + "/reponses"));
    QVERIFY(::chown(donnees.constData(), apache.compte()->Uid, apache.compte()->Gid) == 0
            && ::chmod(donnees.constData(), 0700) == 0);
    c = verifie(d_.ItemHTML(), d_.ItemPHP(), apache.port());
    obtenus = defauts(c);
    for (const QString &d : obtenus)
        QVERIFY2(!d.contains("ne peut pas"), qPrintable(d));
    QVERIFY(obtenus.last().contains("compte « www-data »"));
    r = Poste(apache.port(), "/script.php", ReponsesAcceptees());
    QVERIFY2(r && r->statut == 200 && r->corps.contains("<td>Dupont</td>") && !r->corps.contains("ERREUR:"),
             qPrintable(apache.journal()));
    QVERIFY(QFile::exists(site + "/reponses/reponses.sqlite"));

    // Apache ignores the .htaccess the script wrote: the database and the upload are anyone's.
    obtenus = defauts(verifie(d_.ItemHTML(), d_.ItemPHP(), apache.port()));
    const QStringList joints = QDir(site + "/reponses").entryList({"*.txt"}, QDir::Files);
    QCOMPARE(joints.size(), 1);
    for (const auto &[sorte, chemin] :
         {std::pair{3, QString("reponses/")}, std::pair{4, QString("reponses/reponses.sqlite")},
          std::pair{7, "reponses/" + joints.front()}})
        QVERIFY2(
            obtenus.contains(QString::fromStdString(Textes::PublicationExposee(sorte, base(chemin)).Defaut)),
            qPrintable(obtenus.join('\n')));
}

// A data folder outside the site ("../"): nothing of it has an address, so the check asks for none of it
// and finds nothing of it served; the script still says whether its account may make the folder, and
// once it may, the answers go there.
void VerificationPublicationTest::aDataFolderOutsideTheSiteHasNoAddress()
{
    TValeursReponses v = ValeursReponses(TBaseReponses::SQLite);
    v.Dossier = "../../hors-site/reponses";
    TDocuments d;
    QuestionnairePublie(d, v, EmpreinteCle(cle_));
    const QString sous = site_ + "/dehors";
    QVERIFY(QDir().mkpath(sous));
    QVERIFY(EcritQuestionnaire(d, sous));
    // Beside the site, a folder of root's that the account of PHP may not write in.
    const QString hors = dossier_.filePath("php/hors-site");
    QVERIFY(QDir().mkpath(hors));
    QCOMPARE(::chmod(QFile::encodeName(hors).constData(), 0755), 0);
    const auto adresses = [](const std::vector<TConstat> &c) {
        QStringList a;
        for (const TConstat &k : c)
            if (k.Ligne.starts_with("http://"))
                a << QString::fromStdString(k.Ligne);
        return a;
    };
    const QStringList seuleCopie{url("dehors/script.php.copy")};

    std::vector<TConstat> c = verifie(d.ItemHTML(), d.ItemPHP(), 0, "dehors/formulaire.html");
    QCOMPARE(adresses(c), seuleCopie);
    QVERIFY2(defauts(c).contains(QString::fromStdString(
                 Textes::PublicationDossier(compte_->Nom.toStdString(), true, v.Dossier, false, "root", "755")
                     .Defaut)),
             qPrintable(defauts(c).join('\n')));

    // Made for it, as the finding says: the answers go there, and nothing of it is asked for.
    const QByteArray donnees = QFile::encodeName(hors + "/reponses");
    QVERIFY(QDir().mkpath(hors + "/reponses"));
    QCOMPARE(::chown(donnees.constData(), compte_->Uid, compte_->Gid), 0);
    QCOMPARE(::chmod(donnees.constData(), 0700), 0);
    const std::optional<TReponseHttp> r = Poste(serveur_.port(), "/dehors/script.php", ReponsesAcceptees());
    QVERIFY(r && r->statut == 200 && !r->corps.contains(LigneEchec));
    QVERIFY(QFile::exists(hors + "/reponses/reponses.sqlite"));
    c = verifie(d.ItemHTML(), d.ItemPHP(), 0, "dehors/formulaire.html");
    QCOMPARE(adresses(c), seuleCopie);
    QCOMPARE(c.size(), size_t(2));
    QVERIFY(defauts(c).last().startsWith("Le serveur: PHP "));
}

QTEST_MAIN(VerificationPublicationTest)
#include "VerificationPublicationTest.moc"
