// The read-only view of one document: the lines of its items and the bar line, nothing else. A change
// of the list replaces only the lines that changed, so the view keeps up at full size, and the bar
// line stays in sight, marked by a light background.
#pragma once

#include "items/VueIncrementale.h"

#include <QPlainTextEdit>

class TVueDocument : public QPlainTextEdit {
    Q_OBJECT
public:
    TVueDocument(QWidget *parent, const QString &name);

    // Brings the view to the state of L.
    void Affiche(const TItemList &L);

private:
    void marqueBarre();

    TVueIncrementale vue_;
};
