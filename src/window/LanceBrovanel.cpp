#include "window/LanceBrovanel.h"

#include "window/TForm1.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>

#include <csignal>

#ifdef __GLIBC__
#include <malloc.h>
#endif

void GardeLaMemoireLiberee()
{
#ifdef __GLIBC__
    // Blocks up to 32 MiB come from the heap, and its top goes back to the system only past 256 MiB
    // free; once set, glibc no longer moves either threshold by itself as blocks are freed.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
}

void InstalleTraductionsQt(QCoreApplication &app)
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    auto *traduction = new QTranslator(&app);
    if (traduction->load(QLocale(QLocale::French), QStringLiteral("qt"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(traduction);
}

QString DossierRecuperation()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
           + QStringLiteral("/recuperation");
}

int LanceBrovanel(int &argc, char **argv, const std::function<void(TForm1 &)> &avantBoucle,
                  const std::function<void(TForm1 &)> &avantAffichage)
{
    // A write beyond a file size limit then fails like any other write, and the save reports it, instead
    // of the system ending the program in the middle of a save.
    (void)std::signal(SIGXFSZ, SIG_IGN);
    GardeLaMemoireLiberee();

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brovanel"));
    // Desktop shells match the window with its desktop entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("brovanel"));
    InstalleTraductionsQt(app);

    TForm1 Form1;
    if (avantAffichage)
        avantAffichage(Form1);
    // The icon of the other windows (the dialogs) is the main window's: its six images are read once.
    QApplication::setWindowIcon(Form1.windowIcon());
    Form1.AjusteALEcran();
    Form1.show();
    Form1.ActiveRecuperation(DossierRecuperation());
    if (avantBoucle)
        avantBoucle(Form1);
    return app.exec();
}
