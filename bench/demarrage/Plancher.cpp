// The floor of the start-up: a bare Qt program that builds a window of the same widget kinds, count
// and places as the main window (two tab panes, the right one in a scroll area, a 9-page, a 3-page and
// a 2-page notebook, 10 plain text edits, 41 line edits with their labels, 27 push buttons, 5 tool
// buttons, two of them in the corner of the left pane's tabs, 3 grids of 24 × 3 cells, the grid of
// findings, the table of answers, ...), with none of the program's own code, and quits once the window
// has had its first paint.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

class ApresPremierePeinture : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && !vu_) {
            vu_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    bool vu_ = false;
};

QWidget *page(QTabWidget *t, const QString &titre)
{
    auto *p = new QWidget;
    t->addTab(p, titre);
    return p;
}

void place(QWidget *w, int x, int y, int l, int h)
{
    w->setGeometry(x, y, l, h);
}

void champ(QWidget *parent, int y, int x = 8, int l = 728)
{
    auto *w = new QWidget(parent);
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    v->addWidget(new QLabel(QStringLiteral("Libellé du champ"), w));
    v->addWidget(new QLineEdit(w));
    v->addStretch();
    place(w, x, y, l, 50);
}

void fichier(QWidget *parent, int y)
{
    auto *w = new QWidget(parent);
    auto *h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(4);
    h->addWidget(new QLineEdit(w));
    auto *b = new QToolButton(w);
    b->setIcon(w->style()->standardIcon(QStyle::SP_DirOpenIcon));
    h->addWidget(b);
    place(w, 16, y, 696, 30);
}

void bouton(QWidget *parent, int y, int l = 220)
{
    place(new QPushButton(QStringLiteral("Bouton"), parent), 8, y, l, 30);
}

void etiquette(QWidget *parent, int y)
{
    auto *l = new QLabel(QStringLiteral("Une indication"), parent);
    l->setWordWrap(true);
    place(l, 16, y, 696, 20);
}

QPlainTextEdit *memo(QWidget *parent, int y, int h, int lignes)
{
    auto *m = new QPlainTextEdit(parent);
    QStringList texte;
    for (int i = 0; i < lignes; ++i)
        texte << QStringLiteral("Ligne %1 d'un texte d'aide, de la longueur des vraies lignes.").arg(i);
    m->setPlainText(texte.join(QLatin1Char('\n')));
    place(m, 8, y, 728, h);
    return m;
}

void grille(QWidget *parent)
{
    auto *t = new QTableWidget(24, 3, parent);
    t->verticalHeader()->hide();
    t->verticalHeader()->setDefaultSectionSize(23);
    t->horizontalHeader()->setFixedHeight(44);
    t->setHorizontalHeaderLabels(
        {QStringLiteral("Texte"), QStringLiteral("Valeur"), QStringLiteral("Choisi")});
    place(t, 8, 152, 728, 600);
}

void vueDocument(QWidget *onglet)
{
    bouton(onglet, 4, 472);
    auto *vue = new QPlainTextEdit(onglet);
    vue->setReadOnly(true);
    vue->setLineWrapMode(QPlainTextEdit::NoWrap);
    vue->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    vue->setPlainText(QStringLiteral("---- une ligne ----"));
    place(vue, 4, 38, 472, 756);
    bouton(onglet, 798, 472);
}

void construit(QWidget &fenetre)
{
    fenetre.setGeometry(3, 86, 1249, 874);
    auto *gauche = new QTabWidget(&fenetre);
    place(gauche, 8, 0, 488, 866);
    vueDocument(page(gauche, QStringLiteral("Formulaire HTML")));
    vueDocument(page(gauche, QStringLiteral("Script PHP")));
    memo(page(gauche, QStringLiteral("Messages")), 0, 800, 0)->setReadOnly(true);
    auto *coin = new QWidget(gauche);
    auto *rangee = new QHBoxLayout(coin);
    rangee->setContentsMargins(0, 0, 2, 0);
    for (auto [icone, repli] :
         {std::pair{"edit-undo", QStyle::SP_ArrowBack}, {"edit-redo", QStyle::SP_ArrowForward}}) {
        auto *b = new QToolButton(coin);
        b->setIcon(QIcon::fromTheme(QString::fromLatin1(icone), coin->style()->standardIcon(repli)));
        b->setText(QStringLiteral("Bouton"));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setAutoRaise(true);
        rangee->addWidget(b);
    }
    gauche->setCornerWidget(coin);

    auto *defilement = new QScrollArea(&fenetre);
    defilement->setFrameShape(QFrame::NoFrame);
    place(defilement, 496, 0, 752, 866);
    auto *droite = new QTabWidget;
    droite->setFixedSize(752, 866);
    defilement->setWidget(droite);

    QWidget *p = page(droite, QStringLiteral("Fichier"));
    auto *cadre = new QGroupBox(QStringLiteral("Enregistrer sous"), p);
    place(cadre, 8, 8, 728, 270);
    etiquette(cadre, 30);
    fichier(cadre, 52);
    champ(cadre, 100, 16, 696);
    champ(cadre, 160, 16, 696);
    bouton(cadre, 222);
    cadre = new QGroupBox(QStringLiteral("Enregistrer"), p);
    place(cadre, 8, 360, 728, 220);
    etiquette(cadre, 30);
    fichier(cadre, 52);
    etiquette(cadre, 96);
    fichier(cadre, 118);
    bouton(cadre, 170);

    p = page(droite, QStringLiteral("Editer"));
    auto *combo = new QComboBox(p);
    combo->addItems({QStringLiteral("Modifier"), QStringLiteral("Insérer")});
    place(combo, 8, 12, 728, 30);
    champ(p, 64);
    champ(p, 128);
    bouton(p, 192);
    bouton(p, 400, 420);
    bouton(p, 794, 420);

    p = page(droite, QStringLiteral("Insérer"));
    auto *pages = new QTabWidget(p);
    place(pages, 0, 0, 744, 832);

    p = page(pages, QStringLiteral("1-html"));
    champ(p, 8);
    etiquette(p, 70);
    memo(p, 110, 640, 0);
    bouton(p, 770);

    p = page(pages, QStringLiteral("2-form"));
    for (int y : {8, 70, 132, 194})
        champ(p, y);
    bouton(p, 770);

    p = page(pages, QStringLiteral("3-text"));
    for (int y : {8, 70, 132})
        champ(p, y);
    cadre = new QGroupBox(QStringLiteral("Type"), p);
    place(cadre, 8, 200, 250, 130);
    for (int i = 0; i < 3; ++i)
        place(new QRadioButton(QStringLiteral("Un type"), cadre), 12, 30 + 32 * i, 230, 26);
    for (int y : {200, 330}) {
        cadre = new QGroupBox(p);
        place(cadre, 270, y, 466, 120);
        champ(cadre, 10, 12, 200);
        champ(cadre, 10, 232, 200);
        place(new QCheckBox(QStringLiteral("Déclarer"), cadre), 12, 66, 442, 44);
    }
    bouton(p, 770);

    for (const char *titre : {"3-checkbox", "3-radio", "3-select"}) {
        p = page(pages, QString::fromUtf8(titre));
        champ(p, 8);
        champ(p, 70);
        etiquette(p, 130);
        grille(p);
        bouton(p, 770);
    }

    p = page(pages, QStringLiteral("3-textarea"));
    champ(p, 8);
    champ(p, 70, 8, 360);
    champ(p, 132);
    etiquette(p, 196);
    memo(p, 218, 530, 0);
    bouton(p, 770);

    p = page(pages, QStringLiteral("3-upload"));
    champ(p, 8);
    champ(p, 70);
    bouton(p, 770);

    p = page(pages, QStringLiteral("4-réponses"));
    etiquette(p, 6);
    cadre = new QGroupBox(QStringLiteral("Base"), p);
    place(cadre, 8, 102, 728, 58);
    for (int i = 0; i < 3; ++i)
        place(new QRadioButton(QStringLiteral("Une base"), cadre), 12 + 240 * i, 26, 200, 24);
    champ(p, 168);
    champ(p, 226, 8, 340);
    champ(p, 226, 368, 368);
    champ(p, 284);
    cadre = new QGroupBox(QStringLiteral("Serveur"), p);
    place(cadre, 8, 346, 728, 330);
    for (auto [x, y] : {std::pair{12, 26}, {444, 26}, {12, 84}, {364, 84}, {12, 142}})
        champ(cadre, y, x, 340);
    etiquette(cadre, 202);
    bouton(cadre, 282, 300);
    bouton(p, 770, 320);

    p = page(droite, QStringLiteral("Aide"));
    memo(p, 0, 832, 0)->setReadOnly(true);
    auto *aide = new QTabWidget(p);
    place(aide, 0, 0, 744, 832);
    for (const char *titre : {"Créer", "Modifier", "A propos"})
        memo(page(aide, QString::fromUtf8(titre)), 0, 800, 30)->setReadOnly(true);

    p = page(droite, QStringLiteral("Vérifier"));
    bouton(p, 8);
    etiquette(p, 8);
    auto *constats = new QTableWidget(0, 5, p);
    constats->setHorizontalHeaderLabels({QStringLiteral("Document"), QStringLiteral("Item"),
                                         QStringLiteral("Ligne"), QStringLiteral("Défaut"),
                                         QStringLiteral("Que faire")});
    place(constats, 8, 48, 728, 532);
    cadre = new QGroupBox(QStringLiteral("Essayer"), p);
    place(cadre, 8, 592, 728, 232);
    bouton(cadre, 30, 240);
    place(new QPushButton(QStringLiteral("Bouton"), cadre), 268, 30, 200, 30);
    etiquette(cadre, 66);
    memo(cadre, 106, 114, 0)->setReadOnly(true);

    p = page(droite, QStringLiteral("Résultats"));
    auto *colonne = new QVBoxLayout(p);
    auto *sources = new QHBoxLayout;
    for (int i = 0; i < 2; ++i)
        sources->addWidget(new QPushButton(QStringLiteral("Une source"), p));
    sources->addWidget(new QLabel(QStringLiteral("Table"), p));
    sources->addWidget(new QComboBox(p));
    colonne->addLayout(sources);
    cadre = new QGroupBox(QStringLiteral("Serveur"), p);
    auto *serveur = new QHBoxLayout(cadre);
    for (int i = 0; i < 2; ++i)
        serveur->addWidget(new QRadioButton(QStringLiteral("Un serveur"), cadre));
    for (int i = 0; i < 5; ++i) {
        auto *w = new QWidget(cadre);
        auto *v = new QVBoxLayout(w);
        v->setContentsMargins(0, 0, 0, 0);
        v->addWidget(new QLabel(QStringLiteral("Libellé"), w));
        v->addWidget(new QLineEdit(w));
        serveur->addWidget(w);
    }
    serveur->addWidget(new QPushButton(QStringLiteral("Bouton"), cadre));
    colonne->addWidget(cadre);
    for (int i = 0; i < 2; ++i) {
        auto *l = new QLabel(QStringLiteral("Une indication"), p);
        l->setWordWrap(true);
        colonne->addWidget(l);
    }
    colonne->addWidget(new QProgressBar(p));
    auto *carnet = new QTabWidget(p);
    auto *synthese = new QScrollArea;
    synthese->setWidget(new QWidget);
    carnet->addTab(synthese, QStringLiteral("Synthèse"));
    carnet->addTab(new QTableView, QStringLiteral("Réponses"));
    colonne->addWidget(carnet, 1);
    auto *exports = new QHBoxLayout;
    for (int i = 0; i < 4; ++i)
        exports->addWidget(new QPushButton(QStringLiteral("Exporter"), p));
    colonne->addLayout(exports);

    droite->setCurrentIndex(2);
}

}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget fenetre;
    construit(fenetre);
    fenetre.show();
    fenetre.installEventFilter(new ApresPremierePeinture(&fenetre));
    return app.exec();
}
