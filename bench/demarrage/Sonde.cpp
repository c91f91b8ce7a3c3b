// The program's own start, measured from outside: LanceBrovanel exactly as main() calls it, with a hook
// that ends the event loop once the main window has had its first paint. The program itself takes no
// new input for it.
#include "window/LanceBrovanel.h"
#include "window/TForm1.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace {

// Quits the event loop after the first paint of the widget it watches, once the paint has run through.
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

}  // namespace

int main(int argc, char **argv)
{
    return LanceBrovanel(argc, argv, [](TForm1 &f) { f.installEventFilter(new ApresPremierePeinture(&f)); });
}
