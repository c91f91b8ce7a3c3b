// A headless Chromium driven through chromedriver by a small client of the W3C WebDriver protocol, on
// loopback. The object owns chromedriver and, through it, every process of the browser: its destructor
// ends the session and stops them all, whatever happened in between.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QUrl>

#include <optional>

class Navigateur {
public:
    Navigateur();
    Navigateur(const Navigateur &) = delete;
    Navigateur &operator=(const Navigateur &) = delete;
    ~Navigateur();

    // Starts chromedriver on a free loopback port and opens a session of a fresh headless chromium
    // whose page area is `taille`; the profile, the home folder and the logs of both go under dossier.
    // The browser's own texts (the button of a file input, for one) are in `langue` where its
    // translations are installed (Debian package chromium-l10n), in English otherwise.
    // False, with the reason in erreur(), when either does not answer in time.
    bool demarre(const QString &chromedriver, const QString &chromium, const QString &dossier, QSize taille,
                 const QString &langue);
    void arrete();

    // The commands of the protocol. Each waits for its answer a bounded time; false (or nothing) on any
    // failure, with the reason in erreur().
    bool va(const QUrl &url);
    // The first element that matches a CSS selector, as the protocol names it; empty when there is none.
    QString element(const QString &selecteur);
    bool efface(const QString &element);
    // Types the text into the element, key by key; into a file input, the path of the file to send.
    bool tape(const QString &element, const QString &texte);
    bool clique(const QString &element);
    // Whether a check box, a radio button or an option is selected.
    std::optional<bool> selectionne(const QString &element);
    // Runs the body of a function in the page with the arguments given and returns what it returns.
    std::optional<QJsonValue> script(const QString &corps, const QJsonArray &arguments = {});
    // Runs the body of a boolean function in the page until it returns true, at most `ms` milliseconds.
    bool attend(const QString &corps, int ms);
    // A PNG picture of the page area; empty on failure.
    QByteArray capture();

    QString erreur() const { return erreur_; }
    // What chromedriver and the browser logged, for the message of a failure.
    QString journal() const;

private:
    std::optional<QJsonValue> commande(const QByteArray &methode, const QString &chemin,
                                       const QJsonObject &corps = {}, int ms = 30000);
    std::optional<QJsonValue> commandeElement(const QString &element, const QByteArray &methode,
                                              const QString &suite, const QJsonObject &corps = {});
    bool attendPret();

    QProcess process_;
    QNetworkAccessManager reseau_;
    QString dossier_;
    quint16 port_ = 0;
    QString session_;
    QString erreur_;
};
