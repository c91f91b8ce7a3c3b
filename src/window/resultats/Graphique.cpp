#include "window/resultats/Graphique.h"

#include "window/Utf8.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHorizontalBarSeries>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

class TGraphiqueQtCharts : public TGraphique {
public:
    explicit TGraphiqueQtCharts(QWidget *parent) : vue_(new QChartView(parent))
    {
        vue_->setRenderHint(QPainter::Antialiasing);
        vue_->chart()->legend()->hide();
        vue_->chart()->setMargins(QMargins(4, 4, 4, 4));
        vue_->chart()->setBackgroundRoundness(0);
    }

    QWidget *Vue() override { return vue_; }

    void Montre(const TDonneesGraphique &b) override
    {
        titre_ = Q(b.Titre);
        QChart *chart = vue_->chart();
        chart->removeAllSeries();
        for (QAbstractAxis *a : chart->axes())
            chart->removeAxis(a);
        QStringList libelles;
        for (const std::string &texte : b.Libelles) {  // long labels would squeeze the bars
            const QString l = Q(texte);
            libelles << (l.size() > 28 ? l.left(27) + QChar(0x2026) : l);
        }
        QVector<double> valeurs(b.Valeurs.begin(), b.Valeurs.end());
        if (!b.Histogramme) {
            // Horizontal bars are drawn from the bottom up: reversed, they read in the order of the form.
            std::reverse(libelles.begin(), libelles.end());
            std::reverse(valeurs.begin(), valeurs.end());
        }
        auto *barres = new QBarSet(Q(b.Titre));
        barres->setColor(QColor(0x3b, 0x6e, 0xa8));
        barres->setLabelColor(QColor(0x20, 0x20, 0x20));
        double max = 0;
        for (double v : valeurs) {
            *barres << v;
            max = std::max(max, v);
        }
        QAbstractBarSeries *serie =
            b.Histogramme ? static_cast<QAbstractBarSeries *>(new QBarSeries) : new QHorizontalBarSeries;
        serie->append(barres);
        serie->setBarWidth(b.Histogramme ? 0.95 : 0.7);
        serie->setLabelsVisible(valeurs.size() <= 12);
        serie->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
        serie->setLabelsFormat(QStringLiteral("@value"));
        chart->addSeries(serie);

        auto *categories = new QBarCategoryAxis;
        categories->append(libelles);
        categories->setTitleText(Q(b.AxeLibelles));
        auto *axe = new QValueAxis;
        axe->setTitleText(Q(b.AxeValeurs));
        const double haut = max > 0 ? std::ceil(max * 1.15) : 1;
        axe->setRange(0, haut);
        axe->setLabelFormat(QStringLiteral("%d"));
        axe->setTickCount(static_cast<int>(std::min(6.0, haut + 1)));
        if (b.Histogramme) {
            QFont petite = categories->labelsFont();
            petite.setPointSizeF(petite.pointSizeF() * 0.85);
            categories->setLabelsFont(petite);
            categories->setLabelsAngle(libelles.size() > 10 ? -60 : 0);
            chart->addAxis(categories, Qt::AlignBottom);
            chart->addAxis(axe, Qt::AlignLeft);
        } else {
            chart->addAxis(categories, Qt::AlignLeft);
            chart->addAxis(axe, Qt::AlignBottom);
        }
        serie->attachAxis(categories);
        serie->attachAxis(axe);
    }

    void Dessine(QPainter &p, const QRectF &cadre) override
    {
        const QSize taille = cadre.size().toSize();
        const QSize avant = vue_->size();
        QFont police = vue_->chart()->titleFont();
        police.setBold(true);
        vue_->chart()->setTitleFont(police);
        vue_->chart()->setTitle(titre_);
        vue_->resize(taille);
        vue_->chart()->resize(taille);
        vue_->scene()->setSceneRect(QRectF(QPointF(0, 0), taille));
        vue_->scene()->render(&p, cadre, QRectF(QPointF(0, 0), taille));
        vue_->chart()->setTitle(QString());
        vue_->resize(avant);
        vue_->chart()->resize(avant);
        vue_->scene()->setSceneRect(QRectF(QPointF(0, 0), avant));
    }

private:
    QChartView *vue_;
    QString titre_;
};

}  // namespace

std::unique_ptr<TGraphique> NouveauGraphique(QWidget *parent)
{
    return std::make_unique<TGraphiqueQtCharts>(parent);
}
