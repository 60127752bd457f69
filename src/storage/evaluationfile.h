#pragma once

#include <QByteArray>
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

// The file holds 1524 items, one a line, in a fixed order; every line ends with CR LF, texts are quoted and
// in Windows-1252. The four statistics arrays are not in it.
constexpr int kEvaluationLines = 1524;

struct EncodedEvaluation {
    bool ok = false;
    QByteArray bytes;      // the whole file when ok
    QString unsavableText; // when not ok: the first text the file cannot hold as it stands (may be empty)
};

// The file's bytes for the store, or the reason it cannot be saved without changing a text.
EncodedEvaluation encodeEvaluation(const Store &store);

struct DecodedEvaluation {
    bool valid = false;
    int failingLine = 0; // 1-based, when not valid
};

// Checks all of a file's bytes first; only a valid file replaces the items it holds in the store.
DecodedEvaluation decodeEvaluation(const QByteArray &bytes, Store &store);
