// The program started as main() starts it, driven for the tests of the recovery file (RecuperationTest),
// which run it with a data folder of their own:
//   BrovanelPilote change <sortie>              makes a change, writes the documents to <sortie>, then
//                                               waits to be killed
//   BrovanelPilote ferme <sortie>               makes a change, waits for its recovery file, then closes
//                                               the window without saving
//   BrovanelPilote enregistre <sortie> <dossier>  makes a change, waits for its recovery file, saves the
//                                               documents into <dossier>, waits for the file to go, then
//                                               waits to be killed
//   BrovanelPilote rechange <sortie> <dossier>  as enregistre, then makes another change, waits for
//                                               its recovery file, then waits to be killed
//   BrovanelPilote restaure <reponse> <sortie>  answers the offer to restore with the button <reponse>,
//                                               closes the window without saving, then writes the
//                                               documents and the questions to <sortie>
// Prints "pret" once its part is done. <sortie> holds the page, the script and the questions asked,
// separated by NUL bytes; the questions are separated by the byte 0x1E.
#include "files/ContenuDocument.h"
#include "items/Documents.h"
#include "window/Composants.h"
#include "window/LanceBrovanel.h"
#include "window/TForm1.h"
#include "window/Utf8.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

QStringList questions;
QString reponse;  // the button to press when restoring is offered

void change(TForm1 &f)
{
    const QString pid = QString::number(QCoreApplication::applicationPid());
    f.ComboBoxModifierInserer->setCurrentIndex(1);
    f.EditItemHTML->setText(QStringLiteral("<p>page %1</p>").arg(pid));
    f.EditItemPHP->setText(QStringLiteral("echo \"script %1\";\nexit;").arg(pid));
    f.ButtonEditerModifier->click();
}

void ecrisSortie(TForm1 &f, const QString &sortie)
{
    QFile fichier(sortie);
    if (!fichier.open(QIODevice::WriteOnly))
        return;
    fichier.write(QByteArray::fromStdString(ContenuDocument(f.Documents().ItemHTML())) + '\0');
    fichier.write(QByteArray::fromStdString(ContenuDocument(f.Documents().ItemPHP())) + '\0');
    fichier.write(questions.join(QChar(0x1E)).toUtf8());  // a question may hold line feeds
}

void pret()
{
    std::printf("pret\n");
    std::fflush(stdout);
}

// The recovery files of this process in the folder of all instances.
bool aSonFichier()
{
    const QString moi = QStringLiteral("recuperation-%1-*").arg(QCoreApplication::applicationPid());
    for (const QFileInfo &f : QDir(DossierRecuperation()).entryInfoList({moi}, QDir::Files))
        if (!f.fileName().endsWith(QLatin1String(".lock")) && f.size() > 0)
            return true;
    return false;
}

// Calls `puis` once the recovery file of this process exists (or is gone, `present` false).
void quandFichier(bool present, const std::function<void()> &puis)
{
    auto *attente = new QTimer(qApp);
    QObject::connect(attente, &QTimer::timeout, qApp, [attente, present, puis] {
        if (aSonFichier() != present)
            return;
        attente->stop();
        attente->deleteLater();
        puis();
    });
    attente->start(20);
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 3)
        return 2;
    const QString mode = QString::fromLocal8Bit(argv[1]);
    if (mode == QLatin1String("restaure") && argc > 3)
        reponse = QString::fromLocal8Bit(argv[2]);
    const QString sortie = QString::fromLocal8Bit(argv[mode == QLatin1String("restaure") ? 3 : 2]);
    const QString dossier = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();

    auto avantAffichage = [](TForm1 &f) {
        f.Demande = [](QMessageBox &m) {
            questions << m.text() + QLatin1Char(' ') + m.informativeText();
            for (QAbstractButton *b : m.buttons())
                if (b->text() == reponse)
                    return m.standardButton(b);
            // Closing: the documents are not saved.
            return QMessageBox::Discard;
        };
    };
    auto avantBoucle = [&](TForm1 &f) {
        if (mode == QLatin1String("restaure")) {
            QTimer::singleShot(0, &f, [&f, &sortie] {
                f.close();
                ecrisSortie(f, sortie);
                pret();
            });
            return;
        }
        change(f);
        ecrisSortie(f, sortie);
        if (mode == QLatin1String("change")) {
            pret();
        } else if (mode == QLatin1String("ferme")) {
            quandFichier(true, [&f] {
                pret();
                f.close();
            });
        } else if (mode == QLatin1String("enregistre") || mode == QLatin1String("rechange")) {
            const bool rechange = mode == QLatin1String("rechange");
            quandFichier(true, [&f, dossier, rechange] {
                f.DirectoryEdit1->setText(dossier);
                f.EdNomFichierBrovanel->setText(QStringLiteral("x.html"));
                f.LENomFichierScriptPHP->setText(QStringLiteral("y.php"));
                f.ButtonEnregistrerSous->click();
                quandFichier(false, [&f, rechange] {
                    if (!rechange) {
                        pret();
                        return;
                    }
                    f.EditItemHTML->setText(QStringLiteral("<p>encore</p>"));
                    f.ButtonEditerModifier->click();
                    quandFichier(true, pret);
                });
            });
        }
    };
    return LanceBrovanel(argc, argv, avantBoucle, avantAffichage);
}
