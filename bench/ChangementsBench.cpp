// Any change to a list at full size, made through the window's own buttons as the author makes it:
// the time from the click to the view updated, its bar line in sight and the window painted. Both lists
// hold 2048 items of 26 lines (2047 or 2046 before an insertion), with their bars in the middle. Every
// change is a step of the undo stack, as in the program; the untimed step after it is "Annuler", and
// undo and redo themselves are measured as changes.
#include "Bancs.h"
#include "Donnees.h"
#include "Fenetre.h"
#include "Tableau.h"
#include "items/Documents.h"
#include "window/Composants.h"
#include "window/Utf8.h"
#include "window/VueDocument.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QUndoStack>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace {

constexpr double UneImage = 0.016;  // seconds: one frame at 60 Hz

struct Changement {
    const char *quoi;
    int items;                                 // in each list before the change
    std::function<void(TForm1 &)> prepare;     // once: the tab and the mode the change is made from
    std::function<void(TForm1 &, int)> avant;  // before change n, not timed
    std::function<void(TForm1 &)> change;      // timed
    std::function<void(TForm1 &)> defait;      // puts the lists back as they were, not timed
};

void modeEditer(TForm1 &f, int mode)
{
    f.PageControl1->setCurrentWidget(f.TSEditer);
    f.ComboBoxModifierInserer->setCurrentIndex(mode);  // 0: modify, 1: insert
}

void rien(TForm1 &, int) {}
void rien2(TForm1 &) {}

void annule(TForm1 &f)
{
    f.ActionAnnuler->trigger();
}

void insere(TForm1 &f, int n)
{
    f.EditItemHTML->setText(Q(ItemGenere(n, false, 1)));
    f.EditItemPHP->setText(Q(ItemGenere(n, true, 1)));
    f.ButtonEditerModifier->click();
}

const Changement changements[] = {
    {"insert at the bar (Editer, insert mode)", TailleMax - 1, [](TForm1 &f) { modeEditer(f, 1); },
     [](TForm1 &f, int n) {
         f.EditItemHTML->setText(Q(ItemGenere(n, false, 1)));
         f.EditItemPHP->setText(Q(ItemGenere(n, true, 1)));
     },
     [](TForm1 &f) { f.ButtonEditerModifier->click(); }, annule},
    {"delete above the bar", TailleMax, [](TForm1 &f) { modeEditer(f, 0); }, rien,
     [](TForm1 &f) { f.ButtonSupprimerItem->click(); }, annule},
    {"bar up", TailleMax, [](TForm1 &f) { modeEditer(f, 0); }, rien,
     [](TForm1 &f) { f.ButtonMonterHTML->click(); }, [](TForm1 &f) { f.ButtonDescendreHTML->click(); }},
    {"bar down", TailleMax, [](TForm1 &f) { modeEditer(f, 0); }, rien,
     [](TForm1 &f) { f.ButtonDescendreHTML->click(); }, [](TForm1 &f) { f.ButtonMonterHTML->click(); }},
    {"modify the items above the bars (Editer)", TailleMax, [](TForm1 &f) { modeEditer(f, 0); },
     [](TForm1 &f, int n) {
         f.EditItemHTML->setText(Q(ItemGenere(f.Documents().ItemHTML().Pt() - 1, false, 1 + n % 2)));
         f.EditItemPHP->setText(Q(ItemGenere(f.Documents().ItemPHP().Pt() - 1, true, 1 + n % 2)));
     },
     [](TForm1 &f) { f.ButtonEditerModifier->click(); }, [](TForm1 &) {}},
    {"Insère \"text\" (page 3-text)", TailleMax - 1,
     [](TForm1 &f) {
         f.PageControl1->setCurrentWidget(f.TSInserer);
         f.Notebook1->setCurrentWidget(f.PageText);
         f.EdText1->setText(QStringLiteral("Votre âge"));
         f.EdText2->setText(QStringLiteral("age"));
     },
     rien, [](TForm1 &f) { f.ButtonInsereText->click(); }, annule},
    {"Insère \"form\" (page 2-form, a head and a tail)", TailleMax - 2,
     [](TForm1 &f) {
         f.PageControl1->setCurrentWidget(f.TSInserer);
         f.Notebook1->setCurrentWidget(f.PageForm);
         f.EdForm1->setText(QStringLiteral("reponse.php"));
     },
     rien, [](TForm1 &f) { f.ButtonInsereForm->click(); }, annule},
    {"Annuler: undo an insertion (Ctrl+Z)", TailleMax - 1, [](TForm1 &f) { modeEditer(f, 1); }, insere,
     annule, rien2},
    {"Rétablir: redo an insertion (Ctrl+Shift+Z)", TailleMax - 1, [](TForm1 &f) { modeEditer(f, 1); },
     [](TForm1 &f, int n) {
         insere(f, n);
         annule(f);
     },
     [](TForm1 &f) { f.ActionRetablir->trigger(); }, annule},
    {"Supprimer tous les items (both documents)", TailleMax, [](TForm1 &f) { modeEditer(f, 0); }, rien,
     [](TForm1 &f) { f.ButtonSupprimerTout->click(); }, annule},
};

void MesureChangement(benchmark::State &etat, const Changement &c)
{
    TForm1 &f = Fenetre();
    {
        auto L = std::make_unique<TItemList>();
        RemplitListe(*L, c.items, false, c.items / 2 + 1);
        f.Documents().Remplace(TDocument::PageHTML, *L);
        RemplitListe(*L, c.items, true, c.items / 2 + 1);
        f.Documents().Remplace(TDocument::ScriptPHP, *L);
    }
    f.PileAnnuler->clear();  // the documents as the window starts from them
    f.PageControl2->setCurrentWidget(f.TSBrovanel);
    c.prepare(f);
    f.AfficheBrovanel();
    f.AfficheScriptPHP();
    Peint(*f.MemoHTML);

    Rangee &rangee = LeTableau().Ligne(c.quoi, But::MedianeAuPlus, UneImage);
    int n = 0;
    for (auto _ : etat) {
        c.avant(f, n);
        Peint(*f.MemoHTML);  // what the untimed preparation changed is shown before the timed change
        const auto debut = std::chrono::steady_clock::now();
        c.change(f);
        Peint(*f.MemoHTML);
        const std::chrono::duration<double> duree = std::chrono::steady_clock::now() - debut;
        etat.SetIterationTime(duree.count());
        rangee.nous.push_back(duree.count());
        if (!CurseurEnVue(*f.MemoHTML)) {
            etat.SkipWithError("the bar line is out of sight");
            break;
        }
        c.defait(f);
        Peint(*f.MemoHTML);
        ++n;
    }
    if (!VuesFideles())
        etat.SkipWithError("a view does not read as its list");
}

}  // namespace

void EnregistreChangements()
{
    for (const Changement &c : changements)
        benchmark::RegisterBenchmark((std::string("change/") + c.quoi).c_str(), MesureChangement, c)
            ->UseManualTime()
            ->Iterations(60)
            ->Unit(benchmark::kMillisecond);
}
