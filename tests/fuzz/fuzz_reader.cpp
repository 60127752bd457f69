// libFuzzer target for the evaluation-file reader: whatever the bytes, no crash and no sanitizer report;
// a refused file leaves the store exactly as it was, and an accepted one writes back and reads again the
// same.
#include "data/store.h"
#include "storage/evaluationformat.h"

#include <cstdint>
#include <cstdlib>

namespace {

// A store that is not empty, so a partial write would show.
Store sentinel()
{
    Store s;
    s.DatosEmpresa(1) = QStringLiteral("antes");
    s.NumJornadas = 1;
    s.VLAED(2, 3) = 0.25;
    s.MediaGeometrica(1, 1, 1) = 3.5;
    s.CalculosDia2(7) = QStringLiteral("12.");
    s.TablaResultados(18, 9) = QStringLiteral("5");
    return s;
}

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const Store before = sentinel();
    Store store = before;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const DecodedEvaluation result = decodeEvaluation(bytes, store);
    if (!result.valid) {
        check(store == before);
        check(result.failingLine >= 1);
        return 0;
    }
    check(store.MediaGeometrica(1, 1, 1) == 3.5); // the statistics are not in the file
    const EncodedEvaluation written = encodeEvaluation(store);
    check(written.ok);
    Store again = before;
    check(decodeEvaluation(written.bytes, again).valid);
    check(again == store);
    check(encodeEvaluation(again).bytes == written.bytes);
    return 0;
}
