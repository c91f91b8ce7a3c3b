// The benchmarks of the goals that are measured inside one process, with Google Benchmark: each change
// at full size, what the undo stack holds, the opening of a document, the document reader,
// "Enregistrer", the summary of the answers and the window while it waits for php. Runs on the platform named
// by QT_QPA_PLATFORM, the offscreen one when it names none, and prints the table of results last.
//   brovanel_bench [--benchmark_filter=REGEX] [other --benchmark_* options]
#include "Bancs.h"
#include "Tableau.h"
#include "window/LanceBrovanel.h"

#include <QApplication>
#include <QLibraryInfo>

#include <benchmark/benchmark.h>

#include <cstdio>

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    GardeLaMemoireLiberee();  // as the program does at its start
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;

    EnregistreChangements();
    EnregistrePile();
    EnregistreOuverture();
    EnregistreLecture();
    EnregistreEnregistrement();
    EnregistreResultats();
    EnregistreAttentes();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\nQt %s, platform plugin %s\n\n", QLibraryInfo::version().toString().toUtf8().constData(),
                QGuiApplication::platformName().toUtf8().constData());
    LeTableau().Ecris(stdout);
    return 0;
}
