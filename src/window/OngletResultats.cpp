#include "window/OngletResultats.h"

#include "files/EcritureSure.h"
#include "items/Documents.h"
#include "results/QuestionsDesDocuments.h"
#include "results/Textes.h"
#include "results/Valeurs.h"
#include "window/Composants.h"
#include "window/Graphique.h"
#include "window/Libelles.h"
#include "window/ModeleReponses.h"
#include "window/TravailResultats.h"
#include "window/Utf8.h"

#include <QBuffer>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPdfWriter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cstring>

namespace T = TextesResultats;

namespace {

// The progress bar shows only for work that lasts longer than this, in milliseconds.
constexpr int DelaiBarre = 500;
// Texts listed per question in the PDF report; the rest are counted.
constexpr size_t TextesDansLeRapport = 40;
constexpr int MargePage = 8;
constexpr int LargeurPleine = 744 - 2 * MargePage;

int numeroConnexion = 0;

QString instantLocal(const std::string &recu)
{
    const QDateTime t = QDateTime::fromString(Q(recu), Qt::ISODate);
    if (!t.isValid())
        return Q(recu);
    return t.toLocalTime().toString(QStringLiteral("dd/MM/yyyy à HH:mm"));
}

QString bilan(const TResume &r)
{
    return Q(T::Bilan(r.Nombre, U8(instantLocal(r.Premiere)), U8(instantLocal(r.Derniere))));
}

// The lines of figures of a question: label, count, share (choices) or figure, value (numbers).
QList<QStringList> chiffres(const TResumeQuestion &q, std::uint64_t total)
{
    QList<QStringList> lignes;
    switch (q.Question.Genre) {
    case TGenreQuestion::ChoixUnique:
    case TGenreQuestion::CasesACocher:
        for (const TLigneChoix &c : q.Choix)
            lignes << QStringList{Q(c.Libelle), QString::number(c.Nombre),
                                  Q(EcritPourcentage(c.Pourcentage))};
        lignes << QStringList{
            Q(q.Question.Genre == TGenreQuestion::CasesACocher ? T::AucuneCase : T::SansReponse),
            QString::number(q.SansReponse),
            Q(EcritPourcentage(total ? 100.0 * static_cast<double>(q.SansReponse) / static_cast<double>(total)
                                     : 0))};
        break;
    case TGenreQuestion::Nombre: {
        const TStatistiques &s = q.Statistiques;
        lignes << QStringList{Q(T::Nombre), QString::number(s.Nombre)};
        if (s.Nombre > 0)
            lignes << QStringList{Q(T::Minimum), Q(EcritNombre(s.Minimum))}
                   << QStringList{Q(T::Maximum), Q(EcritNombre(s.Maximum))}
                   << QStringList{Q(T::Moyenne), Q(EcritNombre(s.Moyenne))}
                   << QStringList{Q(T::Mediane), Q(EcritNombre(s.Mediane))};
        break;
    }
    case TGenreQuestion::Texte:
    case TGenreQuestion::Fichier: break;
    }
    return lignes;
}

// What a question's chart shows: a bar per choice, or the histogram of a number; none for texts.
std::optional<TDiagramme> barres(const TResumeQuestion &q)
{
    TDiagramme b;
    b.Titre = Q(q.Question.Designation);
    if (q.Question.Genre == TGenreQuestion::ChoixUnique || q.Question.Genre == TGenreQuestion::CasesACocher) {
        for (const TLigneChoix &c : q.Choix) {
            b.Libelles << Q(c.Libelle);
            b.Valeurs << static_cast<double>(c.Nombre);
        }
    } else if (q.Question.Genre == TGenreQuestion::Nombre && !q.Histogramme.empty()) {
        b.Histogramme = true;
        for (const TClasse &c : q.Histogramme) {
            b.Libelles << Q(c.Libelle);
            b.Valeurs << static_cast<double>(c.Nombre);
        }
    } else {
        return std::nullopt;
    }
    return b;
}

QString entete(const TResumeQuestion &q)
{
    QString s = Q(T::Genre(static_cast<int>(q.Question.Genre))) + QStringLiteral(" · ");
    if (q.Question.Genre == TGenreQuestion::Texte)
        s += Q(T::TextesNonVides(q.Reponses));
    else if (q.Question.Genre == TGenreQuestion::Fichier) {
        double octets = 0;
        for (double t : q.Tailles)
            octets += t;
        s += Q(T::FichiersEnvoyes(q.Reponses, octets));
    } else
        s += Q(T::Reponses(q.Reponses));
    if (q.Illisibles > 0)
        s += QStringLiteral(" · ") + Q(T::Illisibles(q.Illisibles));
    return s;
}

// A file name made of the question's name: letters, digits, "-" and "_" only.
QString nomDeFichier(int rang, const std::string &nom)
{
    QString n = QStringLiteral("%1-").arg(rang + 1, 2, 10, QLatin1Char('0'));
    for (QChar c : Q(nom))
        n += (c.isLetterOrNumber() && c.unicode() < 128) || c == QLatin1Char('-') || c == QLatin1Char('_')
                 ? c
                 : QLatin1Char('_');
    return n + QStringLiteral(".png");
}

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

}  // namespace

TOngletResultats::TOngletResultats(QWidget *parent)
    : QWidget(parent), travail_(new TTravailResultats(this)), attenteBarre_(new QTimer(this))
{
    setObjectName(QStringLiteral("TSResultats"));
    creeControles();
    attenteBarre_->setSingleShot(true);
    attenteBarre_->setInterval(DelaiBarre);
    connect(attenteBarre_, &QTimer::timeout, ProgressBarResultats, &QWidget::show);

    ChoisitFichierAOuvrir = [this](const QString &titre, const QString &filtre) {
        return QFileDialog::getOpenFileName(this, titre, QString(), filtre);
    };
    ChoisitFichierAEcrire = [this](const QString &titre, const QString &filtre, const QString &nom) {
        return QFileDialog::getSaveFileName(this, titre, nom, filtre);
    };
    ChoisitDossier = [this](const QString &titre) { return QFileDialog::getExistingDirectory(this, titre); };

    connect(ButtonOuvrirReponses, &QPushButton::clicked, this, &TOngletResultats::ButtonOuvrirReponsesClick);
    connect(ButtonReponsesEssai, &QPushButton::clicked, this, &TOngletResultats::ButtonReponsesEssaiClick);
    connect(ButtonSeConnecter, &QPushButton::clicked, this, &TOngletResultats::ButtonSeConnecterClick);
    connect(LEMotDePasse->edit(), &QLineEdit::returnPressed, this, &TOngletResultats::ButtonSeConnecterClick);
    connect(ComboBoxTable, &QComboBox::activated, this, &TOngletResultats::ComboBoxTableChange);
    connect(ButtonExporterCSV, &QPushButton::clicked, this, &TOngletResultats::ButtonExporterCSVClick);
    connect(ButtonExporterXLSX, &QPushButton::clicked, this, &TOngletResultats::ButtonExporterXLSXClick);
    connect(ButtonExporterPNG, &QPushButton::clicked, this, &TOngletResultats::ButtonExporterPNGClick);
    connect(ButtonExporterPDF, &QPushButton::clicked, this, &TOngletResultats::ButtonExporterPDFClick);
    connect(RBResultatsMariaDB, &QRadioButton::toggled, this, [this](bool coche) {
        if (LEPort->text().isEmpty() || LEPort->text() == QLatin1String(coche ? "5432" : "3306"))
            LEPort->setText(QLatin1String(coche ? "3306" : "5432"));
    });
}

TOngletResultats::~TOngletResultats()
{
    ferme();
}

TOngletResultats *TOngletResultats::Ajoute(QTabWidget *onglets, const TDocuments &documents)
{
    auto *o = new TOngletResultats;
    onglets->addTab(o, Q(Libelle::TSResultats));
    o->QuestionsDesDocuments = [&documents] {
        return ::QuestionsDesDocuments(documents.ItemHTML(), documents.ItemPHP());
    };
    return o;
}

void TOngletResultats::creeControles()
{
    auto bouton = [this](QPushButton *&b, const char *nom, const char *texte, QRect g, QWidget *parent) {
        b = new QPushButton(Q(texte), parent);
        b->setObjectName(QString::fromLatin1(nom));
        b->setGeometry(g);
    };
    auto champ = [](TLabeledEdit *&e, const char *nom, const char *texte, QRect g, QWidget *parent) {
        e = new TLabeledEdit(parent, QString::fromLatin1(nom), Q(texte));
        e->setGeometry(g);
    };
#define NOM(x) x, #x, Libelle::x
    bouton(NOM(ButtonOuvrirReponses), {MargePage, 8, 240, 30}, this);
    bouton(NOM(ButtonReponsesEssai), {MargePage + 248, 8, 180, 30}, this);
    auto *table = new QLabel(Q(Libelle::LabelTable), this);
    table->setObjectName(QStringLiteral("LabelTable"));
    table->setGeometry(MargePage + 440, 8, 50, 30);
    table->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ComboBoxTable = new QComboBox(this);
    ComboBoxTable->setObjectName(QStringLiteral("ComboBoxTable"));
    ComboBoxTable->setGeometry(MargePage + 496, 8, LargeurPleine - 496, 30);
    ComboBoxTable->setEnabled(false);
    table->setBuddy(ComboBoxTable);

    GBServeur = new QGroupBox(Q(Libelle::GBServeur), this);
    GBServeur->setObjectName(QStringLiteral("GBServeur"));
    GBServeur->setGeometry(MargePage, 44, LargeurPleine, 104);
    RBResultatsMariaDB = new QRadioButton(Q(Libelle::RBResultatsMariaDB), GBServeur);
    RBResultatsMariaDB->setObjectName(QStringLiteral("RBResultatsMariaDB"));
    RBResultatsMariaDB->setGeometry(12, 24, 100, 22);
    RBResultatsPostgreSQL = new QRadioButton(Q(Libelle::RBResultatsPostgreSQL), GBServeur);
    RBResultatsPostgreSQL->setObjectName(QStringLiteral("RBResultatsPostgreSQL"));
    RBResultatsPostgreSQL->setGeometry(120, 24, 120, 22);
    champ(NOM(LEHote), {12, 46, 150, 50}, GBServeur);
    champ(NOM(LEPort), {170, 46, 60, 50}, GBServeur);
    champ(NOM(LEBase), {238, 46, 130, 50}, GBServeur);
    champ(NOM(LEUtilisateur), {376, 46, 110, 50}, GBServeur);
    champ(NOM(LEMotDePasse), {494, 46, 110, 50}, GBServeur);
    bouton(NOM(ButtonSeConnecter), {612, 64, 104, 30}, GBServeur);
    RBResultatsMariaDB->setChecked(true);
    LEHote->setText(QStringLiteral("localhost"));
    LEPort->setText(QStringLiteral("3306"));
    // Typed each time, never kept: it is shown as dots, not remembered by the field, and emptied after
    // each attempt.
    LEMotDePasse->edit()->setEchoMode(QLineEdit::Password);
    LEMotDePasse->edit()->setAttribute(Qt::WA_InputMethodEnabled, false);

    LabelSourceReponses = new QLabel(Q(Libelle::LabelSourceReponses), this);
    LabelSourceReponses->setObjectName(QStringLiteral("LabelSourceReponses"));
    LabelSourceReponses->setGeometry(MargePage, 154, LargeurPleine, 40);
    LabelSourceReponses->setWordWrap(true);
    LabelSourceReponses->setTextFormat(Qt::PlainText);
    LabelSourceReponses->setTextInteractionFlags(Qt::TextSelectableByMouse);
    LabelBilan = new QLabel(this);
    LabelBilan->setObjectName(QStringLiteral("LabelBilan"));
    LabelBilan->setGeometry(MargePage, 196, LargeurPleine, 24);
    LabelBilan->setTextFormat(Qt::PlainText);
    QFont gras = LabelBilan->font();
    gras.setBold(true);
    LabelBilan->setFont(gras);
    ProgressBarResultats = new QProgressBar(this);
    ProgressBarResultats->setObjectName(QStringLiteral("ProgressBarResultats"));
    ProgressBarResultats->setGeometry(MargePage + LargeurPleine - 200, 196, 200, 24);
    ProgressBarResultats->setRange(0, 100);
    ProgressBarResultats->hide();
    ProgressBarResultats->raise();  // over the end of the line of figures, while it shows

    NotebookResultats = new QTabWidget(this);
    NotebookResultats->setObjectName(QStringLiteral("NotebookResultats"));
    NotebookResultats->setGeometry(MargePage, 226, LargeurPleine, 560);
    PageTableReponses = new QWidget;
    PageTableReponses->setObjectName(QStringLiteral("PageTableReponses"));
    PageSynthese = new QWidget;
    PageSynthese->setObjectName(QStringLiteral("PageSynthese"));
    NotebookResultats->addTab(PageSynthese, Q(Libelle::NotebookResultats[1]));
    NotebookResultats->addTab(PageTableReponses, Q(Libelle::NotebookResultats[0]));
    NotebookResultats->setCurrentWidget(PageSynthese);

    SGReponses = new QTableView(PageTableReponses);
    SGReponses->setObjectName(QStringLiteral("SGReponses"));
    SGReponses->setSortingEnabled(true);
    SGReponses->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    SGReponses->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SGReponses->setSelectionBehavior(QAbstractItemView::SelectRows);
    SGReponses->setWordWrap(false);
    SGReponses->verticalHeader()->hide();
    SGReponses->verticalHeader()->setDefaultSectionSize(22);
    SGReponses->horizontalHeader()->setDefaultSectionSize(130);
    auto *p = new QVBoxLayout(PageTableReponses);
    p->setContentsMargins(0, 0, 0, 0);
    p->addWidget(SGReponses);

    ScrollBoxSynthese = new QScrollArea(PageSynthese);
    ScrollBoxSynthese->setObjectName(QStringLiteral("ScrollBoxSynthese"));
    ScrollBoxSynthese->setWidgetResizable(true);
    ScrollBoxSynthese->setFrameShape(QFrame::NoFrame);
    auto *s = new QVBoxLayout(PageSynthese);
    s->setContentsMargins(0, 0, 0, 0);
    s->addWidget(ScrollBoxSynthese);

    const int l = (LargeurPleine - 3 * 8) / 4;
    bouton(NOM(ButtonExporterCSV), {MargePage, 794, l, 30}, this);
    bouton(NOM(ButtonExporterXLSX), {MargePage + (l + 8), 794, l, 30}, this);
    bouton(NOM(ButtonExporterPNG), {MargePage + 2 * (l + 8), 794, l, 30}, this);
    bouton(NOM(ButtonExporterPDF), {MargePage + 3 * (l + 8), 794, l, 30}, this);
#undef NOM
    activeExports(false);
}

void TOngletResultats::activeExports(bool actifs)
{
    for (QPushButton *b : {ButtonExporterCSV, ButtonExporterXLSX, ButtonExporterPNG, ButtonExporterPDF})
        b->setEnabled(actifs);
}

void TOngletResultats::dit(const QString &phrase)
{
    LabelSourceReponses->setText(phrase);
}

void TOngletResultats::debutTravail()
{
    ProgressBarResultats->setValue(0);
    attenteBarre_->start();
}

void TOngletResultats::finTravail()
{
    attenteBarre_->stop();
    ProgressBarResultats->hide();
}

void TOngletResultats::ferme()
{
    travail_->Arrete();
    finTravail();
    // The old table and summary go once the event loop is free again, while the next source is read.
    SGReponses->setModel(nullptr);
    if (modele_) {
        modele_->Lache();
        modele_->deleteLater();
    }
    modele_ = nullptr;
    if (QWidget *ancien = ScrollBoxSynthese->takeWidget())
        ancien->deleteLater();
    contenu_ = nullptr;
    graphiques_.clear();
    if (!connexion_.isEmpty())
        FermeConnexion(connexion_);
    connexion_.clear();
    lecture_.reset();
    LabelBilan->clear();
    activeExports(false);
}

void TOngletResultats::OuvreFichier(const QString &chemin)
{
    ouvre(SourceFichier(chemin), QString());
}

void TOngletResultats::OuvreEssai(const QString &chemin)
{
    ouvre(SourceEssai(chemin), QString());
}

void TOngletResultats::ouvre(const TSourceReponses &source, const QString &motDePasse)
{
    ferme();
    source_ = source;
    const QString nom = QStringLiteral("brovanel-resultats-vue-%1").arg(++numeroConnexion);
    QString phrase;
    if (!OuvreConnexion(source, nom, motDePasse, phrase)) {
        dit(phrase);
        return;
    }
    const QStringList tables = TablesDeReponses(QSqlDatabase::database(nom, false), source, phrase);
    if (tables.isEmpty()) {
        FermeConnexion(nom);
        dit(phrase);
        return;
    }
    connexion_ = nom;
    ComboBoxTable->clear();
    ComboBoxTable->addItems(tables);
    ComboBoxTable->setEnabled(tables.size() > 1);
    dit(source.Description());
    travail_->Demarre(source, motDePasse);
    lis();
    montreTable();
}

// The table of answers at once, while the summary is made: its columns under the questions known so
// far, the others as texts until the summary tells their kind.
void TOngletResultats::montreTable()
{
    auto lecture = std::make_shared<TLecture>();
    lecture->Table = ComboBoxTable->currentText();
    lecture->Plan =
        PlanTable(ColonnesDe(QSqlDatabase::database(connexion_, false), lecture->Table), questions_);
    lecture->Questions = QuestionsDeLaTable(lecture->Plan, {});
    lecture->Colonnes = ColonnesExport(lecture->Plan, lecture->Questions);
    modele_ = new TModeleReponses(connexion_, lecture, source_.Suivre(), this);
    SGReponses->setModel(modele_);
    SGReponses->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    connect(modele_, &TModeleReponses::NouvellesLignes, this, &TOngletResultats::lis);
}

void TOngletResultats::lis()
{
    // The documents are read once a reading, for it and for the table that montreTable then shows.
    questions_ = QuestionsDesDocuments ? QuestionsDesDocuments() : std::vector<TQuestion>();
    if (connexion_.isEmpty())
        return;
    debutTravail();
    if (!lecture_)
        LabelBilan->setText(Q(T::Lecture()));
    travail_->Lis(
        ComboBoxTable->currentText(), questions_,
        [this](int pourcent) { ProgressBarResultats->setValue(pourcent); },
        [this](std::shared_ptr<const TLecture> lecture) {
            finTravail();
            montre(std::move(lecture));
        },
        [this](const QString &phrase) {
            finTravail();
            LabelBilan->clear();
            dit(phrase);
        });
}

void TOngletResultats::montre(std::shared_ptr<const TLecture> lecture)
{
    lecture_ = std::move(lecture);
    if (modele_)
        modele_->ChangeLecture(lecture_);
    LabelBilan->setText(bilan(lecture_->Resume));
    montreSynthese();
}

void TOngletResultats::montreSynthese()
{
    graphiques_.clear();
    if (QWidget *ancien = ScrollBoxSynthese->takeWidget())
        ancien->deleteLater();
    contenu_ = new QWidget;
    auto *colonne = new QVBoxLayout(contenu_);
    colonne->setSpacing(10);
    ScrollBoxSynthese->setWidget(contenu_);
    contenu_->resize(ScrollBoxSynthese->viewport()->width(), 0);
    // The questions in sight first, with their charts; the others a few at a time as the event loop
    // turns, so that the window shows the summary at once and keeps painting.
    const int hauteurVue = ScrollBoxSynthese->viewport()->height();
    size_t i = 0;
    for (int hauteur = 0; i < lecture_->Resume.Questions.size() && hauteur < hauteurVue; ++i) {
        QWidget *cadre = ajouteBloc(i);
        hauteur += cadre->sizeHint().height() + colonne->spacing();
        if (!graphiques_.empty() && graphiques_.back().Question == static_cast<int>(i))
            graphique(graphiques_.size() - 1);
    }
    suiteSynthese(lecture_, i);
}

void TOngletResultats::suiteSynthese(std::shared_ptr<const TLecture> lecture, size_t debut)
{
    if (lecture != lecture_)
        return;  // another summary has come since
    constexpr size_t ParTour = 3;
    const size_t n = lecture_->Resume.Questions.size();
    size_t i = debut;
    for (; i < n && i < debut + ParTour; ++i) {
        ajouteBloc(i);
        if (!graphiques_.empty() && graphiques_.back().Question == static_cast<int>(i)
            && !graphiques_.back().Graphique)
            graphiques_.back().Place->installEventFilter(this);
    }
    if (i < n) {
        QTimer::singleShot(0, this, [this, lecture, i] { suiteSynthese(lecture, i); });
        return;
    }
    static_cast<QVBoxLayout *>(contenu_->layout())->addStretch(1);
    activeExports(lecture_->Resume.Nombre > 0);
    emit SyntheseMontree();
}

// The block of question i at the end of the summary: its figures, its chart's place, its texts.
QWidget *TOngletResultats::ajouteBloc(size_t i)
{
    auto *colonne = static_cast<QVBoxLayout *>(contenu_->layout());
    QWidget *contenu = contenu_;
    const TResume &r = lecture_->Resume;
    const TResumeQuestion &q = r.Questions[i];
    auto *cadre = new QGroupBox(Q(q.Question.Designation), contenu);
    cadre->setObjectName(QStringLiteral("Synthese_") + Q(q.Question.Nom));
    auto *dedans = new QVBoxLayout(cadre);
    auto *ligne = new QLabel(entete(q), cadre);
    ligne->setTextFormat(Qt::PlainText);
    dedans->addWidget(ligne);
    auto *rangee = new QHBoxLayout;
    dedans->addLayout(rangee);

    const QList<QStringList> lignes = chiffres(q, r.Nombre);
    if (!lignes.isEmpty()) {
        const int colonnes = static_cast<int>(lignes.front().size());
        auto *grille = new QTableWidget(static_cast<int>(lignes.size()), colonnes, cadre);
        grille->setObjectName(QStringLiteral("SGSynthese_") + Q(q.Question.Nom));
        grille->horizontalHeader()->hide();
        grille->verticalHeader()->hide();
        grille->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grille->setSelectionMode(QAbstractItemView::NoSelection);
        grille->verticalHeader()->setDefaultSectionSize(22);
        for (int l = 0; l < lignes.size(); ++l)
            for (int c = 0; c < colonnes; ++c) {
                auto *cellule = new QTableWidgetItem(lignes[l].value(c));
                if (c > 0)
                    cellule->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                grille->setItem(l, c, cellule);
            }
        grille->setColumnWidth(0, 170);
        for (int c = 1; c < colonnes; ++c)
            grille->setColumnWidth(c, 70);
        grille->setFixedWidth(170 + 70 * (colonnes - 1) + 4);
        grille->setFixedHeight(std::min(22 * static_cast<int>(lignes.size()) + 4, 230));
        grille->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        rangee->addWidget(grille, 0, Qt::AlignTop);
    }
    if (const auto b = barres(q)) {
        // The chart's place, of its height; the chart itself is drawn there once in sight.
        auto *place = new QWidget(cadre);
        place->setMinimumHeight(
            b->Histogramme ? 220 : std::clamp(50 + 30 * static_cast<int>(b->Valeurs.size()), 150, 300));
        auto *dans = new QVBoxLayout(place);
        dans->setContentsMargins(0, 0, 0, 0);
        rangee->addWidget(place, 1);
        graphiques_.push_back({static_cast<int>(i), place, *b, nullptr});
    }
    if (q.Question.Genre == TGenreQuestion::Texte || q.Question.Genre == TGenreQuestion::Fichier) {
        auto *liste = new QListView(cadre);
        liste->setObjectName(QStringLiteral("ListeTextes_") + Q(q.Question.Nom));
        liste->setModel(new ModeleTextes(lecture_, i, liste));
        liste->setUniformItemSizes(true);
        liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
        liste->setFixedHeight(std::clamp(20 * static_cast<int>(q.Textes.Taille()) + 6, 30, 160));
        rangee->addWidget(liste);
    }
    colonne->addWidget(cadre);
    cadre->show();
    return cadre;
}

TGraphique &TOngletResultats::graphique(size_t g)
{
    GraphiqueQuestion &x = graphiques_[g];
    if (!x.Graphique) {
        x.Place->removeEventFilter(this);
        x.Graphique = NouveauGraphique(x.Place);
        x.Graphique->Montre(x.Diagramme);
        x.Place->layout()->addWidget(x.Graphique->Vue());
        x.Graphique->Vue()->show();
    }
    return *x.Graphique;
}

bool TOngletResultats::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::Paint)
        for (size_t g = 0; g < graphiques_.size(); ++g)
            if (graphiques_[g].Place == o && !graphiques_[g].Graphique) {
                // Not while this paint is under way: right after it.
                QMetaObject::invokeMethod(
                    this,
                    [this, place = graphiques_[g].Place] {
                        for (size_t i = 0; i < graphiques_.size(); ++i)
                            if (graphiques_[i].Place == place)
                                graphique(i);
                    },
                    Qt::QueuedConnection);
                o->removeEventFilter(this);
            }
    return QWidget::eventFilter(o, e);
}

void TOngletResultats::ButtonOuvrirReponsesClick()
{
    const QString chemin = ChoisitFichierAOuvrir(Q(Libelle::ChoisirReponses), Q(Libelle::FiltreReponses));
    if (!chemin.isEmpty())
        OuvreFichier(chemin);
}

void TOngletResultats::ButtonReponsesEssaiClick()
{
    // As for a source that fails to open, the answers shown so far go with the sentence: they would
    // seem to be the trial's.
    const TBaseEssai base = CheminBaseEssai ? CheminBaseEssai() : TBaseEssai{};
    QString phrase;
    switch (base.Etat) {
    case TEtatBaseEssai::SansEssai: phrase = Q(T::EssaiSansEssai()); break;
    case TEtatBaseEssai::SansEnregistrement: phrase = Q(T::EssaiSansEnregistrement()); break;
    case TEtatBaseEssai::AutreBase: phrase = Q(T::EssaiAutreBase()); break;
    case TEtatBaseEssai::HorsEssai: phrase = Q(T::EssaiHorsDossier(base.Dossier)); break;
    case TEtatBaseEssai::Trouvee:
        if (!QFileInfo::exists(Q(base.Chemin)))
            phrase = Q(T::EssaiSansBase());
        break;
    }
    if (!phrase.isEmpty()) {
        ferme();
        dit(phrase);
        return;
    }
    OuvreEssai(Q(base.Chemin));
}

void TOngletResultats::ButtonSeConnecterClick()
{
    // The password goes from the field to this one opening, and the field is emptied at once.
    QString motDePasse = LEMotDePasse->text();
    LEMotDePasse->edit()->clear();
    const QString hote = LEHote->text().trimmed();
    const QString base = LEBase->text().trimmed();
    const QString utilisateur = LEUtilisateur->text().trimmed();
    bool portLu = false;
    const int port = LEPort->text().trimmed().toInt(&portLu);
    if (hote.isEmpty() || base.isEmpty() || utilisateur.isEmpty() || !portLu || port <= 0 || port > 65535) {
        dit(Q(T::ChampsServeurManquants()));
        return;
    }
    const QString pilote =
        RBResultatsMariaDB->isChecked() ? QStringLiteral("QMYSQL") : QStringLiteral("QPSQL");
    ouvre(SourceServeur(pilote, hote, port, base, utilisateur), motDePasse);
    motDePasse.fill(QChar(0));
}

void TOngletResultats::ComboBoxTableChange()
{
    if (connexion_.isEmpty())
        return;
    SGReponses->setModel(nullptr);
    delete modele_;
    modele_ = nullptr;
    lecture_.reset();
    lis();
    montreTable();
}

void TOngletResultats::exporte(int format)
{
    if (!lecture_ || lecture_->Resume.Nombre == 0) {
        dit(Q(T::RienAExporter()));
        return;
    }
    const bool csv = format == 0;
    const QString nom =
        ChoisitFichierAEcrire(Q(csv ? Libelle::ExporterCSV : Libelle::ExporterXLSX),
                              Q(csv ? Libelle::FiltreCSV : Libelle::FiltreXLSX),
                              csv ? QStringLiteral("reponses.csv") : QStringLiteral("reponses.xlsx"));
    if (nom.isEmpty())
        return;
    debutTravail();
    activeExports(false);
    travail_->Exporte(
        lecture_, csv ? TTravailResultats::TFormat::CSV : TTravailResultats::TFormat::XLSX, nom,
        [this](int pourcent) { ProgressBarResultats->setValue(pourcent); },
        [this, nom] {
            finTravail();
            activeExports(true);
            dit(Q(T::ExportFait(U8(nom))));
        },
        [this](const QString &phrase) {
            finTravail();
            activeExports(true);
            dit(phrase);
        });
}

void TOngletResultats::ButtonExporterCSVClick()
{
    exporte(0);
}

void TOngletResultats::ButtonExporterXLSXClick()
{
    exporte(1);
}

void TOngletResultats::ButtonExporterPNGClick()
{
    if (!lecture_ || graphiques_.empty()) {
        dit(Q(T::RienAExporter()));
        return;
    }
    const QString dossier = ChoisitDossier(Q(Libelle::ExporterPNG));
    if (dossier.isEmpty())
        return;
    for (size_t i = 0; i < graphiques_.size(); ++i) {
        const GraphiqueQuestion &g = graphiques_[i];
        QImage image(900, 500, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            graphique(i).Dessine(p, QRectF(0, 0, 900, 500));
        }
        QByteArray octets;
        QBuffer tampon(&octets);
        tampon.open(QIODevice::WriteOnly);
        image.save(&tampon, "PNG");
        const QString nom = QDir(dossier).filePath(nomDeFichier(
            g.Question, lecture_->Resume.Questions[static_cast<size_t>(g.Question)].Question.Nom));
        const TRaison r = RemplaceFichier(
            U8(nom), std::string_view(octets.constData(), static_cast<size_t>(octets.size())));
        if (r.Echec()) {
            dit(Q(T::ExportEchoue(U8(nom), U8(TexteSysteme(r)))));
            return;
        }
    }
    dit(Q(T::ExportGraphiquesFait(U8(dossier), graphiques_.size())));
}

void TOngletResultats::ButtonExporterPDFClick()
{
    if (!lecture_ || lecture_->Resume.Nombre == 0) {
        dit(Q(T::RienAExporter()));
        return;
    }
    const QString nom = ChoisitFichierAEcrire(Q(Libelle::ExporterPDF), Q(Libelle::FiltrePDF),
                                              QStringLiteral("resultats.pdf"));
    if (nom.isEmpty())
        return;
    QString pourquoi;
    if (ecritPdf(nom, pourquoi))
        dit(Q(T::ExportFait(U8(nom))));
    else
        dit(Q(T::ExportEchoue(U8(nom), U8(pourquoi))));
}

// The whole summary as a report: the source and the figures, then each question with its figures, its
// chart and the first of its texts, page after page.
bool TOngletResultats::ecritPdf(const QString &nom, QString &pourquoi)
{
    QByteArray octets;
    {
        QBuffer tampon(&octets);
        tampon.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&tampon);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        pdf.setResolution(72);  // one unit, one point
        pdf.setTitle(Q(T::TitreRapport(U8(QFileInfo(source_.Chemin).fileName()))));
        pdf.setCreator(QStringLiteral("Brovanel"));
        QPainter p(&pdf);
        const QRect page = p.viewport();
        const double largeur = page.width();
        double y = 0;
        auto place = [&](double hauteur) {
            if (y + hauteur > page.height() && y > 0) {
                pdf.newPage();
                y = 0;
            }
        };
        auto texte = [&](const QString &t, int taille, bool gras) {
            QFont f(QStringLiteral("DejaVu Sans"), taille);
            f.setBold(gras);
            p.setFont(f);
            const QRectF cadre = p.boundingRect(QRectF(0, 0, largeur, 10000), Qt::TextWordWrap, t);
            place(cadre.height());
            p.drawText(QRectF(0, y, largeur, cadre.height()), Qt::TextWordWrap, t);
            y += cadre.height() + 2;
        };
        const TResume &r = lecture_->Resume;
        texte(Q(T::TitreRapport(U8(source_.Genre == TSourceReponses::TGenre::Serveur
                                       ? source_.Base
                                       : QFileInfo(source_.Chemin).fileName()))),
              16, true);
        texte(source_.Description(), 9, false);
        texte(bilan(r), 11, true);
        y += 10;
        for (size_t i = 0; i < r.Questions.size(); ++i) {
            const TResumeQuestion &q = r.Questions[i];
            place(60);
            texte(Q(q.Question.Designation), 13, true);
            texte(entete(q), 9, false);
            for (const QStringList &l : chiffres(q, r.Nombre))
                texte(l.join(QStringLiteral("   ")), 10, false);
            for (size_t g = 0; g < graphiques_.size(); ++g)
                if (graphiques_[g].Question == static_cast<int>(i)) {
                    const double h = 220;
                    place(h);
                    graphique(g).Dessine(p, QRectF(0, y, std::min(largeur, 480.0), h));
                    y += h + 4;
                }
            const size_t n = std::min(q.Textes.Taille(), TextesDansLeRapport);
            for (size_t t = 0; t < n; ++t)
                texte(QStringLiteral("• ") + Q(q.Textes[t]), 9, false);
            if (q.Textes.Taille() > n)
                texte(Q(T::AutresTextes(q.Textes.Taille() - n)), 9, false);
            y += 12;
        }
        if (!p.end()) {
            pourquoi = QStringLiteral("PDF");
            return false;
        }
    }
    const TRaison r =
        RemplaceFichier(U8(nom), std::string_view(octets.constData(), static_cast<size_t>(octets.size())));
    if (r.Echec()) {
        pourquoi = TexteSysteme(r);
        return false;
    }
    return true;
}
