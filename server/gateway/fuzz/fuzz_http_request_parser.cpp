// libFuzzer target for the gateway's request parser: no input may crash it, and whatever it
// makes of the bytes (requests, or where they are refused) is the same whether they come at once,
// split in two anywhere, or a byte at a time.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "HttpRequestParser.h"
#include "RequestTranscript.h"

namespace {

// Small limits, so that the fuzzer reaches them.
const HttpRequestParser::Limits LIMITS{256, 8, 512};

QStringList transcript(const QList<QByteArray> &pieces)
{
    return request_transcript(LIMITS, pieces, true);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    // The first two bytes choose where to split; the rest is what the client sent.
    const size_t choice = (size_t(data[0]) << 8) | data[1];
    const QByteArray bytes(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));
    const QStringList whole = transcript({bytes});
    const qsizetype at = bytes.isEmpty() ? 0 : qsizetype(choice % size_t(bytes.size()));
    if (transcript({bytes.left(at), bytes.mid(at)}) != whole)
        std::abort();
    if (bytes.size() <= 2048) {
        QList<QByteArray> bytewise;
        for (const char c : bytes)
            bytewise.append(QByteArray(1, c));
        if (transcript(bytewise) != whole)
            std::abort();
    }
    return 0;
}
