#include "window/resultats/PageSynthese.h"

#include "results/Synthese.h"
#include "window/Utf8.h"

#include <QAbstractListModel>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QScrollArea>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Blocks made at each turn of the event loop, past those in sight.
constexpr size_t BlocsParTour = 3;

// The texts of a question, made into Qt strings only as the list shows them: a question may have a
// hundred thousand.
class ModeleTextes : public QAbstractListModel {
public:
    ModeleTextes(std::shared_ptr<const TLecture> lecture, size_t question, QObject *parent)
        : QAbstractListModel(parent), lecture_(std::move(lecture)),
          textes_(&lecture_->Resume.Questions[question].Textes)
    {
    }
    int rowCount(const QModelIndex &parent) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(textes_->Taille());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        return Q((*textes_)[static_cast<size_t>(index.row())]);
    }

private:
    std::shared_ptr<const TLecture> lecture_;
    const TTextes *textes_;
};

// The grid of a question's figures: a row per choice (label, count, share) or per figure of a number.
QTableWidget *grilleDe(const TSyntheseQuestion &s, const QString &nom, QWidget *parent)
{
    const int lignes = static_cast<int>(s.Chiffres.size());
    const int colonnes = s.Chiffres.front().Part ? 3 : 2;
    auto *grille = new QTableWidget(lignes, colonnes, parent);
    grille->setObjectName(QStringLiteral("SGSynthese_") + nom);
    grille->horizontalHeader()->hide();
    grille->verticalHeader()->hide();
    grille->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grille->setSelectionMode(QAbstractItemView::NoSelection);
    grille->verticalHeader()->setDefaultSectionSize(22);
    for (int l = 0; l < lignes; ++l) {
        const TChiffre &c = s.Chiffres[static_cast<size_t>(l)];
        const QString cellules[] = {Q(c.Libelle), Q(TexteValeur(c)), Q(TextePart(c))};
        for (int col = 0; col < colonnes; ++col) {
            auto *cellule = new QTableWidgetItem(cellules[col]);
            if (col > 0)
                cellule->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grille->setItem(l, col, cellule);
        }
    }
    grille->setColumnWidth(0, 170);
    for (int col = 1; col < colonnes; ++col)
        grille->setColumnWidth(col, 70);
    grille->setFixedWidth(170 + 70 * (colonnes - 1) + 4);
    grille->setFixedHeight(std::min(22 * lignes + 4, 230));
    grille->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return grille;
}

}  // namespace

TPageSynthese::TPageSynthese(QScrollArea *zone, QObject *parent) : QObject(parent), zone_(zone) {}

void TPageSynthese::Vide()
{
    lecture_.reset();
    graphiques_.clear();
    if (QWidget *ancien = zone_->takeWidget())
        ancien->deleteLater();
    contenu_ = nullptr;
}

void TPageSynthese::Montre(std::shared_ptr<const TLecture> lecture)
{
    Vide();
    lecture_ = std::move(lecture);
    contenu_ = new QWidget;
    auto *colonne = new QVBoxLayout(contenu_);
    colonne->setSpacing(10);
    zone_->setWidget(contenu_);
    contenu_->resize(zone_->viewport()->width(), 0);
    // The questions in sight first, with their charts; the others as the event loop turns.
    const int hauteurVue = zone_->viewport()->height();
    size_t i = 0;
    for (int hauteur = 0; i < lecture_->Resume.Questions.size() && hauteur < hauteurVue; ++i) {
        QWidget *cadre = ajouteBloc(i);
        hauteur += cadre->sizeHint().height() + colonne->spacing();
        if (!graphiques_.empty() && graphiques_.back().Question == static_cast<int>(i))
            Graphique(graphiques_.size() - 1);
    }
    suite(lecture_, i);
}

void TPageSynthese::suite(const std::shared_ptr<const TLecture> &lecture, size_t debut)
{
    if (lecture != lecture_)
        return;  // another summary has come since, or none
    const size_t n = lecture_->Resume.Questions.size();
    size_t i = debut;
    for (; i < n && i < debut + BlocsParTour; ++i) {
        ajouteBloc(i);
        if (!graphiques_.empty() && graphiques_.back().Question == static_cast<int>(i)
            && !graphiques_.back().Graphique)
            graphiques_.back().Place->installEventFilter(this);
    }
    if (i < n) {
        QTimer::singleShot(0, this, [this, lecture, i] { suite(lecture, i); });
        return;
    }
    static_cast<QVBoxLayout *>(contenu_->layout())->addStretch(1);
    emit Montree();
}

// The block of question i at the end of the summary: its figures, its chart's place, its texts.
QWidget *TPageSynthese::ajouteBloc(size_t i)
{
    const TResume &r = lecture_->Resume;
    const TResumeQuestion &q = r.Questions[i];
    const TSyntheseQuestion s = Synthese(q, r.Nombre);
    const QString nom = Q(q.Question.Nom);
    auto *cadre = new QGroupBox(Q(s.Designation), contenu_);
    cadre->setObjectName(QStringLiteral("Synthese_") + nom);
    auto *dedans = new QVBoxLayout(cadre);
    auto *ligne = new QLabel(Q(Entete(s)), cadre);
    ligne->setTextFormat(Qt::PlainText);
    dedans->addWidget(ligne);
    auto *rangee = new QHBoxLayout;
    dedans->addLayout(rangee);

    if (!s.Chiffres.empty())
        rangee->addWidget(grilleDe(s, nom, cadre), 0, Qt::AlignTop);
    if (s.Graphique) {
        // The chart's place, of its height; the chart itself is drawn there once in sight.
        auto *place = new QWidget(cadre);
        place->setMinimumHeight(
            s.Graphique->Histogramme
                ? 220
                : std::clamp(50 + 30 * static_cast<int>(s.Graphique->Valeurs.size()), 150, 300));
        auto *dans = new QVBoxLayout(place);
        dans->setContentsMargins(0, 0, 0, 0);
        rangee->addWidget(place, 1);
        graphiques_.push_back({static_cast<int>(i), place, *s.Graphique, nullptr});
    }
    if (q.Question.Genre == TGenreQuestion::Texte || q.Question.Genre == TGenreQuestion::Fichier) {
        auto *liste = new QListView(cadre);
        liste->setObjectName(QStringLiteral("ListeTextes_") + nom);
        liste->setModel(new ModeleTextes(lecture_, i, liste));
        liste->setUniformItemSizes(true);
        liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
        liste->setFixedHeight(std::clamp(20 * static_cast<int>(q.Textes.Taille()) + 6, 30, 160));
        rangee->addWidget(liste);
    }
    static_cast<QVBoxLayout *>(contenu_->layout())->addWidget(cadre);
    cadre->show();
    return cadre;
}

TGraphique &TPageSynthese::Graphique(size_t g)
{
    GraphiqueQuestion &x = graphiques_[g];
    if (!x.Graphique) {
        x.Place->removeEventFilter(this);
        x.Graphique = NouveauGraphique(x.Place);
        x.Graphique->Montre(x.Donnees);
        x.Place->layout()->addWidget(x.Graphique->Vue());
        x.Graphique->Vue()->show();
    }
    return *x.Graphique;
}

bool TPageSynthese::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::Paint)
        for (const GraphiqueQuestion &g : graphiques_)
            if (g.Place == o && !g.Graphique) {
                // Not while this paint is under way: right after it.
                aDessiner_.push_back(g.Place);
                QMetaObject::invokeMethod(this, &TPageSynthese::dessine, Qt::QueuedConnection);
                o->removeEventFilter(this);
            }
    return QObject::eventFilter(o, e);
}

void TPageSynthese::dessine()
{
    const std::vector<QWidget *> places = std::move(aDessiner_);
    aDessiner_.clear();
    for (QWidget *place : places)
        for (size_t i = 0; i < graphiques_.size(); ++i)
            if (graphiques_[i].Place == place)
                Graphique(i);
}
