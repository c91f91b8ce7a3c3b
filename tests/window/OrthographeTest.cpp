// The French of the window, checked by hunspell's French dictionary: every caption, tip and header the
// window shows, and the help pages written since the first three. The first three pages keep their
// historical wording, spelling included, and are left out. The words the dictionary does not know but
// the window means (the words of HTML, PHP and SQL, names of programs) are listed in mots-acceptes.txt.
#include "FenetreDeTest.h"
#include "common/Messages.h"
#include "window/Utf8.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>

#include <cerrno>

class OrthographeTest : public QObject {
    Q_OBJECT

    // Every text of the window that a person reads, with the object it belongs to.
    static QList<std::pair<QString, QString>> textes(TForm1 &f)
    {
        QList<std::pair<QString, QString>> t;
        auto ajoute = [&t](const QObject *o, const QString &texte) {
            if (!texte.isEmpty())
                t.append({o->objectName(), texte});
        };
        for (const QWidget *w : f.findChildren<QWidget *>()) {
            ajoute(w, w->toolTip());
            if (const auto *l = qobject_cast<const QLabel *>(w))
                ajoute(w, l->text());
            else if (const auto *b = qobject_cast<const QAbstractButton *>(w))
                ajoute(w, b->text());
            else if (const auto *g = qobject_cast<const QGroupBox *>(w))
                ajoute(w, g->title());
            else if (const auto *c = qobject_cast<const QComboBox *>(w))
                for (int i = 0; i < c->count(); ++i)
                    ajoute(w, c->itemText(i));
            else if (const auto *o = qobject_cast<const QTabWidget *>(w))
                for (int i = 0; i < o->count(); ++i)
                    ajoute(o->widget(i), o->tabText(i));
            else if (const auto *g = qobject_cast<const QTableWidget *>(w))
                for (int i = 0; i < g->columnCount(); ++i)
                    if (const QTableWidgetItem *h = g->horizontalHeaderItem(i))
                        ajoute(w, h->text());
        }
        for (const QAction *a : f.findChildren<QAction *>()) {
            ajoute(a, a->text());
            ajoute(a, a->toolTip());
        }
        // The tips of the message log's failure lines, one of each kind.
        const TDocument h = TDocument::PageHTML;
        for (const std::string &echec :
             {Messages::EnregistreSousEchec(h, ""), Messages::EnregistreRefuse(h, "a"),
              Messages::OuvertureEchec(h, "a", TRaison::De(TCause::PasUnFichier)),
              Messages::CopieEchec(h, false, "a", TRaison::Systeme(EIO), TAncienneCopie::Aucune),
              Messages::ConnexionEchec("a", TRaison::Systeme(EBUSY)),
              Messages::OuvertureEchec(h, "a", TRaison::Systeme(ENOSPC)),
              Messages::OuvertureEchec(h, "a", TRaison::Systeme(EACCES)),
              Messages::OuvertureEchec(h, "a", TRaison::Systeme(ENOENT)),
              Messages::ConnexionEchec("a", TRaison::Systeme(ENOTDIR)), std::string("ECHEC")})
            ajoute(controle(&f, "MemoMessages"), Q(Messages::ConseilEchec(echec)));
        for (const char *memo :
             {"MemoAideReponses", "MemoAideVerifier", "MemoAideResultats", "MemoAideAnnuler"})
            ajoute(controle(&f, memo), controle<QPlainTextEdit>(&f, memo)->toPlainText());
        return t;
    }

    static QSet<QString> acceptes()
    {
        QFile f(QStringLiteral(MOTS_ACCEPTES));
        QSet<QString> mots;
        if (!f.open(QIODevice::ReadOnly))
            return mots;
        for (const QByteArray &ligne : f.readAll().split('\n')) {
            const QString mot = QString::fromUtf8(ligne).trimmed();
            if (!mot.isEmpty() && !mot.startsWith(QLatin1Char('#')))
                mots.insert(mot);
        }
        return mots;
    }

private slots:
    void everyTextOfTheWindowIsSpelledRight()
    {
        const QString hunspell = QStandardPaths::findExecutable(QStringLiteral("hunspell"));
        if (hunspell.isEmpty())
            QSKIP("hunspell is not installed (Debian packages hunspell, hunspell-fr)");
        TForm1 f;
        const QSet<QString> permis = acceptes();
        QVERIFY(!permis.isEmpty());
        // Mark-up, placeholders, accelerators, file names and extensions (« x.php », « .copy », « -wal »),
        // options (« -l ») and PHP's settings (« post_max_size ») are no words.
        const QRegularExpression horsTexte(
            QStringLiteral(R"(<[^>]*>|%\d|&(?=\w)|\b[\w-]+\.[\w-]+\b|(?<![\w-])[.-]\w+|\b\w+_\w+\b)"));
        // One run of hunspell over all the texts, a text per line, then each unknown word with the
        // objects whose texts hold it.
        QList<std::pair<QString, QString>> t = textes(f);
        QStringList lignes;
        for (auto &[objet, texte] : t) {
            texte.replace(horsTexte, QStringLiteral(" "));
            lignes << texte;
        }
        QProcess p;
        p.start(hunspell, {QStringLiteral("-d"), QStringLiteral("fr_FR"), QStringLiteral("-i"),
                           QStringLiteral("utf-8"), QStringLiteral("-l")});
        QVERIFY(p.waitForStarted(10000));
        p.write(lignes.join(QLatin1Char('\n')).toUtf8());
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished(30000));
        if (QString::fromUtf8(p.readAllStandardError()).contains(QStringLiteral("Can't open")))
            QSKIP("hunspell has no French dictionary (Debian package hunspell-fr)");
        QStringList fautes;
        for (const QString &mot : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            if (mot.isEmpty() || permis.contains(mot))
                continue;
            QStringList ou;
            for (const auto &[objet, texte] : t)
                if (texte.contains(mot))
                    ou << objet;
            ou.removeDuplicates();
            fautes << mot + QStringLiteral(" (") + ou.join(QStringLiteral(", ")) + QLatin1Char(')');
        }
        fautes.removeDuplicates();
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(OrthographeTest)
#include "OrthographeTest.moc"
