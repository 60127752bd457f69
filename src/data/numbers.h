#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

// The one place where numbers become text and text becomes numbers. Nothing here depends on the system's
// locale: the decimal point is always ".".
namespace num {

// Reads the number at the start of a text, ignoring blanks anywhere; empty, non-numeric or overflowing
// text reads 0.
double parse(QStringView text);

// "#.##": two decimals rounded half away from zero, no digit before the point below 1, point always
// present, no trailing zeros (0.456 -> ".46", 12 -> "12.", 0 -> ".").
QString twoDecimals(double value);

// Up to 15 significant digits, the shortest form ('g' 15): 0.5, 12, 0.001, 1e-05. A value that is not
// finite has no text: the result is empty.
QString plain(double value);

QString whole(qint64 value);

// Nearest whole number as a 16-bit integer, halves to even; out-of-range values saturate.
qint16 toInt16(double value);

} // namespace num
