#include "window/DialogueQuestionnaire.h"

#include "files/Paire.h"
#include "window/Composants.h"
#include "window/Libelles.h"
#include "window/Utf8.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TDialogueQuestionnaire::TDialogueQuestionnaire(QWidget *parent, const TItemList &page, const QString &dossier,
                                               const QString &nomPage, const QString &nomScript)
    : QDialog(parent), page_(page)
{
    setObjectName(QStringLiteral("DialogueEnregistrerQuestionnaire"));
    setWindowTitle(Q(Libelle::DialogueEnregistrerQuestionnaire));
    LabelDossierQuestionnaire = new QLabel(Q(Libelle::LabelDossierQuestionnaire), this);
    LabelDossierQuestionnaire->setObjectName(QStringLiteral("LabelDossierQuestionnaire"));
    DirectoryEditQuestionnaire = new TDirectoryEdit(this, QStringLiteral("DirectoryEditQuestionnaire"));
    DirectoryEditQuestionnaire->setText(dossier);
    DirectoryEditQuestionnaire->setRootDir(dossier);
    LabelDossierQuestionnaire->setBuddy(DirectoryEditQuestionnaire->edit());
    LENomPageQuestionnaire =
        new TLabeledEdit(this, QStringLiteral("LENomPageQuestionnaire"), Q(Libelle::LENomPageQuestionnaire));
    LENomPageQuestionnaire->setText(nomPage);
    LENomScriptQuestionnaire = new TLabeledEdit(this, QStringLiteral("LENomScriptQuestionnaire"),
                                                Q(Libelle::LENomScriptQuestionnaire));
    LENomScriptQuestionnaire->setText(nomScript);
    LabelActionQuestionnaire = new QLabel(this);
    LabelActionQuestionnaire->setObjectName(QStringLiteral("LabelActionQuestionnaire"));
    LabelActionQuestionnaire->setTextFormat(Qt::PlainText);
    LabelActionQuestionnaire->setWordWrap(true);
    ButtonBoxQuestionnaire = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    ButtonBoxQuestionnaire->setObjectName(QStringLiteral("ButtonBoxQuestionnaire"));
    ButtonBoxQuestionnaire->button(QDialogButtonBox::Save)->setText(Q(Libelle::BoutonEnregistrer));
    ButtonBoxQuestionnaire->button(QDialogButtonBox::Cancel)->setText(Q(Libelle::BoutonAnnuler));
    auto *l = new QVBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{LabelDossierQuestionnaire, DirectoryEditQuestionnaire,
                                                       LENomPageQuestionnaire, LENomScriptQuestionnaire,
                                                       LabelActionQuestionnaire, ButtonBoxQuestionnaire})
        l->addWidget(w);
    setLayout(l);
    setMinimumWidth(560);
    connect(ButtonBoxQuestionnaire, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ButtonBoxQuestionnaire, &QDialogButtonBox::rejected, this, &QDialog::reject);
    for (QLineEdit *e : {DirectoryEditQuestionnaire->edit(), LENomPageQuestionnaire->edit(),
                         LENomScriptQuestionnaire->edit()})
        connect(e, &QLineEdit::textChanged, this, &TDialogueQuestionnaire::Actualise);
    Actualise();
}

QString TDialogueQuestionnaire::Dossier() const
{
    return DirectoryEditQuestionnaire->text().trimmed();
}

QString TDialogueQuestionnaire::NomPage() const
{
    return LENomPageQuestionnaire->text().trimmed();
}

QString TDialogueQuestionnaire::NomScript() const
{
    return LENomScriptQuestionnaire->text().trimmed();
}

void TDialogueQuestionnaire::Actualise()
{
    const std::string script = U8(NomScript());
    const std::string action = ActionLue(page_).value_or(std::string());
    QString texte;
    switch (AccordAction(page_, script)) {
    case TAccordAction::Differe: {
        texte = Q(Libelle::ActionDiffere)
                    .arg(Q(action), Q(script), Q(NomDeScript(action).value_or(std::string())));
        break;
    }
    case TAccordAction::Adresse: texte = Q(Libelle::ActionAdresse).arg(Q(action)); break;
    case TAccordAction::Accord:
    case TAccordAction::SansAction: break;
    }
    LabelActionQuestionnaire->setText(texte);
    LabelActionQuestionnaire->setVisible(!texte.isEmpty());
    ButtonBoxQuestionnaire->button(QDialogButtonBox::Save)
        ->setEnabled(!Dossier().isEmpty() && !NomPage().isEmpty() && !script.empty());
}
