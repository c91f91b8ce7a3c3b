// What the program does from its start to its end, kept in the window library so that tools built for
// measuring it run exactly the same path.
#pragma once

#include <functional>

class QCoreApplication;
class TForm1;

// Makes Qt's own texts (file and folder dialogs, context menus of the edit fields) French, whatever
// the user's locale.
void InstalleTraductionsQt(QCoreApplication &app);

// Starts the application, builds and shows the main window, runs the event loop until the window is
// closed and returns the exit code. `avantBoucle`, when given, runs once the window is shown.
int LanceBrovanel(int &argc, char **argv, const std::function<void(TForm1 &)> &avantBoucle = {});
