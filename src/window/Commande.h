// One step of the window's undo stack. Each change of the documents reaches the stack as a step (TEtape)
// that the change has already made; the command keeps the step and exchanges its items with the lists
// to undo and redo it, so the stack holds what the steps changed and never a copy of a document. Beside
// the items it carries what the step changed of the files of the documents (TPasFichiers: the versions
// that tell whether each document differs from its file and, for an opening or a restoring, the state
// of the files) and, for those, the names the file-name fields showed before and after it.
//
// The command acts on the documents and their files; the window shows them again through `montre`.
#pragma once

#include "files/SuiviFichiers.h"
#include "items/Documents.h"

#include <QString>
#include <QUndoCommand>

#include <array>
#include <functional>
#include <optional>

class TCommande : public QUndoCommand {
public:
    // The names of the file-name fields of the page and of the script.
    using TNoms = std::array<QString, 2>;
    // Called after each undo and each redo but the first: the step, and the names the fields must show
    // when the step changed them (nullptr otherwise).
    using TMontre = std::function<void(const TEtape &e, const TNoms *noms)>;

    TCommande(TDocuments &documents, TSuiviFichiers &suivi, TEtape e, TPasFichiers pas, const QString &texte,
              TMontre montre);

    // An opening or a restoring: the names of the fields before and after the step.
    void Noms(const TNoms &avant, const TNoms &apres);

    // Pushed on the stack, the step has been made already: its first redo only records it.
    void redo() override;
    void undo() override;

private:
    TDocuments &documents_;
    TSuiviFichiers &suivi_;
    TEtape e_;
    TPasFichiers pas_;
    TMontre montre_;
    std::optional<TNoms> nomsAvant_, nomsApres_;
    bool premiere_ = true;
};
