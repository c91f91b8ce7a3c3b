#include "window/VueDocument.h"

#include "window/Utf8.h"

#include <QFontDatabase>
#include <QTextBlock>

#include <cstring>

namespace {

// The lines for the view. A few characters would start a new line inside QTextDocument and put the
// view out of step with its list; they show as U+FFFD.
QString texteDesLignes(const TVueIncrementale::Remplacement &r)
{
    QString texte = Q(r.texte);
    // In UTF-8 they begin with byte 0xE2 (U+2029) or 0xEF (U+FDD0, U+FDD1), or are byte 13: a text
    // without these bytes, the usual case, needs no look at its characters.
    const auto *octets = r.texte.data();
    if (!std::memchr(octets, 0xE2, r.texte.size()) && !std::memchr(octets, 0xEF, r.texte.size())
        && !std::memchr(octets, '\r', r.texte.size()))
        return texte;
    for (QChar &c : texte) {
        const char16_t u = c.unicode();
        if (u == 0x2029 || u == 0xFDD0 || u == 0xFDD1 || u == u'\r')
            c = QChar::ReplacementCharacter;
    }
    return texte;
}

}  // namespace

TVueDocument::TVueDocument(QWidget *parent, const QString &name) : QPlainTextEdit(parent)
{
    setObjectName(name);
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Generated code reads best, and the bar line stands out, in a fixed-width font.
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The generated PHP indents with tabs; four columns keep its lines within the narrow pane.
    setTabStopDistance(4 * fontMetrics().horizontalAdvance(QLatin1Char(' ')));
}

void TVueDocument::Affiche(const TItemList &L)
{
    const auto r = vue_.MetAJour(L);
    if (r.complet) {
        setPlainText(texteDesLignes(r));
    } else if (!r.rien()) {
        QTextDocument *doc = document();
        const int avant = doc->blockCount();
        const int a = r.premiereLigne, retirees = r.lignesRetirees;
        QTextCursor c(doc);
        c.beginEditBlock();
        if (retirees > 0) {
            const QTextBlock premier = doc->findBlockByNumber(a);
            const QTextBlock dernier = doc->findBlockByNumber(a + retirees - 1);
            const int finDernier = dernier.position() + dernier.length() - 1;
            if (r.lignesAjoutees > 0) {
                c.setPosition(premier.position());
                c.setPosition(finDernier, QTextCursor::KeepAnchor);
                c.insertText(texteDesLignes(r));
            } else if (a + retirees < avant) {
                // Whole lines go, each with the line break that ends it.
                c.setPosition(premier.position());
                c.setPosition(doc->findBlockByNumber(a + retirees).position(), QTextCursor::KeepAnchor);
                c.removeSelectedText();
            } else {
                // The last lines go, with the line break before them.
                c.setPosition(premier.position() - 1);
                c.setPosition(finDernier, QTextCursor::KeepAnchor);
                c.removeSelectedText();
            }
        } else if (a < avant) {
            c.setPosition(doc->findBlockByNumber(a).position());
            c.insertText(texteDesLignes(r) + QLatin1Char('\n'));
        } else {
            c.movePosition(QTextCursor::End);
            c.insertText(QLatin1Char('\n') + texteDesLignes(r));
        }
        c.endEditBlock();
    }
    marqueBarre();
}

void TVueDocument::marqueBarre()
{
    QTextCursor c(document()->findBlockByNumber(vue_.LigneBarre()));
    setTextCursor(c);
    ensureCursorVisible();

    QTextEdit::ExtraSelection barre;
    barre.cursor = c;
    barre.format.setBackground(QColor(255, 228, 160));
    barre.format.setProperty(QTextFormat::FullWidthSelection, true);
    setExtraSelections({barre});
}
