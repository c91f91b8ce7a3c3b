// Qt's own texts in the window (the file dialog, the context menu of the edit fields) are French
// whatever the user's locale: the test runs under the C locale.
#include "FenetreDeTest.h"
#include "window/LanceBrovanel.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

class TextesFrancaisTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstalleTraductionsQt(*QCoreApplication::instance()); }

    void theFileDialogSpeaksFrench()
    {
        TForm1 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QStringList boutons;
        QString titre;
        QTimer::singleShot(0, this, [&] {
            auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!d)
                return;
            titre = d->windowTitle();
            for (QPushButton *b : d->findChild<QDialogButtonBox *>()->findChildren<QPushButton *>())
                boutons << b->text().remove(QLatin1Char('&'));
            d->reject();
        });
        QTest::mouseClick(controle<TFileNameEdit>(&f, "FichierPHP")->button(), Qt::LeftButton);
        QCOMPARE(titre, QStringLiteral("Choisir un fichier"));
        QVERIFY2(boutons.contains(QStringLiteral("Annuler")), qPrintable(boutons.join(u',')));
        QVERIFY2(boutons.contains(QStringLiteral("Ouvrir")), qPrintable(boutons.join(u',')));
    }

    void editFieldMenusSpeakFrench()
    {
        TForm1 f;
        QLineEdit *e = controle<TLabeledEdit>(&f, "EdHtml1")->edit();
        QScopedPointer<QMenu> menu(e->createStandardContextMenu());
        QStringList actions;
        for (QAction *a : menu->actions())
            actions << a->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
        QVERIFY2(actions.contains(QStringLiteral("Copier")), qPrintable(actions.join(u',')));
        QVERIFY2(actions.contains(QStringLiteral("Coller")), qPrintable(actions.join(u',')));
    }
};

QTEST_MAIN(TextesFrancaisTest)
#include "TextesFrancaisTest.moc"
