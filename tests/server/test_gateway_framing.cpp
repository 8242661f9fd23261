// The gateway's reading of HTTP/1.1 requests, byte by byte: which requests a stream of bytes
// holds, or where it is refused, and that the answer is the same whether the bytes arrive at once,
// split in two at any position, or one at a time.
#include <QtTest>

#include "HttpRequestParser.h"
#include "RequestTranscript.h"

namespace {

// Feeds HttpRequestParser streams of bytes and compares the outcome with a list of strings: one
// per request, as in "POST /x abc", or a status such as "400" where the stream is refused. The
// small helpers build the streams, framing_data() pairs each with its expected list, and framing()
// replays each pair in differently cut pieces. A separate test drives the parser directly to see
// what it does after a refusal. The limits are small so that short rows can reach them: 128 bytes
// of head, four fields, 64 bytes of body.
const HttpRequestParser::Limits LIMITS{128, 4, 64};

QStringList transcript(const QList<QByteArray> &pieces)
{
    return request_transcript(LIMITS, pieces);
}

// `fields` replaces the default Host line rather than adding to it, so a row that passes its own
// has to bring Host along, and a line end after each field.
QByteArray get(const QByteArray &fields = "Host: a\r\n")
{
    return "GET /x HTTP/1.1\r\n" + fields + "\r\n";
}

// Host is already there. The body is appended as given and no length is worked out, so a row can
// make the two disagree.
QByteArray post(const QByteArray &fields, const QByteArray &body)
{
    return "POST /x HTTP/1.1\r\nHost: a\r\n" + fields + "\r\n" + body;
}

// `chunks` is the raw framing: sizes, line ends and the last chunk are up to the row.
QByteArray chunked(const QByteArray &chunks)
{
    return post("Transfer-Encoding: chunked\r\n", chunks);
}

// A request whose head (request line to the empty line, line ends included) is `size` bytes.
QByteArray head_of_size(qsizetype size)
{
    const QByteArray start = "GET /x HTTP/1.1\r\nHost: a\r\nX-Pad: ";
    // The 4 is for the two line ends after the padding. For 128 bytes, `start` takes 33, which
    // leaves 91 of padding; a size below 37 cannot be met.
    return start + QByteArray(size - start.size() - 4, 'p') + "\r\n\r\n";
}

} // namespace

class TestGatewayFraming : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void framing_data();
    void framing();
    void a_refusal_ends_the_stream();
};

void TestGatewayFraming::framing_data()
{
    // The column names and types have to match the QFETCH lines in framing().
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");
    const QStringList ok{"POST /x abc"};

    QTest::newRow("a plain request") << get() << QStringList{"GET /x "};
    QTest::newRow("two in one go") << get() + post("Content-Length: 3\r\n", "abc")
                                   << QStringList{"GET /x ", "POST /x abc"};
    QTest::newRow("empty lines before a request") << "\r\n\r\n" + get() << QStringList{"GET /x "};
    QTest::newRow("a declared body") << post("Content-Length: 3\r\n", "abc") << ok;
    QTest::newRow("a length with leading zeros") << post("Content-Length: 003\r\n", "abc") << ok;
    QTest::newRow("one length, repeated") << post("Content-Length: 3\r\nContent-Length: 3\r\n", "abc") << ok;
    QTest::newRow("one length, listed twice") << post("Content-Length: 3, 3\r\n", "abc") << ok;
    // By the first length the GET is a request of its own; by the second its "GE" belongs to the
    // body. The parser refuses instead of choosing.
    QTest::newRow("two different lengths")
        << post("Content-Length: 3\r\nContent-Length: 5\r\n", "abcGET /x HTTP/1.1\r\n\r\n")
        << QStringList{"400"};
    QTest::newRow("two lengths in one list")
        << post("Content-Length: 3, 5\r\n", "abcde") << QStringList{"400"};
    QTest::newRow("an empty length") << post("Content-Length:\r\n", "") << QStringList{"400"};
    QTest::newRow("a signed length") << post("Content-Length: +3\r\n", "abc") << QStringList{"400"};
    QTest::newRow("a length that is no number")
        << post("Content-Length: 3x\r\n", "abc") << QStringList{"400"};
    // One byte over the limit of 64. No body is sent, so the refusal has to come from the head
    // alone.
    QTest::newRow("a declared body over the limit")
        << post("Content-Length: 65\r\n", "") << QStringList{"413"};
    // Still a well-formed number, though more than 64 bits can hold, so it counts as too large and
    // not as malformed.
    QTest::newRow("a length beyond any number")
        << post("Content-Length: 99999999999999999999999\r\n", "") << QStringList{"413"};
    QTest::newRow("length and chunked")
        << post("Content-Length: 3\r\nTransfer-Encoding: chunked\r\n", "3\r\nabc\r\n0\r\n\r\n")
        << QStringList{"400"};
    QTest::newRow("an empty transfer coding") << post("Transfer-Encoding:\r\n", "") << QStringList{"400"};
    QTest::newRow("chunked, then another field of codings")
        << post("Transfer-Encoding: chunked\r\nTransfer-Encoding: gzip\r\n", "3\r\nabc\r\n0\r\n\r\n")
        << QStringList{"400"};
    // With chunked last the end of the body is known and just the coding is unsupported, hence
    // 501; in the row before, chunked is not last, hence 400.
    QTest::newRow("another coding before chunked")
        << post("Transfer-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n", "3\r\nabc\r\n0\r\n\r\n")
        << QStringList{"501"};
    QTest::newRow("chunked twice") << post("Transfer-Encoding: chunked, Chunked\r\n", "3\r\nabc\r\n0\r\n\r\n")
                                   << QStringList{"400"};
    // It is the coding that is refused here, not the absent Host, which HTTP/1.0 may leave out, as
    // a later row shows.
    QTest::newRow("chunked on HTTP/1.0")
        << QByteArray("POST /x HTTP/1.0\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n")
        << QStringList{"400"};

    QTest::newRow("chunks") << chunked("1\r\na\r\n2\r\nbc\r\n0\r\n\r\n") << ok;
    QTest::newRow("a chunk size with leading zeros") << chunked("000000003\r\nabc\r\n0\r\n\r\n") << ok;
    // More digits than a 64-bit number has, yet the value is 3: overflow has to be judged by
    // value, not by digit count.
    QTest::newRow("a chunk size with many leading zeros")
        << chunked("00000000000000000000003\r\nabc\r\n0\r\n\r\n") << ok;
    QTest::newRow("chunk extensions") << chunked("3;name=value\r\nabc\r\n0 ; last\r\n\r\n") << ok;
    QTest::newRow("a trailer") << chunked("3\r\nabc\r\n0\r\nX-Check: 1\r\n\r\n") << ok;
    // C's number conversions would take this prefix, and the signs and leading space of the next
    // rows; a chunk size is hex digits alone.
    QTest::newRow("a chunk size in C") << chunked("0x3\r\nabc\r\n0\r\n\r\n") << QStringList{"400"};
    QTest::newRow("a signed chunk size") << chunked("+3\r\nabc\r\n0\r\n\r\n") << QStringList{"400"};
    QTest::newRow("a negative last chunk") << chunked("3\r\nabc\r\n-0\r\n\r\n") << QStringList{"400"};
    QTest::newRow("space before a chunk size") << chunked(" 3\r\nabc\r\n0\r\n\r\n") << QStringList{"400"};
    // Refused although "0 ; last" passes above: there the space stands before an extension.
    QTest::newRow("space after a chunk size") << chunked("3 \r\nabc\r\n0\r\n\r\n") << QStringList{"400"};
    QTest::newRow("a chunk without its line end") << chunked("3\r\nabcd\r\n0\r\n\r\n") << QStringList{"400"};
    // Sizes are hex, so 40 is 64 bytes and just fits; the next byte makes 65. The limit is on the
    // sum of the chunks.
    QTest::newRow("chunks over the limit")
        << chunked("40\r\n" + QByteArray(64, 'a') + "\r\n1\r\nb\r\n0\r\n\r\n") << QStringList{"413"};
    QTest::newRow("a chunk size beyond any number")
        << chunked("fffffffffffffffffffff\r\n") << QStringList{"413"};
    QTest::newRow("a chunk line too long")
        << chunked("3;" + QByteArray(1100, 'x') + "\r\n") << QStringList{"400"};
    QTest::newRow("a malformed trailer")
        << chunked("3\r\nabc\r\n0\r\nno colon\r\n\r\n") << QStringList{"400"};

    QTest::newRow("bare LF line ends") << QByteArray("GET /x HTTP/1.1\nHost: a\n\n") << QStringList{"400"};
    QTest::newRow("a bare LF ending the head")
        << QByteArray("GET /x HTTP/1.1\r\nHost: a\r\n\n") << QStringList{"400"};
    QTest::newRow("a bare CR in a value") << get("Host: a\r\nX-A: b\rc\r\n") << QStringList{"400"};
    // The explicit length keeps the bytes after the NUL, where a plain literal would end: 9 for
    // the Host line, 10 for the other.
    QTest::newRow("a NUL in a value")
        << get(QByteArray("Host: a\r\nX-A: b\0c\r\n", 19)) << QStringList{"400"};
    QTest::newRow("a bare LF in chunked framing") << chunked("3\nabc\r\n0\r\n\r\n") << QStringList{"400"};
    QTest::newRow("a folded field") << get("Host: a\r\nX-A: b\r\n c\r\n") << QStringList{"400"};
    QTest::newRow("whitespace before the first field") << get(" Host: a\r\n") << QStringList{"400"};
    QTest::newRow("whitespace before a colon") << get("Host : a\r\n") << QStringList{"400"};
    QTest::newRow("no Host") << get("") << QStringList{"400"};
    QTest::newRow("two Hosts") << get("Host: a\r\nHost: b\r\n") << QStringList{"400"};
    // "close" marks a request after which the connection is not kept, which is the default for
    // HTTP/1.0.
    QTest::newRow("HTTP/1.0 without Host")
        << QByteArray("GET /x HTTP/1.0\r\n\r\n") << QStringList{"GET /x , close"};
    QTest::newRow("a request that closes")
        << get("Host: a\r\nConnection: close\r\n") << QStringList{"GET /x , close"};
    QTest::newRow("another version") << QByteArray("GET /x HTTP/2.0\r\nHost: a\r\n\r\n")
                                     << QStringList{"505"};
    QTest::newRow("two spaces in the request line")
        << QByteArray("GET  /x HTTP/1.1\r\nHost: a\r\n\r\n") << QStringList{"400"};
    QTest::newRow("a target that is no path")
        << QByteArray("GET x HTTP/1.1\r\nHost: a\r\n\r\n") << QStringList{"400"};
    QTest::newRow("a head as large as allowed") << head_of_size(LIMITS.max_head) << QStringList{"GET /x "};
    QTest::newRow("a head a byte too large") << head_of_size(LIMITS.max_head + 1) << QStringList{"431"};
    // The empty line never comes, so the refusal must not wait for the end of the head.
    QTest::newRow("a head too large, bytes still coming")
        << QByteArray("GET /x HTTP/1.1\r\nHost: a\r\nX-Pad: " + QByteArray(200, 'p')) << QStringList{"431"};
    QTest::newRow("as many fields as allowed")
        << get("Host: a\r\nA: 1\r\nB: 2\r\nC: 3\r\n") << QStringList{"GET /x "};
    // Host counts too, so D is the fifth field. The head is just 52 bytes, so the count is what
    // refuses it.
    QTest::newRow("a field too many")
        << get("Host: a\r\nA: 1\r\nB: 2\r\nC: 3\r\nD: 4\r\n") << QStringList{"431"};
    // Neither a request nor a refusal: the parser waits for more.
    QTest::newRow("a request cut short") << QByteArray("GET /x HTTP/1.1\r\nHost: a\r\n") << QStringList{};
}

void TestGatewayFraming::framing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    QCOMPARE(transcript({bytes}), expected);
    // Runs from 1 to size - 1, so neither piece is empty.
    for (qsizetype at = 1; at < bytes.size(); ++at) {
        const QStringList split = transcript({bytes.left(at), bytes.mid(at)});
        // Compared by hand so that a failure names the split position.
        if (split != expected)
            QFAIL(qPrintable(QString("split after byte %1: %2").arg(at).arg(split.join(" | "))));
    }
    QList<QByteArray> bytewise;
    for (const char c : bytes)
        bytewise.append(QByteArray(1, c));
    QCOMPARE(transcript(bytewise), expected);
}

void TestGatewayFraming::a_refusal_ends_the_stream()
{
    HttpRequestParser parser(LIMITS);
    // A well-formed request follows the refused one and must not come out: after a refusal there
    // is no telling where the next request starts.
    parser.feed(post("Content-Length: 3\r\nContent-Length: 5\r\n", "abc") + get());
    HttpCall call;
    QCOMPARE(parser.next(&call), HttpRequestParser::Outcome::REFUSED);
    parser.feed(get());
    QCOMPARE(parser.next(&call), HttpRequestParser::Outcome::REFUSED);
    // Bytes fed after the refusal are not kept either, so a client that goes on sending does not
    // fill the buffer.
    QCOMPARE(parser.buffered(), 0);
}

QTEST_GUILESS_MAIN(TestGatewayFraming)
#include "test_gateway_framing.moc"
