// The page "4-réponses" of the tab "Insérer": where the generated script stores the answers. It holds
// its own controls, each under its name (also its objectName), and keeps the box of the database server
// enabled only while MySQL / MariaDB or PostgreSQL is chosen. The window reads it through Valeurs() and
// Connexion() and runs its two buttons (TForm1Reponses.cpp).
#pragma once

#include "generators/PageReponses.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class TLabeledEdit;

class TPageReponses : public QWidget {
    Q_OBJECT
public:
    explicit TPageReponses(QWidget *parent = nullptr);

    // What the page says now: the database, the data folder, the table, the uploads, the limits, the
    // longest answers; the server.
    TValeursReponses Valeurs() const;
    TConnexion Connexion() const;
    // Shows the settings read back from documents: the database, and each value that is not empty; the
    // server's fields, the password emptied, since it is never read back.
    void Montre(const TValeursReponses &v);
    void MontreConnexion(const TConnexion &c);
    // The page shown, for a script with or without a storing item: a folder name that went into a
    // storing item, shown for a script that has none (a new questionnaire), gives way to a new drawn
    // name; a name the author typed stays.
    void Montree(bool scriptAvecEnregistrement);

    // Every control but the insert button, in a scroll box of the page's width.
    QScrollArea *ScrollBoxReponses;
    QLabel *LabelReponses;
    QGroupBox *RGBaseReponses;
    QRadioButton *RBSQLite;
    QRadioButton *RBMariaDB;
    QRadioButton *RBPostgreSQL;
    TLabeledEdit *EdReponsesDossier;
    TLabeledEdit *EdMessageMerci;
    TLabeledEdit *EdReponsesTable;
    TLabeledEdit *EdReponsesExtensions;
    TLabeledEdit *EdReponsesTailleMax;
    TLabeledEdit *EdReponsesTailleTexte;
    TLabeledEdit *EdReponsesTailleZone;
    TLabeledEdit *EdReponsesTailleEnvoi;
    QLabel *LabelReponsesLimites;
    QGroupBox *GBConnexion;
    TLabeledEdit *EdReponsesHote;
    TLabeledEdit *EdReponsesPort;
    TLabeledEdit *EdReponsesBase;
    TLabeledEdit *EdReponsesUtilisateur;
    TLabeledEdit *EdReponsesMotDePasse;
    QLabel *LabelConnexion;
    QPushButton *ButtonEcrireConnexion;
    QPushButton *ButtonInsereReponses;
    TLabeledEdit *EdReponsesTailleBase;
    TLabeledEdit *EdReponsesParMinute;
    QLabel *LabelLimitesReponses;
    QGroupBox *GBCollecte;
    TLabeledEdit *EdDateFermeture;
    TLabeledEdit *EdNombreMaximum;
    TLabeledEdit *EdMessageFerme;
    QLabel *LabelCollecte;

private:
    void RBBaseReponsesChange();

    QString dossierInsere_;  // the data folder of the last press of the insert button
};
