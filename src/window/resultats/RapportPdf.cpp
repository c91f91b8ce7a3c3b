#include "window/resultats/RapportPdf.h"

#include "files/EcritureSure.h"
#include "results/Synthese.h"
#include "results/Textes.h"
#include "window/Utf8.h"
#include "window/resultats/PageSynthese.h"
#include "window/resultats/TravailResultats.h"

#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>

namespace T = TextesResultats;

namespace {

QString instantLocal(const std::string &recu)
{
    const QDateTime t = QDateTime::fromString(Q(recu), Qt::ISODate);
    if (!t.isValid())
        return Q(recu);
    return t.toLocalTime().toString(Q(T::FormatInstantLocal));
}

// The pages of the report, filled from the top down: a text or a chart that does not fit where the
// page stands goes to the next page.
class Pages {
public:
    Pages(QPdfWriter &pdf, QPainter &p) : pdf_(pdf), p_(p), page_(p.viewport()) {}

    double Largeur() const { return page_.width(); }
    void Saute(double hauteur) { y_ += hauteur; }
    // Room for `hauteur` below, on a new page if need be; where it starts.
    double Place(double hauteur)
    {
        if (y_ + hauteur > page_.height() && y_ > 0) {
            pdf_.newPage();
            y_ = 0;
        }
        return y_;
    }
    void Texte(const QString &t, int taille, bool gras)
    {
        QFont f(QStringLiteral("DejaVu Sans"), taille);
        f.setBold(gras);
        p_.setFont(f);
        const QRectF cadre = p_.boundingRect(QRectF(0, 0, Largeur(), 10000), Qt::TextWordWrap, t);
        Place(cadre.height());
        p_.drawText(QRectF(0, y_, Largeur(), cadre.height()), Qt::TextWordWrap, t);
        y_ += cadre.height() + 2;
    }

private:
    QPdfWriter &pdf_;
    QPainter &p_;
    const QRect page_;
    double y_ = 0;
};

}  // namespace

QString Bilan(const TResume &r)
{
    return Q(T::Bilan(r.Nombre, U8(instantLocal(r.Premiere)), U8(instantLocal(r.Derniere))));
}

TRapportPdf::TRapportPdf(const TLecture &lecture, const TSourceReponses &source, TPageSynthese &synthese)
    : lecture_(lecture), source_(source), synthese_(synthese)
{
}

bool TRapportPdf::Ecris(const QString &nom, QString &pourquoi)
{
    QByteArray octets;
    {
        QBuffer tampon(&octets);
        tampon.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&tampon);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        pdf.setResolution(72);  // one unit, one point
        pdf.setTitle(Q(T::TitreRapport(U8(QFileInfo(source_.Chemin).fileName()))));
        pdf.setCreator(Q(T::CreateurRapport));
        QPainter p(&pdf);
        Pages pages(pdf, p);
        const TResume &r = lecture_.Resume;
        pages.Texte(Q(T::TitreRapport(U8(source_.Nom()))), 16, true);
        pages.Texte(source_.Description(), 9, false);
        pages.Texte(Bilan(r), 11, true);
        pages.Saute(10);
        for (size_t i = 0; i < r.Questions.size(); ++i) {
            const TResumeQuestion &q = r.Questions[i];
            const TSyntheseQuestion s = Synthese(q, r.Nombre);
            pages.Place(60);
            pages.Texte(Q(s.Designation), 13, true);
            pages.Texte(Q(Entete(s)), 9, false);
            for (const TChiffre &c : s.Chiffres) {
                QString ligne = Q(c.Libelle) + Q(T::EntreChiffres) + Q(TexteValeur(c));
                if (c.Part)
                    ligne += Q(T::EntreChiffres) + Q(TextePart(c));
                pages.Texte(ligne, 10, false);
            }
            for (size_t g = 0; g < synthese_.NombreDeGraphiques(); ++g)
                if (synthese_.QuestionDuGraphique(g) == static_cast<int>(i)) {
                    const double h = 220;
                    const double y = pages.Place(h);
                    synthese_.Graphique(g).Dessine(p, QRectF(0, y, std::min(pages.Largeur(), 480.0), h));
                    pages.Saute(h + 4);
                }
            const size_t n = std::min(q.Textes.Taille(), TextesParQuestion);
            for (size_t t = 0; t < n; ++t)
                pages.Texte(Q(T::Puce) + Q(q.Textes[t]), 9, false);
            if (q.Textes.Taille() > n)
                pages.Texte(Q(T::AutresTextes(q.Textes.Taille() - n)), 9, false);
            pages.Saute(12);
        }
        if (!p.end()) {
            pourquoi = Q(T::RaisonPdf);
            return false;
        }
    }
    const TRaison r =
        RemplaceFichier(U8(nom), std::string_view(octets.constData(), static_cast<size_t>(octets.size())));
    if (r.Echec()) {
        pourquoi = TexteSysteme(r);
        return false;
    }
    return true;
}
