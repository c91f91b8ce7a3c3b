// The questionnaire whose answers the tests of the storing item post and read back: one field of each
// kind (QuestionnairePropre), then the storing item of page "4-réponses", as the window inserts it after
// the last field; and the accepted answers a respondent sends.
#pragma once

#include "ClientHttp.h"
#include "DocumentsDeTest.h"
#include "Processus.h"
#include "checks/LectureDocuments.h"
#include "files/ActionsFichier.h"
#include "files/DossierDonnees.h"

#include <QDir>
#include <QString>

#include <stdexcept>

// The PHP extensions the storing item needs for `base`, in their loading order (pdo first), and the
// Debian package of the last one.
struct TPilotePhp {
    QStringList Extensions;
    const char *Paquet;
};
inline TPilotePhp PilotePhp(TBaseReponses base)
{
    switch (base) {
    case TBaseReponses::SQLite: return {{"pdo", "pdo_sqlite"}, "php8.2-sqlite3"};
    case TBaseReponses::MariaDB: return {{"pdo", "mysqlnd", "pdo_mysql"}, "php8.2-mysql"};
    case TBaseReponses::PostgreSQL: break;
    }
    return {{"pdo", "pdo_pgsql"}, "php8.2-pgsql"};
}

// Empty when `php -n` loads the extensions of p, else why not, to skip a test with.
inline QString PiloteAbsent(const QString &php, const TPilotePhp &p)
{
    QStringList arguments{"-n"};
    for (const QString &e : p.Extensions)
        arguments << "-d"
                  << "extension=" + e;
    arguments << "-r"
              << "exit(extension_loaded('" + p.Extensions.last() + "') ? 0 : 1);";
    return Execute(php, arguments) == 0
               ? QString()
               : QString("PHP has no %1 (Debian package %2)").arg(p.Extensions.last(), p.Paquet);
}

// Uploads: text files and PDFs, at most 0.001 Mo (1049 bytes). The limit of answers per minute from one
// address is counted, high enough for the hundreds of posts of a test from 127.0.0.1.
inline TValeursReponses ValeursReponses(TBaseReponses base)
{
    TValeursReponses v{base, "reponses", "reponses", "txt, .PDF", "0,001"};
    v.ParMinute = "100000";
    return v;
}

// The clean questionnaire with its storing item, and `plus` fields inserted before it.
inline void QuestionnaireAvecReponses(TDocuments &d, TBaseReponses base,
                                      const std::vector<TItemsChamp> &plus = {})
{
    QuestionnairePropre(d);
    for (const TItemsChamp &c : plus)
        d << c;
    d << GenereReponses(ValeursReponses(base), ChampsNommes(ChampsQuestionnaire(d.ItemHTML(), d.ItemPHP())));
}

// Writes the page and the script, as a save writes them, into `site` under formulaire.html and `script`.
inline bool EcritQuestionnaire(const TDocuments &d, const QString &site, const QString &script = "script.php")
{
    return !EcritDocument(d.ItemHTML(), (site + "/formulaire.html").toStdString()).Echec()
           && !EcritDocument(d.ItemPHP(), (site + "/" + script).toStdString()).Echec();
}

// The answers of a respondent who fills in everything, the trap field left empty as a browser sends it.
inline Envoi ReponsesAcceptees(const QByteArray &nom = "Dupont")
{
    return {{"nom", nom, {}},       {"age", "42", {}},
            {"enfants", "3", {}},   {"taille", "1.75", {}},
            {"coul[]", "r", {}},    {"coul[]", "b", {}},
            {"civ", "Mme", {}},     {"pays", "fr", {}},
            {"rem", "Bonjour", {}}, {"photo", "abc", "photo.txt"},
            {"brv_site", "", {}}};
}

// The answers with the parts named `nom` replaced by `par` (none: left out).
inline Envoi Remplace(Envoi e, const QByteArray &nom, const QList<Partie> &par)
{
    Envoi r;
    bool fait = false;
    for (const Partie &p : e) {
        if (p.nom != nom)
            r.append(p);
        else if (!fait) {
            r.append(par);
            fait = true;
        }
    }
    return r;
}

// The line the script adds to the answer table when the answers could not be stored.
inline const QByteArray LigneEchec = "<tr><td colspan=\"2\"><b>ERREUR:</b> les réponses n'ont pas pu être "
                                     "enregistrées. Réessayer plus tard.</td></tr>";
