// The report of a summary as a PDF file, titled with the questionnaire's title: the source (named
// without any folder of this computer) and the figures, then each question with its figures, its chart
// and the first of its texts, page after page on A4. A question's figures and its chart start on the
// same page: a question whose figures and chart do not fit below the one before starts a new page.
#pragma once

#include "results/Lecture.h"
#include "window/resultats/SourceReponses.h"

#include <QString>

#include <string>
#include <vector>

class TPageSynthese;

class TRapportPdf {
public:
    // The report of `lecture`, read from `source`, with the charts of `synthese`, for the questionnaire
    // titled `titre` (empty: the name of the source takes its place).
    TRapportPdf(const TLecture &lecture, const TSourceReponses &source, TPageSynthese &synthese,
                std::string titre);

    // Writes the report to the file `nom`, replacing it whole or not at all; false, with the reason in
    // `pourquoi`, when it could not.
    bool Ecris(const QString &nom, QString &pourquoi);

    // Texts listed per question; the rest are counted.
    static constexpr size_t TextesParQuestion = 40;

    // Where the last Ecris() put each question: the page (from 0) of its figures and of its chart (-1:
    // none).
    struct TPlace {
        int PageChiffres = 0;
        int PageGraphique = -1;
    };
    const std::vector<TPlace> &Places() const { return places_; }

private:
    const TLecture &lecture_;
    const TSourceReponses &source_;
    TPageSynthese &synthese_;
    std::string titre_;
    std::vector<TPlace> places_;
};

// The line of figures of a summary: how many answered, the first and the last time, in local time.
QString Bilan(const TResume &r);
