#include "window/Application.h"

#include "window/TForm1.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <csignal>

void InstalleTraductionsQt(QCoreApplication &app)
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    auto *traduction = new QTranslator(&app);
    if (traduction->load(QLocale(QLocale::French), QStringLiteral("qt"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(traduction);
}

int LanceBrovanel(int &argc, char **argv, const std::function<void(TForm1 &)> &avantBoucle)
{
    // A write beyond a file size limit then fails like any other write, and the save reports it, instead
    // of the system ending the program in the middle of a save.
    std::signal(SIGXFSZ, SIG_IGN);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brovanel"));
    // Desktop shells match the window with its desktop entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("brovanel"));
    InstalleTraductionsQt(app);

    TForm1 Form1;
    // The icon of the other windows (the dialogs) is the main window's: its six images are read once.
    QApplication::setWindowIcon(Form1.windowIcon());
    Form1.show();
    if (avantBoucle)
        avantBoucle(Form1);
    return app.exec();
}
