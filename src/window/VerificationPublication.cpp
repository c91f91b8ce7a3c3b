#include "window/VerificationPublication.h"

#include "files/ContenuDocument.h"
#include "generators/Diagnostic.h"
#include "window/ClesQuestionnaires.h"
#include "window/Utf8.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {

QNetworkRequest requete(const std::string &url)
{
    QNetworkRequest r(QUrl(QString::fromStdString(url)));
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    r.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    r.setTransferTimeout(TVerificationPublication::DelaiMs);
    return r;
}

int statut(const QNetworkReply *r)
{
    return r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

}  // namespace

TVerificationPublication::TVerificationPublication(QObject *parent)
    : QObject(parent), reseau_(new QNetworkAccessManager(this))
{
}

void TVerificationPublication::Lance(const TItemList &page, const TItemList &script, const QString &adresse,
                                     const QString &nomPage)
{
    ++generation_;
    enAttente_ = 1;  // until the first answer or the end
    script_ = script;
    plan_ = PlanPublication(U8(adresse), U8(nomPage), page, script);
    reponses_ = {};
    reponses_.EmpreinteScript = EmpreinteCle(ContenuDocument(script));
    if (!plan_.Refus.empty()) {
        // Said after the press returns, as every other end.
        refusEnAttente_ = generation_;
        QMetaObject::invokeMethod(this, "termineRefus", Qt::QueuedConnection);
        return;
    }
    std::optional<std::string> cle;
    if (!plan_.Dossier.empty() && !plan_.EmpreinteCle.empty())
        cle = CleDeLEmpreinte(plan_.EmpreinteCle);
    reponses_.CleConnue = cle.has_value();
    if (cle)
        demandeDiagnostic(*cle);
    else
        demandeAdresses();
}

void TVerificationPublication::demandeDiagnostic(const std::string &cle)
{
    QNetworkRequest r = requete(plan_.UrlScript);
    r.setRawHeader(QByteArray(Gabarit::EnteteCle.data(), Gabarit::EnteteCle.size()),
                   QByteArray::fromStdString(cle));
    r.setRawHeader(QByteArray(Gabarit::EnteteDemande.data(), Gabarit::EnteteDemande.size()),
                   QByteArray(Gabarit::DemandeDiagnostic.data(), Gabarit::DemandeDiagnostic.size()));
    r.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    QNetworkReply *reponse = reseau_->post(r, QByteArray());
    connect(reponse, &QNetworkReply::finished, this, [this, reponse, g = generation_] {
        reponse->deleteLater();
        if (g != generation_)
            return;
        reponses_.StatutDiagnostic = statut(reponse);
        // A diagnostic is a few hundred bytes: a longer answer is the questionnaire's page.
        reponses_.Diagnostic = reponse->read(65536).toStdString();
        if (const auto lu = LitObjetJson(reponses_.Diagnostic))
            AjouteFichierJoint(plan_, *lu);
        demandeAdresses();
    });
}

void TVerificationPublication::demandeAdresses()
{
    reponses_.Statuts.assign(plan_.Sondes.size(), 0);
    enAttente_ = static_cast<int>(plan_.Sondes.size());
    if (enAttente_ == 0) {
        termine();
        return;
    }
    for (size_t i = 0; i < plan_.Sondes.size(); ++i) {
        QNetworkReply *reponse = reseau_->get(requete(plan_.Sondes[i].Url));
        // The status is all that counts: the body (a database, perhaps) is not downloaded.
        connect(reponse, &QNetworkReply::metaDataChanged, this, [this, reponse, i, g = generation_] {
            if (g == generation_ && statut(reponse) != 0) {
                reponses_.Statuts[i] = statut(reponse);
                // Once this signal has returned: a reply may not end from inside its own signal.
                QMetaObject::invokeMethod(reponse, "abort", Qt::QueuedConnection);
            }
        });
        connect(reponse, &QNetworkReply::finished, this, [this, reponse, i, g = generation_] {
            reponse->deleteLater();
            if (g != generation_)
                return;
            if (reponses_.Statuts[i] == 0)
                reponses_.Statuts[i] = statut(reponse);
            if (--enAttente_ == 0)
                termine();
        });
    }
}

void TVerificationPublication::Abandonne()
{
    ++generation_;
    enAttente_ = 0;
}

void TVerificationPublication::termineRefus()
{
    if (refusEnAttente_ == generation_)
        termine();
}

void TVerificationPublication::termine()
{
    enAttente_ = 0;
    constats_ = ConstatsPublication(plan_, reponses_, script_);
    emit Terminee();
}
