// The page and the script as one questionnaire: "Ouvrir le questionnaire…" opens a pair as one step,
// "Enregistrer le questionnaire…" saves it through one dialog, and the menu of ButtonQuestionnaire
// offers the pairs last opened or saved. The logic finds the other file and proposes the names
// (files/Paire.h); these handlers ask, open, save and keep the list in the user's settings.
#include "common/Messages.h"
#include "files/ActionsFichier.h"
#include "files/Paire.h"
#include "items/Documents.h"
#include "window/Commande.h"
#include "window/Composants.h"
#include "window/DialogueQuestionnaire.h"
#include "window/Libelles.h"
#include "window/Reglages.h"
#include "window/TForm1.h"
#include "window/TextesAide.h"
#include "window/Utf8.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QToolButton>

#include <memory>

namespace {

constexpr auto CleRecents = "QuestionnairesRecents";

std::vector<TPaireRecente> litRecents()
{
    auto s = Reglages();
    std::vector<TPaireRecente> liste;
    const int n = s->beginReadArray(QLatin1String(CleRecents));
    for (int i = 0; i < n && liste.size() < NombreRecentes; ++i) {
        s->setArrayIndex(i);
        TPaireRecente p{U8(s->value(QStringLiteral("Page")).toString()),
                        U8(s->value(QStringLiteral("Script")).toString())};
        if (!p.Page.empty() || !p.Script.empty())
            liste.push_back(std::move(p));
    }
    s->endArray();
    return liste;
}

void ecritRecents(const std::vector<TPaireRecente> &liste)
{
    auto s = Reglages();
    s->remove(QLatin1String(CleRecents));
    s->beginWriteArray(QLatin1String(CleRecents), static_cast<int>(liste.size()));
    for (std::size_t i = 0; i < liste.size(); ++i) {
        s->setArrayIndex(static_cast<int>(i));
        s->setValue(QStringLiteral("Page"), Q(liste[i].Page));
        s->setValue(QStringLiteral("Script"), Q(liste[i].Script));
    }
    s->endArray();
}

QString nomDe(const std::string &chemin)
{
    return QFileInfo(Q(chemin)).fileName();
}

// A text of a menu entry: an "&" of a file name shows as itself, not as the mark of a key.
QString entree(QString texte)
{
    return texte.replace(QLatin1Char('&'), QLatin1String("&&"));
}

// The lines that say what became of the search of the other file.
std::vector<std::string> lignesRecherche(const std::string &choisi, const TAutreFichier &a)
{
    std::vector<std::string> lignes;
    switch (a.Etat) {
    case TAutreFichier::Trouve:
        if (!a.Autres.empty())
            lignes.push_back(Messages::PagesMultiples(choisi, a.Chemin, a.Autres));
        break;
    case TAutreFichier::Absent:
        lignes.push_back(Messages::AutreAbsent(TDocument::ScriptPHP, a.Chemin, a.Action));
        break;
    case TAutreFichier::SansAction: lignes.push_back(Messages::ScriptSansAction()); break;
    case TAutreFichier::Adresse: lignes.push_back(Messages::ScriptAdresse(a.Action)); break;
    case TAutreFichier::AucunePage:
        lignes.push_back(Messages::PageAbsente(U8(QFileInfo(Q(choisi)).absolutePath()), U8(nomDe(choisi))));
        break;
    }
    return lignes;
}

}  // namespace

void TForm1::CreeQuestionnaire()
{
    auto action = [this](QAction *&a, const char *nom, const char *texte, const QKeySequence &touches) {
        a = new QAction(Q(texte), this);
        a->setObjectName(QString::fromLatin1(nom));
        a->setShortcut(touches);
        addAction(a);  // the keys work wherever the focus is in the window
    };
    action(ActionOuvrirQuestionnaire, "ActionOuvrirQuestionnaire", Libelle::ActionOuvrirQuestionnaire,
           QKeySequence(Qt::CTRL | Qt::Key_O));
    action(ActionEnregistrerQuestionnaire, "ActionEnregistrerQuestionnaire",
           Libelle::ActionEnregistrerQuestionnaire, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(ActionOuvrirQuestionnaire, &QAction::triggered, this, &TForm1::ActionOuvrirQuestionnaireExecute);
    connect(ActionEnregistrerQuestionnaire, &QAction::triggered, this,
            &TForm1::ActionEnregistrerQuestionnaireExecute);

    MenuQuestionnaire = new QMenu(ButtonQuestionnaire);
    MenuQuestionnaire->setObjectName(QStringLiteral("MenuQuestionnaire"));
    MenuQuestionnaire->addAction(ActionOuvrirQuestionnaire);
    MenuQuestionnaire->addAction(ActionEnregistrerQuestionnaire);
    MenuQuestionnaire->addSeparator();
    for (std::size_t i = 0; i < ActionsQuestionnaireRecent.size(); ++i) {
        QAction *a = MenuQuestionnaire->addAction(QString());
        a->setObjectName(QStringLiteral("ActionQuestionnaireRecent%1").arg(i + 1));
        a->setVisible(false);
        connect(a, &QAction::triggered, this, [this, i] {
            const std::vector<TPaireRecente> liste = litRecents();
            if (i >= liste.size())
                return;
            const TPaireRecente &p = liste[i];
            if (p.Page.empty() || p.Script.empty())
                OuvreQuestionnaire(Q(p.Page.empty() ? p.Script : p.Page));
            else
                OuvrePaire({p.Page, p.Script}, {});
        });
        ActionsQuestionnaireRecent[i] = a;
    }
    ButtonQuestionnaire->setMenu(MenuQuestionnaire);
    ButtonQuestionnaire->setPopupMode(QToolButton::InstantPopup);
    ButtonQuestionnaire->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ButtonQuestionnaire->setToolTip(Q(Bulle::ButtonQuestionnaire));
    // A file gone since the last look shows disabled as soon as the menu opens.
    connect(MenuQuestionnaire, &QMenu::aboutToShow, this, &TForm1::MontreQuestionnairesRecents);
    MontreQuestionnairesRecents();
}

void TForm1::MontreQuestionnairesRecents()
{
    const std::vector<TPaireRecente> liste = litRecents();
    for (std::size_t i = 0; i < ActionsQuestionnaireRecent.size(); ++i) {
        QAction *a = ActionsQuestionnaireRecent[i];
        a->setVisible(i < liste.size());
        if (i >= liste.size())
            continue;
        const TPaireRecente &p = liste[i];
        const std::string &un = p.Page.empty() ? p.Script : p.Page;
        const QString dossier = QDir::toNativeSeparators(QFileInfo(Q(un)).absolutePath());
        a->setText(
            entree(p.Page.empty() || p.Script.empty()
                       ? Q(Libelle::QuestionnaireRecentSeul).arg(nomDe(un), dossier)
                       : Q(Libelle::QuestionnaireRecent).arg(nomDe(p.Page), nomDe(p.Script), dossier)));
        QStringList chemins;
        bool presents = true;
        for (const std::string &c : {p.Page, p.Script})
            if (!c.empty()) {
                chemins << Q(c);
                presents = presents && QFileInfo(Q(c)).isFile();
            }
        a->setToolTip(chemins.join(QLatin1Char('\n')));
        a->setEnabled(presents);
    }
}

void TForm1::AjouteQuestionnaireRecent(const std::string &page, const std::string &script)
{
    auto absolu = [](const std::string &c) { return c.empty() ? c : U8(QFileInfo(Q(c)).absoluteFilePath()); };
    std::vector<TPaireRecente> liste = litRecents();
    AjouteRecente(liste, {absolu(page), absolu(script)});
    ecritRecents(liste);
    MontreQuestionnairesRecents();
}

QString TForm1::DossierQuestionnaire() const
{
    for (TDocument d : {TDocument::PageHTML, TDocument::ScriptPHP})
        if (!suivi_.Chemin(d).empty())
            return QFileInfo(Q(suivi_.Chemin(d))).absolutePath();
    if (!DirectoryEdit1->text().isEmpty())
        return DirectoryEdit1->text();
    return DossierUser.isEmpty() ? QDir::homePath() : DossierUser;
}

void TForm1::ActionOuvrirQuestionnaireExecute()
{
    QFileDialog d(this, Q(Libelle::ChoisirQuestionnaire), DossierQuestionnaire(),
                  Q(Libelle::FiltreQuestionnaire));
    d.setObjectName(QStringLiteral("DialogueOuvrirQuestionnaire"));
    d.setFileMode(QFileDialog::ExistingFile);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    if (Dialogue(d) != QDialog::Accepted || d.selectedFiles().isEmpty())
        return;
    OuvreQuestionnaire(d.selectedFiles().constFirst());
}

// The file picked is opened whatever the search finds; the other comes along when it is found.
void TForm1::OuvreQuestionnaire(const QString &chemin)
{
    const std::string P = U8(chemin);
    const bool script = EstScript(P);
    std::array<std::string, 2> chemins;
    chemins[script ? 1 : 0] = P;
    // A page that cannot be read names no script: its opening says why, and nothing else is looked for.
    TItemList page;
    if (!script && OuvreDocument(page, P).Etat == TOuverture::NonOuvert) {
        OuvrePaire(chemins, {});
        return;
    }
    const TAutreFichier a = script ? PageDuScript(P) : ScriptDeLaPage(P, page);
    if (a.Etat == TAutreFichier::Trouve)
        chemins[script ? 0 : 1] = a.Chemin;
    OuvrePaire(chemins, lignesRecherche(P, a));
}

// Like OuvreDans for each file, in one step: a file not read at all leaves its document as it was.
void TForm1::OuvrePaire(const std::array<std::string, 2> &chemins, const std::vector<std::string> &lignes)
{
    const bool html = !chemins[0].empty(), php = !chemins[1].empty();
    const QString pourquoi = html && php
                                 ? Q(Libelle::OuvrirRemplaceLesDeux).arg(nomDe(chemins[0]), nomDe(chemins[1]))
                             : html ? Q(Libelle::OuvrirRemplaceHTML).arg(nomDe(chemins[0]))
                                    : Q(Libelle::OuvrirRemplacePHP).arg(nomDe(chemins[1]));
    if (!EnregistreSiBesoin(pourquoi, html, php))
        return;

    TEtape e;
    TEtatFichiers apres = suivi_.Etat();
    TCommande::TNoms noms{FichierHTML->FileName(), FichierPHP->FileName()};
    std::array<TOuverture, 2> o;
    QStringList ouverts;
    for (TDocument d : {TDocument::PageHTML, TDocument::ScriptPHP}) {
        const auto i = static_cast<std::size_t>(d);
        if (chemins[i].empty())
            continue;
        TItemList lu;
        o[i] = OuvreDocument(lu, chemins[i]);
        if (o[i].Etat == TOuverture::NonOuvert)
            continue;
        e.Ajoute(documents_->Remplace(d, lu));
        apres = TSuiviFichiers::Ouvert(apres, d, chemins[i], o[i].Etat == TOuverture::Complete);
        noms[i] = Q(chemins[i]);
        ouverts << nomDe(chemins[i]);
    }
    if (!ouverts.isEmpty())
        ChangeFichiers(std::move(e),
                       ouverts.size() == 2 ? Q(Libelle::EtapeOuvrirQuestionnaire).arg(ouverts[0], ouverts[1])
                                           : Q(Libelle::EtapeOuvrir).arg(ouverts[0]),
                       apres, noms);
    // The fields show the files as an opening through them would; undo and redo put them back.
    FichierHTML->setFileName(noms[0]);
    FichierPHP->setFileName(noms[1]);
    AfficheBrovanel();
    AfficheScriptPHP();
    for (TDocument d : {TDocument::PageHTML, TDocument::ScriptPHP}) {
        const auto i = static_cast<std::size_t>(d);
        if (!chemins[i].empty() && o[i].Etat == TOuverture::NonOuvert) {
            suivi_.NonLu(d);
            ButtonEnregistrer->setEnabled(suivi_.EnregistrerOffert());
        }
    }
    PageControl2->setCurrentWidget(html ? TSBrovanel : TSScriptPHP);
    for (TDocument d : {TDocument::PageHTML, TDocument::ScriptPHP}) {
        const auto i = static_cast<std::size_t>(d);
        if (!chemins[i].empty() && o[i].Etat != TOuverture::Complete)
            Msg(Q(LigneOuverture(o[i], d, documents_->Liste(d), chemins[i])));
    }
    for (const std::string &l : lignes)
        Msg(Q(l));
    if (!ouverts.isEmpty())
        MontreReglagesReponses();
    if (!ouverts.isEmpty())
        AjouteQuestionnaireRecent(o[0].Etat == TOuverture::NonOuvert ? std::string() : chemins[0],
                                  o[1].Etat == TOuverture::NonOuvert ? std::string() : chemins[1]);
}

void TForm1::ActionEnregistrerQuestionnaireExecute()
{
    const TNomsPaire proposes = NomsProposes(documents_->ItemHTML());
    // A name the documents already have, or typed under "Enregistrer sous", stays; the script's follows
    // the action when the action names one, since no other name works.
    auto nom = [this](TDocument d, TLabeledEdit *champ, const std::string &propose) {
        if (!suivi_.Chemin(d).empty())
            return nomDe(suivi_.Chemin(d));
        return champ->text().isEmpty() ? Q(propose) : champ->text();
    };
    const QString page = nom(TDocument::PageHTML, EdNomFichierBrovanel, proposes.Page);
    const QString script =
        proposes.Script.empty() ? nom(TDocument::ScriptPHP, LENomFichierScriptPHP, {}) : Q(proposes.Script);
    TDialogueQuestionnaire d(this, documents_->ItemHTML(), DossierQuestionnaire(), page, script);
    if (Dialogue(d) != QDialog::Accepted)
        return;
    DirectoryEdit1->setText(d.Dossier());
    EdNomFichierBrovanel->setText(d.NomPage());
    LENomFichierScriptPHP->setText(d.NomScript());
    ButtonEnregistrerSousClick();
}
