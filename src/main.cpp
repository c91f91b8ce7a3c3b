// Brovanel: start the application, build the main window and run until it is closed.
#include "window/TForm1.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brovanel"));

    // The window speaks French whatever the user's locale, and so do Qt's own texts: the file and folder
    // dialogs, the context menus of the edit fields.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QTranslator traductionQt;
    if (traductionQt.load(QLocale(QLocale::French), QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traductionQt);

    TForm1 Form1;
    Form1.show();
    return app.exec();
}
