// The page "Synthèse" of the tab "Résultats": per question, in the order of the form, a block with its
// designation, the line of its kind and count, its grid of figures, its chart and its list of texts.
// The blocks in sight are made at once with their charts; the others a few at a time as the event loop
// turns, their charts drawn when first painted, so that a summary of many questions shows at once and
// the window keeps painting.
#pragma once

#include "results/Lecture.h"
#include "window/resultats/Graphique.h"

#include <QObject>

#include <memory>
#include <vector>

class QScrollArea;
class QWidget;

class TPageSynthese : public QObject {
    Q_OBJECT
public:
    // The summary goes into `zone` (ScrollBoxSynthese).
    explicit TPageSynthese(QScrollArea *zone, QObject *parent = nullptr);

    // Shows the summary of `lecture` in place of the one before; Montree() tells when it is whole.
    void Montre(std::shared_ptr<const TLecture> lecture);
    // Takes the summary away; a summary being made stops.
    void Vide();

    // The charts of the summary, in the order of the questions.
    size_t NombreDeGraphiques() const { return graphiques_.size(); }
    // The rank of the question of chart g.
    int QuestionDuGraphique(size_t g) const { return graphiques_[g].Question; }
    // Chart g, drawn in its place if it was not yet.
    TGraphique &Graphique(size_t g);

signals:
    // Every block of the summary is made.
    void Montree();

private:
    bool eventFilter(QObject *o, QEvent *e) override;
    // Draws the charts whose places have been painted since.
    void dessine();
    void suite(const std::shared_ptr<const TLecture> &lecture, size_t debut);
    QWidget *ajouteBloc(size_t i);

    struct GraphiqueQuestion {
        int Question;
        QWidget *Place;
        TDonneesGraphique Donnees;
        std::unique_ptr<TGraphique> Graphique;
    };
    QScrollArea *zone_;
    std::shared_ptr<const TLecture> lecture_;
    std::vector<GraphiqueQuestion> graphiques_;
    QWidget *contenu_ = nullptr;        // the questions, one block each
    std::vector<QWidget *> aDessiner_;  // places painted without their charts
};
