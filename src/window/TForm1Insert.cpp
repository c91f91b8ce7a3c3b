// The insert pages: each handler reads the controls of its page, calls its generator, inserts the HTML
// items and redisplays the page, then inserts the PHP items and redisplays the script. A refusal goes to
// the message log and changes nothing else. A field page refuses, among others, the name of a field that
// the page already holds: it is given the names of the fields, read as the tab "Vérifier" reads them.
//
// "1-html" writes the kind of page chosen on it; every other page writes the kind of the document, read
// from its first item at each press, so that a reopened document goes on as it began.
#include "checks/LectureDocuments.h"
#include "checks/PlaceFormulaire.h"
#include "common/Messages.h"
#include "generators/Generateurs.h"
#include "items/Documents.h"
#include "window/Composants.h"
#include "window/Libelles.h"
#include "window/TForm1.h"
#include "window/Utf8.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextBlock>

namespace {

// The lines of a memo, first to last, as the author typed them.
std::vector<std::string> lignesMemo(const QPlainTextEdit *m)
{
    std::vector<std::string> lignes;
    for (QTextBlock b = m->document()->begin(); b.isValid(); b = b.next())
        for (const QString &ligne : b.text().split(QChar::LineSeparator))
            lignes.push_back(U8(ligne));
    return lignes;
}

// Rows 1 to 24 of a grid of choices, below its header.
std::vector<TChoix> grille(const QTableWidget *sg)
{
    auto cellule = [sg](int r, int c) { return sg->item(r, c) ? U8(sg->item(r, c)->text()) : std::string(); };
    std::vector<TChoix> choix;
    for (int r = 0; r < sg->rowCount(); ++r)
        choix.push_back({cellule(r, 0), cellule(r, 1), cellule(r, 2)});
    return choix;
}

// The names of the fields of the page.
std::vector<std::string> nomsPris(const TItemList &page)
{
    std::vector<std::string> noms;
    for (TChampEnvoye &c : ChampsEnvoyes(page))
        noms.push_back(std::move(c.Nom));
    return noms;
}

// The type of data of "3-text": the first checked button decides, in the order string, integer, real.
TTypeDonnee typeDonnee(const TForm1 *f)
{
    return f->RBString->isChecked()    ? TTypeDonnee::Chaine
           : f->RBInteger->isChecked() ? TTypeDonnee::Entier
           : f->RBFloat->isChecked()   ? TTypeDonnee::Reel
                                       : TTypeDonnee::Chaine;
}

// The numeric field rule: the field keeps a valid integer text, with its number in its Tag.
void regleNumerique(TLabeledEdit *champ, int repli)
{
    const std::string texte = U8(champ->text());
    const TChampNumerique c = RegleNumerique(texte, repli);
    champ->setTag(c.Tag);
    if (c.Texte != texte) {
        champ->setText(Q(c.Texte));
        champ->repaint();
    }
}

}  // namespace

bool TForm1::InsereBloc(const TItemsBloc &b)
{
    if (!b.Refus.empty()) {
        Msg(Q(b.Refus));
        return false;
    }
    Change(documents_->InsereBloc(b.TeteHTML, b.QueueHTML, b.TetePHP, b.QueuePHP), TexteDuBouton());
    AfficheBrovanel();
    AfficheScriptPHP();
    return true;
}

bool TForm1::InsereChamp(const TItemsChamp &c)
{
    if (!c.Refus.empty()) {
        Msg(Q(c.Refus));
        return false;
    }
    const TPlaceFormulaire place = PlaceFormulaire(documents_->ItemHTML(), documents_->ItemHTML().Pt());
    Change(documents_->InsereChamp(c.HTML, c.PHP), TexteDuBouton());
    AfficheBrovanel();
    AfficheScriptPHP();
    if (HorsFormulaire(place))
        Msg(Q(Messages::ChampHorsFormulaire(place == TPlaceFormulaire::Apres)));
    return true;
}

TLargeurs TForm1::Largeurs() const
{
    return {U8(EdForm3->text()), EdForm2->Tag(), EdForm3->Tag()};
}

TSortePage TForm1::SorteDocument() const
{
    return SorteDePage(documents_->ItemHTML());
}

void TForm1::MontreSortePage()
{
    const TItemList &page = documents_->ItemHTML();
    QString texte;
    if (page.Taille() == 0)
        texte = Q(Libelle::SortePageVide);
    else if (SorteDePage(page) == TSortePage::Classique)
        texte = Q(Libelle::SortePageClassique);
    else if (const std::string langue = LangueDePage(page); langue.empty())
        texte = Q(Libelle::SortePageModerneSansLangue);
    else
        texte = Q(Libelle::SortePageModerne).arg(Q(langue));
    LabelSortePage->setText(texte);
}

void TForm1::ButtonInsererHtmlClick()
{
    TValeursHtml v{U8(EdHtml1->text()), lignesMemo(MemoFormIntro)};
    v.Page = RBPageModerne->isChecked() ? TSortePage::Moderne : TSortePage::Classique;
    v.Langue = U8(EdLangue->text());
    InsereBloc(GenereHtml(v));
}

// The language is for a modern page only.
void TForm1::RBPageModerneChange()
{
    EdLangue->setEnabled(RBPageModerne->isChecked());
}

void TForm1::ButtonInsereFormClick()
{
    TValeursForm v{U8(EdForm1->text()), U8(EdForm2->text()), U8(EdForm3->text()), U8(EdForm4->text())};
    v.Page = SorteDocument();
    InsereBloc(GenereForm(v));
}

void TForm1::EdForm2Change()
{
    regleNumerique(EdForm2, RepliEdForm2);
}

void TForm1::EdForm3Change()
{
    regleNumerique(EdForm3, RepliEdForm3);
}

void TForm1::EdTextarea2Change()
{
    regleNumerique(EdTextarea2, RepliEdTextarea2);
}

void TForm1::ButtonInsereTextClick()
{
    TValeursText v;
    v.Designation = U8(EdText1->text());
    v.Nom = U8(EdText2->text());
    v.Preselection = U8(LEValeurPreselectionnee->text());
    v.Type = typeDonnee(this);
    v.EntierBorneGauche = U8(EntierBorneGauche->text());
    v.EntierBorneDroite = U8(EntierBorneDroite->text());
    v.DeclarerEntierEntre = CBDeclarerEntierEntre->isChecked();
    v.ReelBorneGauche = U8(ReelBorneGauche->text());
    v.ReelBorneDroite = U8(ReelBorneDroite->text());
    v.DeclarerReelEntre = CBDeclarerReelEntre->isChecked();
    v.Obligatoire = CBObligatoireText->isChecked();
    v.Page = SorteDocument();
    if (!InsereChamp(GenereText(v, Largeurs(), nomsPris(documents_->ItemHTML()))))
        return;
    // The range-check function of the type is now declared in the script (or was dropped with a full
    // list): the next field of that type does not declare it again.
    if (RBInteger->isChecked())
        CBDeclarerEntierEntre->setChecked(false);
    if (RBFloat->isChecked())
        CBDeclarerReelEntre->setChecked(false);
}

void TForm1::ButtonInsereCheckboxClick()
{
    TValeursChoix v{U8(EdCheckbox1->text()), U8(EdCheckbox2->text()), grille(SGCheckbox)};
    v.Obligatoire = CBObligatoireCheckbox->isChecked();
    v.Page = SorteDocument();
    InsereChamp(GenereCheckbox(v, U8(EdForm3->text()), nomsPris(documents_->ItemHTML())));
}

void TForm1::ButtonInsereRadioClick()
{
    TValeursChoix v{U8(EdRadio1->text()), U8(EdRadio2->text()), grille(SGRadio)};
    v.Obligatoire = CBObligatoireRadio->isChecked();
    v.Page = SorteDocument();
    InsereChamp(GenereRadio(v, U8(EdForm3->text()), nomsPris(documents_->ItemHTML())));
}

void TForm1::ButtonInsereSelectClick()
{
    TValeursChoix v{U8(EdSelect1->text()), U8(EdSelect2->text()), grille(SGSelect)};
    v.Obligatoire = CBObligatoireSelect->isChecked();
    v.ChoixVide = CBChoixVide->isChecked();
    v.Page = SorteDocument();
    InsereChamp(GenereSelect(v, U8(EdForm3->text()), nomsPris(documents_->ItemHTML())));
}

// A required list always starts with the empty choice: its box shows it, ticked and disabled, and the
// author's own tick comes back with an optional list.
void TForm1::CBObligatoireSelectChange()
{
    const bool obligatoire = CBObligatoireSelect->isChecked();
    if (obligatoire)
        choixVideAuteur_ = CBChoixVide->isChecked();
    CBChoixVide->setChecked(obligatoire || choixVideAuteur_);
    CBChoixVide->setEnabled(!obligatoire);
}

void TForm1::ButtonInsereTextareaClick()
{
    TValeursTextarea v{U8(EdTextarea1->text()), U8(EdTextarea2->text()), U8(EdTextarea3->text()),
                       lignesMemo(MemoTextarea)};
    v.Obligatoire = CBObligatoireTextarea->isChecked();
    v.Page = SorteDocument();
    InsereChamp(GenereTextarea(v, Largeurs(), nomsPris(documents_->ItemHTML())));
}

void TForm1::ButtonInsereUploadClick()
{
    TValeursUpload v{U8(EdUpload1->text()), U8(EdUpload2->text())};
    v.Obligatoire = CBObligatoireUpload->isChecked();
    v.Page = SorteDocument();
    InsereChamp(GenereUpload(v, Largeurs(), nomsPris(documents_->ItemHTML())));
}

// The bounds and the declaration box of the chosen type are enabled, those of the other type disabled;
// texts and ticks stay, to be used again when their type is chosen again.
static void activeBornes(TForm1 *f, bool entier, bool reel)
{
    f->EntierBorneGauche->setEnabled(entier);
    f->EntierBorneDroite->setEnabled(entier);
    f->CBDeclarerEntierEntre->setEnabled(entier);
    f->ReelBorneGauche->setEnabled(reel);
    f->ReelBorneDroite->setEnabled(reel);
    f->CBDeclarerReelEntre->setEnabled(reel);
}

void TForm1::ObligatoireSelonType()
{
    TValeursText v;
    v.Type = typeDonnee(this);
    CBObligatoireText->setChecked(ObligatoireText(v));
}

void TForm1::RBStringChange()
{
    if (!RBString->isChecked())
        return;
    activeBornes(this, false, false);
    ObligatoireSelonType();
}

void TForm1::RBIntegerChange()
{
    if (!RBInteger->isChecked())
        return;
    activeBornes(this, true, false);
    ObligatoireSelonType();
}

void TForm1::RBFloatChange()
{
    if (!RBFloat->isChecked())
        return;
    activeBornes(this, false, true);
    ObligatoireSelonType();
}
