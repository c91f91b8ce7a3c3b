// The charts of the tab "Résultats" behind one small interface: bars with a label and a count each,
// shown in the tab and drawn into a picture or a page of the report. Only Graphique.cpp names the chart
// library (Qt Charts today), so that another one can take its place there alone.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class QPainter;
class QRectF;
class QWidget;

struct TDiagramme {
    QString Titre;
    QStringList Libelles;
    QVector<double> Valeurs;
    bool Histogramme = false;  // side by side bars of a number's classes, rather than one bar per choice
};

class TGraphique {
public:
    virtual ~TGraphique() = default;
    // The chart as a widget of the tab.
    virtual QWidget *Vue() = 0;
    virtual void Montre(const TDiagramme &barres) = 0;
    // Draws the chart into `cadre` (a picture, a page of the report).
    virtual void Dessine(QPainter &p, const QRectF &cadre) = 0;
};

std::unique_ptr<TGraphique> NouveauGraphique(QWidget *parent);
