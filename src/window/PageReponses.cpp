#include "window/PageReponses.h"

#include "window/Composants.h"
#include "window/Libelles.h"
#include "window/Plan.h"
#include "window/Utf8.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>

namespace {

// The texts of the page start at the top left of their box.
QLabel *enHaut(QLabel *l)
{
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

}  // namespace

// The explanation; the database; the data folder, the table and the uploads; the longest answers; the
// limits of the database and of each address; the box of the server and its connection file; the box of
// the collection's end; the insert button. All but the insert button stand in a scroll box, which scrolls
// up and down when they are taller than the room the window leaves them: the button stays in sight below.
TPageReponses::TPageReponses(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PageReponses"));
    ScrollBoxReponses = new QScrollArea(this);
    ScrollBoxReponses->setObjectName(QStringLiteral("ScrollBoxReponses"));
    ScrollBoxReponses->setFrameShape(QFrame::NoFrame);
    ScrollBoxReponses->setFocusPolicy(Qt::NoFocus);  // Tab goes from field to field, scrolling to each
    ScrollBoxReponses->setGeometry(0, 0, LargeurPage, YBoutonInsere - MargePage / 2);
    // The box scrolls up and down only: its fields leave room for its scroll bar.
    ScrollBoxReponses->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int barre = ScrollBoxReponses->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int largeur = LargeurPleine - barre;
    auto *corps = new QWidget;
    const TPlan plan(corps);
    enHaut(plan.Etiquette(CONTROLE(LabelReponses), {MargePage, 6, largeur, 92}));

    const TPlan base(plan.Cadre(CONTROLE(RGBaseReponses), {MargePage, 102, largeur, 58}));
    base.Radio(CONTROLE(RBSQLite), {12, 26, 300, 24})->setChecked(true);
    base.Radio(CONTROLE(RBMariaDB), {330, 26, 190, 24});
    base.Radio(CONTROLE(RBPostgreSQL), {540, 26, 170, 24});

    // A new questionnaire's data folder under a name nobody can guess (DossierReponsesAuHasard).
    plan.Champ(CONTROLE(EdReponsesDossier), {MargePage, 168}, 340)->setText(Q(DossierReponsesAuHasard()));
    plan.Champ(CONTROLE(EdMessageMerci), {MargePage + 360, 168}, largeur - 360)
        ->setText(Q(Libelle::EdMessageMerciTexte));
    plan.Champ(CONTROLE(EdReponsesTable), {MargePage, 226}, 340)->setText(Q(Libelle::EdReponsesTableTexte));
    plan.Champ(CONTROLE(EdReponsesTailleMax), {MargePage + 360, 226}, largeur - 360)
        ->setText(Q(Libelle::EdReponsesTailleMaxTexte));
    plan.Champ(CONTROLE(EdReponsesExtensions), {MargePage, 284}, largeur)
        ->setText(Q(Libelle::EdReponsesExtensionsTexte));

    // The longest answers, and what the script refuses beside.
    const int tiers = (largeur - 24) / 3;
    plan.Champ(CONTROLE(EdReponsesTailleTexte), {MargePage, 342}, tiers)
        ->setText(Q(Libelle::EdReponsesTailleTexteTexte));
    plan.Champ(CONTROLE(EdReponsesTailleZone), {MargePage + tiers + 12, 342}, tiers)
        ->setText(Q(Libelle::EdReponsesTailleZoneTexte));
    plan.Champ(CONTROLE(EdReponsesTailleEnvoi), {MargePage + 2 * (tiers + 12), 342}, tiers)
        ->setText(Q(Libelle::EdReponsesTailleEnvoiTexte));
    // The limits of the database and of each address.
    plan.Champ(CONTROLE(EdReponsesTailleBase), {MargePage, 400}, 180)
        ->setText(Q(Libelle::EdReponsesTailleBaseTexte));
    plan.Champ(CONTROLE(EdReponsesParMinute), {MargePage + 192, 400}, 180)
        ->setText(Q(Libelle::EdReponsesParMinuteTexte));
    enHaut(plan.Etiquette(CONTROLE(LabelLimitesReponses), {MargePage + 384, 400, largeur - 384, 56}));
    enHaut(plan.Etiquette(CONTROLE(LabelReponsesLimites), {MargePage, 458, largeur, 54}));

    const TPlan serveur(plan.Cadre(CONTROLE(GBConnexion), {MargePage, 514, largeur, 248}));
    const int l = largeur - 24;
    serveur.Champ(CONTROLE(EdReponsesHote), {12, 26}, 420)->setText(Q(Libelle::EdReponsesHoteTexte));
    serveur.Champ(CONTROLE(EdReponsesPort), {444, 26}, l - 432);
    serveur.Champ(CONTROLE(EdReponsesBase), {12, 84}, 340);
    serveur.Champ(CONTROLE(EdReponsesUtilisateur), {364, 84}, l - 352);
    serveur.Champ(CONTROLE(EdReponsesMotDePasse), {12, 142}, 340)->edit()->setEchoMode(QLineEdit::Password);
    serveur.Bouton(CONTROLE(ButtonEcrireConnexion), {364, 162, 300, HauteurBouton});
    enHaut(serveur.Etiquette(CONTROLE(LabelConnexion), {12, 198, l, 46}));

    // When the collection ends: a date of the host, a number of answers, and what the respondent reads.
    const TPlan collecte(plan.Cadre(CONTROLE(GBCollecte), {MargePage, 770, largeur, 188}));
    collecte.Champ(CONTROLE(EdDateFermeture), {12, 26}, 340);
    collecte.Champ(CONTROLE(EdNombreMaximum), {364, 26}, l - 352);
    collecte.Champ(CONTROLE(EdMessageFerme), {12, 84}, l)->setText(Q(MessageFermeDefaut));
    enHaut(collecte.Etiquette(CONTROLE(LabelCollecte), {12, 138, l, 46}));

    corps->resize(LargeurPage - barre, corps->childrenRect().bottom() + 1);
    ScrollBoxReponses->setWidget(corps);
    TPlan(this).BoutonInsere(CONTROLE(ButtonInsereReponses), 320);

    for (QRadioButton *rb : {RBSQLite, RBMariaDB, RBPostgreSQL})
        connect(rb, &QRadioButton::toggled, this, &TPageReponses::RBBaseReponsesChange);
    RBBaseReponsesChange();
    connect(ButtonInsereReponses, &QPushButton::clicked, this,
            [this] { dossierInsere_ = EdReponsesDossier->text(); });
}

void TPageReponses::Montree(bool scriptAvecEnregistrement)
{
    if (!scriptAvecEnregistrement && !dossierInsere_.isEmpty()
        && EdReponsesDossier->text() == dossierInsere_) {
        EdReponsesDossier->setText(Q(DossierReponsesAuHasard()));
        dossierInsere_.clear();
    }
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
    v.TailleBase = U8(EdReponsesTailleBase->text());
    v.ParMinute = U8(EdReponsesParMinute->text());
    v.TailleTexte = U8(EdReponsesTailleTexte->text());
    v.TailleZone = U8(EdReponsesTailleZone->text());
    v.TailleEnvoi = U8(EdReponsesTailleEnvoi->text());
    v.MessageMerci = U8(EdMessageMerci->text());
    v.Fermeture = U8(EdDateFermeture->text());
    v.NombreMaximum = U8(EdNombreMaximum->text());
    v.MessageFerme = U8(EdMessageFerme->text());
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

void TPageReponses::Montre(const TValeursReponses &v)
{
    (v.Base == TBaseReponses::MariaDB      ? RBMariaDB
     : v.Base == TBaseReponses::PostgreSQL ? RBPostgreSQL
                                           : RBSQLite)
        ->setChecked(true);
    const std::pair<TLabeledEdit *, const std::string &> champs[] = {
        {EdReponsesDossier, v.Dossier},         {EdReponsesTable, v.Table},
        {EdReponsesExtensions, v.Extensions},   {EdReponsesTailleMax, v.TailleMax},
        {EdReponsesTailleBase, v.TailleBase},   {EdReponsesParMinute, v.ParMinute},
        {EdReponsesTailleTexte, v.TailleTexte}, {EdReponsesTailleZone, v.TailleZone},
        {EdReponsesTailleEnvoi, v.TailleEnvoi}, {EdMessageMerci, v.MessageMerci},
        {EdMessageFerme, v.MessageFerme},
    };
    for (const auto &[champ, texte] : champs)
        if (!texte.empty())
            champ->setText(Q(texte));
    // That folder is the opened questionnaire's: a new questionnaire gets a name of its own (Montree).
    if (!v.Dossier.empty())
        dossierInsere_ = Q(v.Dossier);
    // Empty, these two say what the script does: it never closes, it keeps any number of answers.
    EdDateFermeture->setText(Q(v.Fermeture));
    EdNombreMaximum->setText(Q(v.NombreMaximum));
}

void TPageReponses::MontreConnexion(const TConnexion &c)
{
    EdReponsesHote->setText(Q(c.Hote));
    EdReponsesPort->setText(Q(c.Port));
    EdReponsesBase->setText(Q(c.Nom));
    EdReponsesUtilisateur->setText(Q(c.Utilisateur));
    EdReponsesMotDePasse->setText(QString());
}
