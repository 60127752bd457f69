// The evaluation file where things go wrong: a full disk while saving, a path that is not a regular file,
// a file saved again as UTF-8, and huge files.
#include "data/store.h"
#include "filemessages.h"
#include "storage/evaluationfile.h"
#include "support/files.h"
#include "support/scripteddialogs.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <functional>
#include <memory>

#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

#if defined(__SANITIZE_ADDRESS__)
// The address space limit in hugeFilesInLittleMemory is left out when this is true; the file is
// then still read in a child and its outcome checked, but not how much memory that took.
constexpr bool kAddressSanitizer = true; // reserves far more address space than any limit would leave
#else
constexpr bool kAddressSanitizer = false;
#endif

// An evaluation with accented texts; a name of `nameLength` characters makes its file larger than Qt's
// write buffer, so that a full disk shows while writing rather than at the final flush.
std::unique_ptr<Store> sampleStore(int nameLength = 0)
{
    auto s = std::make_unique<Store>();
    s->DatosEmpresa(1) = nameLength > 0 ? QString(nameLength, u'ñ') : QStringLiteral("Metalúrgica Ñandú");
    s->DatosEmpresa(2) = QStringLiteral("---");
    s->NumJornadas = 1;
    s->NumTareas = 1;
    s->HorasExposicion(1, 1) = 8;
    s->Muestras30(1, 1) = 1;
    s->NumContaminantes(1) = 1;
    s->NombreContaminante(1, 1) = QStringLiteral("Óxido de etileno");
    s->VLAED(1, 1) = 1.8;
    s->CalculosDia1(399) = QStringLiteral("EXPOSICIÓN INFERIOR AL VALOR LÍMITE: SITUACIÓN SEGURA");
    return s;
}

QByteArrayList fileLines(const Store &store)
{
    // Every line ends in CRLF, so the split leaves an empty last piece, removed here, and a CR on
    // each of the others, chopped below. Line N is then at index N - 1.
    QByteArrayList lines = encodeEvaluation(store).bytes.split('\n');
    lines.removeLast();
    for (QByteArray &line : lines)
        line.chop(1);
    return lines;
}

QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

// Runs `body` in a child process and gives its exit code; -1 when it died or did not end within 30 s.
int inChild(const std::function<int()> &body)
{
    // The child works on a copy of the process, so limits and signal settings made in `body` end
    // with it. It leaves through _exit, which runs no destructors: the test's QTemporaryDir stays
    // for the parent, which still has to look into it.
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(body());
    if (pid < 0)
        return -1;
    QElapsedTimer clock;
    clock.start();
    int status = 0;
    // Polls, because a blocking wait would hang along with a child stuck in an open. WNOHANG gives
    // 0 while the child runs; after the kill, the second waitpid collects it so that no zombie
    // stays.
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (clock.elapsed() > 30000) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return -1;
        }
        QThread::msleep(5);
    }
    // A child ended by a signal, as by an abort when memory runs out, has no exit code; -1 keeps
    // it apart from the 0 that callers compare with.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Saves `store` as `path`, answering Yes when asked to create it; 0 when exactly `message` was shown (none
// if empty).
int save(const Store &store, const QString &path, bool asksToCreate, const QString &message)
{
    ScriptedDialogs dialogs;
    dialogs.expectFile(path);
    if (asksToCreate)
        dialogs.expectQuestion(kCreate, Answer::Yes);
    if (!message.isEmpty())
        dialogs.expectMessage(message);
    writeEvaluation(store, dialogs);
    // The result is a plain 0 or 1 because this also runs in a child, where a failed QCOMPARE
    // would not reach the parent's test. The reason does not fit in an exit code, so it is printed
    // here.
    if (!dialogs.done())
        qWarning("%s", qPrintable(dialogs.report()));
    return dialogs.done() ? 0 : 1;
}

// Reads `path` into a store; 0 when exactly `message` was shown and the store changed only if none was.
int read(const QString &path, const QString &message)
{
    // Starts from a filled store, so that a refused read which had cleared or partly overwritten
    // it would show in the encoded bytes.
    auto store = sampleStore();
    const QByteArray before = encodeEvaluation(*store).bytes;
    ScriptedDialogs dialogs;
    dialogs.expectFile(path);
    if (!message.isEmpty())
        dialogs.expectMessage(message);
    const ReadOutcome outcome = readEvaluation(*store, dialogs);
    if (!dialogs.done())
        qWarning("%s", qPrintable(dialogs.report()));
    const bool unchanged = encodeEvaluation(*store).bytes == before;
    // && binds tighter than ?:, so the unchanged store is asked for only with a refusal; without a
    // message the outcome alone decides.
    const bool expected =
        message.isEmpty() ? outcome == ReadOutcome::Replaced : outcome == ReadOutcome::Refused && unchanged;
    return dialogs.done() && expected ? 0 : 1;
}

} // namespace

// Cases that need a process limit or might block go through inChild; the others call the storage
// functions in the test process. Those that touch files make a temporary directory of their own,
// so no case depends on another having run.
class TestEvaluationFileFailures : public QObject {
    Q_OBJECT
private slots:
    void fullDiskKeepsWhatWasThere_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<int>("nameLength");
        QTest::newRow("old file, no room at the final flush") << true << 0;
        QTest::newRow("old file, no room while writing") << true << 40000;
        QTest::newRow("new file") << false << 0;
        QTest::newRow("new file, no room while writing") << false << 40000;
    }
    void fullDiskKeepsWhatWasThere()
    {
        QFETCH(bool, exists);
        QFETCH(int, nameLength);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("evaluación.doc"));
        // The file of an empty store differs from the sample's, so a replacement, whole or half
        // done, would show in the comparison.
        const QByteArray old = encodeEvaluation(Store()).bytes;
        if (exists)
            writeFile(path, old);
        const auto store = sampleStore(nameLength);

        // Past the limit a write fails as on a full disk.
        const int shown = inChild([&] {
            // SIGXFSZ would end the process by default. Ignored, it lets the write fail with an
            // error that the saving code can report.
            std::signal(SIGXFSZ, SIG_IGN);
            // In bytes. The file has 1524 lines with two bytes of CRLF each, so at least 3048
            // bytes even before their content: no row fits.
            const rlimit limit{1000, 1000};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            return save(*store, path, !exists, kNotSaved);
        });
        QCOMPARE(shown, 0);
        // entries() lists hidden files too, so a temporary file left by the failed save would show
        // here.
        QCOMPARE(entries(dir.path()), exists ? QStringList{QStringLiteral("evaluación.doc")} : QStringList());
        if (exists)
            QCOMPARE(readAll(path), old);

        // The limit ended with the child, so the same save goes through here. A new file is asked
        // about again, as the failed save left none.
        QCOMPARE(save(*store, path, !exists, QString()), 0);
        QCOMPARE(readAll(path), encodeEvaluation(*store).bytes);
        QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("evaluación.doc")});
    }

    void fullTmpfsKeepsWhatWasThere()
    {
        QTemporaryDir dir;
        const QByteArray mountPoint = QFile::encodeName(dir.path());
        // The mount is tried only as root. QSKIP leaves the test before the guard below exists, so
        // nothing is unmounted that was not mounted.
        if (::geteuid() != 0 || ::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=64k") != 0)
            QSKIP("a small tmpfs needs root and the right to mount");
        // Declared after `dir`, so it runs before the directory is removed; a directory that is
        // still a mount point could not be. MNT_DETACH works even while a file in it is open.
        const auto unmount = qScopeGuard([&] { ::umount2(mountPoint.constData(), MNT_DETACH); });
        const QString path = dir.filePath(QStringLiteral("evaluación.doc"));
        const QString filler = dir.filePath(QStringLiteral("relleno"));
        const QByteArray old = encodeEvaluation(Store()).bytes;
        writeFile(path, old);
        const auto store = sampleStore();
        struct statvfs room {};
        QCOMPARE(::statvfs(mountPoint.constData(), &room), 0);
        // Leaves 4096 bytes free, so that files can still be created but not filled. With 14 free
        // blocks of 4096 bytes, the filler takes 57344 - 4096 = 53248.
        writeFile(filler, QByteArray(qsizetype(room.f_bavail * room.f_bsize) - 4096, 'x'));

        QCOMPARE(save(*store, path, false, kNotSaved), 0);
        QCOMPARE(readAll(path), old);
        const QString added = dir.filePath(QStringLiteral("nueva.doc"));
        QCOMPARE(save(*store, added, true, kNotSaved), 0);
        // Neither a partial "nueva.doc" nor a temporary file may remain beside the two files put
        // there.
        QCOMPARE(entries(dir.path()),
                 QStringList({QStringLiteral("evaluación.doc"), QStringLiteral("relleno")}));

        QVERIFY(QFile::remove(filler));
        QCOMPARE(save(*store, path, false, QString()), 0);
        QCOMPARE(readAll(path), encodeEvaluation(*store).bytes);
    }

    void onlyRegularFilesAreRead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("named pipe") << QStringLiteral("pipe");
        QTest::newRow("link to a named pipe") << QStringLiteral("link");
        QTest::newRow("device") << QStringLiteral("device");
    }
    void onlyRegularFilesAreRead()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString pipe = dir.filePath(QStringLiteral("tubería.doc"));
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QString path = pipe;
        if (kind == QStringLiteral("link")) {
            path = dir.filePath(QStringLiteral("enlace.doc"));
            QVERIFY(QFile::link(pipe, path));
        } else if (kind == QStringLiteral("device")) {
            // Unlike the pipe, this opens at once but gives zeros without end, so reading it whole
            // would never finish.
            path = QStringLiteral("/dev/zero");
        }
        // Opening a pipe no one writes to would wait for good: the child would not end.
        QCOMPARE(inChild([&] { return read(path, kNotOpened); }), 0);
    }

    void utf8FilesReadWithTheirLetters_data()
    {
        QTest::addColumn<bool>("utf8"); // the sample store's file as a text editor saves it in UTF-8
        QTest::addColumn<QByteArrayList>("edits"); // then "N=line" replaces line N
        QTest::addColumn<int>("line");             // the failing line; 0: the file is valid
        QTest::addColumn<QString>("name");         // DatosEmpresa(1) read
        const QString nandu = QStringLiteral("Metalúrgica Ñandú");
        const QByteArray mojibake = "=\"Metal\xc3\x83\xc2\xbargica\"";
        QTest::newRow("UTF-8") << true << QByteArrayList() << 0 << nandu;
        QTest::newRow("UTF-8 with a byte-order mark")
            << true << QByteArrayList{"1=\xef\xbb\xbf\"" + nandu.toUtf8() + '"'} << 0 << nandu;
        QTest::newRow("UTF-8 euro sign")
            << true << QByteArrayList{"1=\"5 \xe2\x82\xac\""} << 0 << QStringLiteral("5 €");
        QTest::newRow("Windows-1252") << false << QByteArrayList() << 0 << nandu;
        QTest::newRow("Windows-1252 with one text that looks like UTF-8")
            << false << QByteArrayList{"1=\"Metal\xc3\xbargica\""} << 0 << QStringLiteral("MetalÃºrgica");
        QTest::newRow("UTF-8 text outside Windows-1252")
            << true << QByteArrayList{"52=\"\xc4\xa7\""} << 52 << QString();
        QTest::newRow("UTF-8 control character")
            << true << QByteArrayList{"160=\"\xc2\x81\""} << 160 << QString();
        // The edits come in the order 52, 21, yet the lower line is the one reported.
        QTest::newRow("UTF-8, first fault first")
            << true << QByteArrayList{"52=\"\xc4\xa7\"", "21=9"} << 21 << QString();
        // Written back in Windows-1252, these texts would be valid UTF-8 again, and read as other letters.
        QTest::newRow("UTF-8 that would not read back")
            << true << QByteArrayList{"1" + mojibake, "52" + mojibake, "1354" + mojibake} << 1 << QString();
    }
    void utf8FilesReadWithTheirLetters()
    {
        QFETCH(bool, utf8);
        QFETCH(QByteArrayList, edits);
        QFETCH(int, line);
        QFETCH(QString, name);
        QByteArrayList lines = fileLines(*sampleStore());
        // Converted before the edits go in, because those already hold the exact bytes wanted and
        // would otherwise be encoded twice.
        if (utf8) {
            QStringDecoder windows1252("windows-1252");
            for (QByteArray &l : lines)
                l = QString(windows1252(l)).toUtf8();
        }
        for (const QByteArray &edit : edits) {
            // Cuts at the first "=" only: "52=..." gives at = 2, the number 52 and index 51.
            const qsizetype at = edit.indexOf('=');
            lines[edit.left(at).toInt() - 1] = edit.mid(at + 1);
        }
        auto store = std::make_unique<Store>();
        const DecodedEvaluation decoded = decodeEvaluation(lines.join("\r\n") + "\r\n", *store);
        QCOMPARE(decoded.failingLine, line);
        QCOMPARE(decoded.valid, line == 0);
        if (line != 0) {
            // A refused file leaves the new store as it was, with none of the lines before the
            // fault taken over.
            QCOMPARE(encodeEvaluation(*store).bytes, encodeEvaluation(Store()).bytes);
            return;
        }
        QCOMPARE(store->DatosEmpresa(1), name);
        QCOMPARE(store->NombreContaminante(1, 1), QStringLiteral("Óxido de etileno"));
        // Written back in Windows-1252, and read again the same.
        const EncodedEvaluation written = encodeEvaluation(*store);
        QVERIFY(written.ok);
        QVERIFY(written.bytes.contains("\"\xd3xido de etileno\"\r\n"));
        auto again = std::make_unique<Store>();
        QVERIFY(decodeEvaluation(written.bytes, *again).valid);
        QCOMPARE(again->DatosEmpresa(1), name);
    }

    void writerRefusesTextsThatWouldReadBackOtherwise()
    {
        // Every non-ASCII byte of the file would form UTF-8.
        auto store = std::make_unique<Store>();
        store->DatosEmpresa(1) =
            QStringLiteral("Metal") + QChar(0xc3) + QChar(0xba) + QStringLiteral("rgica");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("evaluación.doc"));
        // The path does not exist, yet no question is expected: the text is refused before the
        // user is asked to create the file.
        QCOMPARE(save(*store, path, false,
                      QStringLiteral("Hay caracteres que no se pueden guardar en el texto: ") +
                          store->DatosEmpresa(1)),
                 0);
        QCOMPARE(entries(dir.path()), QStringList());
        // One letter that is not UTF-8 elsewhere settles it.
        store->DatosEmpresa(2) = QStringLiteral("Ñ");
        // Ñ is the byte D1, and the closing quote after it cannot continue a UTF-8 sequence, so
        // the file can only be read as Windows-1252.
        QCOMPARE(save(*store, path, true, QString()), 0);
    }

    void hugeFilesInLittleMemory_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QByteArray>("tail"); // repeated to about 40 MiB
        QTest::addColumn<int>("line");
        const QByteArrayList lines = fileLines(*sampleStore());
        QByteArrayList faulty = lines;
        faulty[21 - 1] = "9";
        QTest::newRow("one line without end") << QByteArray() << QByteArray("x") << 1;
        QTest::newRow("a fault, then many lines") << faulty.join("\r\n") << QByteArray("\r\n") << 21;
        QTest::newRow("valid, then many empty lines") << lines.join("\r\n") << QByteArray("\r\n") << 0;
        QTest::newRow("valid, then a long line after empty lines") << lines.join("\r\n") + "\r\n\r\n\r\n"
                                                                   << QByteArray("y") << 1527;
    }
    void hugeFilesInLittleMemory()
    {
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, tail);
        QFETCH(int, line);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("enorme.doc"));
        {
            // The inner scope closes the file, and so flushes it, before the child reads it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(head);
            // 1 MiB whatever the tail: 1048576 times "x" or 524288 times CRLF.
            const QByteArray block = tail.repeated(1024 * 1024 / tail.size());
            for (int i = 0; i < 40; ++i)
                QCOMPARE(file.write(block), block.size());
        }
        const int result = inChild([&] {
            if (!kAddressSanitizer) {
                // The address space in use now, and a little more.
                QFile statm(QStringLiteral("/proc/self/statm"));
                // The first field of statm is the total size of the process in pages.
                const rlim_t pages =
                    statm.open(QIODevice::ReadOnly) ? statm.readAll().split(' ')[0].toULong() : 0;
                // The extra 48 MiB would hold the 40 MiB file once as bytes, but not with a second
                // copy, nor as UTF-16, which takes 80 MiB. A reader that loads it all runs out,
                // and the test fails.
                const rlim_t bytes = pages * rlim_t(::sysconf(_SC_PAGESIZE)) + 48 * 1024 * 1024;
                const rlimit limit{bytes, bytes};
                ::setrlimit(RLIMIT_AS, &limit);
            }
            return read(path, line == 0 ? QString() : notValid(line));
        });
        QCOMPARE(result, 0);
    }
};

QTEST_GUILESS_MAIN(TestEvaluationFileFailures)
#include "test_evaluationfile_failures.moc"
