#include "window/resultats/SourceReponses.h"

#include "results/Textes.h"
#include "window/Utf8.h"

#include <QFileInfo>

namespace T = TextesResultats;

QString TSourceReponses::Description() const
{
    QString d;
    switch (Genre) {
    case TGenre::Fichier: d = Q(T::SourceFichier(U8(Chemin))); break;
    case TGenre::Essai: d = Q(T::SourceEssai(U8(Chemin))); break;
    case TGenre::Serveur:
        return Q(T::SourceServeur(Dialecte().Nom, U8(Utilisateur), U8(Hote), Port, U8(Base)));
    }
    const std::string nom = U8(QFileInfo(Chemin).fileName());
    switch (Copie ? Copie->Avertissement() : TAvertissementCopie::Aucun) {
    case TAvertissementCopie::Aucun: break;
    case TAvertissementCopie::WalRefuse: d += QLatin1Char(' ') + Q(T::WalRefuse(nom)); break;
    }
    return d;
}

QString TSourceReponses::Nom() const
{
    return Genre == TGenre::Serveur ? Base : QFileInfo(Chemin).fileName();
}

TSourceReponses SourceFichier(const QString &chemin)
{
    TSourceReponses s;
    s.Genre = TSourceReponses::TGenre::Fichier;
    s.Moteur = TBaseReponses::SQLite;
    s.Chemin = chemin;
    return s;
}

TSourceReponses SourceEssai(const QString &chemin)
{
    TSourceReponses s = SourceFichier(chemin);
    s.Genre = TSourceReponses::TGenre::Essai;
    return s;
}

TSourceReponses SourceServeur(TBaseReponses moteur, const QString &hote, int port, const QString &base,
                              const QString &utilisateur)
{
    TSourceReponses s;
    s.Genre = TSourceReponses::TGenre::Serveur;
    s.Moteur = moteur;
    s.Hote = hote;
    s.Port = port;
    s.Base = base;
    s.Utilisateur = utilisateur;
    return s;
}
