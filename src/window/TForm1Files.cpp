// The file actions of the tab "Fichier": save as, open, save in place.
#include "items/Documents.h"
#include "window/TForm1.h"
#include "window/Utf8.h"
#include "window/Widgets.h"

void TForm1::ButtonEnregistrerSousClick() {}
void TForm1::ButtonEnregistrerClick() {}
void TForm1::FichierHTMLAcceptFileName(QString &) {}
void TForm1::FichierPHPAcceptFileName(QString &) {}
