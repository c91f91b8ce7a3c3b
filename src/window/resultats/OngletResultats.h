// The tab "Résultats" of the right pane: the answers that the questionnaire collected, where it was
// built. The author opens a SQLite file downloaded from the hosting, follows the database of the trial,
// or connects to a MariaDB or PostgreSQL server; the tab shows how many answered and when, the table
// of the answers (read lazily, sorted by the database) and, per question in the order of the form,
// what it got with a chart; the answers go to CSV and XLSX, the charts to PNG and the summary to a PDF
// report. "Actualiser" reads the source again (a server without the password typed again: the tab
// keeps it in memory while the program runs). Every failure is one sentence on the tab, and nothing is
// ever written to the source: a SQLite file is read through a copy of its own (TCopieSqlite).
//
// This class coordinates: it holds the controls and the source, and hands the work to the helpers of
// this folder, each a class of its own: the connections (TConnexionReponses), the reading thread
// (TTravailResultats), the table (TModeleReponses), the page "Synthèse" (TPageSynthese), the PDF
// report (TRapportPdf) and the PNG pictures (TExportGraphiques). A server is connected to off the
// window's thread, and the trial's new rows are counted by the reading thread: the window never waits.
#pragma once

#include "checks/Essai.h"
#include "results/Lecture.h"
#include "results/Question.h"
#include "results/ReglagesServeur.h"
#include "window/resultats/ConnexionReponses.h"
#include "window/resultats/SourceReponses.h"

#include <QThreadPool>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTabWidget;
class QTableView;
class QTimer;
class TDocuments;
class TLabeledEdit;
class TModeleReponses;
class TPageSynthese;
class TTravailResultats;
enum class TFormatExport;

class TOngletResultats : public QWidget {
    Q_OBJECT
public:
    explicit TOngletResultats(QWidget *parent = nullptr);
    ~TOngletResultats() override;

    // The tab, made and added as the last tab of `onglets`, the questions taken from `documents`.
    static TOngletResultats *Ajoute(QTabWidget *onglets, const TDocuments &documents);

    QPushButton *ButtonOuvrirReponses;
    QPushButton *ButtonReponsesEssai;
    QPushButton *ButtonActualiser;
    QComboBox *ComboBoxTable;
    QGroupBox *GBServeur;
    QRadioButton *RBResultatsMariaDB;
    QRadioButton *RBResultatsPostgreSQL;
    TLabeledEdit *LEHote;
    TLabeledEdit *LEPort;
    TLabeledEdit *LEBase;
    TLabeledEdit *LEUtilisateur;
    TLabeledEdit *LEMotDePasse;
    QPushButton *ButtonSeConnecter;
    QLabel *LabelSourceReponses;
    QLabel *LabelBilan;
    QProgressBar *ProgressBarResultats;
    QTabWidget *NotebookResultats;
    QWidget *PageTableReponses;
    QTableView *SGReponses;
    QWidget *PageSynthese;
    QScrollArea *ScrollBoxSynthese;
    QPushButton *ButtonExporterCSV;
    QPushButton *ButtonExporterXLSX;
    QPushButton *ButtonExporterPNG;
    QPushButton *ButtonExporterPDF;

    // What the documents tell of the questions (names, designations, kinds, choices); none gives the
    // questions from the columns of the table alone.
    std::function<std::vector<TQuestion>()> QuestionsDesDocuments;
    // Where the running trial keeps its answers (or why it keeps none).
    std::function<TBaseEssai()> CheminBaseEssai;
    // The server where the documents' script keeps its answers, for the fields of "Se connecter"
    // (none: the script keeps them in no server).
    std::function<std::optional<TReglagesServeur>()> ReglagesServeur;
    // The working folder of the tab "Fichier", where the file choosers start until one is used.
    std::function<QString()> DossierDeTravail;
    // The title of the questionnaire, from the page, for the PDF report.
    std::function<std::string()> TitreQuestionnaire;
    // The file and folder choosers, given the folder or the file they start at; tests put functions of
    // their own here.
    std::function<QString(const QString &titre, const QString &filtre, const QString &dossier)>
        ChoisitFichierAOuvrir;
    std::function<QString(const QString &titre, const QString &filtre, const QString &chemin)>
        ChoisitFichierAEcrire;
    std::function<QString(const QString &titre, const QString &dossier)> ChoisitDossier;

    // Opens a SQLite file of answers, read-only (through a copy, taken off the window's thread).
    void OuvreFichier(const QString &chemin);
    // Opens the trial's database and follows its new rows.
    void OuvreEssai(const QString &chemin);
    // Fills the fields of "Se connecter" from ReglagesServeur, those the author has not typed into.
    void PreRemplitServeur();

    // The latest reading, once its summary is shown.
    std::shared_ptr<const TLecture> Lecture() const { return lecture_; }
    TModeleReponses *Modele() const { return modele_; }

signals:
    // A summary has been shown whole (after an opening, and after new rows of the trial).
    void SyntheseMontree();

public slots:
    void ButtonOuvrirReponsesClick();
    void ButtonReponsesEssaiClick();
    void ButtonSeConnecterClick();
    void ButtonActualiserClick();
    void ComboBoxTableChange();
    void ButtonExporterCSVClick();
    void ButtonExporterXLSXClick();
    void ButtonExporterPNGClick();
    void ButtonExporterPDFClick();

protected:
    void showEvent(QShowEvent *e) override;

private:
    void creeControles();
    // Opens `source` off the window's thread (a file is copied, a server connected to), with
    // `motDePasse` for a server; `phrase` says what is under way meanwhile.
    void ouvre(const TSourceReponses &source, const QString &motDePasse, const QString &phrase);
    // Shows an opened source: its tables, its table of answers and its summary; or why it did not open.
    void montreSource(const TSourceReponses &source, TSourceOuverte ouverture);
    void ferme();
    void lis();
    void montreTable(const std::vector<std::string> &colonnes);
    // Follows the trial's file: a new copy of it with more rows joins the table and the summary.
    void suis();
    void suitCopie(std::shared_ptr<const TCopieSqlite> copie, qint64 lignes);
    // Where a file chooser starts: the folder last chosen, or else the working folder.
    QString dossierDepart() const;
    void retiensDossier(const QString &chemin);
    void oublieMotDePasse();
    void montre(std::shared_ptr<const TLecture> lecture);
    void dit(const QString &phrase);
    void debutTravail();
    void finTravail();
    void activeExports(bool actifs);
    void exporte(TFormatExport format);

    // Where "Se connecter" connects. Its threads end with the tab: those of the database clients keep
    // state per thread, given back as a thread ends, which must happen before the program ends. A
    // connection under way when the tab goes is waited for (at most the connection's time-out).
    QThreadPool connexions_;
    TTravailResultats *travail_;
    TPageSynthese *synthese_ = nullptr;
    TModeleReponses *modele_ = nullptr;
    QTimer *attenteBarre_;
    std::unique_ptr<TConnexionReponses> connexion_;  // the table's, of the window's thread
    TSourceReponses source_;
    std::shared_ptr<const TLecture> lecture_;
    std::vector<TQuestion> questions_;  // the documents' questions, as the last reading took them
    int ouverture_ = 0;                 // one per opening: a connection that comes after another is dropped
    // The password of the server of source_, once it opened: "Actualiser" needs no typing. In memory
    // only, emptied with the tab or when another source is opened.
    QString motDePasse_;
    QString dernierDossier_;  // of the last file chosen
    QString tableVoulue_;     // the table to show again once "Actualiser" has opened the source
    // The fields of "Se connecter" that the author typed into: a prefill leaves them as they are.
    bool serveurTape_ = false;
};
