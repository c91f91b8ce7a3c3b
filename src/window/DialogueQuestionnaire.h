// The dialog of "Enregistrer le questionnaire…": the folder and the names of both files in one place,
// proposed by the window. Before the save it says when the script's name is not the one the form's
// action names: the answers would then not reach the script.
#pragma once

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class TDirectoryEdit;
class TItemList;
class TLabeledEdit;

class TDialogueQuestionnaire : public QDialog {
public:
    // `page`, the page as it stands, is read at each change of the script's name; it outlives the dialog.
    TDialogueQuestionnaire(QWidget *parent, const TItemList &page, const QString &dossier,
                           const QString &nomPage, const QString &nomScript);

    QString Dossier() const;
    QString NomPage() const;
    QString NomScript() const;

    QLabel *LabelDossierQuestionnaire;
    TDirectoryEdit *DirectoryEditQuestionnaire;
    TLabeledEdit *LENomPageQuestionnaire;
    TLabeledEdit *LENomScriptQuestionnaire;
    QLabel *LabelActionQuestionnaire;
    QDialogButtonBox *ButtonBoxQuestionnaire;

private:
    // The sentence on the script's name, and the save offered once the folder and both names are given.
    void Actualise();

    const TItemList &page_;
};
