// The window's side of the recovery file: what the file holds (both documents, and the texts that say
// where they belong), and the offer to restore a file that an instance left when it ended without
// saving. The file itself, its lock and its writer are TRecuperation's.
#include "files/ContenuRecuperation.h"
#include "items/Documents.h"
#include "window/Composants.h"
#include "window/Libelles.h"
#include "window/Recuperation.h"
#include "window/TForm1.h"
#include "window/Utf8.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>

#include <map>
#include <memory>

namespace {

const char *const Oui = "1";

QString items(int n)
{
    return n == 1 ? Q(Libelle::RestaurerUnItem) : Q(Libelle::RestaurerItems).arg(n);
}

}  // namespace

std::string TForm1::OctetsRecuperation() const
{
    const TTextesRecuperation textes = {
        {"fichierHTML", U8(FichierHTML->FileName())},
        {"fichierPHP", U8(FichierPHP->FileName())},
        {"enregistrer", ButtonEnregistrer->isEnabled() ? Oui : ""},
        {"ouvertHTML", U8(fichiers_[0].Chemin)},
        {"ouvertPHP", U8(fichiers_[1].Chemin)},
        {"modifieHTML", Modifie(TDocument::PageHTML) ? Oui : ""},
        {"modifiePHP", Modifie(TDocument::ScriptPHP) ? Oui : ""},
        {"enPartieHTML", luEnPartie_[0] ? Oui : ""},
        {"enPartiePHP", luEnPartie_[1] ? Oui : ""},
        {"dossier", U8(DirectoryEdit1->text())},
        {"nomHTML", U8(EdNomFichierBrovanel->text())},
        {"nomPHP", U8(LENomFichierScriptPHP->text())},
    };
    return ContenuRecuperation(documents_->ItemHTML(), documents_->ItemPHP(), textes);
}

// The documents come back as one step that "Annuler" takes back, with the files they belong to: a
// document that had unsaved changes has them again, one that had none is as its file.
bool TForm1::Restaure(const std::string &octets)
{
    auto html = std::make_unique<TItemList>(), php = std::make_unique<TItemList>();
    TTextesRecuperation lus;
    if (!LisRecuperation(octets, *html, *php, lus))
        return false;
    std::map<std::string, std::string> textes(lus.begin(), lus.end());
    auto texte = [&](const char *nom) { return Q(textes[nom]); };

    const TEtatFichiers avant = EtatFichiers();
    TEtatFichiers apres = avant;
    apres.Noms[0] = texte("fichierHTML");
    apres.Noms[1] = texte("fichierPHP");
    apres.Enregistrer = textes["enregistrer"] == Oui;
    apres.Fichiers[0] = {texte("ouvertHTML"), textes["modifieHTML"] == Oui ? VersionAucune : VersionDeLEtape};
    apres.Fichiers[1] = {texte("ouvertPHP"), textes["modifiePHP"] == Oui ? VersionAucune : VersionDeLEtape};
    apres.LuEnPartie[0] = textes["enPartieHTML"] == Oui;
    apres.LuEnPartie[1] = textes["enPartiePHP"] == Oui;
    DirectoryEdit1->setText(texte("dossier"));
    EdNomFichierBrovanel->setText(texte("nomHTML"));
    LENomFichierScriptPHP->setText(texte("nomPHP"));

    TEtape e = documents_->Remplace(TDocument::PageHTML, *html);
    e.Ajoute(documents_->Remplace(TDocument::ScriptPHP, *php));
    ChangeFichiers(std::move(e), Q(Libelle::EtapeRestaurer), avant, apres);
    AfficheBrovanel();
    AfficheScriptPHP();
    PageControl2->setCurrentWidget(TSBrovanel);
    return true;
}

void TForm1::ActiveRecuperation(const QString &dossier)
{
    if (recuperation_)
        return;
    recuperation_ = new TRecuperation(dossier, [this] { return OctetsRecuperation(); });
    for (TRecuperation::TOrphelin &o : recuperation_->Orphelins()) {
        QFile f(o.Fichier);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray lu = f.readAll();
        const std::string octets(lu.constData(), static_cast<size_t>(lu.size()));
        auto html = std::make_unique<TItemList>(), php = std::make_unique<TItemList>();
        TTextesRecuperation textes;
        // A file this program cannot read stays for a program that can.
        if (!LisRecuperation(octets, *html, *php, textes))
            continue;
        auto document = [&](const TItemList &L, const char *ouvert) {
            for (const auto &[nom, texte] : textes)
                if (nom == ouvert && !texte.empty())
                    return Q(Libelle::RestaurerFichier)
                        .arg(items(L.Taille()), QFileInfo(Q(texte)).fileName());
            return items(L.Taille());
        };
        const QLocale fr;
        const auto reponse = Question(
            QMessageBox::Question,
            Q(Libelle::QuestionRestaurer)
                .arg(fr.toString(o.Date.date(), QLocale::ShortFormat),
                     fr.toString(o.Date.time(), QLocale::ShortFormat)),
            Q(Libelle::RestaurerDetails).arg(document(*html, "ouvertHTML"), document(*php, "ouvertPHP")),
            {{QMessageBox::Yes, Libelle::BoutonRestaurer},
             {QMessageBox::Discard, Libelle::BoutonSupprimer},
             {QMessageBox::Cancel, Libelle::BoutonPlusTard}},
            QMessageBox::Yes);
        if (reponse == QMessageBox::Discard)
            TRecuperation::Supprime(o);
        // The restored documents are in this instance's own file before the old one goes.
        if (reponse == QMessageBox::Yes && Restaure(octets)) {
            recuperation_->EcritMaintenant();
            TRecuperation::Supprime(o);
            break;
        }
    }
    EtatChange();
}
