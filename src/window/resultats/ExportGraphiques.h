// The charts of a summary as PNG pictures of 900 × 500 pixels, one file per chart in a folder, named
// after the rank and the name of its question ("03-lecture.png").
#pragma once

#include "results/Lecture.h"

#include <QString>

class TPageSynthese;

class TExportGraphiques {
public:
    TExportGraphiques(const TLecture &lecture, TPageSynthese &synthese);

    // Writes every chart into `dossier`, each file replaced whole or not at all; the sentence the tab
    // shows, of success or of the first file that could not be written.
    QString Ecris(const QString &dossier);

    static constexpr int Largeur = 900;
    static constexpr int Hauteur = 500;

private:
    const TLecture &lecture_;
    TPageSynthese &synthese_;
};
