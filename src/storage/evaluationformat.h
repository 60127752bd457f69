#pragma once

// The evaluation file's bytes and their checks, apart from any dialog: what the file holds, and whether a
// given file is one the program accepts.

#include <QByteArray>
#include <QString>

class QIODevice;
struct Store;

// The file holds 1524 items, one a line, in a fixed order; every line ends with CR LF, texts are quoted and
// in Windows-1252. The four statistics arrays are not in it.
constexpr int kEvaluationLines = 1524;

struct EncodedEvaluation {
    bool ok = false;
    QByteArray bytes;      // the whole file when ok
    QString unsavableText; // when not ok: the first text the file cannot hold as it stands (may be empty)
    int failingLine = 0;   // when not ok: the line of that item
};

// The file's bytes for the store, or the reason it cannot be saved without changing a text.
EncodedEvaluation encodeEvaluation(const Store &store);

struct DecodedEvaluation {
    bool valid = false;
    int failingLine = 0; // 1-based, when not valid
};

// Reads a file from the device's current position, line by line, and checks each line as it comes; only a
// valid file replaces the items it holds in the store. The device must be able to seek back: a first pass
// decides whether the file is read as UTF-8 or as Windows-1252. A read error shows as a missing line.
DecodedEvaluation decodeEvaluation(QIODevice &device, Store &store);
DecodedEvaluation decodeEvaluation(const QByteArray &bytes, Store &store);
