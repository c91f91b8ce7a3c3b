#include "window/resultats/ExportGraphiques.h"

#include "files/EcritureSure.h"
#include "results/Synthese.h"
#include "results/Textes.h"
#include "window/Utf8.h"
#include "window/resultats/PageSynthese.h"
#include "window/resultats/TravailResultats.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>

namespace T = TextesResultats;

TExportGraphiques::TExportGraphiques(const TLecture &lecture, TPageSynthese &synthese)
    : lecture_(lecture), synthese_(synthese)
{
}

QString TExportGraphiques::Ecris(const QString &dossier)
{
    for (size_t g = 0; g < synthese_.NombreDeGraphiques(); ++g) {
        QImage image(Largeur, Hauteur, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            synthese_.Graphique(g).Dessine(p, QRectF(0, 0, Largeur, Hauteur));
        }
        QByteArray octets;
        QBuffer tampon(&octets);
        tampon.open(QIODevice::WriteOnly);
        image.save(&tampon, "PNG");
        const int question = synthese_.QuestionDuGraphique(g);
        const QString nom = QDir(dossier).filePath(Q(NomFichierGraphique(
            question, lecture_.Resume.Questions[static_cast<size_t>(question)].Question.Nom)));
        const TRaison r = RemplaceFichier(
            U8(nom), std::string_view(octets.constData(), static_cast<size_t>(octets.size())));
        if (r.Echec())
            return Q(T::ExportEchoue(U8(nom), U8(TexteSysteme(r))));
    }
    return Q(T::ExportGraphiquesFait(U8(dossier), synthese_.NombreDeGraphiques()));
}
