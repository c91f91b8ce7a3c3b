// The tab "Vérifier": "Vérifier la publication", the questionnaire as the live site serves it. The
// address typed is remembered for the script's file (in the user's settings), and shown again when the
// tab opens on the same script. The requests go on while the window does (TVerificationPublication);
// their findings replace those in the table.
#include "items/Documents.h"
#include "window/Composants.h"
#include "window/TForm1.h"
#include "window/VerificationPublication.h"

#include <QFileInfo>
#include <QPushButton>
#include <QSettings>

namespace {

constexpr auto GroupeAdresses = "AdressesPublication";

std::unique_ptr<QSettings> reglages()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Brovanel"), QStringLiteral("Brovanel"));
}

// The settings' key of a script file: its absolute path, with the characters QSettings reads as groups
// taken out of the way.
QString cle(const QString &script)
{
    return QLatin1String(GroupeAdresses) + QLatin1Char('/')
           + QString::fromLatin1(QFileInfo(script).absoluteFilePath().toUtf8().toPercentEncoding());
}

}  // namespace

void TForm1::MontreAdressePublication()
{
    const QString script = FichierPHP->FileName();
    if (script == adressePour_)
        return;
    adressePour_ = script;
    EdAdressePublication->setText(script.isEmpty() ? QString() : reglages()->value(cle(script)).toString());
}

void TForm1::ButtonVerifierPublicationClick()
{
    const QString adresse = EdAdressePublication->text().trimmed();
    const QString script = FichierPHP->FileName();
    if (!script.isEmpty() && !adresse.isEmpty()) {
        reglages()->setValue(cle(script), adresse);
        adressePour_ = script;
    }
    ButtonVerifierPublication->setEnabled(false);
    verificationPublication_->Lance(documents_->ItemHTML(), documents_->ItemPHP(), adresse,
                                    QFileInfo(FichierHTML->FileName()).fileName());
}
