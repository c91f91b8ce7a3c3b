// The tool tips of the message log: over a failure line, what to do about that kind of failure
// (Messages::ConseilEchec); over any other line, none.
#pragma once

#include <QObject>

class QPlainTextEdit;

class TBullesJournal : public QObject {
public:
    // Shows the tips of `journal` for as long as it lives.
    explicit TBullesJournal(QPlainTextEdit *journal);

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    QPlainTextEdit *journal_;
};
