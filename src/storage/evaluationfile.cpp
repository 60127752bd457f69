#include "evaluationfile.h"

#include "data/numbers.h"
#include "data/store.h"
#include "frame/dialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <limits>
#include <memory>

namespace {

const QString kDialogTitle = QStringLiteral(" Guardar datos");
const QString kDefaultSuffix = QStringLiteral("doc");
const QString kNotOpened = QStringLiteral("No se ha podido abrir el archivo");
const QString kNotValid = QStringLiteral("El archivo no contiene una evaluación válida (línea %1)");
const QString kNotSaved = QStringLiteral("No se ha podido guardar la evaluación");
const QString kUnsavable = QStringLiteral("Hay caracteres que no se pueden guardar en el texto: ");
const QString kCreate = QStringLiteral("El archivo no existe. ¿Desea crearlo?");
const char *const kCodePage = "windows-1252";

// Far above any real evaluation; keeps a wrongly chosen huge file from being read whole.
constexpr qint64 kLargestFile = 16 * 1024 * 1024;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The values an item may take. With a partner, the item and its partner together stay within `high`.
struct Range {
    double low;
    double high;
    const qint16 *partner = nullptr;
};

constexpr Range kAnyWhole{std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()};
constexpr Range kCount3{0, 3};
constexpr Range kCount6{0, kAgents};
constexpr Range kHours{0, 24};
constexpr Range kLimitValue{0, kInfinity};

// Every item of the file in file order. Works on a const store (writing) and on a store (reading).
template <typename S, typename Visit> void forEachItem(S &s, Visit &visit)
{
    for (int i = 1; i <= kCompanyFields; ++i)
        visit(s.DatosEmpresa(i));
    visit(s.NumJornadas, kCount3);
    visit(s.NumTareas, kCount3);
    for (int d = 1; d <= kDays; ++d) {
        for (int t = 1; t <= kTasks; ++t) {
            visit(s.HorasExposicion(d, t), kHours);
            visit(s.Muestras30(d, t), kCount6);
            visit(s.Muestras15(d, t), Range{0, kAgents, &s.Muestras30(d, t)});
        }
    }
    for (int t = 1; t <= kTasks; ++t)
        visit(s.NumContaminantes(t), kCount6);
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

class Writer {
public:
    void operator()(const QString &text)
    {
        if (!result.ok)
            return;
        // A line break would split the item; other control characters would not read back.
        QStringEncoder encoder(kCodePage);
        const QByteArray encoded = encoder.encode(text);
        if (hasControlCharacter(text) || encoder.hasError()) {
            fail(text);
            return;
        }
        line('"' + encoded + '"');
    }
    void operator()(const qint16 &value, Range) { line(num::whole(value).toLatin1()); }
    void operator()(const double &value, Range)
    {
        const QString text = num::plain(value);
        if (text.isEmpty())
            fail(QString());
        else
            line(text.toLatin1());
    }

    EncodedEvaluation result{true, {}, {}};

private:
    void line(const QByteArray &item)
    {
        if (!result.ok)
            return;
        result.bytes += item;
        result.bytes += "\r\n";
    }
    void fail(const QString &text) { result = {false, {}, text}; }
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

class Reader {
public:
    explicit Reader(QList<QByteArray> lines) : lines_(std::move(lines)) {}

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
        if (hasControlCharacter(text)) {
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
    // The line of the first failure; one past the last item when the file holds more.
    int failingLine() const { return line_; }
    void checkEnd()
    {
        if (!failed_ && lines_.size() > line_) {
            ++line_;
            failed_ = true;
        }
    }

private:
    bool next(QString &text)
    {
        if (failed_)
            return false;
        ++line_;
        if (line_ > lines_.size()) {
            failed_ = true;
            return false;
        }
        QStringDecoder decoder(kCodePage);
        text = decoder.decode(lines_[line_ - 1]);
        if (decoder.hasError()) {
            failed_ = true;
            return false;
        }
        return true;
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

    QList<QByteArray> lines_;
    int line_ = 0;
    bool failed_ = false;
};

QList<QByteArray> splitLines(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    while (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

FileDialogOptions fileDialog(bool confirmOverwrite, const QString &fileName)
{
    return {kDialogTitle, kDefaultSuffix, confirmOverwrite, fileName};
}

// A file no one may write to is left alone, also for a user whom the system would let replace it.
bool markedReadOnly(const QFileInfo &file)
{
    return (file.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther)) == 0;
}

} // namespace

EncodedEvaluation encodeEvaluation(const Store &store)
{
    Writer writer;
    forEachItem(store, writer);
    return writer.result;
}

DecodedEvaluation decodeEvaluation(const QByteArray &bytes, Store &store)
{
    auto candidate = std::make_unique<Store>(store);
    Reader reader(splitLines(bytes));
    forEachItem(*candidate, reader);
    reader.checkEnd();
    if (reader.failed())
        return {false, reader.failingLine()};
    store = std::move(*candidate);
    return {true, 0};
}

ReadOutcome readEvaluation(Store &store, Dialogs &dialogs, QString &fileName)
{
    const std::optional<QString> path = dialogs.fileName(fileDialog(false, fileName));
    if (!path)
        return ReadOutcome::Cancelled;
    fileName = *path;
    QFile file(*path);
    if (QFileInfo(*path).isDir() || !file.open(QIODevice::ReadOnly)) {
        dialogs.message(kNotOpened);
        return ReadOutcome::Refused;
    }
    QByteArray bytes = file.read(kLargestFile + 1);
    if (file.error() != QFileDevice::NoError) {
        dialogs.message(kNotOpened);
        return ReadOutcome::Refused;
    }
    if (bytes.size() > kLargestFile) {
        // Stands for the rest of the file: one line more than the checks allow.
        bytes.truncate(kLargestFile);
        bytes += "\n-";
    }
    const DecodedEvaluation decoded = decodeEvaluation(bytes, store);
    if (!decoded.valid) {
        dialogs.message(kNotValid.arg(decoded.failingLine));
        return ReadOutcome::Refused;
    }
    return ReadOutcome::Replaced;
}

void writeEvaluation(const Store &store, Dialogs &dialogs, QString &fileName)
{
    const std::optional<QString> path = dialogs.fileName(fileDialog(true, fileName));
    if (!path)
        return;
    fileName = *path;
    const EncodedEvaluation encoded = encodeEvaluation(store);
    if (!encoded.ok) {
        dialogs.message(encoded.unsavableText.isEmpty() ? kNotSaved : kUnsavable + encoded.unsavableText);
        return;
    }
    // Never leave a file behind that the reader would refuse.
    auto check = std::make_unique<Store>();
    if (!decodeEvaluation(encoded.bytes, *check).valid) {
        dialogs.message(kNotSaved);
        return;
    }
    const QFileInfo target(*path);
    if (!target.exists()) {
        if (dialogs.question(kCreate, Icon::Question, Answer::Yes) == Answer::No)
            return;
    } else if (target.isDir() || markedReadOnly(target)) {
        dialogs.message(kNotSaved);
        return;
    }
    // The old file is replaced only once every line is written.
    QSaveFile file(*path);
    if (!file.open(QIODevice::WriteOnly) || file.write(encoded.bytes) != encoded.bytes.size() ||
        !file.commit()) {
        file.cancelWriting();
        dialogs.message(kNotSaved);
    }
}
