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
    return versions_[indice(d)] != fichiers_[indice(d)].Version;
}

bool TForm1::Modifie() const
{
    return Modifie(TDocument::PageHTML) || Modifie(TDocument::ScriptPHP);
}

TForm1::TEtatFichiers TForm1::EtatFichiers() const
{
    return {{FichierHTML->FileName(), FichierPHP->FileName()},
            ButtonEnregistrer->isEnabled(),
            {fichiers_[0], fichiers_[1]},
            {luEnPartie_[0], luEnPartie_[1]}};
}

void TForm1::RemetFichiers(const TEtatFichiers &e)
{
    FichierHTML->setFileName(e.Noms[0]);
    FichierPHP->setFileName(e.Noms[1]);
    ButtonEnregistrer->setEnabled(e.Enregistrer);
    fichiers_[0] = e.Fichiers[0];
    fichiers_[1] = e.Fichiers[1];
    luEnPartie_[0] = e.LuEnPartie[0];
    luEnPartie_[1] = e.LuEnPartie[1];
}

TForm1::TEtatFichiers TForm1::Ouvert(TDocument d, const QString &nom, bool complet) const
{
    TEtatFichiers e = EtatFichiers();
    e.Noms[indice(d)] = nom;
    e.Enregistrer = complet;
    e.LuEnPartie[indice(d)] = !complet;
    // A document read in part is not its file: "Enregistrer sous" asks before writing over that file.
    e.Fichiers[indice(d)] = complet ? TFichierConnu{nom, VersionDeLEtape} : TFichierConnu{{}, VersionAucune};
    return e;
}

void TForm1::MetTitre()
{
    QStringList noms;
    for (const TFichierConnu &f : fichiers_)
        if (!f.Chemin.isEmpty())
            noms << QFileInfo(f.Chemin).fileName();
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
        if (QFileInfo(chemin).isFile() && !memeFichier(chemin, fichiers_[indice(d)].Chemin))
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
        fichiers_[0] = {cheminHTML, versions_[0]};
    if (php)
        fichiers_[1] = {cheminPHP, versions_[1]};
    EtatChange();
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
    ServeurEssai->Arrete();
    // The work is saved or given up: a clean end leaves no recovery file.
    if (recuperation_)
        recuperation_->Termine();
    QWidget::closeEvent(event);
}

void TForm1::ActionEnregistrerExecute()
{
    if (ButtonEnregistrer->isEnabled())
        ButtonEnregistrerClick();
    else
        ButtonEnregistrerSousClick();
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
    ActionOuvrir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(ActionOuvrir, &QAction::triggered, FichierHTML->button(), &QAbstractButton::click);
    addAction(ActionOuvrir);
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
