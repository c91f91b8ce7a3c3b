// Small widgets that stand in for component kinds Qt does not have: a line edit with its label above
// it, a folder edit and a file-name edit with a button that opens a chooser, and a check box whose
// caption wraps onto several lines; the way out of a control that keeps Tab for itself, and the
// undo keys of a text field.
#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <QWidget>

class QLabel;
class QToolButton;

// A one-line text field with its label just above it. Its integer Tag (Qt property "Tag") keeps a
// number beside the text; change() is raised on every change of the text, typed or set.
class TLabeledEdit : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Tag READ Tag WRITE setTag)
public:
    TLabeledEdit(QWidget *parent, const QString &name, const QString &label);

    QString text() const;
    void setText(const QString &text);
    int Tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    QLineEdit *edit() const { return edit_; }
    QLabel *label() const { return label_; }

signals:
    void change();

private:
    QLabel *label_;
    QLineEdit *edit_;
    int tag_ = 0;
};

// A folder field with a button that opens a folder chooser. The chooser starts in the folder of the
// field when it names an existing folder, otherwise in the root folder.
class TDirectoryEdit : public QWidget {
    Q_OBJECT
public:
    TDirectoryEdit(QWidget *parent, const QString &name);

    QString text() const { return edit_->text(); }
    void setText(const QString &text) { edit_->setText(text); }
    QString RootDir() const { return rootDir_; }
    void setRootDir(const QString &dir) { rootDir_ = dir; }
    QString startFolder() const;
    QLineEdit *edit() const { return edit_; }
    QToolButton *button() const { return button_; }

private:
    void choose();

    QLineEdit *edit_;
    QToolButton *button_;
    QString rootDir_;
};

// A file-name field with a button that opens a file-open dialog. When the author picks a file,
// fileNameAccepted() is raised with the chosen name, which its handler may change, and the field then
// shows the name. The file name also follows whatever is typed; typing opens nothing.
class TFileNameEdit : public QWidget {
    Q_OBJECT
public:
    TFileNameEdit(QWidget *parent, const QString &name);

    QString FileName() const { return edit_->text(); }
    void setFileName(const QString &name) { edit_->setText(name); }
    QString InitialDir() const { return initialDir_; }
    void setInitialDir(const QString &dir) { initialDir_ = dir; }
    // The folder the dialog opens in: that of the file named in the field when it exists, otherwise
    // the initial folder (empty: wherever the platform puts it).
    QString startFolder() const;
    QLineEdit *edit() const { return edit_; }
    QToolButton *button() const { return button_; }

public slots:
    // Runs the accept path for a chosen file name, exactly as a choice in the dialog does.
    void acceptFileName(const QString &name);

signals:
    void fileNameAccepted(QString &Value);

private:
    void choose();

    QLineEdit *edit_;
    QToolButton *button_;
    QString initialDir_;
};

// A check box whose caption wraps within the width it is given.
class TCheckBox : public QCheckBox {
    Q_OBJECT
public:
    TCheckBox(QWidget *parent, const QString &name, const QString &caption);

protected:
    void paintEvent(QPaintEvent *) override;
    bool hitButton(const QPoint &pos) const override;

private:
    QRect textRect() const;
};

// In a control that takes Tab for itself (a memo types it, a grid moves to the next cell), Ctrl+Tab
// and Ctrl+Shift+Tab move to the next and the previous control, as Qt's text editors have it. Left
// alone, the keys would go up to the notebook around the control and show its next page instead.
void SortieParCtrlTab(QWidget *w);

// Ctrl+Z, and Ctrl+Shift+Z or Ctrl+Y, in the text field w (a line edit or a memo) undo and redo its own
// typing while it has some, as Qt's fields do; otherwise they reach the window's shortcuts, which
// undo and redo the changes of the documents. A field never keeps the keys for nothing.
void FrappeAvantDocuments(QWidget *w);
// Empties the typing history of the text field w: a change of the documents has used what was typed.
void OublieFrappe(QWidget *w);
