#include "window/BullesJournal.h"

#include "common/Messages.h"
#include "window/Utf8.h"

#include <QHelpEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QToolTip>

namespace {

// A failed save gives its reason on the next line, which begins as the failure line does.
constexpr const char *RaisonSuivante = "> Raison: ";

}  // namespace

TBullesJournal::TBullesJournal(QPlainTextEdit *journal) : QObject(journal), journal_(journal)
{
    journal_->viewport()->installEventFilter(this);
}

bool TBullesJournal::eventFilter(QObject *objet, QEvent *evenement)
{
    if (evenement->type() != QEvent::ToolTip || objet != journal_->viewport())
        return false;
    const auto *aide = static_cast<QHelpEvent *>(evenement);
    const QTextCursor c = journal_->cursorForPosition(aide->pos());
    QString conseil;
    // Below the last line no line is under the mouse.
    if (aide->pos().y() <= journal_->cursorRect(c).bottom()) {
        // A failure and the line of its reason are read together, from either.
        QTextBlock echec = c.block();
        if (echec.text().contains(QLatin1String(RaisonSuivante)) && echec.previous().isValid())
            echec = echec.previous();
        QString texte = echec.text();
        if (echec.next().isValid() && echec.next().text().contains(QLatin1String(RaisonSuivante)))
            texte += QLatin1Char(' ') + echec.next().text();
        conseil = Q(Messages::ConseilEchec(U8(texte)));
    }
    if (conseil.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(aide->globalPos(), conseil, journal_->viewport());
    return true;
}
