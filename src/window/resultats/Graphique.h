// The charts of the tab "Résultats" behind one small interface: bars with a label and a count each,
// shown in the tab and drawn into a picture or a page of the report. Only Graphique.cpp names the chart
// library (Qt Charts today), so that another one can take its place there alone.
#pragma once

#include "results/Synthese.h"

#include <memory>

class QPainter;
class QRectF;
class QWidget;

class TGraphique {
public:
    virtual ~TGraphique() = default;
    // The chart as a widget of the tab.
    virtual QWidget *Vue() = 0;
    // The bars of a question: horizontal, one per choice; or side by side, the classes of a histogram;
    // each axis with its title.
    virtual void Montre(const TDonneesGraphique &barres) = 0;
    // Draws the chart into `cadre` (a picture, a page of the report), with its title, which the tab
    // shows above the chart instead.
    virtual void Dessine(QPainter &p, const QRectF &cadre) = 0;
};

std::unique_ptr<TGraphique> NouveauGraphique(QWidget *parent);
