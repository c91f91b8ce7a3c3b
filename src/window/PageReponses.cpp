#include "window/PageReponses.h"

#include "window/Composants.h"
#include "window/Libelles.h"
#include "window/Utf8.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int Marge = 8;
constexpr int Largeur = 744 - 2 * Marge;
constexpr int HauteurChamp = 50;
constexpr int HauteurBouton = 30;

template <class T>
T *nomme(T *w, const char *nom, QRect g)
{
    w->setObjectName(QString::fromLatin1(nom));
    w->setGeometry(g);
    return w;
}

TLabeledEdit *champ(QWidget *parent, const char *nom, const char *libelle, QRect g, const char *texte = "")
{
    auto *e = nomme(new TLabeledEdit(parent, QString::fromLatin1(nom), Q(libelle)), nom, g);
    e->setText(Q(texte));
    return e;
}

QLabel *etiquette(QWidget *parent, const char *nom, const char *texte, QRect g)
{
    auto *l = nomme(new QLabel(Q(texte), parent), nom, g);
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

}  // namespace

TPageReponses::TPageReponses(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PageReponses"));
    using namespace Libelle;
    LabelReponses = etiquette(this, "LabelReponses", Libelle::LabelReponses, {Marge, 6, Largeur, 92});

    RGBaseReponses =
        nomme(new QGroupBox(Q(Libelle::RGBaseReponses), this), "RGBaseReponses", {Marge, 102, Largeur, 58});
    RBSQLite = nomme(new QRadioButton(Q(Libelle::RBSQLite), RGBaseReponses), "RBSQLite", {12, 26, 300, 24});
    RBMariaDB =
        nomme(new QRadioButton(Q(Libelle::RBMariaDB), RGBaseReponses), "RBMariaDB", {330, 26, 190, 24});
    RBPostgreSQL =
        nomme(new QRadioButton(Q(Libelle::RBPostgreSQL), RGBaseReponses), "RBPostgreSQL", {540, 26, 170, 24});
    RBSQLite->setChecked(true);

    EdReponsesDossier = champ(this, "EdReponsesDossier", Libelle::EdReponsesDossier,
                              {Marge, 168, Largeur, HauteurChamp}, EdReponsesDossierTexte);
    EdReponsesTable = champ(this, "EdReponsesTable", Libelle::EdReponsesTable,
                            {Marge, 226, 340, HauteurChamp}, EdReponsesTableTexte);
    EdReponsesTailleMax = champ(this, "EdReponsesTailleMax", Libelle::EdReponsesTailleMax,
                                {Marge + 360, 226, Largeur - 360, HauteurChamp}, EdReponsesTailleMaxTexte);
    EdReponsesExtensions = champ(this, "EdReponsesExtensions", Libelle::EdReponsesExtensions,
                                 {Marge, 284, Largeur, HauteurChamp}, EdReponsesExtensionsTexte);

    GBConnexion =
        nomme(new QGroupBox(Q(Libelle::GBConnexion), this), "GBConnexion", {Marge, 346, Largeur, 330});
    const int l = Largeur - 24;
    EdReponsesHote = champ(GBConnexion, "EdReponsesHote", Libelle::EdReponsesHote,
                           {12, 26, 420, HauteurChamp}, EdReponsesHoteTexte);
    EdReponsesPort =
        champ(GBConnexion, "EdReponsesPort", Libelle::EdReponsesPort, {444, 26, l - 432, HauteurChamp});
    EdReponsesBase =
        champ(GBConnexion, "EdReponsesBase", Libelle::EdReponsesBase, {12, 84, 340, HauteurChamp});
    EdReponsesUtilisateur = champ(GBConnexion, "EdReponsesUtilisateur", Libelle::EdReponsesUtilisateur,
                                  {364, 84, l - 352, HauteurChamp});
    EdReponsesMotDePasse = champ(GBConnexion, "EdReponsesMotDePasse", Libelle::EdReponsesMotDePasse,
                                 {12, 142, 340, HauteurChamp});
    EdReponsesMotDePasse->edit()->setEchoMode(QLineEdit::Password);
    LabelConnexion = etiquette(GBConnexion, "LabelConnexion", Libelle::LabelConnexion, {12, 202, l, 72});
    ButtonEcrireConnexion = nomme(new QPushButton(Q(Libelle::ButtonEcrireConnexion), GBConnexion),
                                  "ButtonEcrireConnexion", {12, 282, 300, HauteurBouton});

    ButtonInsereReponses = nomme(new QPushButton(Q(Libelle::ButtonInsereReponses), this),
                                 "ButtonInsereReponses", {Marge, 770, 320, HauteurBouton});

    for (QRadioButton *rb : {RBSQLite, RBMariaDB, RBPostgreSQL})
        connect(rb, &QRadioButton::toggled, this, &TPageReponses::RBBaseReponsesChange);
    RBBaseReponsesChange();
}

void TPageReponses::RBBaseReponsesChange()
{
    GBConnexion->setEnabled(!RBSQLite->isChecked());
}

TValeursReponses TPageReponses::Valeurs() const
{
    TValeursReponses v;
    v.Base = RBMariaDB->isChecked()      ? TBaseReponses::MariaDB
             : RBPostgreSQL->isChecked() ? TBaseReponses::PostgreSQL
                                         : TBaseReponses::SQLite;
    v.Dossier = U8(EdReponsesDossier->text());
    v.Table = U8(EdReponsesTable->text());
    v.Extensions = U8(EdReponsesExtensions->text());
    v.TailleMax = U8(EdReponsesTailleMax->text());
    return v;
}

TConnexion TPageReponses::Connexion() const
{
    TConnexion c;
    c.Base = RBPostgreSQL->isChecked() ? TBaseReponses::PostgreSQL : TBaseReponses::MariaDB;
    c.Hote = U8(EdReponsesHote->text());
    c.Port = U8(EdReponsesPort->text());
    c.Nom = U8(EdReponsesBase->text());
    c.Utilisateur = U8(EdReponsesUtilisateur->text());
    c.MotDePasse = U8(EdReponsesMotDePasse->text());
    return c;
}
