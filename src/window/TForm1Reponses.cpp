// The page "4-réponses": inserting the storing item of the answers with its gate and its trap field, and
// writing the connection file of a database server beside the saved documents. The fields to store are
// those of the documents as they stand, read as the tab "Vérifier" reads them (InsertionReponses).
#include "checks/InsertionReponses.h"
#include "checks/ReglagesRelus.h"
#include "common/Messages.h"
#include "common/ProtectionMemoire.h"
#include "files/ActionsFichier.h"
#include "files/DossierDonnees.h"
#include "generators/Diagnostic.h"
#include "generators/PageReponses.h"
#include "items/Documents.h"
#include "window/ClesQuestionnaires.h"
#include "window/Composants.h"
#include "window/Libelles.h"
#include "window/PageReponses.h"
#include "window/TForm1.h"
#include "window/Utf8.h"

#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

#include <algorithm>

void TForm1::ButtonInsereReponsesClick()
{
    const TInsertionReponses i = InsertionReponses(documents_->ItemHTML(), documents_->ItemPHP());
    if (!i.Refus.empty()) {
        Msg(Q(i.Refus));
        return;
    }
    TValeursReponses v = PageReponses->Valeurs();
    v.Page = SorteDocument();
    const TItemsChamp r = GenereReponses(v, i.Champs);
    if (!r.Refus.empty()) {
        Msg(Q(r.Refus));
        return;
    }
    const QString etape = TexteDuBouton();
    // The items of an earlier insertion are replaced only once the author agrees.
    if (i.Remplace()
        && Question(
               QMessageBox::Question, Q(Libelle::QuestionRemplacerReponses),
               Q(Libelle::RemplacerReponsesDetails),
               {{QMessageBox::Yes, Libelle::BoutonRemplacer}, {QMessageBox::Cancel, Libelle::BoutonAnnuler}},
               QMessageBox::Yes)
               != QMessageBox::Yes)
        return;
    // A new key for the program's requests, kept in the user's folder before its fingerprint goes into
    // the script; a key that cannot be kept leaves the script without the requests item, which the
    // publication check then reports.
    const std::string cle = NouvelleCle();
    const std::string diagnostic = GardeCle(cle) ? GenereDiagnostic(v, EmpreinteCle(cle)) : std::string();
    // The gate right after the form's opening item, the storing item at the bar or in the old one's
    // place, the requests item on top of the script: one undo step.
    Change(documents_->InsereReponses(r.HTML, r.PHP, r.Porte, i.Ouverture, i.Anciens, diagnostic), etape);
    AfficheBrovanel();
    AfficheScriptPHP();
    if (i.Remplace()) {
        std::vector<std::string> nouvelles;
        for (const std::string &c : ColonnesReponses(i.Champs))
            if (std::find(i.ColonnesAvant.begin(), i.ColonnesAvant.end(), c) == i.ColonnesAvant.end())
                nouvelles.push_back(c);
        Msg(Q(Messages::ReponsesRemplacees(nouvelles)));
    }
}

// The page shows what the script does: a new insertion then stores with the same settings. The server's
// come from the connection file where the script looks for it once published, beside the script.
void TForm1::MontreReglagesReponses()
{
    const std::optional<TValeursReponses> v = ReglagesDuScript(documents_->ItemHTML(), documents_->ItemPHP());
    if (!v)
        return;
    PageReponses->Montre(*v);
    Msg(Q(Messages::ReglagesRelus(DialecteDe(v->Base).Nom, v->Dossier, v->Table)));
    const std::string script = suivi_.Chemin(TDocument::ScriptPHP);
    const QString dossier = script.empty() ? DirectoryEdit1->text() : QFileInfo(Q(script)).absolutePath();
    // A folder the page would refuse (a script edited by hand) is no place to read from.
    if (v->Base == TBaseReponses::SQLite || dossier.isEmpty() || !DossierReponsesValide(v->Dossier))
        return;
    const std::string chemin =
        CheminFichier(CheminFichier(U8(dossier), v->Dossier), std::string(Gabarit::FichierConnexion));
    QFile f(Q(chemin));
    std::optional<TConnexion> c;
    if (f.open(QIODevice::ReadOnly)) {
        // The file holds a password too: its bytes are overwritten once read.
        QByteArray lu = f.read(1 << 16);
        c = ConnexionDuFichier(std::string_view(lu.constData(), static_cast<size_t>(lu.size())), v->Base);
        lu.fill('\0');
    }
    if (!c) {
        Msg(Q(Messages::ConnexionNonRelue(chemin)));
        return;
    }
    PageReponses->MontreConnexion(*c);
    Msg(Q(Messages::ConnexionRelue(chemin)));
}

// The file goes where the script will look for it once the documents are published: the data folder,
// taken from the folder of the saved documents.
void TForm1::ButtonEcrireConnexionClick()
{
    const std::string travail = U8(DirectoryEdit1->text());
    if (travail.empty()) {
        Msg(Q(Messages::ConnexionSansDossier()));
        return;
    }
    const TValeursReponses v = PageReponses->Valeurs();
    if (!DossierReponsesValide(v.Dossier)) {
        Msg(Q(Messages::ReponsesDossier(v.Dossier)));
        return;
    }
    TConnexion connexion = PageReponses->Connexion();
    TFichierConnexion f = GenereConnexion(connexion);
    // The password, in the settings and in the file's text, is overwritten however this ends.
    struct Efface {
        std::string &motDePasse, &contenu;
        ~Efface()
        {
            EffaceSecret(motDePasse);
            EffaceSecret(contenu);
        }
    } efface{connexion.MotDePasse, f.Contenu};
    if (!f.Refus.empty()) {
        Msg(Q(f.Refus));
        return;
    }
    const std::string dossier = CheminFichier(travail, v.Dossier);
    const std::string chemin = dossier + "/" + std::string(Gabarit::FichierConnexion);
    if (const TRaison r = EcritConnexion(dossier, f.Contenu); r.Echec()) {
        Msg(Q(Messages::ConnexionEchec(chemin, r)));
        return;
    }
    PageReponses->EdReponsesMotDePasse->setText(QString());  // no longer kept in the window
    Msg(Q(Messages::ConnexionEcrite(chemin)));
}
