/*
 * Converts between numbers and text, and rounds doubles to 16-bit integers, without raising
 * errors: unreadable text becomes 0 and a value that is not finite becomes empty text. Reading
 * first copies the valid numeric prefix and lets Qt convert only that. Two-decimal output works on
 * a string of decimal digits, where rounding, carrying and trimming are exact.
 */
#include "numbers.h"

#include <cmath>
#include <limits>
#include <string>

namespace num {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// ASCII digits only; QChar::isDigit would also accept the digits of other scripts.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

// Whatever follows the longest numeric prefix is ignored: "1 2.5e3x" reads 12500, and "1,5" reads
// 1 because a comma ends the number.
double parse(QStringView text)
{
    QString compact;
    compact.reserve(text.size());
    for (QChar c : text) {
        if (!isBlank(c))
            compact.append(c);
    }

    qsizetype i = 0;
    const qsizetype n = compact.size();
    QString number;
    if (i < n && (compact[i] == u'+' || compact[i] == u'-'))
        number.append(compact[i++]);
    bool mantissaDigits = false;
    while (i < n && isDigit(compact[i])) {
        number.append(compact[i++]);
        mantissaDigits = true;
    }
    if (i < n && compact[i] == u'.') {
        number.append(compact[i++]);
        while (i < n && isDigit(compact[i])) {
            number.append(compact[i++]);
            mantissaDigits = true;
        }
    }
    // A lone sign, a lone point or text such as "e5" ends here.
    if (!mantissaDigits)
        return 0.0;
    if (i < n && (compact[i] == u'e' || compact[i] == u'E')) {
        qsizetype j = i + 1;
        QString exponent = QStringLiteral("e");
        if (j < n && (compact[j] == u'+' || compact[j] == u'-'))
            exponent.append(compact[j++]);
        bool exponentDigits = false;
        while (j < n && isDigit(compact[j])) {
            exponent.append(compact[j++]);
            exponentDigits = true;
        }
        // An exponent mark without digits is dropped, so "5e+" reads 5.
        if (exponentDigits)
            number.append(exponent);
    }
    if (number.endsWith(u'.'))
        number.chop(1);
    if (number.startsWith(u'.') || number.startsWith(QStringLiteral("-.")) ||
        number.startsWith(QStringLiteral("+.")))
        number.insert(number.indexOf(u'.'), u'0');

    bool ok = false;
    const double value = number.toDouble(&ok); // QString::toDouble always uses the C locale
    // An overflowing number such as "1e999" is rejected here, so callers never receive an
    // infinity.
    if (!ok || !std::isfinite(value))
        return 0.0;
    return value;
}

QString twoDecimals(double value)
{
    if (!std::isfinite(value))
        return QString();
    // Round the 15-significant-digit decimal form, not the binary value: 2.675 must give 2.68.
    const QString sci = QString::number(std::fabs(value), 'e', 14); // d.dddddddddddddde+XX
    const qsizetype ePos = sci.indexOf(u'e');
    // For 2.675 the digits are 2675 and zeros with the point after the first; three are kept, the
    // next is 5, and 267 becomes 268.
    std::string digits;
    for (qsizetype i = 0; i < ePos; ++i) {
        if (sci[i] != u'.')
            digits.push_back(char(sci[i].unicode()));
    }
    const int exponent = sci.mid(ePos + 1).toInt();
    // digits[0] stands for 10^exponent; keep those down to 10^-2.
    int pointPos = exponent + 1; // digits before the decimal point
    // Below 0.1 the zeros after the point are missing from the digits: 0.005 gets two in front, so
    // its 5 lands on the rounding position and the result is ".01".
    if (pointPos < 0) {
        digits = std::string(std::size_t(-pointPos), '0') + digits;
        pointPos = 0;
    }
    const std::size_t keep = std::size_t(pointPos) + 2;
    bool roundUp = false;
    if (digits.size() > keep) {
        roundUp = digits[keep] >= '5';
        digits.resize(keep);
    } else {
        // From 1e13 upwards the 15 digits end before the second decimal, so zeros fill the rest.
        digits.append(keep - digits.size(), '0');
    }
    if (roundUp) {
        std::size_t k = digits.size();
        while (k > 0) {
            --k;
            if (digits[k] == '9') {
                digits[k] = '0';
            } else {
                ++digits[k];
                break;
            }
            // The carry ran through every digit: 9.996 keeps 999, which turns into 000 and then
            // 1000, and the point moves one place right to give "10.".
            if (k == 0) {
                digits = std::string(1, '1') + digits;
                ++pointPos;
            }
        }
    }
    std::string integerPart = digits.substr(0, std::size_t(pointPos));
    std::string fraction = digits.substr(std::size_t(pointPos));
    const std::size_t firstNonZero = integerPart.find_first_not_of('0');
    integerPart = firstNonZero == std::string::npos ? std::string() : integerPart.substr(firstNonZero);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    // A small negative value that rounds to nothing gets no minus sign: -0.001 gives ".".
    const bool isZero = integerPart.empty() && fraction.empty();
    QString text = QString::fromLatin1(integerPart + "." + fraction);
    if (value < 0 && !isZero)
        text.prepend(u'-');
    return text;
}

QString plain(double value)
{
    if (!std::isfinite(value))
        return QString();
    if (value == 0.0)
        return QStringLiteral("0"); // also -0
    // Fifteen digits hide binary residue: 0.1 + 0.2 shows as 0.3.
    return QString::number(value, 'g', 15);
}

QString whole(qint64 value)
{
    return QString::number(value);
}

qint16 toInt16(double value)
{
    // NaN fails both range comparisons below and would reach the cast.
    if (std::isnan(value))
        return 0;
    // For example, 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(value); // default rounding mode: halves to even
    // Casting an out-of-range double is undefined; saturating keeps a huge code out of every group.
    if (rounded >= std::numeric_limits<qint16>::max())
        return std::numeric_limits<qint16>::max();
    if (rounded <= std::numeric_limits<qint16>::min())
        return std::numeric_limits<qint16>::min();
    return static_cast<qint16>(rounded);
}

} // namespace num
