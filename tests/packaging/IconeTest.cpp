// The application icon as Qt reads it: the .ico file holds the six sizes at 32 bits per pixel, each
// image is the PNG of its size (a .ico left behind after a change of the drawing fails here), and the
// resource file of the window carries that same icon.
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace {

const QList<int> Tailles = {256, 128, 64, 48, 32, 16};

QString CheminPng(int taille)
{
    return QStringLiteral(BROVANEL_ICON_DIR "/brovanel-%1.png").arg(taille);
}

// The images of an icon file, in file order.
QList<QImage> ImagesIco(const QString &chemin)
{
    QImageReader lecteur(chemin);
    lecteur.setDecideFormatFromContent(true);
    QList<QImage> images;
    for (int i = 0; i < lecteur.imageCount(); ++i) {
        if (!lecteur.jumpToImage(i))
            break;
        images.append(lecteur.read());
    }
    return images;
}

// Number of pixels that differ between two images of the same size. The bitmap entries come back
// premultiplied, which moves a colour channel by one unit, and lose all colour where a pixel is
// nearly transparent; both are rounding, not a different picture.
int PixelsDifferents(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int differents = 0;
    for (int ligne = 0; ligne < x.height(); ++ligne) {
        for (int colonne = 0; colonne < x.width(); ++colonne) {
            const QRgb p = x.pixel(colonne, ligne), q = y.pixel(colonne, ligne);
            const int ecart = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                        std::abs(qBlue(p) - qBlue(q))});
            if (std::abs(qAlpha(p) - qAlpha(q)) > 0 || (qAlpha(q) > 8 && ecart > 1))
                ++differents;
        }
    }
    return differents;
}

}  // namespace

class IconeTest : public QObject {
    Q_OBJECT

private slots:
    void lesPngOntLaTailleDeLeurNom()
    {
        for (int taille : Tailles) {
            QImage png(CheminPng(taille));
            QVERIFY2(!png.isNull(), qPrintable(CheminPng(taille)));
            QCOMPARE(png.size(), QSize(taille, taille));
            QVERIFY(png.hasAlphaChannel());
        }
    }

    void icoContientLesSixTailles()
    {
        const QList<QImage> images = ImagesIco(QStringLiteral(BROVANEL_ICON_DIR "/brovanel.ico"));
        QCOMPARE(images.size(), Tailles.size());
        for (int i = 0; i < images.size(); ++i) {
            QVERIFY2(!images[i].isNull(), qPrintable(QStringLiteral("image %1").arg(i)));
            QCOMPARE(images[i].size(), QSize(Tailles[i], Tailles[i]));
            QCOMPARE(images[i].depth(), 32);
            QVERIFY(images[i].hasAlphaChannel());
        }
    }

    void chaqueImageDuIcoEstLePngDeSaTaille()
    {
        const QList<QImage> images = ImagesIco(QStringLiteral(BROVANEL_ICON_DIR "/brovanel.ico"));
        QCOMPARE(images.size(), Tailles.size());
        for (const QImage &image : images) {
            const QImage png(CheminPng(image.width()));
            QCOMPARE(image.size(), png.size());
            QCOMPARE(PixelsDifferents(image, png), 0);
        }
    }

    void laRessourceDeLaFenetreEstCetteIcone()
    {
        QVERIFY(QFile::exists(QStringLiteral(":/brovanel.ico")));
        QFile ressource(QStringLiteral(":/brovanel.ico"));
        QFile fichier(QStringLiteral(BROVANEL_ICON_DIR "/brovanel.ico"));
        QVERIFY(ressource.open(QIODevice::ReadOnly));
        QVERIFY(fichier.open(QIODevice::ReadOnly));
        QVERIFY(ressource.readAll() == fichier.readAll());
        QCOMPARE(ImagesIco(QStringLiteral(":/brovanel.ico")).size(), Tailles.size());
    }
};

QTEST_GUILESS_MAIN(IconeTest)
#include "IconeTest.moc"
