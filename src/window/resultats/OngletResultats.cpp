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
#include <QDir>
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

    ChoisitFichierAOuvrir = [this](const QString &titre, const QString &filtre, const QString &dossier) {
        return QFileDialog::getOpenFileName(this, titre, dossier, filtre);
    };
    ChoisitFichierAEcrire = [this](const QString &titre, const QString &filtre, const QString &chemin) {
        return QFileDialog::getSaveFileName(this, titre, chemin, filtre);
    };
    ChoisitDossier = [this](const QString &titre, const QString &dossier) {
        return QFileDialog::getExistingDirectory(this, titre, dossier);
    };

    connect(ButtonOuvrirReponses, &QPushButton::clicked, this, &TOngletResultats::ButtonOuvrirReponsesClick);
    connect(ButtonReponsesEssai, &QPushButton::clicked, this, &TOngletResultats::ButtonReponsesEssaiClick);
    connect(ButtonSeConnecter, &QPushButton::clicked, this, &TOngletResultats::ButtonSeConnecterClick);
    connect(ButtonActualiser, &QPushButton::clicked, this, &TOngletResultats::ButtonActualiserClick);
    for (TLabeledEdit *e : {LEHote, LEPort, LEBase, LEUtilisateur})
        connect(e->edit(), &QLineEdit::textEdited, this, [this] { serveurTape_ = true; });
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
    oublieMotDePasse();
}

TOngletResultats *TOngletResultats::Ajoute(QTabWidget *onglets, const TDocuments &documents)
{
    auto *o = new TOngletResultats;
    onglets->addTab(o, Q(Libelle::TSResultats));
    o->QuestionsDesDocuments = [&documents] {
        return ::QuestionsDesDocuments(documents.ItemHTML(), documents.ItemPHP());
    };
    o->TitreQuestionnaire = [&documents] { return ::TitreQuestionnaire(documents.ItemHTML()); };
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
    bouton(NOM(ButtonOuvrirReponses), {MargePage, 8, 220, 30}, this);
    bouton(NOM(ButtonReponsesEssai), {MargePage + 228, 8, 160, 30}, this);
    bouton(NOM(ButtonActualiser), {MargePage + 396, 8, 100, 30}, this);
    ButtonActualiser->setEnabled(false);
    auto *table = new QLabel(Q(Libelle::LabelTable), this);
    table->setObjectName(QStringLiteral("LabelTable"));
    table->setGeometry(MargePage + 500, 8, 44, 30);
    table->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ComboBoxTable = new QComboBox(this);
    ComboBoxTable->setObjectName(QStringLiteral("ComboBoxTable"));
    ComboBoxTable->setGeometry(MargePage + 550, 8, LargeurPleine - 550, 30);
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
    // Shown as dots, not remembered by the field, and emptied after each attempt; the tab keeps the one
    // that opened the source in memory, for "Actualiser".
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

void TOngletResultats::oublieMotDePasse()
{
    motDePasse_.fill(QChar(0));
    motDePasse_.clear();
}

void TOngletResultats::OuvreFichier(const QString &chemin)
{
    oublieMotDePasse();
    ouvre(SourceFichier(chemin), QString(), Q(T::OuvertureEnCours(U8(chemin))));
}

void TOngletResultats::OuvreEssai(const QString &chemin)
{
    oublieMotDePasse();
    ouvre(SourceEssai(chemin), QString(), Q(T::OuvertureEnCours(U8(chemin))));
}

// A file may be large and a server may take its time to answer, or never answer: either is opened
// off the window's thread, and the connections come back to the window once open. A later opening
// drops this one.
void TOngletResultats::ouvre(const TSourceReponses &source, const QString &motDePasse, const QString &phrase)
{
    ferme();
    const int ouverture = ++ouverture_;
    dit(phrase);
    debutTravail();
    // A source read again takes a new copy of its file.
    TSourceReponses aOuvrir = source;
    aOuvrir.Copie.reset();
    EnArrierePlan(
        this,
        [aOuvrir, motDePasse, fenetre = thread()] {
            return std::make_shared<TSourceOuverte>(OuvreSource(aOuvrir, motDePasse, fenetre));
        },
        [this, source, motDePasse, ouverture](const std::shared_ptr<TSourceOuverte> &o) {
            if (ouverture != ouverture_)
                return;  // another source was opened since
            finTravail();
            if (o->Vue && source.Genre == TSourceReponses::TGenre::Serveur)
                motDePasse_ = motDePasse;
            montreSource(o->Vue ? o->Source : source, std::move(*o));
        },
        &connexions_);
}

void TOngletResultats::montreSource(const TSourceReponses &source, TSourceOuverte ouverture)
{
    source_ = source;
    // A source that did not open can be tried again all the same.
    ButtonActualiser->setEnabled(true);
    if (!ouverture.Vue) {
        dit(ouverture.Phrase);
        return;
    }
    connexion_ = std::move(ouverture.Vue);
    ComboBoxTable->clear();
    ComboBoxTable->addItems(ouverture.Tables.Tables);
    ComboBoxTable->setEnabled(ouverture.Tables.Tables.size() > 1);
    // The table read before "Actualiser", when it is still there.
    const qsizetype table = std::max<qsizetype>(0, ouverture.Tables.Tables.indexOf(tableVoulue_));
    tableVoulue_.clear();
    ComboBoxTable->setCurrentIndex(static_cast<int>(table));
    dit(source.Description());
    travail_->Demarre(std::move(ouverture.Lecture));
    lis();
    montreTable(ouverture.Tables.Colonnes[static_cast<size_t>(table)]);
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
        suis();
}

void TOngletResultats::suis()
{
    travail_->Suis(ComboBoxTable->currentText(),
                   [this](std::shared_ptr<const TCopieSqlite> copie, qint64 lignes) {
                       if (modele_ && lignes != modele_->Compte())
                           suitCopie(std::move(copie), lignes);
                   });
}

// The new copy of the trial's file takes the place of the one read: the table appends its new rows and
// the summary is made again, both from the new copy.
void TOngletResultats::suitCopie(std::shared_ptr<const TCopieSqlite> copie, qint64 lignes)
{
    TSourceReponses source = source_;
    source.Copie = std::move(copie);
    auto vue = std::make_unique<TConnexionReponses>(source, QStringLiteral("vue"), QString());
    auto lecture = std::make_unique<TConnexionReponses>(source, QStringLiteral("lecture"), QString());
    if (!vue->Ouverte() || !lecture->Ouverte())
        return;
    source_ = source;
    modele_->ChangeConnexion(vue->Nom());
    connexion_ = std::move(vue);
    travail_->Demarre(std::move(lecture));
    modele_->Actualise(lignes);
    lis();
    suis();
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
    // A server's table read before the summary may hold rows added since: it shows those counted.
    if (modele_)
        modele_->ChangeLecture(lecture_, !source_.EstFichier());
    LabelBilan->setText(Bilan(lecture_->Resume));
    synthese_->Montre(lecture_);
}

QString TOngletResultats::dossierDepart() const
{
    if (!dernierDossier_.isEmpty())
        return dernierDossier_;
    return DossierDeTravail ? DossierDeTravail() : QString();
}

void TOngletResultats::retiensDossier(const QString &chemin)
{
    if (!chemin.isEmpty())
        dernierDossier_ = chemin;
}

void TOngletResultats::ButtonOuvrirReponsesClick()
{
    const QString chemin =
        ChoisitFichierAOuvrir(Q(Libelle::ChoisirReponses), Q(Libelle::FiltreReponses), dossierDepart());
    if (chemin.isEmpty())
        return;
    retiensDossier(QFileInfo(chemin).absolutePath());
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
        ButtonActualiser->setEnabled(false);
        dit(phrase);
        return;
    }
    OuvreEssai(Q(base.Chemin));
}

void TOngletResultats::ButtonSeConnecterClick()
{
    // The password goes from the field to this one opening, and the field is emptied at once; the tab
    // keeps it once the server opened.
    QString motDePasse = LEMotDePasse->text();
    LEMotDePasse->edit()->clear();
    const QString hote = LEHote->text().trimmed();
    const QString base = LEBase->text().trimmed();
    const QString utilisateur = LEUtilisateur->text().trimmed();
    bool portLu = false;
    const int port = LEPort->text().trimmed().toInt(&portLu);
    if (hote.isEmpty() || base.isEmpty() || utilisateur.isEmpty() || !portLu || port <= 0 || port > 65535) {
        dit(Q(T::ChampsServeurManquants()));
        motDePasse.fill(QChar(0));
        return;
    }
    const TSourceReponses source =
        SourceServeur(RBResultatsMariaDB->isChecked() ? TBaseReponses::MariaDB : TBaseReponses::PostgreSQL,
                      hote, port, base, utilisateur);
    oublieMotDePasse();
    ouvre(source, motDePasse, Q(T::ConnexionEnCours(source.Dialecte().Nom, U8(hote), port)));
    motDePasse.fill(QChar(0));
}

// The source opened last, read again: a new copy of a file, the server with the password kept.
void TOngletResultats::ButtonActualiserClick()
{
    const QString phrase =
        source_.Genre == TSourceReponses::TGenre::Serveur
            ? Q(T::ConnexionEnCours(source_.Dialecte().Nom, U8(source_.Hote), source_.Port))
            : Q(T::OuvertureEnCours(U8(source_.Chemin)));
    tableVoulue_ = ComboBoxTable->currentText();
    const TSourceReponses source = source_;
    ouvre(source, motDePasse_, phrase);
}

void TOngletResultats::PreRemplitServeur()
{
    if (serveurTape_ || !ReglagesServeur)
        return;
    const std::optional<TReglagesServeur> r = ReglagesServeur();
    if (!r)
        return;
    (r->Base == TBaseReponses::PostgreSQL ? RBResultatsPostgreSQL : RBResultatsMariaDB)->setChecked(true);
    if (!r->Hote.empty())
        LEHote->setText(Q(r->Hote));
    LEPort->setText(!r->Port.empty() ? Q(r->Port)
                                     : QLatin1String(r->Base == TBaseReponses::PostgreSQL ? "5432" : "3306"));
    LEBase->setText(Q(r->Nom));
    LEUtilisateur->setText(Q(r->Utilisateur));
}

void TOngletResultats::showEvent(QShowEvent *e)
{
    PreRemplitServeur();
    QWidget::showEvent(e);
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
    const QString nom =
        ChoisitFichierAEcrire(Q(csv ? Libelle::ExporterCSV : Libelle::ExporterXLSX),
                              Q(csv ? Libelle::FiltreCSV : Libelle::FiltreXLSX),
                              QDir(dossierDepart()).filePath(Q(csv ? T::NomExportCSV : T::NomExportXLSX)));
    if (nom.isEmpty())
        return;
    retiensDossier(QFileInfo(nom).absolutePath());
    debutTravail();
    activeExports(false);
    travail_->Exporte(
        lecture_, format, nom, [this](int pourcent) { ProgressBarResultats->setValue(pourcent); },
        [this, nom](std::uint64_t coupees) {
            finTravail();
            activeExports(true);
            QString phrase = Q(T::ExportFait(U8(nom)));
            if (coupees > 0)
                phrase += QLatin1Char(' ') + Q(T::CellulesCoupees(coupees));
            dit(phrase);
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
    const QString dossier = ChoisitDossier(Q(Libelle::ExporterPNG), dossierDepart());
    if (dossier.isEmpty())
        return;
    retiensDossier(dossier);
    dit(TExportGraphiques(*lecture_, *synthese_).Ecris(dossier));
}

void TOngletResultats::ButtonExporterPDFClick()
{
    if (!lecture_ || lecture_->Resume.Nombre == 0) {
        dit(Q(T::RienAExporter()));
        return;
    }
    const QString nom = ChoisitFichierAEcrire(Q(Libelle::ExporterPDF), Q(Libelle::FiltrePDF),
                                              QDir(dossierDepart()).filePath(Q(T::NomRapportPdf)));
    if (nom.isEmpty())
        return;
    retiensDossier(QFileInfo(nom).absolutePath());
    const std::string titre = TitreQuestionnaire ? TitreQuestionnaire() : std::string();
    QString pourquoi;
    if (TRapportPdf(*lecture_, source_, *synthese_, titre).Ecris(nom, pourquoi))
        dit(Q(T::ExportFait(U8(nom))));
    else
        dit(Q(T::ExportEchoue(U8(nom), U8(pourquoi))));
}
