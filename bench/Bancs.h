// The benchmarks of each part, registered with Google Benchmark in the order of the goals table.
#pragma once

void EnregistreChangements();
void EnregistrePile();
void EnregistreOuverture();
void EnregistreLecture();
void EnregistreEnregistrement();
