#include "evaluationformat.h"

#include "data/numbers.h"
#include "data/store.h"

#include <QBuffer>
#include <QIODevice>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <limits>
#include <memory>

namespace {

const char *const kCodePage = "windows-1252";
// Each line on its own, so a sequence cut by a line end is an error; a byte-order mark is kept as a
// character.
constexpr QStringConverter::Flags kLineByLine =
    QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;

// Far above any real evaluation (about 8 KB); they keep a wrongly chosen huge file from filling the memory.
constexpr qsizetype kLongestLine = 1024 * 1024;    // bytes of one line, its line end not counted
constexpr qint64 kLargestItems = 16 * 1024 * 1024; // bytes of the item lines, line ends counted

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The values an item may take. With a partner, the item and its partner together stay within `high`.
struct Range {
    double low;
    double high;
    const qint16 *partner = nullptr;
};

constexpr Range counts(CountRange r)
{
    return {double(r.low), double(r.high)};
}

constexpr Range kAnyWhole{std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()};
constexpr Range kHours{0, 24};
constexpr Range kLimitValue{0, kInfinity};

// Every item of the file in file order. Works on a const store (writing) and on a store (reading).
template <typename S, typename Visit> void forEachItem(S &s, Visit &visit)
{
    for (int i = 1; i <= kCompanyFields; ++i)
        visit(s.DatosEmpresa(i));
    visit(s.NumJornadas, counts(kWorkdayCounts));
    visit(s.NumTareas, counts(kTaskCounts));
    for (int d = 1; d <= kDays; ++d) {
        for (int t = 1; t <= kTasks; ++t) {
            visit(s.HorasExposicion(d, t), kHours);
            visit(s.Muestras30(d, t), counts(kSampleCounts));
            visit(s.Muestras15(d, t), Range{0, double(kSampleCounts.high), &s.Muestras30(d, t)});
        }
    }
    for (int t = 1; t <= kTasks; ++t)
        visit(s.NumContaminantes(t), counts(kAgentCounts));
    for (int t = 1; t <= kTasks; ++t) {
        for (int k = 1; k <= kAgents; ++k) {
            visit(s.NombreContaminante(t, k));
            visit(s.VLAED(t, k), kLimitValue);
            visit(s.VLAEC(t, k), kLimitValue);
            visit(s.TiempoMuestra(t, k), kAnyWhole);
            visit(s.Aditivo(t, k), kAnyWhole);
            visit(s.UnidadContaminante(t, k));
        }
    }
    for (int k = 1; k <= kSnapshotItems; ++k) {
        visit(s.CalculosDia1(k));
        visit(s.CalculosDia2(k));
        visit(s.CalculosDia3(k));
    }
    for (int r = 1; r <= kResultRows; ++r) {
        for (int c = 1; c <= kResultColumns; ++c)
            visit(s.TablaResultados(r, c));
    }
}

// Control characters would split an item or not read back; a lone surrogate the encoder would drop.
bool hasControlCharacter(const QString &text)
{
    for (QChar c : text) {
        if (c.category() == QChar::Other_Control || c.isSurrogate())
            return true;
    }
    return false;
}

bool hasHighByte(QByteArrayView bytes)
{
    for (char b : bytes) {
        if (static_cast<unsigned char>(b) >= 0x80)
            return true;
    }
    return false;
}

// The lines of a device without their line ends (LF or CR LF), one at a time into one buffer that grows
// no larger than the longest line, so that a huge file costs no more memory than a small one.
class LineSource {
public:
    enum class Got { Line, End, TooLong };

    explicit LineSource(QIODevice &device) : device_(device), buffer_(4096, Qt::Uninitialized) {}

    Got next()
    {
        ++number_;
        qsizetype size = 0;
        for (;;) {
            const qint64 n = device_.readLine(buffer_.data() + size, buffer_.size() - size);
            if (n <= 0) {
                if (size == 0)
                    return Got::End;
                break; // the last line, without a line end
            }
            size += qsizetype(n);
            bytes_ += n;
            if (buffer_[size - 1] == '\n') {
                --size;
                break;
            }
            // Stops before the rest of the line is read.
            if (size > kLongestLine + 1)
                return Got::TooLong;
            if (size == buffer_.size() - 1)
                buffer_.resize(std::min(2 * buffer_.size(), kLongestLine + 3));
        }
        if (size > 0 && buffer_[size - 1] == '\r')
            --size;
        if (size > kLongestLine)
            return Got::TooLong;
        line_ = QByteArrayView(buffer_.constData(), size);
        return Got::Line;
    }
    QByteArrayView line() const { return line_; }
    int number() const { return number_; } // of the line last asked for, 1-based
    // The next item line, within the limits of one line and of all item lines together.
    bool nextItem() { return next() == Got::Line && bytes_ <= kLargestItems; }

private:
    QIODevice &device_;
    QByteArray buffer_;
    QByteArrayView line_;
    int number_ = 0;
    qint64 bytes_ = 0;
};

// A file is read as UTF-8 when it is valid UTF-8 holding at least one multi-byte sequence, as a text editor
// may save it. Only the item lines within the reader's limits are judged: an accepted file holds nothing but
// empty lines after them, and a huge file is judged by its start.
bool readsAsUtf8(QIODevice &device)
{
    LineSource lines(device);
    QStringDecoder utf8(QStringConverter::Utf8, kLineByLine);
    bool multiByte = false;
    for (int i = 1; i <= kEvaluationLines && lines.nextItem(); ++i) {
        const QString decoded = utf8(lines.line());
        if (utf8.hasError())
            return false;
        multiByte = multiByte || hasHighByte(lines.line());
    }
    return multiByte;
}

bool readsAsUtf8(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    return buffer.open(QIODevice::ReadOnly) && readsAsUtf8(buffer);
}

class Writer {
public:
    void operator()(const QString &text)
    {
        if (!next())
            return;
        // A line break would split the item; other control characters would not read back.
        const QByteArray encoded = encoder_(text);
        if (hasControlCharacter(text) || encoder_.hasError()) {
            fail(text);
            return;
        }
        // The reader refuses a longer line.
        if (encoded.size() > kLongestLine - 2) {
            fail(QString());
            return;
        }
        if (firstWideLine_ == 0 && hasHighByte(encoded)) {
            firstWideLine_ = line_;
            firstWideText_ = text;
        }
        append('"' + encoded + '"');
    }
    void operator()(const qint16 &value, Range)
    {
        if (next())
            append(num::whole(value).toLatin1());
    }
    void operator()(const double &value, Range)
    {
        if (!next())
            return;
        const QString text = num::plain(value);
        if (text.isEmpty())
            fail(QString());
        else
            append(text.toLatin1());
    }

    EncodedEvaluation finish()
    {
        // Windows-1252 bytes that happen to be valid UTF-8 would read back as other letters.
        if (result_.ok && firstWideLine_ != 0 && readsAsUtf8(result_.bytes)) {
            line_ = firstWideLine_;
            fail(firstWideText_);
        }
        return result_;
    }

private:
    bool next()
    {
        ++line_;
        return result_.ok;
    }
    void append(const QByteArray &item)
    {
        result_.bytes += item;
        result_.bytes += "\r\n";
        // The reader refuses a larger file.
        if (result_.bytes.size() > kLargestItems)
            fail(QString());
    }
    void fail(const QString &text) { result_ = {false, {}, text, line_}; }

    EncodedEvaluation result_{true, {}, {}, 0};
    QStringEncoder encoder_{kCodePage};
    int line_ = 0;
    int firstWideLine_ = 0;
    QString firstWideText_;
};

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The shape of a number item, blanks allowed around it: sign, digits, and for a real number one point and
// an exponent. ".5" and "12." are accepted, as older files may hold them.
bool isNumber(QStringView text, bool whole, bool &nonZero)
{
    qsizetype i = 0;
    qsizetype n = text.size();
    while (i < n && isBlank(text[i]))
        ++i;
    while (n > i && isBlank(text[n - 1]))
        --n;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    int digits = 0;
    nonZero = false;
    const auto digitRun = [&] {
        for (; i < n && isDigit(text[i]); ++i) {
            ++digits;
            nonZero = nonZero || text[i] != u'0';
        }
    };
    digitRun();
    if (!whole && i < n && text[i] == u'.') {
        ++i;
        digitRun();
    }
    if (digits == 0)
        return false;
    if (!whole && i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        const qsizetype start = i;
        while (i < n && isDigit(text[i]))
            ++i;
        if (i == start)
            return false;
    }
    return i == n;
}

// Reads each item from its line and stops at the first line that is not what the item needs.
class Reader {
public:
    Reader(QIODevice &device, bool utf8)
        : lines_(device), utf8_(utf8), decoder_(utf8 ? "UTF-8" : kCodePage, kLineByLine)
    {
    }

    void operator()(QString &item)
    {
        QString line;
        if (!next(line))
            return;
        // Everything between the first and the last quote, so a quote inside a name comes back.
        const qsizetype first = line.indexOf(u'"');
        const qsizetype last = line.lastIndexOf(u'"');
        if (first < 0 || last == first) {
            fail();
            return;
        }
        for (qsizetype i = 0; i < line.size(); ++i) {
            if ((i < first || i > last) && !isBlank(line[i])) {
                fail();
                return;
            }
        }
        const QString text = line.mid(first + 1, last - first - 1);
        if (hasControlCharacter(text) || (utf8_ && !savable(text))) {
            fail();
            return;
        }
        item = text;
    }
    void operator()(qint16 &item, Range range)
    {
        double value = 0;
        if (number(true, range, value))
            item = num::toInt16(value);
        if (range.partner != nullptr && !failed() && item + *range.partner > range.high)
            fail();
    }
    void operator()(double &item, Range range)
    {
        double value = 0;
        if (number(false, range, value))
            item = value;
    }

    bool failed() const { return failed_; }
    int failingLine() const { return lines_.number(); }
    // Empty lines after the last item are tolerated, however many; anything else fails at its line.
    void checkEnd()
    {
        while (!failed_) {
            const LineSource::Got got = lines_.next();
            if (got == LineSource::Got::End)
                return;
            if (got == LineSource::Got::TooLong || !lines_.line().isEmpty())
                fail();
        }
    }

private:
    bool next(QString &text)
    {
        if (failed_)
            return false;
        if (!lines_.nextItem()) {
            fail();
            return false;
        }
        text = decoder_(lines_.line());
        if (decoder_.hasError()) {
            fail();
            return false;
        }
        // A text editor may begin a UTF-8 file with a byte-order mark.
        if (utf8_ && lines_.number() == 1 && text.startsWith(QChar(0xfeff)))
            text.remove(0, 1);
        return true;
    }
    // A text read as UTF-8 must be one the writer can put back in Windows-1252.
    bool savable(const QString &text)
    {
        const QByteArray encoded = encoder_(text);
        return !encoder_.hasError();
    }
    bool number(bool whole, Range range, double &value)
    {
        QString line;
        if (!next(line))
            return false;
        bool nonZero = false;
        if (!isNumber(line, whole, nonZero)) {
            fail();
            return false;
        }
        value = num::parse(line);
        // The lenient parse reads a number too large for a double as 0.
        if ((nonZero && value == 0) || value < range.low || value > range.high) {
            fail();
            return false;
        }
        return true;
    }
    void fail() { failed_ = true; }

    LineSource lines_;
    bool utf8_;
    QStringDecoder decoder_;
    QStringEncoder encoder_{kCodePage};
    bool failed_ = false;
};

} // namespace

EncodedEvaluation encodeEvaluation(const Store &store)
{
    Writer writer;
    forEachItem(store, writer);
    return writer.finish();
}

DecodedEvaluation decodeEvaluation(QIODevice &device, Store &store)
{
    const qint64 start = device.pos();
    const bool utf8 = readsAsUtf8(device);
    if (!device.seek(start))
        return {false, 1};
    // Read apart: a file refused at its last line leaves the store as it was.
    auto candidate = std::make_unique<Store>(store);
    Reader reader(device, utf8);
    forEachItem(*candidate, reader);
    reader.checkEnd();
    if (reader.failed())
        return {false, reader.failingLine()};
    // Texts read as UTF-8 that the writer could not put back as they are refuse the file.
    if (utf8) {
        const EncodedEvaluation again = encodeEvaluation(*candidate);
        if (!again.ok)
            return {false, again.failingLine};
    }
    store = std::move(*candidate);
    return {true, 0};
}

DecodedEvaluation decodeEvaluation(const QByteArray &bytes, Store &store)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {false, 1};
    return decodeEvaluation(buffer, store);
}
