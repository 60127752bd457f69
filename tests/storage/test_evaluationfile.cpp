/*
 * Checks how an evaluation becomes the lines of a text file and back, and how reading and writing
 * behave at the dialogs and on disk. The builders at the top make a file from raw lines and a
 * filled store; the first tests pass these through encodeEvaluation and decodeEvaluation, the
 * later ones through readEvaluation and writeEvaluation. Stores are compared by their encoded
 * bytes. The file has a fixed length and order, so the line numbers in edits and messages depend
 * on lineTypes(). Dialog replies and messages are scripted before the call under test, and done()
 * is checked after it.
 */
#include "data/store.h"
#include "filemessages.h"
#include "storage/evaluationfile.h"
#include "support/commalocale.h"
#include "support/files.h"
#include "support/scripteddialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The type of every line, spelled out from the file's layout table: t text, n number.
QByteArray lineTypes()
{
    QByteArray types = QByteArray(19, 't') + "nn";
    for (int i = 0; i < 9; ++i)
        types += "nnn";
    types += "nnn";
    for (int i = 0; i < 18; ++i)
        types += "tnnnnt";
    return types + QByteArray(3 * 401 + 18 * 9, 't');
}

// A file of empty texts and zeros, to be edited by line number.
QByteArrayList blankFile()
{
    // Built from the layout, so the number of lines and the kind of each are right before a test
    // edits them. An empty text is a pair of quotes, not an empty line.
    QByteArrayList lines;
    for (char type : lineTypes())
        lines << (type == 't' ? QByteArray("\"\"") : QByteArray("0"));
    return lines;
}

// The line end also follows the last line; a caller that wants none there cuts it off.
QByteArray joined(const QByteArrayList &lines, const QByteArray &end = "\r\n")
{
    QByteArray bytes;
    for (const QByteArray &line : lines)
        bytes += line + end;
    return bytes;
}

// A few lines spread over the sections of the file. The indexes are written as `n - 1` so that n
// stays the file's own line number, counted from 1.
QByteArrayList goldenLines()
{
    QByteArrayList lines = blankFile();
    // Inner quotes are not doubled or escaped: the outer pair marks the text, and what lies
    // between is taken as it stands.
    lines[1 - 1] = "\"Talleres \"El Norte\" S.L.\"";
    lines[2 - 1] = "\"---\"";
    lines[20 - 1] = "3";
    lines[21 - 1] = "3";
    lines[37 - 1] = "7";
    lines[51 - 1] = "2";
    lines[53 - 1] = "0.5";
    // Ó is a single byte in the file. The escape ends before X because X is not a hexadecimal
    // digit; a letter from A to F there would be drawn into it.
    lines[130 - 1] = "\"\xd3XIDO DE ETILENO\"";
    lines[1361 - 1] = "\" BAJA PROBABILIDAD DE SUPERAR EXPOSICIONES EN PERIODOS CORTOS\"";
    lines[1524 - 1] = "\"0.001\"";
    return lines;
}

// The store as the file holds it: two stores with equal fingerprints hold the same file items.
QByteArray fingerprint(const Store &store)
{
    // Items the file does not hold, such as MediaGeometrica, make no difference to these bytes and
    // need a check of their own.
    return encodeEvaluation(store).bytes;
}

// Most values are derived from their indexes, so an item read into the wrong place shows up. Slots
// beyond NumTareas are filled as well, because the file holds them too.
std::unique_ptr<Store> filledStore()
{
    auto s = std::make_unique<Store>();
    for (int i = 1; i <= kCompanyFields; ++i)
        s->DatosEmpresa(i) = QStringLiteral("Campo %1").arg(i);
    s->DatosEmpresa(2) = QStringLiteral("---");
    s->DatosEmpresa(3) = QString();
    s->NumJornadas = 3;
    s->NumTareas = 2;
    for (int d = 1; d <= kDays; ++d) {
        for (int t = 1; t <= kTasks; ++t) {
            s->HorasExposicion(d, t) = d + t;
            // The largest pair is 3 + 3 = 6 samples, which the reader still accepts; a sum of 7 is
            // refused.
            s->Muestras30(d, t) = qint16(t);
            s->Muestras15(d, t) = qint16(d);
        }
    }
    s->NumContaminantes(1) = 4;
    s->NumContaminantes(2) = 6;
    for (int t = 1; t <= kTasks; ++t) {
        for (int k = 1; k <= kAgents; ++k) {
            s->NombreContaminante(t, k) = QStringLiteral("Ácido nº %1.%2").arg(t).arg(k);
            // A quarter is exact in binary and in decimal, while 1.0 / (t * k) often is not, as
            // with 1/18. The round trip thus covers both kinds of number.
            s->VLAED(t, k) = t * 10 + k + 0.25;
            s->VLAEC(t, k) = 1.0 / (t * k);
            s->TiempoMuestra(t, k) = qint16(k % 2 ? 30 : 15);
            // Negative on purpose: the reader refuses a VLA-EC below zero but has to give these
            // back.
            s->Aditivo(t, k) = qint16(-k);
            s->UnidadContaminante(t, k) = k % 2 ? QStringLiteral("mg/m3") : QStringLiteral("ppm");
        }
    }
    for (int k = 1; k <= kSnapshotItems; ++k) {
        for (int d = 1; d <= kDays; ++d)
            s->snapshot(d)(k) = QStringLiteral("%1.%2").arg(d).arg(k);
    }
    s->CalculosDia1(399) = QStringLiteral("EXPOSICIÓN INFERIOR AL VALOR LÍMITE: SITUACIÓN SEGURA");
    s->CalculosDia1(400) = QStringLiteral(" BAJA PROBABILIDAD DE SUPERAR EXPOSICIONES EN PERIODOS CORTOS");
    for (int r = 1; r <= kResultRows; ++r) {
        for (int c = 1; c <= kResultColumns; ++c)
            s->TablaResultados(r, c) = QStringLiteral("%1-%2").arg(r).arg(c);
    }
    return s;
}

} // namespace

// Stores, folders and dialogs are local to a test, and QTemporaryDir removes its folder at the end
// of the scope, so the tests do not depend on their order.
class TestEvaluationFile : public QObject {
    Q_OBJECT
private slots:
    // Variants of one file that must decode alike: either line end, none after the last line,
    // empty lines after it, and the number forms " .5 " and "7.".
    void goldenFileReadsIntoItsItems_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArrayList golden = goldenLines();
        QTest::newRow("CR LF") << joined(golden);
        QTest::newRow("LF only") << joined(golden, "\n");
        QTest::newRow("no final line end") << joined(golden).chopped(2);
        QTest::newRow("trailing empty lines") << joined(golden) + "\r\n\n\r\n";
        QByteArrayList older = golden;
        older[53 - 1] = " .5 ";
        older[37 - 1] = "7.";
        QTest::newRow("older number forms") << joined(older);
    }
    void goldenFileReadsIntoItsItems()
    {
        QFETCH(QByteArray, bytes);
        auto store = std::make_unique<Store>();
        // The first two marks belong to arrays the file does not hold, so decoding must leave them
        // alone; the count set after them must be overwritten.
        store->MediaGeometrica(2, 3, 4) = 1.5;
        store->DesviacionGeometricaAditiva(1, 1, 1) = 2.5;
        store->NumContaminantes(1) = 5; // the file says 0

        const DecodedEvaluation decoded = decodeEvaluation(bytes, *store);
        QVERIFY(decoded.valid);
        QCOMPARE(store->DatosEmpresa(1), QStringLiteral("Talleres \"El Norte\" S.L."));
        QCOMPARE(store->DatosEmpresa(2), QStringLiteral("---"));
        QCOMPARE(store->DatosEmpresa(19), QString());
        QCOMPARE(store->NumJornadas, qint16(3));
        QCOMPARE(store->NumTareas, qint16(3));
        QCOMPARE(store->HorasExposicion(2, 3), 7.0);
        QCOMPARE(store->HorasExposicion(2, 2), 0.0);
        QCOMPARE(store->NumContaminantes(1), qint16(0));
        QCOMPARE(store->NumContaminantes(3), qint16(2));
        QCOMPARE(store->VLAED(1, 1), 0.5);
        QCOMPARE(store->NombreContaminante(3, 2), QStringLiteral("ÓXIDO DE ETILENO"));
        QCOMPARE(store->CalculosDia2(401),
                 QStringLiteral(" BAJA PROBABILIDAD DE SUPERAR EXPOSICIONES EN PERIODOS CORTOS"));
        QCOMPARE(store->TablaResultados(18, 9), QStringLiteral("0.001"));
        QCOMPARE(store->TablaResultados(18, 8), QString());
        // Not in the file.
        QCOMPARE(store->MediaGeometrica(2, 3, 4), 1.5);
        QCOMPARE(store->DesviacionGeometricaAditiva(1, 1, 1), 2.5);

        // Written again, it is the golden file in its own form.
        const EncodedEvaluation encoded = encodeEvaluation(*store);
        QVERIFY(encoded.ok);
        // Whatever variant came in, the output has CR LF, the plain number forms and no lines
        // after 1524.
        QCOMPARE(encoded.bytes, joined(goldenLines()));
    }

    // Compares the bytes of a first and a second writing and not the stores, because a number may
    // lose its last digits in the file: 1/3 is expected back as 0.333333333333333. Reading and
    // writing must then settle on the same text.
    void writeReadWriteIsByteIdentical()
    {
        const auto original = filledStore();
        original->VLAED(2, 3) = 1.0 / 3.0 + 1e-17; // more digits than the file keeps
        const EncodedEvaluation first = encodeEvaluation(*original);
        QVERIFY(first.ok);
        QCOMPARE(first.bytes.count("\r\n"), kEvaluationLines);
        // The same count as for CR LF, so no line ends in a bare LF.
        QCOMPARE(first.bytes.count('\n'), kEvaluationLines);
        QVERIFY(first.bytes.endsWith("\r\n"));
        QVERIFY(
            first.bytes.contains("\"EXPOSICI\xd3N INFERIOR AL VALOR L\xcdMITE: SITUACI\xd3N SEGURA\"\r\n"));
        // In UTF-8 the letters Ó, Í and Á would start with this byte; its absence shows that they
        // were written as one byte.
        QVERIFY(!first.bytes.contains("\xc3"));

        auto restored = std::make_unique<Store>();
        QVERIFY(decodeEvaluation(first.bytes, *restored).valid);
        QCOMPARE(encodeEvaluation(*restored).bytes, first.bytes);
        QCOMPARE(restored->VLAED(2, 3), 0.333333333333333);
        // 1/18 has no finite decimal form. QCOMPARE accepts doubles within a small relative
        // difference, so rounding in the file does not fail the check.
        QCOMPARE(restored->VLAEC(3, 6), 1.0 / 18.0);
        QCOMPARE(restored->Aditivo(1, 4), qint16(-4));
        QCOMPARE(restored->DatosEmpresa(3), QString());
        QCOMPARE(restored->CalculosDia1(400), original->CalculosDia1(400));
        QCOMPARE(restored->NombreContaminante(1, 1), QStringLiteral("Ácido nº 1.1"));
    }

    // Both directions run under a decimal comma. The file must use the point regardless, or it
    // could not be exchanged between machines with different settings.
    void numbersIgnoreACommaDecimalLocale()
    {
        const CommaLocale spanish;
        VERIFY_COMMA_DECIMALS();
        auto store = std::make_unique<Store>();
        store->VLAED(1, 1) = 0.5;
        store->VLAEC(1, 1) = 1234567.25;
        const QByteArray bytes = encodeEvaluation(*store).bytes;
        auto restored = std::make_unique<Store>();
        // Checked after the written lines, so that a wrong number form is reported with its text
        // and not as a bare false.
        const bool valid = decodeEvaluation(bytes, *restored).valid;

        const QByteArrayList lines = bytes.split('\n');
        // Splitting at LF leaves the CR on the piece.
        QCOMPARE(lines[53 - 1], QByteArray("0.5\r"));
        QCOMPARE(lines[54 - 1], QByteArray("1234567.25\r"));
        QVERIFY(valid);
        QCOMPARE(restored->VLAED(1, 1), 0.5);
    }

    // `line` is the number the message must name: the first line that is wrong, missing or too
    // many.
    void damagedFilesChangeNothing_data()
    {
        QTest::addColumn<QByteArrayList>("edits"); // "N=line" replaces line N, "+line" adds one at the end
        QTest::addColumn<int>("keep");             // lines kept from the start; 0 keeps them all
        QTest::addColumn<int>("line");
        QTest::newRow("20-line file") << QByteArrayList() << 20 << 21;
        // 0 already means "keep them all", so -1 stands for no lines; the cut in the test raises
        // it to 0.
        QTest::newRow("empty file") << QByteArrayList() << -1 << 1;
        QTest::newRow("one line too many") << QByteArrayList{"+\"\""} << 0 << 1525;
        QTest::newRow("tasks 4") << QByteArrayList{"21=4"} << 0 << 21;
        QTest::newRow("workdays -1") << QByteArrayList{"20=-1"} << 0 << 20;
        QTest::newRow("contaminants of task 2: 7") << QByteArrayList{"50=7"} << 0 << 50;
        QTest::newRow("30-minute samples 7") << QByteArrayList{"23=7"} << 0 << 23;
        // Neither number is refused alone; the sum of 7 is too many, and the fault is put on the
        // second line, where it becomes known.
        QTest::newRow("samples 4 + 3") << QByteArrayList{"41=4", "42=3"} << 0 << 42;
        QTest::newRow("hours 25") << QByteArrayList{"46=25"} << 0 << 46;
        QTest::newRow("negative VLA-EC") << QByteArrayList{"54=-0.1"} << 0 << 54;
        // Doubles end near 1.8e308, so this overflows instead of reading as a very large limit
        // value.
        QTest::newRow("number beyond a double") << QByteArrayList{"53=1e999"} << 0 << 53;
        QTest::newRow("not a number") << QByteArrayList{"53=nan"} << 0 << 53;
        QTest::newRow("whole number with decimals") << QByteArrayList{"20=1.5"} << 0 << 20;
        // A signed 16-bit number ends at 32767.
        QTest::newRow("beyond 16 bits") << QByteArrayList{"55=40000"} << 0 << 55;
        QTest::newRow("number in quotes") << QByteArrayList{"20=\"1\""} << 0 << 20;
        QTest::newRow("number with a tail") << QByteArrayList{"20=1 x"} << 0 << 20;
        QTest::newRow("text without quotes") << QByteArrayList{"2=Norte"} << 0 << 2;
        QTest::newRow("text with one quote") << QByteArrayList{"2=\"Norte"} << 0 << 2;
        QTest::newRow("text with a tail") << QByteArrayList{"2=\"Norte\" x"} << 0 << 2;
        QTest::newRow("byte read as a control character") << QByteArrayList{"130=\"a\x81z\""} << 0 << 130;
        QTest::newRow("tab inside a text") << QByteArrayList{"1524=\"a\tz\""} << 0 << 1524;
        // The edits are listed back to front, to show that the order in the file decides which
        // fault is named.
        QTest::newRow("first of two faults") << QByteArrayList{"300=7", "21=9"} << 0 << 21;
    }
    // Reads a damaged file over a filled store and expects a refusal with the store as before.
    // Some faults lie on the last line or beyond it, so the reader cannot fill the store while it
    // is still checking lines.
    void damagedFilesChangeNothing()
    {
        QFETCH(QByteArrayList, edits);
        QFETCH(int, keep);
        QFETCH(int, line);
        QByteArrayList lines = goldenLines();
        for (const QByteArray &edit : edits) {
            if (edit.startsWith('+')) {
                lines << edit.mid(1);
            } else {
                const qsizetype at = edit.indexOf('=');
                lines[edit.left(at).toInt() - 1] = edit.mid(at + 1);
            }
        }
        // Runs after the edits, so an added or changed line may be cut off again.
        if (keep != 0)
            lines = lines.mid(0, qMax(keep, 0));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("dañado.doc"));
        writeFile(path, joined(lines));

        const auto store = filledStore();
        // Absent from the fingerprint, hence the separate comparison at the end.
        store->MediaGeometrica(1, 1, 1) = 3.5;
        const QByteArray before = fingerprint(*store);
        ScriptedDialogs dialogs;
        dialogs.expectFile(path);
        dialogs.expectMessage(notValid(line));
        QCOMPARE(readEvaluation(*store, dialogs), ReadOutcome::Refused);
        QVERIFY2(dialogs.done(), qPrintable(dialogs.report()));
        QCOMPARE(fingerprint(*store), before);
        QCOMPARE(store->MediaGeometrica(1, 1, 1), 3.5);
    }

    // A cancelled dialog is kept apart from a refusal: it has its own outcome and raises no
    // message.
    void readerDialogAndUnopenableFiles_data()
    {
        QTest::addColumn<QString>("name"); // inside a fresh folder; empty: the dialog is cancelled
        QTest::addColumn<int>("outcome");
        QTest::newRow("cancelled") << QString() << int(ReadOutcome::Cancelled);
        QTest::newRow("missing file") << QStringLiteral("no.doc") << int(ReadOutcome::Refused);
        // Appended to the folder's path, "." names the folder itself, which exists but cannot be
        // read as a file.
        QTest::newRow("a folder") << QStringLiteral(".") << int(ReadOutcome::Refused);
        QTest::newRow("valid file") << QStringLiteral("bueno.doc") << int(ReadOutcome::Replaced);
    }
    void readerDialogAndUnopenableFiles()
    {
        QFETCH(QString, name);
        QFETCH(int, outcome);
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("bueno.doc")), joined(goldenLines()));
        const auto store = filledStore();
        const QByteArray before = fingerprint(*store);
        ScriptedDialogs dialogs;
        // nullopt plays the user who leaves the dialog without choosing a file.
        dialogs.expectFile(name.isEmpty() ? std::nullopt : std::optional(dir.filePath(name)));
        if (outcome == int(ReadOutcome::Refused))
            dialogs.expectMessage(kNotOpened);

        QCOMPARE(int(readEvaluation(*store, dialogs)), outcome);
        QVERIFY2(dialogs.done(), qPrintable(dialogs.report()));
        QCOMPARE(dialogs.fileDialogs.size(), std::size_t(1));
        QCOMPARE(dialogs.fileDialogs[0].title, QStringLiteral(" Guardar datos"));
        QCOMPARE(dialogs.fileDialogs[0].defaultSuffix, QStringLiteral("doc"));
        // Reading puts nothing in place of the chosen file, so the dialog must not ask about
        // overwriting; the writer's dialog must.
        QVERIFY(!dialogs.fileDialogs[0].confirmOverwrite);
        // After a successful read the store encodes to the golden bytes, with no trace of
        // filledStore() in the file items.
        if (outcome == int(ReadOutcome::Replaced))
            QCOMPARE(fingerprint(*store), joined(goldenLines()));
        else
            QCOMPARE(fingerprint(*store), before);
    }

    // The negative replies are marks of this table. They work as long as no Answer value is
    // negative, since the test takes `reply >= 0` to mean that a question is due.
    void writerAsksBeforeCreating_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<int>("reply"); // to the create question; -1: no question, -2: dialog cancelled
        QTest::newRow("new file, yes") << false << int(Answer::Yes);
        QTest::newRow("new file, no") << false << int(Answer::No);
        QTest::newRow("existing file") << true << -1;
        QTest::newRow("cancelled") << true << -2;
    }
    void writerAsksBeforeCreating()
    {
        QFETCH(bool, exists);
        QFETCH(int, reply);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("evaluación.doc"));
        if (exists)
            writeFile(path, "old");
        const auto store = filledStore();
        ScriptedDialogs dialogs;
        dialogs.expectFile(reply == -2 ? std::nullopt : std::optional(path));
        // The create question is due when the path does not exist yet. For an existing file the
        // dialog's own overwrite confirmation takes its place.
        if (reply >= 0)
            dialogs.expectQuestion(kCreate, Answer(reply));

        writeEvaluation(*store, dialogs);
        QVERIFY2(dialogs.done(), qPrintable(dialogs.report()));
        QCOMPARE(dialogs.fileDialogs[0].title, QStringLiteral(" Guardar datos"));
        QCOMPARE(dialogs.fileDialogs[0].defaultSuffix, QStringLiteral("doc"));
        QVERIFY(dialogs.fileDialogs[0].confirmOverwrite);
        if (reply >= 0) {
            QCOMPARE(int(dialogs.asked[0].icon), int(Icon::Question));
            QCOMPARE(int(dialogs.asked[0].defaultButton), int(Answer::Yes));
            QCOMPARE(dialogs.asked[0].title, QString());
        }
        // Two ways lead to a written file: it existed and no question came, or the user agreed to
        // create it.
        const bool written = reply == -1 || reply == int(Answer::Yes);
        QCOMPARE(readAll(path), written ? fingerprint(*store) : exists ? QByteArray("old") : "<none>");
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), exists || written ? 1 : 0);

        // What was written reads back as the store.
        if (written) {
            auto restored = std::make_unique<Store>();
            ScriptedDialogs reading;
            reading.expectFile(path);
            QCOMPARE(readEvaluation(*restored, reading), ReadOutcome::Replaced);
            QCOMPARE(fingerprint(*restored), fingerprint(*store));
        }
    }

    // `fault` is either a keyword for a change on disk or in the path, or a text that goes into
    // the store as a contaminant name.
    void writerFailuresKeepTheOldFile_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("read-only target") << QStringLiteral("read-only") << kNotSaved;
        QTest::newRow("missing folder") << QStringLiteral("no folder") << kNotSaved;
        QTest::newRow("folder as target") << QStringLiteral("folder") << kNotSaved;
        // The message ends with the whole text at fault, not just the character that cannot be
        // written.
        QTest::newRow("character outside the code page")
            << QStringLiteral("Ácido ħ")
            << QStringLiteral("Hay caracteres que no se pueden guardar en el texto: Ácido ħ");
        // A line break would split one item into two lines and shift the lines after it.
        QTest::newRow("line break")
            << QStringLiteral("Línea\r\nsegunda")
            << QStringLiteral("Hay caracteres que no se pueden guardar en el texto: Línea\r\nsegunda");
        // The encoder would drop a lone surrogate without a word.
        const QString lone = QStringLiteral("Tolueno") + QChar(0xd800);
        QTest::newRow("lone surrogate")
            << lone << QStringLiteral("Hay caracteres que no se pueden guardar en el texto: ") + lone;
    }
    // However the writing fails, the old file must keep its bytes and the folder must hold nothing
    // new. The writer therefore cannot empty the target before it knows that the content can be
    // encoded and saved.
    void writerFailuresKeepTheOldFile()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("evaluación.doc"));
        writeFile(path, "old");
        const auto store = filledStore();
        // The permission is taken from the file and not from its folder. On Unix a rename over the
        // file would still succeed, so the writer has to look at the target itself.
        if (fault == QStringLiteral("read-only"))
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        else if (fault == QStringLiteral("no folder"))
            path = dir.filePath(QStringLiteral("no/evaluación.doc"));
        else if (fault == QStringLiteral("folder"))
            path = dir.path();
        else
            store->NombreContaminante(2, 5) = fault;
        ScriptedDialogs dialogs;
        dialogs.expectFile(path);
        // The one case in which the path does not exist, so the create question comes before the
        // failure.
        if (fault == QStringLiteral("no folder"))
            dialogs.expectQuestion(kCreate, Answer::Yes);
        dialogs.expectMessage(message);

        writeEvaluation(*store, dialogs);
        QVERIFY2(dialogs.done(), qPrintable(dialogs.report()));
        // Read under the first name, because `path` may point elsewhere by now.
        QCOMPARE(readAll(dir.filePath(QStringLiteral("evaluación.doc"))), QByteArray("old"));
        // Hidden entries are listed as well, so a leftover temporary file or a newly made "no"
        // folder would show.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("evaluación.doc")});
    }
};

// The dialogs are scripted, so a QCoreApplication is enough and no display is needed.
QTEST_GUILESS_MAIN(TestEvaluationFile)
#include "test_evaluationfile.moc"
