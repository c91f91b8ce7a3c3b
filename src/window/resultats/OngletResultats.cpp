#include "window/resultats/OngletResultats.h"

#include "items/Documents.h"
#include "results/QuestionsDesDocuments.h"
#include "results/Textes.h"
#include "window/Composants.h"
#include "window/EnArrierePlan.h"
#include "window/Libelles.h"
#include "window/Utf8.h"
#include "window/resultats/ExportGraphiques.h"
#include "window/resultats/ModeleReponses.h"
#include "window/resultats/PageSynthese.h"
#include "window/resultats/RapportPdf.h"
#include "window/resultats/TravailResultats.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace T = TextesResultats;

namespace {

// The progress bar shows only for work that lasts longer than this, in milliseconds.
constexpr int DelaiBarre = 500;
constexpr int MargePage = 8;
constexpr int LargeurPleine = 744 - 2 * MargePage;

}  // namespace

TOngletResultats::TOngletResultats(QWidget *parent)
    : QWidget(parent), travail_(new TTravailResultats(this)), attenteBarre_(new QTimer(this))
{
    setObjectName(QStringLiteral("TSResultats"));
    creeControles();
    synthese_ = new TPageSynthese(ScrollBoxSynthese, this);
    connect(synthese_, &TPageSynthese::Montree, this, [this] {
        activeExports(lecture_ && lecture_->Resume.Nombre > 0);
        emit SyntheseMontree();
    });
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
    ++ouverture_;
    travail_->Arrete();
    finTravail();
    // The old table and summary go once the event loop is free again, while the next source is read.
    SGReponses->setModel(nullptr);
    if (modele_) {
        modele_->Lache();
        modele_->deleteLater();
    }
    modele_ = nullptr;
    synthese_->Vide();
    connexion_.reset();
    lecture_.reset();
    LabelBilan->clear();
    activeExports(false);
}

void TOngletResultats::OuvreFichier(const QString &chemin)
{
    ouvre(SourceFichier(chemin));
}

void TOngletResultats::OuvreEssai(const QString &chemin)
{
    ouvre(SourceEssai(chemin));
}

// A file opens at once, in the window's thread.
void TOngletResultats::ouvre(const TSourceReponses &source)
{
    ferme();
    montreSource(source, OuvreSource(source, QString(), thread()));
}

void TOngletResultats::montreSource(const TSourceReponses &source, TSourceOuverte ouverture)
{
    source_ = source;
    if (!ouverture.Vue) {
        dit(ouverture.Phrase);
        return;
    }
    connexion_ = std::move(ouverture.Vue);
    ComboBoxTable->clear();
    ComboBoxTable->addItems(ouverture.Tables.Tables);
    ComboBoxTable->setEnabled(ouverture.Tables.Tables.size() > 1);
    dit(source.Description());
    travail_->Demarre(std::move(ouverture.Lecture));
    lis();
    montreTable(ouverture.Tables.Colonnes.front());
}

// The table of answers at once, while the summary is made: its columns under the questions known so
// far, the others as texts until the summary tells their kind.
void TOngletResultats::montreTable(const std::vector<std::string> &colonnes)
{
    const QString table = ComboBoxTable->currentText();
    auto lecture = std::make_shared<TLecture>(LectureSansLignes(U8(table), colonnes, questions_));
    modele_ = new TModeleReponses(connexion_->Nom(), lecture, source_.Suivre(), this);
    SGReponses->setModel(modele_);
    SGReponses->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    if (source_.Suivre())
        travail_->Suis(table, [this](qint64 lignes) {
            if (modele_ && modele_->Actualise(lignes))
                lis();
        });
}

void TOngletResultats::lis()
{
    // The documents are read once a reading, for it and for the table that montreTable then shows.
    questions_ = QuestionsDesDocuments ? QuestionsDesDocuments() : std::vector<TQuestion>();
    if (!connexion_)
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
    LabelBilan->setText(Bilan(lecture_->Resume));
    synthese_->Montre(lecture_);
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

// A server may take its time to answer, or never answer: it is connected to off the window's thread,
// and the connections come back to the window once open. A later opening drops this one.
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
    const TSourceReponses source =
        SourceServeur(RBResultatsMariaDB->isChecked() ? TBaseReponses::MariaDB : TBaseReponses::PostgreSQL,
                      hote, port, base, utilisateur);
    ferme();
    const int ouverture = ++ouverture_;
    dit(Q(T::ConnexionEnCours(source.Dialecte().Nom, U8(hote), port)));
    debutTravail();
    EnArrierePlan(
        this,
        [source, motDePasse, fenetre = thread()] {
            return std::make_shared<TSourceOuverte>(OuvreSource(source, motDePasse, fenetre));
        },
        [this, source, ouverture](const std::shared_ptr<TSourceOuverte> &o) {
            if (ouverture != ouverture_)
                return;  // another source was opened since
            finTravail();
            montreSource(source, std::move(*o));
        },
        &connexions_);
    motDePasse.fill(QChar(0));
}

void TOngletResultats::ComboBoxTableChange()
{
    if (!connexion_)
        return;
    SGReponses->setModel(nullptr);
    delete modele_;
    modele_ = nullptr;
    lecture_.reset();
    lis();
    montreTable(ColonnesDe(connexion_->Base(), ComboBoxTable->currentText()));
}

void TOngletResultats::exporte(TFormatExport format)
{
    if (!lecture_ || lecture_->Resume.Nombre == 0) {
        dit(Q(T::RienAExporter()));
        return;
    }
    const bool csv = format == TFormatExport::CSV;
    const QString nom = ChoisitFichierAEcrire(Q(csv ? Libelle::ExporterCSV : Libelle::ExporterXLSX),
                                              Q(csv ? Libelle::FiltreCSV : Libelle::FiltreXLSX),
                                              Q(csv ? T::NomExportCSV : T::NomExportXLSX));
    if (nom.isEmpty())
        return;
    debutTravail();
    activeExports(false);
    travail_->Exporte(
        lecture_, format, nom, [this](int pourcent) { ProgressBarResultats->setValue(pourcent); },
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
    exporte(TFormatExport::CSV);
}

void TOngletResultats::ButtonExporterXLSXClick()
{
    exporte(TFormatExport::XLSX);
}

void TOngletResultats::ButtonExporterPNGClick()
{
    if (!lecture_ || synthese_->NombreDeGraphiques() == 0) {
        dit(Q(T::RienAExporter()));
        return;
    }
    const QString dossier = ChoisitDossier(Q(Libelle::ExporterPNG));
    if (dossier.isEmpty())
        return;
    dit(TExportGraphiques(*lecture_, *synthese_).Ecris(dossier));
}

void TOngletResultats::ButtonExporterPDFClick()
{
    if (!lecture_ || lecture_->Resume.Nombre == 0) {
        dit(Q(T::RienAExporter()));
        return;
    }
    const QString nom =
        ChoisitFichierAEcrire(Q(Libelle::ExporterPDF), Q(Libelle::FiltrePDF), Q(T::NomRapportPdf));
    if (nom.isEmpty())
        return;
    QString pourquoi;
    if (TRapportPdf(*lecture_, source_, *synthese_).Ecris(nom, pourquoi))
        dit(Q(T::ExportFait(U8(nom))));
    else
        dit(Q(T::ExportEchoue(U8(nom), U8(pourquoi))));
}
