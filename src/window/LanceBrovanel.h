// What the program does from its start to its end, kept in the window library so that tools built for
// measuring it run exactly the same path.
#pragma once

#include <functional>

class QCoreApplication;
class QString;
class TForm1;

// Makes Qt's own texts (file and folder dialogs, context menus of the edit fields) French, whatever
// the user's locale.
void InstalleTraductionsQt(QCoreApplication &app);

// Keeps the memory the program frees for its next allocations instead of handing it back to the
// system at once. A full document fills and empties tens of MiB at a time (its list, its view); given
// back, those pages come back one page fault each, which on a virtual machine costs ~25 µs: ~40 ms
// more to open a document after the lists were emptied. Memory in use stays near its peak instead.
void GardeLaMemoireLiberee();

// The folder of the recovery files: "recuperation" in the user's data folder of the program
// (QStandardPaths::AppDataLocation, ~/.local/share/Brovanel on Linux).
QString DossierRecuperation();

// Starts the application, builds the main window, fits it to the screen, shows it, turns the recovery
// of unsaved documents on (offering first to restore what an ended instance left), runs the event loop
// until the window is closed and returns the exit code. `avantAffichage`, when given, runs once the
// window is built, before all that; `avantBoucle` once the window is shown.
int LanceBrovanel(int &argc, char **argv, const std::function<void(TForm1 &)> &avantBoucle = {},
                  const std::function<void(TForm1 &)> &avantAffichage = {});
