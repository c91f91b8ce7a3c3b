#include "Fenetre.h"

#include "items/Documents.h"
#include "items/VueIncrementale.h"
#include "window/Utf8.h"
#include "window/VueDocument.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QWindow>

namespace {

// Counts the paint events of a widget.
class CompteurPeintures : public QObject {
public:
    using QObject::QObject;
    int n = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++n;
        return false;
    }
};

}  // namespace

TForm1 &Fenetre()
{
    static TForm1 *f = [] {
        auto *fenetre = new TForm1;
        // The author gives up unsaved changes whenever asked: an opening never waits for an answer.
        fenetre->Demande = [](QMessageBox &) { return QMessageBox::Discard; };
        fenetre->show();
        while (!fenetre->windowHandle() || !fenetre->windowHandle()->isExposed())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        QCoreApplication::processEvents();
        return fenetre;
    }();
    return *f;
}

void Peint(QPlainTextEdit &vue)
{
    CompteurPeintures compteur;
    vue.viewport()->installEventFilter(&compteur);
    QCoreApplication::processEvents();
    if (compteur.n == 0)
        vue.viewport()->repaint();
    vue.viewport()->removeEventFilter(&compteur);
}

bool CurseurEnVue(const QPlainTextEdit &vue)
{
    return vue.viewport()->rect().contains(vue.cursorRect().center());
}

bool VuesFideles()
{
    TForm1 &f = Fenetre();
    return f.MemoHTML->toPlainText() == Q(TexteVue(f.Documents().ItemHTML()))
           && f.MemoPHP->toPlainText() == Q(TexteVue(f.Documents().ItemPHP()));
}
