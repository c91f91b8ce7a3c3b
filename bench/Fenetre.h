// The program's main window for the benchmarks, built once and shown on the running platform (the
// offscreen one unless QT_QPA_PLATFORM names another), and what a benchmark needs around it.
#pragma once

#include "window/TForm1.h"

class QPlainTextEdit;

// The main window, built and shown on first use. It answers "Ne pas enregistrer" to every question.
TForm1 &Fenetre();

// What the user sees once the event loop has run after a change: every pending event delivered, the
// dirty parts of the window painted, and the view painted in any case.
void Peint(QPlainTextEdit &vue);

// Whether the line of the text cursor (the bar line in a document view) lies inside the viewport.
bool CurseurEnVue(const QPlainTextEdit &vue);

// Whether both document views read exactly as from-scratch renderings of their lists.
bool VuesFideles();
