// The report of a summary as a PDF file: the source and the figures, then each question with its
// figures, its chart and the first of its texts, page after page on A4.
#pragma once

#include "results/Lecture.h"
#include "window/resultats/SourceReponses.h"

#include <QString>

class TPageSynthese;

class TRapportPdf {
public:
    // The report of `lecture`, read from `source`, with the charts of `synthese`.
    TRapportPdf(const TLecture &lecture, const TSourceReponses &source, TPageSynthese &synthese);

    // Writes the report to the file `nom`, replacing it whole or not at all; false, with the reason in
    // `pourquoi`, when it could not.
    bool Ecris(const QString &nom, QString &pourquoi);

    // Texts listed per question; the rest are counted.
    static constexpr size_t TextesParQuestion = 40;

private:
    const TLecture &lecture_;
    const TSourceReponses &source_;
    TPageSynthese &synthese_;
};

// The line of figures of a summary: how many answered, the first and the last time, in local time.
QString Bilan(const TResume &r);
