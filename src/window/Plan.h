// The one way to build the controls of a page of the window. A page reads as its plan: the controls
// from top to bottom, each put into the member that keeps it, under its name (also its objectName),
// with the text Libelles.h keeps under that name, at its place at the window's first size:
//
//     TPlan plan = TPlan::Onglet(Notebook1, CONTROLE(PageUpload));
//     plan.Champs({CONTROLE(EdUpload1), CONTROLE(EdUpload2)});
//     plan.BoutonInsere(CONTROLE(ButtonInsereUpload));
//
// CONTROLE(x) names the member x of the class whose page is built (the window, or a page of its own
// such as TPageReponses) and its text Libelle::x; SANS_TEXTE(x) a control that shows no text of its own.
// The sizes below are those of every page of the right pane.
#pragma once

#include <QRect>

#include <initializer_list>
#include <type_traits>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QWidget;
class TCheckBox;
class TLabeledEdit;

// The width of a page of the right pane, its margin, and what fills the page between its margins.
inline constexpr int LargeurPage = 744;
inline constexpr int HauteurPage = 832;
inline constexpr int MargePage = 8;
inline constexpr int LargeurPleine = LargeurPage - 2 * MargePage;
// A labeled edit, its label and its field, and the step from one to the next down a page.
inline constexpr int HauteurChamp = 50;
inline constexpr int PasChamps = 62;
inline constexpr int HauteurBouton = 30;
// Every insert button stands at the foot of its page.
inline constexpr int YBoutonInsere = 770;

// A control of a page: the member that keeps it, its name, and the text it shows.
template <class T>
struct TControle {
    T *&membre;
    const char *nom;
    const char *texte;
};

#define CONTROLE(x)                                                                                          \
    TControle<std::remove_pointer_t<decltype(x)>>                                                            \
    {                                                                                                        \
        x, #x, Libelle::x                                                                                    \
    }
#define SANS_TEXTE(x)                                                                                        \
    TControle<std::remove_pointer_t<decltype(x)>>                                                            \
    {                                                                                                        \
        x, #x, ""                                                                                            \
    }

class TPlan {
public:
    explicit TPlan(QWidget *page) : p_(page) {}

    // A new tab of `onglets`, and the plan of its page.
    static TPlan Onglet(QTabWidget *onglets, TControle<QWidget> c);

    QWidget *Page() const { return p_; }

    QPushButton *Bouton(TControle<QPushButton> c, QRect g) const;
    // The insert button of a page of the tab "Insérer", at the foot of the page.
    QPushButton *BoutonInsere(TControle<QPushButton> c, int largeur = 220) const;
    // A fixed text that wraps; the captions hold "<b>" and "<br>" as text.
    QLabel *Etiquette(TControle<QLabel> c, QRect g) const;
    TLabeledEdit *Champ(TControle<TLabeledEdit> c, QPoint ou, int largeur = LargeurPleine) const;
    // Labeled edits one below the other from `y`, the full width of the page; answers the place below
    // the last one, where the next row of the page may go.
    int Champs(std::initializer_list<TControle<TLabeledEdit>> champs, int y = MargePage) const;
    QPlainTextEdit *Memo(TControle<QPlainTextEdit> c, QRect g, bool lectureSeule) const;
    QGroupBox *Cadre(TControle<QGroupBox> c, QRect g) const;
    QRadioButton *Radio(TControle<QRadioButton> c, QRect g) const;
    TCheckBox *Case(TControle<TCheckBox> c, QRect g) const;
    // A grid of choices: 24 rows below its header, three columns of one width.
    QTableWidget *Grille(TControle<QTableWidget> c, int largeurColonne, QRect g) const;

    // Any other control, made by the caller.
    template <class T>
    T *Place(TControle<T> c, T *w, QRect g) const
    {
        nomme(w, c.nom, g);
        c.membre = w;
        return w;
    }

private:
    static void nomme(QWidget *w, const char *nom, QRect g);

    QWidget *p_;
};
