// What the window knows of the files of its documents: whether each differs from its file, the title
// that shows it, the questions asked before work would be lost or a file replaced, and the keys that
// save and open.
#include "common/Messages.h"
#include "window/Composants.h"
#include "window/Libelles.h"
#include "window/PageReponses.h"
#include "window/Recuperation.h"
#include "window/ServeurEssai.h"
#include "window/TForm1.h"
#include "window/TextesAide.h"
#include "window/Utf8.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QUndoStack>

namespace {

// The full name of `chemin` with its folder's links resolved, whether the file exists or not.
QString cheminReel(const QString &chemin)
{
    const QFileInfo f(chemin);
    if (f.exists())
        return f.canonicalFilePath();
    const QString dossier = QFileInfo(f.absolutePath()).canonicalFilePath();
    return dossier.isEmpty() ? QDir::cleanPath(f.absoluteFilePath())
                             : dossier + QLatin1Char('/') + f.fileName();
}

// Whether two names reach the same file.
bool memeFichier(const QString &a, const QString &b)
{
    return !a.isEmpty() && !b.isEmpty() && cheminReel(a) == cheminReel(b);
}

}  // namespace

bool TForm1::Modifie(TDocument d) const
{
    return suivi_.Modifie(d);
}

bool TForm1::Modifie() const
{
    return suivi_.Modifie();
}

void TForm1::MetTitre()
{
    QStringList noms;
    for (TDocument d : {TDocument::PageHTML, TDocument::ScriptPHP})
        if (!suivi_.Chemin(d).empty())
            noms << QFileInfo(Q(suivi_.Chemin(d))).fileName();
    const QString titre = noms.isEmpty()
                              ? Q(Libelle::TitreSansFichier)
                              : Q(Libelle::TitreAvecFichiers).arg(noms.join(Q(Libelle::SeparateurFichiers)));
    if (titre != windowTitle())
        setWindowTitle(titre);
    setWindowModified(Modifie());
}

void TForm1::EtatChange()
{
    MetTitre();
    ButtonEnregistrer->setEnabled(suivi_.EnregistrerOffert());
    // The stack's own clean state follows the documents, for whoever asks the stack.
    if (!Modifie())
        PileAnnuler->setClean();
    else if (PileAnnuler->isClean())
        PileAnnuler->resetClean();
    if (recuperation_)
        recuperation_->Planifie(Modifie());
}

QMessageBox::StandardButton
TForm1::Question(QMessageBox::Icon icone, const QString &texte, const QString &details,
                 std::initializer_list<std::pair<QMessageBox::StandardButton, const char *>> boutons,
                 QMessageBox::StandardButton parDefaut)
{
    QMessageBox m(icone, Q(Libelle::Form1), texte, QMessageBox::NoButton, this);
    m.setObjectName(QStringLiteral("Question"));
    m.setInformativeText(details);
    for (const auto &[b, nom] : boutons)
        m.addButton(b)->setText(Q(nom));
    m.setDefaultButton(parDefaut);
    m.setEscapeButton(m.button(std::data(boutons)[boutons.size() - 1].first));
    return Demande(m);
}

bool TForm1::EnregistreSiBesoin(const QString &pourquoi, bool html, bool php)
{
    if (!(html && Modifie(TDocument::PageHTML)) && !(php && Modifie(TDocument::ScriptPHP)))
        return true;
    switch (Question(QMessageBox::Warning, Q(Libelle::QuestionEnregistrer), pourquoi,
                     {{QMessageBox::Save, Libelle::BoutonEnregistrer},
                      {QMessageBox::Discard, Libelle::BoutonNePasEnregistrer},
                      {QMessageBox::Cancel, Libelle::BoutonAnnuler}},
                     QMessageBox::Save)) {
    case QMessageBox::Save:
        ActionEnregistrerExecute();
        if ((html && Modifie(TDocument::PageHTML)) || (php && Modifie(TDocument::ScriptPHP))) {
            // The log says why; the tab where the names are typed comes forward.
            PageControl1->setCurrentWidget(TSFichier);
            return false;
        }
        return true;
    case QMessageBox::Discard: return true;
    default: return false;
    }
}

bool TForm1::OuvrirApresQuestion(TDocument d, QString &Value)
{
    const bool html = d == TDocument::PageHTML;
    if (EnregistreSiBesoin(Q(html ? Libelle::OuvrirRemplaceHTML : Libelle::OuvrirRemplacePHP)
                               .arg(QFileInfo(Value).fileName()),
                           html, !html))
        return true;
    Value = (html ? FichierHTML : FichierPHP)->FileName();
    return false;
}

bool TForm1::PeutEnregistrerSous(const QString &html, const QString &php)
{
    // Empty names fail their writes as they always did; two names of one file would lose the page.
    if (!EdNomFichierBrovanel->text().isEmpty() && !LENomFichierScriptPHP->text().isEmpty()
        && memeFichier(html, php)) {
        Msg(Q(Messages::MemeFichier(U8(html))));
        return false;
    }
    // A file that is not the document's own (opened or saved by it) may belong to something else.
    QStringList remplaces;
    const std::pair<TDocument, QString> cibles[] = {{TDocument::PageHTML, html}, {TDocument::ScriptPHP, php}};
    for (const auto &[d, chemin] : cibles)
        if (QFileInfo(chemin).isFile() && !memeFichier(chemin, Q(suivi_.Chemin(d))))
            remplaces << chemin;
    if (remplaces.isEmpty())
        return true;
    const QString texte = remplaces.size() == 1
                              ? Q(Libelle::QuestionRemplacerUn).arg(remplaces[0])
                              : Q(Libelle::QuestionRemplacerDeux).arg(remplaces[0], remplaces[1]);
    return Question(QMessageBox::Warning, texte, Q(Libelle::QuestionRemplacerDetails),
                    {{QMessageBox::Yes, Libelle::BoutonOui}, {QMessageBox::No, Libelle::BoutonNon}},
                    QMessageBox::No)
           == QMessageBox::Yes;
}

void TForm1::Enregistres(bool html, const QString &cheminHTML, bool php, const QString &cheminPHP)
{
    if (html)
        suivi_.Enregistre(TDocument::PageHTML, U8(cheminHTML));
    if (php)
        suivi_.Enregistre(TDocument::ScriptPHP, U8(cheminPHP));
    EtatChange();
    if (html && php)
        AjouteQuestionnaireRecent(U8(cheminHTML), U8(cheminPHP));
}

void TForm1::closeEvent(QCloseEvent *event)
{
    const QString pourquoi =
        Q(Modifie(TDocument::PageHTML) && Modifie(TDocument::ScriptPHP) ? Libelle::ModifiesLesDeux
          : Modifie(TDocument::PageHTML)                                ? Libelle::ModifieHTML
                                                                        : Libelle::ModifiePHP);
    if (!EnregistreSiBesoin(pourquoi, true, true)) {
        event->ignore();
        return;
    }
    ArreteEssaisEtVerifications();
    // The work is saved or given up: a clean end leaves no recovery file.
    if (recuperation_)
        recuperation_->Termine();
    QWidget::closeEvent(event);
}

void TForm1::ActionEnregistrerExecute()
{
    if (suivi_.EnregistrerOffert())
        ButtonEnregistrerClick();
    else if (!EdNomFichierBrovanel->text().isEmpty() || !LENomFichierScriptPHP->text().isEmpty())
        ButtonEnregistrerSousClick();
    else
        ActionEnregistrerQuestionnaireExecute();
}

void TForm1::CreeRaccourcis()
{
    ActionEnregistrer = new QAction(Q(Libelle::ActionEnregistrer), this);
    ActionEnregistrer->setObjectName(QStringLiteral("ActionEnregistrer"));
    ActionEnregistrer->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(ActionEnregistrer, &QAction::triggered, this, &TForm1::ActionEnregistrerExecute);
    addAction(ActionEnregistrer);
    ActionOuvrir = new QAction(Q(Libelle::ActionOuvrir), this);
    ActionOuvrir->setObjectName(QStringLiteral("ActionOuvrir"));
    connect(ActionOuvrir, &QAction::triggered, FichierHTML->button(), &QAbstractButton::click);
    addAction(ActionOuvrir);
    CreeQuestionnaire();
    ButtonEnregistrer->setToolTip(Q(Bulle::ButtonEnregistrer));
    ButtonEnregistrerSous->setToolTip(Q(Bulle::ButtonEnregistrerSous));
    FichierHTML->button()->setToolTip(Q(Bulle::OuvrirHTML));

    // Enter in a one-line field of an insert page presses the page's insert button.
    const std::pair<QWidget *, QPushButton *> pages[] = {
        {PageHtml, ButtonInsererHtml},        {PageForm, ButtonInsereForm},
        {PageText, ButtonInsereText},         {PageCheckbox, ButtonInsereCheckbox},
        {PageRadio, ButtonInsereRadio},       {PageSelect, ButtonInsereSelect},
        {PageTextarea, ButtonInsereTextarea}, {PageUpload, ButtonInsereUpload},
    };
    for (const auto &[page, bouton] : pages) {
        for (TLabeledEdit *champ : page->findChildren<TLabeledEdit *>())
            connect(champ->edit(), &QLineEdit::returnPressed, bouton, &QAbstractButton::click);
        bouton->setToolTip(Q(Bulle::BoutonInsere));
    }
    // On the page "4-réponses" a field of the server's box belongs to "Écrire le fichier de connexion".
    for (TLabeledEdit *champ : PageReponses->findChildren<TLabeledEdit *>())
        connect(champ->edit(), &QLineEdit::returnPressed,
                PageReponses->GBConnexion->isAncestorOf(champ) ? PageReponses->ButtonEcrireConnexion
                                                               : PageReponses->ButtonInsereReponses,
                &QAbstractButton::click);
    PageReponses->ButtonInsereReponses->setToolTip(Q(Bulle::BoutonInsere));
    // In a text field the undo keys undo its typing first, then the changes of the documents.
    for (QLineEdit *champ : findChildren<QLineEdit *>())
        champsTexte_.push_back(champ);
    champsTexte_.push_back(MemoFormIntro);
    champsTexte_.push_back(MemoTextarea);
    for (QWidget *champ : champsTexte_)
        FrappeAvantDocuments(champ);

    // Tab is text in the memos and a move between cells in the grids; Ctrl+Tab leaves them.
    for (QWidget *w : std::initializer_list<QWidget *>{MemoFormIntro, MemoTextarea}) {
        SortieParCtrlTab(w);
        w->setToolTip(Q(Bulle::Memo));
    }
    for (QWidget *w : std::initializer_list<QWidget *>{SGCheckbox, SGRadio, SGSelect}) {
        SortieParCtrlTab(w);
        w->setToolTip(Q(Bulle::Grille));
    }
}
