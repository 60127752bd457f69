// Writes a few valid evaluation files to start the fuzzer from: an empty evaluation and a full one, the
// full one also in UTF-8.
#include "data/store.h"
#include "storage/evaluationformat.h"

#include <QFile>
#include <QString>
#include <QStringDecoder>

#include <cstdio>

namespace {

// An evaluation with two tasks, three contaminants per task and entries in the day 1 snapshot and
// the result table.
Store full()
{
    Store s;
    // Every third field is a placeholder of dashes. The others contain quotation marks and the
    // letters ñ and ú, which take one byte in Windows-1252 but two in UTF-8.
    for (int i = 1; i <= kCompanyFields; ++i)
        s.DatosEmpresa(i) = i % 3 == 0 ? QStringLiteral("---") : QStringLiteral("Campo \"%1\" ñandú").arg(i);
    s.NumJornadas = 3;
    s.NumTareas = 2;
    for (int d = 1; d <= kDays; ++d) {
        for (int t = 1; t <= 2; ++t) {
            s.HorasExposicion(d, t) = 2 + d + t;
            s.Muestras30(d, t) = 2;
            s.Muestras15(d, t) = 1;
        }
    }
    for (int t = 1; t <= 2; ++t) {
        s.NumContaminantes(t) = 3;
        for (int k = 1; k <= 3; ++k) {
            s.NombreContaminante(t, k) = QStringLiteral("Agente %1.%2").arg(t).arg(k);
            // The added third has no finite decimal form, so these values reach the file with a
            // long fraction: k = 1 gives 0.8333...
            s.VLAED(t, k) = 0.5 * k + 1.0 / 3.0;
            s.VLAEC(t, k) = 10 * k;
            // The third contaminant gets 15 and the other two get 30, so both values occur in each
            // task.
            s.TiempoMuestra(t, k) = k == 3 ? 15 : 30;
            s.Aditivo(t, k) = k == 1 ? 2 : 0;
            s.UnidadContaminante(t, k) = k == 2 ? QStringLiteral("ppm") : QStringLiteral("mg/m3");
        }
    }
    // Fills items 1, 8, 15 and so on; those between stay empty, which mixes filled and empty
    // entries.
    for (int e = 1; e <= kSnapshotItems; e += 7)
        s.CalculosDia1(e) = QStringLiteral(" EXPOSICIÓN %1.").arg(e);
    for (int g = 1; g <= kResultRows; ++g)
        s.TablaResultados(g, 3) = QStringLiteral("0.%1").arg(g);
    return s;
}

// With `utf8`, the file as a text editor may save it again.
bool write(const QString &path, const Store &store, bool utf8 = false)
{
    // The encoder's bytes are read as Windows-1252 here, so the UTF-8 variant holds the same
    // characters in other bytes.
    const EncodedEvaluation file = encodeEvaluation(store);
    QStringDecoder windows1252("windows-1252");
    const QByteArray bytes = utf8 ? QString(windows1252(file.bytes)).toUtf8() : file.bytes;
    QFile out(path);
    // If encoding failed, the && stops before the file is opened, so an existing one is not
    // truncated. Comparing the byte count catches a short write.
    return file.ok && out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s folder\n", argv[0]);
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    // The first failure stops the chain: later files are not written and the program returns 1. A
    // wrong argument count returns 2.
    const bool ok = write(dir + QStringLiteral("/empty.doc"), Store()) &&
                    write(dir + QStringLiteral("/full.doc"), full()) &&
                    write(dir + QStringLiteral("/full-utf8.doc"), full(), true);
    return ok ? 0 : 1;
}
