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
    double HauteurPage() const { return page_.height(); }
    int Page() const { return numeroPage_; }
    void Saute(double hauteur) { y_ += hauteur; }
    // Room for `hauteur` below, on a new page if need be; where it starts.
    double Place(double hauteur)
    {
        if (y_ + hauteur > page_.height() && y_ > 0) {
            pdf_.newPage();
            ++numeroPage_;
            y_ = 0;
        }
        return y_;
    }
    // The height that Texte() takes for `t`.
    double Hauteur(const QString &t, int taille, bool gras)
    {
        p_.setFont(police(taille, gras));
        return p_.boundingRect(QRectF(0, 0, Largeur(), 10000), Qt::TextWordWrap, t).height() + 2;
    }
    void Texte(const QString &t, int taille, bool gras)
    {
        p_.setFont(police(taille, gras));
        const QRectF cadre = p_.boundingRect(QRectF(0, 0, Largeur(), 10000), Qt::TextWordWrap, t);
        Place(cadre.height());
        p_.drawText(QRectF(0, y_, Largeur(), cadre.height()), Qt::TextWordWrap, t);
        y_ += cadre.height() + 2;
    }

private:
    static QFont police(int taille, bool gras)
    {
        QFont f(QStringLiteral("DejaVu Sans"), taille);
        f.setBold(gras);
        return f;
    }

    QPdfWriter &pdf_;
    QPainter &p_;
    const QRect page_;
    double y_ = 0;
    int numeroPage_ = 0;
};

}  // namespace

QString Bilan(const TResume &r)
{
    return Q(T::Bilan(r.Nombre, U8(instantLocal(r.Premiere)), U8(instantLocal(r.Derniere))));
}

TRapportPdf::TRapportPdf(const TLecture &lecture, const TSourceReponses &source, TPageSynthese &synthese,
                         std::string titre)
    : lecture_(lecture), source_(source), synthese_(synthese), titre_(std::move(titre))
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
        // Nothing that names a folder of this computer: the file of the source by its name alone.
        TSourceReponses sansDossier = source_;
        sansDossier.Chemin = QFileInfo(source_.Chemin).fileName();
        const QString titre = Q(T::TitreRapport(titre_.empty() ? U8(source_.Nom()) : titre_));
        pdf.setTitle(titre);
        pdf.setCreator(Q(T::CreateurRapport));
        QPainter p(&pdf);
        Pages pages(pdf, p);
        const TResume &r = lecture_.Resume;
        pages.Texte(titre, 16, true);
        pages.Texte(sansDossier.Description(), 9, false);
        pages.Texte(Bilan(r), 11, true);
        pages.Saute(10);
        places_.clear();
        constexpr double HauteurGraphique = 220;
        for (size_t i = 0; i < r.Questions.size(); ++i) {
            const TResumeQuestion &q = r.Questions[i];
            const TSyntheseQuestion s = Synthese(q, r.Nombre);
            std::vector<QString> lignes;
            for (const TChiffre &c : s.Chiffres) {
                QString ligne = Q(c.Libelle) + Q(T::EntreChiffres) + Q(TexteValeur(c));
                if (c.Part)
                    ligne += Q(T::EntreChiffres) + Q(TextePart(c));
                lignes.push_back(ligne);
            }
            std::vector<size_t> graphiques;
            for (size_t g = 0; g < synthese_.NombreDeGraphiques(); ++g)
                if (synthese_.QuestionDuGraphique(g) == static_cast<int>(i))
                    graphiques.push_back(g);
            // The question's heading, figures and chart together, on a new page when they do not fit
            // below the question before.
            double hauteur =
                pages.Hauteur(Q(s.Designation), 13, true) + pages.Hauteur(Q(Entete(s)), 9, false);
            for (const QString &l : lignes)
                hauteur += pages.Hauteur(l, 10, false);
            hauteur += static_cast<double>(graphiques.size()) * (HauteurGraphique + 4);
            pages.Place(std::min(hauteur, pages.HauteurPage()));
            TPlace place{pages.Page(), -1};
            pages.Texte(Q(s.Designation), 13, true);
            pages.Texte(Q(Entete(s)), 9, false);
            for (const QString &l : lignes)
                pages.Texte(l, 10, false);
            for (size_t g : graphiques) {
                const double y = pages.Place(HauteurGraphique);
                place.PageGraphique = pages.Page();
                synthese_.Graphique(g).Dessine(
                    p, QRectF(0, y, std::min(pages.Largeur(), 480.0), HauteurGraphique));
                pages.Saute(HauteurGraphique + 4);
            }
            places_.push_back(place);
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
