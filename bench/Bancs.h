// The benchmarks, one family per speed goal of the program (a change in the window, opening a document,
// the reader, saving, the summary of the answers, the window while it waits for php), registered with Google
// Benchmark in the order the table of results shows them.
#pragma once

void EnregistreChangements();
void EnregistrePile();
void EnregistreOuverture();
void EnregistreLecture();
void EnregistreEnregistrement();
void EnregistreResultats();
void EnregistreAttentes();
