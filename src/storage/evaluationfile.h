#pragma once

// The dialog flow of "Recuperar datos" and "Guardar en disco ": which dialog, which question, which
// message. The file's bytes and their checks are in evaluationformat.h.

#include "storage/evaluationformat.h"

#include <QString>

class Dialogs;
struct Store;

enum class ReadOutcome {
    Cancelled, // the dialog was cancelled: nothing changed
    Refused,  // the file could not be opened or is not a valid evaluation: nothing changed, a message said so
    Replaced, // the store holds the file's evaluation
};

// "Recuperar datos": asks for a file, reads and checks all of it, and replaces the store only when the whole
// file is valid. `fileName` is the screen's dialog name: the dialog starts with it, and a confirmed choice
// replaces it.
ReadOutcome readEvaluation(Store &store, Dialogs &dialogs, QString &fileName);

// "Guardar en disco ": asks for a file and writes the store into it; `fileName` as for reading.
void writeEvaluation(const Store &store, Dialogs &dialogs, QString &fileName);

inline ReadOutcome readEvaluation(Store &store, Dialogs &dialogs)
{
    QString fileName;
    return readEvaluation(store, dialogs, fileName);
}
inline void writeEvaluation(const Store &store, Dialogs &dialogs)
{
    QString fileName;
    writeEvaluation(store, dialogs, fileName);
}
