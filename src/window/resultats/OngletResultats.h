// The tab "Résultats" of the right pane: the answers that the questionnaire collected, where it was
// built. The author opens a SQLite file downloaded from the hosting, follows the database of the trial,
// or connects to a MariaDB or PostgreSQL server; the tab shows how many answered and when, the table
// of the answers (read lazily, sorted by the database) and, per question in the order of the form,
// what it got with a chart; the answers go to CSV and XLSX, the charts to PNG and the summary to a PDF
// report. Every failure is one sentence on the tab, and nothing is ever written to the source.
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
#include "window/resultats/ConnexionReponses.h"
#include "window/resultats/SourceReponses.h"

#include <QThreadPool>
#include <QWidget>

#include <functional>
#include <memory>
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
    // The file and folder choosers; tests put functions of their own here.
    std::function<QString(const QString &titre, const QString &filtre)> ChoisitFichierAOuvrir;
    std::function<QString(const QString &titre, const QString &filtre, const QString &nom)>
        ChoisitFichierAEcrire;
    std::function<QString(const QString &titre)> ChoisitDossier;

    // Opens a SQLite file of answers, read-only.
    void OuvreFichier(const QString &chemin);
    // Opens the trial's database and follows its new rows.
    void OuvreEssai(const QString &chemin);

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
    void ComboBoxTableChange();
    void ButtonExporterCSVClick();
    void ButtonExporterXLSXClick();
    void ButtonExporterPNGClick();
    void ButtonExporterPDFClick();

private:
    void creeControles();
    void ouvre(const TSourceReponses &source);
    // Shows an opened source: its tables, its table of answers and its summary; or why it did not open.
    void montreSource(const TSourceReponses &source, TSourceOuverte ouverture);
    void ferme();
    void lis();
    void montreTable(const std::vector<std::string> &colonnes);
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
};
