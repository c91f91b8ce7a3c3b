// The window's side of the recovery file: what the file holds (both documents, and the texts that say
// where they belong), and the offer to restore a file that an instance left when it ended without
// saving. The file itself, its lock and its writer are TRecuperation's.
#include "files/ContenuRecuperation.h"
#include "items/Documents.h"
#include "window/Commande.h"
#include "window/Composants.h"
#include "window/Libelles.h"
#include "window/Recuperation.h"
#include "window/TForm1.h"
#include "window/Utf8.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>

#include <memory>

namespace {

QString items(int n)
{
    return n == 1 ? Q(Libelle::RestaurerUnItem) : Q(Libelle::RestaurerItems).arg(n);
}

}  // namespace

std::string TForm1::OctetsRecuperation() const
{
    TEtatRecuperation etat;
    suivi_.Garde(etat);
    etat.Document(TDocument::PageHTML).Fichier = U8(FichierHTML->FileName());
    etat.Document(TDocument::ScriptPHP).Fichier = U8(FichierPHP->FileName());
    etat.Dossier = U8(DirectoryEdit1->text());
    etat.NomHTML = U8(EdNomFichierBrovanel->text());
    etat.NomPHP = U8(LENomFichierScriptPHP->text());
    return ContenuRecuperation(documents_->ItemHTML(), documents_->ItemPHP(), etat);
}

// The documents come back as one step that "Annuler" takes back, with the files they belong to: a
// document that had unsaved changes has them again, one that had none is as its file.
bool TForm1::Restaure(const std::string &octets)
{
    auto html = std::make_unique<TItemList>(), php = std::make_unique<TItemList>();
    TEtatRecuperation etat;
    if (!LisRecuperation(octets, *html, *php, etat))
        return false;
    DirectoryEdit1->setText(Q(etat.Dossier));
    EdNomFichierBrovanel->setText(Q(etat.NomHTML));
    LENomFichierScriptPHP->setText(Q(etat.NomPHP));

    TEtape e = documents_->Remplace(TDocument::PageHTML, *html);
    e.Ajoute(documents_->Remplace(TDocument::ScriptPHP, *php));
    const TCommande::TNoms noms{Q(etat.Document(TDocument::PageHTML).Fichier),
                                Q(etat.Document(TDocument::ScriptPHP).Fichier)};
    ChangeFichiers(std::move(e), Q(Libelle::EtapeRestaurer), suivi_.Reprise(etat), noms);
    FichierHTML->setFileName(noms[0]);
    FichierPHP->setFileName(noms[1]);
    AfficheBrovanel();
    AfficheScriptPHP();
    PageControl2->setCurrentWidget(TSBrovanel);
    MontreReglagesReponses();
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
        TEtatRecuperation etat;
        // A file this program cannot read stays for a program that can.
        if (!LisRecuperation(octets, *html, *php, etat))
            continue;
        auto document = [&](const TItemList &L, TDocument d) {
            const std::string &ouvert = etat.Document(d).Ouvert;
            if (ouvert.empty())
                return items(L.Taille());
            const QFileInfo fichier(Q(ouvert));
            return Q(Libelle::RestaurerFichier)
                .arg(items(L.Taille()), fichier.fileName(), QDir::toNativeSeparators(fichier.absolutePath()));
        };
        const QLocale fr;
        const auto reponse =
            Question(QMessageBox::Question,
                     Q(Libelle::QuestionRestaurer)
                         .arg(fr.toString(o.Date.date(), QLocale::ShortFormat),
                              fr.toString(o.Date.time(), QLocale::ShortFormat)),
                     Q(Libelle::RestaurerDetails)
                         .arg(document(*html, TDocument::PageHTML), document(*php, TDocument::ScriptPHP)),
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
