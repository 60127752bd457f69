#include "evaluationfile.h"

#include "data/store.h"
#include "frame/dialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kDialogTitle = QStringLiteral(" Guardar datos");
const QString kDefaultSuffix = QStringLiteral("doc");
const QString kNotOpened = QStringLiteral("No se ha podido abrir el archivo");
const QString kNotValid = QStringLiteral("El archivo no contiene una evaluación válida (línea %1)");
const QString kNotSaved = QStringLiteral("No se ha podido guardar la evaluación");
const QString kUnsavable = QStringLiteral("Hay caracteres que no se pueden guardar en el texto: ");
const QString kCreate = QStringLiteral("El archivo no existe. ¿Desea crearlo?");

FileDialogOptions fileDialog(bool confirmOverwrite, const QString &fileName)
{
    return {kDialogTitle, kDefaultSuffix, confirmOverwrite, fileName};
}

// A file no one may write to is left alone, also for a user whom the system would let replace it.
bool markedReadOnly(const QFileInfo &file)
{
    return (file.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther)) == 0;
}

bool isRegularFile(const struct stat &info)
{
    return S_ISREG(info.st_mode);
}

// Opens `path` for reading when it is a regular file.
bool openRegularFile(const QString &path, QFile &file)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    // A pipe, a socket or a device is never opened: opening one may block for good or act on the device.
    if (::stat(name.constData(), &info) != 0 || !isRegularFile(info))
        return false;
    // Without blocking and checked again once open, as the path may have been swapped for a pipe meanwhile.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    if (::fstat(fd, &info) != 0 || !isRegularFile(info) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

// Replaces the file only once all of `bytes` is on the disk. Every step is checked: a full disk often shows
// only at the final flush or sync, and QSaveFile::commit() still replaces the old file after a failed flush.
bool saveFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size() || !file.flush() || ::fsync(file.handle()) != 0) {
        file.cancelWriting(); // the temporary file goes with `file`
        return false;
    }
    return file.commit();
}

} // namespace

ReadOutcome readEvaluation(Store &store, Dialogs &dialogs, QString &fileName)
{
    const std::optional<QString> path = dialogs.fileName(fileDialog(false, fileName));
    if (!path)
        return ReadOutcome::Cancelled;
    fileName = *path;
    QFile file;
    if (!openRegularFile(*path, file)) {
        dialogs.message(kNotOpened);
        return ReadOutcome::Refused;
    }
    // Apart until the end: a read error after the last item must not leave the store changed.
    auto candidate = std::make_unique<Store>(store);
    const DecodedEvaluation decoded = decodeEvaluation(file, *candidate);
    if (file.error() != QFileDevice::NoError) {
        dialogs.message(kNotOpened);
        return ReadOutcome::Refused;
    }
    if (!decoded.valid) {
        dialogs.message(kNotValid.arg(decoded.failingLine));
        return ReadOutcome::Refused;
    }
    store = std::move(*candidate);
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
    // Never leave a file behind that the reader would refuse or read otherwise.
    auto check = std::make_unique<Store>();
    if (!decodeEvaluation(encoded.bytes, *check).valid || encodeEvaluation(*check).bytes != encoded.bytes) {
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
    if (!saveFile(*path, encoded.bytes))
        dialogs.message(kNotSaved);
}
