#pragma once

class Dialogs;
struct Store;

enum class ReadOutcome {
    Cancelled, // the dialog was cancelled: nothing changed
    Refused,  // the file could not be opened or is not a valid evaluation: nothing changed, a message said so
    Replaced, // the store holds the file's evaluation
};

// "Recuperar datos": asks for a file, reads and checks all of it, and replaces the store only when the whole
// file is valid.
ReadOutcome readEvaluation(Store &store, Dialogs &dialogs);

// "Guardar en disco ": asks for a file and writes the store into it.
void writeEvaluation(const Store &store, Dialogs &dialogs);
