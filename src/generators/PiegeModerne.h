// The trap field for robots of page "4-réponses", as a modern page holds it: a labelled text input in
// a block moved off the screen, out of the order of the Tab key and of what screen readers read, and
// never filled in by the browser. A robot that fills it in gets the usual answer page and is not
// stored.
#pragma once

#include <string>

// The item for the page, after the last field.
std::string PiegeModerne();
