#include "Navigateur.h"

#include "Processus.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcessEnvironment>
#include <QTimer>

#include <csignal>
#include <memory>
#include <unistd.h>

namespace {

// The key under which the protocol names an element.
const QString CleElement = QStringLiteral("element-6066-11e4-a52e-4f735466cecf");

void pause(int ms)
{
    QEventLoop boucle;
    QTimer::singleShot(ms, &boucle, &QEventLoop::quit);
    boucle.exec();
}

}  // namespace

Navigateur::Navigateur()
{
    reseau_.setProxy(QNetworkProxy::NoProxy);
}

Navigateur::~Navigateur()
{
    arrete();
}

std::optional<QJsonValue> Navigateur::commande(const QByteArray &methode, const QString &chemin,
                                               const QJsonObject &corps, int ms)
{
    QNetworkRequest requete(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(chemin)));
    requete.setHeader(QNetworkRequest::ContentTypeHeader, "application/json; charset=utf-8");
    const QByteArray envoi = methode == "POST" ? QJsonDocument(corps).toJson(QJsonDocument::Compact) : "";
    std::unique_ptr<QNetworkReply> reponse(reseau_.sendCustomRequest(requete, methode, envoi));

    QEventLoop boucle;
    QObject::connect(reponse.get(), &QNetworkReply::finished, &boucle, &QEventLoop::quit);
    QTimer::singleShot(ms, &boucle, &QEventLoop::quit);
    if (!reponse->isFinished())
        boucle.exec();
    const QString quoi = QString::fromLatin1(methode) + " " + chemin + ": ";
    if (!reponse->isFinished()) {
        reponse->abort();
        erreur_ = quoi + QStringLiteral("no answer from chromedriver within %1 ms").arg(ms);
        return std::nullopt;
    }
    // A refused command comes with a status of 4xx or 5xx and says why in its value.
    const QJsonDocument document = QJsonDocument::fromJson(reponse->readAll());
    const QJsonValue valeur = document.object().value("value");
    if (reponse->error() != QNetworkReply::NoError || !document.isObject()) {
        const QJsonObject refus = valeur.toObject();
        erreur_ = quoi
                  + (refus.contains("error")
                         ? refus.value("error").toString() + ": " + refus.value("message").toString()
                         : reponse->errorString());
        return std::nullopt;
    }
    return valeur;
}

std::optional<QJsonValue> Navigateur::commandeElement(const QString &element, const QByteArray &methode,
                                                      const QString &suite, const QJsonObject &corps)
{
    return commande(methode, "/session/" + session_ + "/element/" + element + suite, corps);
}

bool Navigateur::attendPret()
{
    const QDeadlineTimer delai(15000);
    while (!delai.hasExpired()) {
        if (process_.state() == QProcess::NotRunning)
            return false;
        if (const auto etat = commande("GET", "/status", {}, 2000);
            etat && etat->toObject().value("ready").toBool())
            return true;
        pause(100);
    }
    return false;
}

QString Navigateur::journal() const
{
    QFile f(dossier_ + "/chromedriver.log");
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).right(6000) : QString();
}

bool Navigateur::demarre(const QString &chromedriver, const QString &chromium, const QString &dossier,
                         QSize taille, const QString &langue)
{
    dossier_ = dossier;
    const QDir d(dossier);
    if (!d.mkpath("profil") || !d.mkpath("maison")) {
        erreur_ = "cannot make the folders of the browser in " + dossier;
        return false;
    }
    // The browser writes its crash reports and caches under the home folder, and scratch files into the
    // temporary folder: both are folders of the test.
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert("TMPDIR", d.filePath("maison"));
    environnement.insert("HOME", d.filePath("maison"));
    environnement.insert("XDG_CONFIG_HOME", d.filePath("maison/.config"));
    environnement.insert("XDG_CACHE_HOME", d.filePath("maison/.cache"));
    // On Linux the browser takes the language of its own texts from the environment.
    environnement.insert("LANGUAGE", langue);
    process_.setProcessEnvironment(environnement);
    // chromedriver leads a process group of its own, which the browser it starts joins, so that arrete()
    // stops them all. Should the test program die first, chromedriver dies with it, and the browser,
    // which talks to it through a pipe, ends when the pipe closes.
    process_.setChildProcessModifier([] {
        ::setpgid(0, 0);
        MeurtAvecLeParent();
    });
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.setStandardOutputFile(d.filePath("chromedriver.log"), QIODevice::Append);

    // Without --allowed-ips, chromedriver listens on the loopback addresses only.
    bool pret = false;
    for (int essai = 0; essai < 5 && !pret; ++essai) {
        port_ = PortLibre();
        if (port_ == 0) {
            erreur_ = "no free port on 127.0.0.1";
            return false;
        }
        process_.start(chromedriver, {QStringLiteral("--port=%1").arg(port_)});
        if (!process_.waitForStarted(5000)) {
            erreur_ = "chromedriver did not start: " + process_.errorString();
            return false;
        }
        pret = attendPret();
        if (!pret) {
            arrete();
            if (!journal().contains("Address already in use")) {
                erreur_ = "chromedriver did not answer within 15 s:\n" + journal();
                return false;
            }
        }
    }
    if (!pret) {
        erreur_ = "chromedriver found no free port:\n" + journal();
        return false;
    }

    const QJsonArray arguments{"--headless",
                               "--no-sandbox",
                               "--disable-gpu",
                               "--no-first-run",
                               "--disable-background-networking",
                               "--disable-component-update",
                               "--disable-sync",
                               "--disable-quic",
                               "--disable-dev-shm-usage",
                               "--no-proxy-server",
                               "--remote-debugging-pipe",
                               "--hide-scrollbars",
                               "--force-device-scale-factor=1",
                               "--lang=" + langue,
                               "--user-data-dir=" + d.filePath("profil")};
    const QJsonObject exigences{
        {"browserName", "chrome"},
        {"pageLoadStrategy", "normal"},
        {"timeouts", QJsonObject{{"pageLoad", 20000}, {"script", 10000}, {"implicit", 0}}},
        {"goog:chromeOptions", QJsonObject{{"binary", chromium}, {"args", arguments}}}};
    const auto session =
        commande("POST", "/session", {{"capabilities", QJsonObject{{"alwaysMatch", exigences}}}}, 60000);
    if (!session) {
        erreur_ += "\n" + journal();
        return false;
    }
    session_ = session->toObject().value("sessionId").toString();
    if (session_.isEmpty()) {
        erreur_ = "chromedriver opened a session without an id";
        return false;
    }
    // The window is larger than its page area by the frame the browser keeps around it.
    const auto cadre = script("return [outerWidth - innerWidth, outerHeight - innerHeight];");
    if (!cadre)
        return false;
    const QJsonObject fenetre{{"width", taille.width() + cadre->toArray()[0].toInt()},
                              {"height", taille.height() + cadre->toArray()[1].toInt()}};
    if (!commande("POST", "/session/" + session_ + "/window/rect", fenetre))
        return false;
    const auto zone = script("return [innerWidth, innerHeight];");
    if (!zone)
        return false;
    if (QSize(zone->toArray()[0].toInt(), zone->toArray()[1].toInt()) != taille) {
        erreur_ = QStringLiteral("the page area is %1 x %2, not %3 x %4")
                      .arg(zone->toArray()[0].toInt())
                      .arg(zone->toArray()[1].toInt())
                      .arg(taille.width())
                      .arg(taille.height());
        return false;
    }
    return true;
}

void Navigateur::arrete()
{
    if (!session_.isEmpty()) {
        commande("DELETE", "/session/" + session_, {}, 10000);
        session_.clear();
    }
    if (process_.state() == QProcess::NotRunning)
        return;
    // The whole group, while its leader is not yet reaped and the group id cannot have been reused.
    ::kill(-static_cast<pid_t>(process_.processId()), SIGKILL);
    process_.kill();
    process_.waitForFinished(5000);
}

bool Navigateur::va(const QUrl &url)
{
    return commande("POST", "/session/" + session_ + "/url", {{"url", url.toString()}}).has_value();
}

QString Navigateur::element(const QString &selecteur)
{
    const auto trouve = commande("POST", "/session/" + session_ + "/element",
                                 {{"using", "css selector"}, {"value", selecteur}});
    if (!trouve)
        return {};
    const QString id = trouve->toObject().value(CleElement).toString();
    if (id.isEmpty())
        erreur_ = "no element in the answer to the search of " + selecteur + ": "
                  + QString::fromUtf8(QJsonDocument(trouve->toObject()).toJson(QJsonDocument::Compact));
    return id;
}

bool Navigateur::efface(const QString &element)
{
    return commandeElement(element, "POST", "/clear").has_value();
}

bool Navigateur::tape(const QString &element, const QString &texte)
{
    return commandeElement(element, "POST", "/value", {{"text", texte}}).has_value();
}

bool Navigateur::clique(const QString &element)
{
    return commandeElement(element, "POST", "/click").has_value();
}

std::optional<bool> Navigateur::selectionne(const QString &element)
{
    const auto etat = commandeElement(element, "GET", "/selected");
    if (!etat)
        return std::nullopt;
    return etat->toBool();
}

std::optional<QJsonValue> Navigateur::script(const QString &corps, const QJsonArray &arguments)
{
    return commande("POST", "/session/" + session_ + "/execute/sync",
                    {{"script", corps}, {"args", arguments}});
}

bool Navigateur::attend(const QString &corps, int ms)
{
    // While a page replaces another, the script may find no page to run in: that is asked again too.
    const QDeadlineTimer delai(ms);
    QString derniere;
    do {
        const auto vrai = script(corps);
        if (vrai && vrai->toBool())
            return true;
        derniere = vrai ? QStringLiteral("false") : erreur_;
        pause(100);
    } while (!delai.hasExpired());
    erreur_ = QStringLiteral("not true within %1 ms (last answer: %2): %3").arg(ms).arg(derniere, corps);
    return false;
}

QByteArray Navigateur::capture()
{
    const auto image = commande("GET", "/session/" + session_ + "/screenshot");
    return image ? QByteArray::fromBase64(image->toString().toLatin1()) : QByteArray();
}
