// Times the start of the program as whole processes: the start-up probe and the floor program are
// started in turn, one pair per round, for a number of rounds after one round that is not counted,
// each from its start to its exit; prints min and median of each and the ratio pair by pair.
//   demarrage_lanceur PROBE FLOOR [ROUNDS]     (30 rounds by default)
// Both run on the platform named by QT_QPA_PLATFORM, the offscreen one when it names none; that one is
// given a screen of 1920 × 1080, where the program keeps its window at its first size, as on a desktop
// (on the offscreen platform's own screen, smaller, it would start maximised).
#include "../Tableau.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

// Runs the program with no arguments and its output thrown away; its wall time in seconds, or a
// negative number when it could not start or did not exit with 0.
double duree(const char *programme)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", 1 /* O_WRONLY */, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 1, 0);
    char *argv[] = {const_cast<char *>(programme), nullptr};
    const auto debut = std::chrono::steady_clock::now();
    pid_t pid;
    const int erreur = posix_spawn(&pid, programme, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (erreur != 0)
        return -1;
    int etat = 0;
    if (waitpid(pid, &etat, 0) != pid || !WIFEXITED(etat) || WEXITSTATUS(etat) != 0)
        return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PROBE FLOOR [ROUNDS]\n", argv[0]);
        return 2;
    }
    const int tours = argc > 3 ? std::atoi(argv[3]) : 30;
    const std::string nom = getenv("QT_QPA_PLATFORM") ? getenv("QT_QPA_PLATFORM") : "offscreen";
    std::string plateforme = nom;
    std::string ecran = std::string(getenv("TMPDIR") ? getenv("TMPDIR") : "/tmp") + "/brovanel-ecran-XXXXXX";
    const bool horsEcran = plateforme == "offscreen";
    if (horsEcran) {
        const int fd = mkstemp(ecran.data());
        const std::string config =
            "{\"screens\": [{\"name\": \"ecran\", \"x\": 0, \"y\": 0, \"width\": 1920, "
            "\"height\": 1080, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}";
        if (fd < 0 || write(fd, config.data(), config.size()) != static_cast<ssize_t>(config.size())
            || close(fd) != 0) {
            std::fprintf(stderr, "cannot write the screen of the offscreen platform\n");
            return 1;
        }
        plateforme += std::string(":configfile=") + ecran;
    }
    setenv("QT_QPA_PLATFORM", plateforme.c_str(), 1);

    Rangee r;
    r.quoi = "start to the first paint of the main window";
    r.but = But::RapportAuPlus;
    r.seuil = 1.25;
    for (int tour = -1; tour < tours; ++tour) {
        // The one that runs first alternates, so that neither always finds the caches as the other left them.
        double sonde, plancher;
        if (tour % 2 == 0) {
            sonde = duree(argv[1]);
            plancher = duree(argv[2]);
        } else {
            plancher = duree(argv[2]);
            sonde = duree(argv[1]);
        }
        if (sonde < 0 || plancher < 0) {
            std::fprintf(stderr, "a program failed to start or to exit cleanly\n");
            return 1;
        }
        if (tour >= 0) {
            r.nous.push_back(sonde);
            r.plancher.push_back(plancher);
        }
    }
    if (horsEcran)
        unlink(ecran.c_str());
    std::printf("\n%d rounds, whole processes, platform plugin %s%s\n\n", tours, nom.c_str(),
                horsEcran ? " (a screen of 1920 × 1080)" : "");
    Tableau::EcrisEntete(stdout);
    Tableau::EcrisLigne(stdout, r);
    return 0;
}
