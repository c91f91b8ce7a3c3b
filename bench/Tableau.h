// The table of results that every benchmark program prints at its end: one row per goal, the figures
// of our code beside those of its floor, measured in turn in the same run, and the goal held or not.
//
// Times are kept in seconds, one per run. A row with a floor pairs its runs: run i of ours was made
// just before run i of the floor, and the ratio of the row is the median of the ratios pair by pair,
// which holds when the speed of a shared machine drifts during the run.
#pragma once

#include <cstdio>
#include <deque>
#include <string>
#include <vector>

enum class But {
    MedianeAuPlus,  // the median time of ours is at most `seuil` seconds
    RapportAuPlus,  // ours takes at most `seuil` times the floor
    DebitAuMoins,   // ours reads at least `seuil` times the floor's throughput
    Reference,      // no goal: a figure that explains the others, with ratios as for a throughput
};

struct Rangee {
    std::string quoi;
    But but = But::MedianeAuPlus;
    double seuil = 0;
    double octets = 0;             // bytes handled per run, for a throughput; 0 otherwise
    std::vector<double> nous;      // seconds per run of our code
    std::vector<double> plancher;  // seconds per run of the floor, paired with `nous`; empty without floor

    // Min, median and max of the ratio pair by pair: ours / floor, or floor / ours for a throughput.
    std::vector<double> Rapports() const;
    bool Tenu() const;
};

double Minimum(std::vector<double> v);
double Mediane(std::vector<double> v);

class Tableau {
public:
    // The row of that name, made on first use.
    Rangee &Ligne(const std::string &quoi, But but, double seuil);

    // The rows as a Markdown table, times in milliseconds; rows with no run are left out.
    void Ecris(std::FILE *sortie) const;
    static void EcrisEntete(std::FILE *sortie);
    static void EcrisLigne(std::FILE *sortie, const Rangee &r);

private:
    std::deque<Rangee> rangees_;  // a row keeps its place while others are added
};

// The table of this program.
Tableau &LeTableau();
