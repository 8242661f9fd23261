// Request bodies checked as JSON without converting them: the forms RFC 8259 allows pass, with the
// keys the gateway needs to choose a function or columns, and nothing else does.
#include <QtTest>

#include "JsonText.h"

// Registers the enum with Qt's meta-type system, through which the kind column travels from the
// data rows to QFETCH.
Q_DECLARE_METATYPE(JsonText::Kind)

class TestJsonText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reads_json_as_written_data();
    void reads_json_as_written();
    void refuses_what_is_not_json_data();
    void refuses_what_is_not_json();
    void a_deep_nest_is_refused_without_exhausting_the_stack();
};

// Qt Test runs this before the slot of the same name without _data, then runs that slot once per
// row.
void TestJsonText::reads_json_as_written_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<JsonText::Kind>("kind");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("empty object") << QByteArray(" {} ") << JsonText::Kind::OBJECT << QStringList{};
    // The key b comes twice and c sits inside a nested object, so only the outer object's names
    // count, each at its first place: b, a.
    QTest::newRow("keys in order, once") << QByteArray(R"({"b":1,"a":[1,{"c":2}],"b":null})")
                                         << JsonText::Kind::OBJECT << QStringList{"b", "a"};
    // A double ends near 1.8e308 and holds whole numbers exactly only up to 2^53, so 1e400 and the
    // 20-digit number pass only if the reader checks the digits instead of converting them.
    QTest::newRow("numbers no double holds")
        << QByteArray(R"({"p":12345678901234567890,"q":1e400,"r":-0.1000000000000000000001E-5})")
        << JsonText::Kind::OBJECT << QStringList{"p", "q", "r"};
    QTest::newRow("escaped keys") << QByteArray(R"({"a\"b":1,"\u00e7ay":2,"\ud83d\ude00":3,"t\\/\n":4})")
                                  << JsonText::Kind::OBJECT << QStringList{"a\"b", "çay", "😀", "t\\/\n"};
    QTest::newRow("Arabic and Turkish")
        << QByteArray(R"({"لاعب":"ğüşİ"})") << JsonText::Kind::OBJECT << QStringList{"لاعب"};
    QTest::newRow("array of objects, the first one's keys")
        << QByteArray(R"([{"x":1,"y":2},{"z":3}])") << JsonText::Kind::ARRAY << QStringList{"x", "y"};
    QTest::newRow("array of scalars")
        << QByteArray("[1, true, false, null, \"s\"]") << JsonText::Kind::ARRAY << QStringList{};
    QTest::newRow("a bare number") << QByteArray("0") << JsonText::Kind::SCALAR << QStringList{};
}

void TestJsonText::reads_json_as_written()
{
    QFETCH(QByteArray, text);
    QFETCH(JsonText::Kind, kind);
    QFETCH(QStringList, keys);
    const std::optional<JsonText::Shape> shape = JsonText::read(text);
    // Leaves the slot on an empty result, so the two comparisons below never read through an empty
    // optional.
    QVERIFY(shape);
    QCOMPARE(shape->kind, kind);
    QCOMPARE(shape->keys, keys);
}

void TestJsonText::refuses_what_is_not_json_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("nothing") << QByteArray("");
    QTest::newRow("only space") << QByteArray("  \n");
    QTest::newRow("unclosed") << QByteArray(R"({"a":1)");
    QTest::newRow("trailing comma") << QByteArray(R"({"a":1,})");
    QTest::newRow("two documents") << QByteArray("{} {}");
    QTest::newRow("single quotes") << QByteArray("{'a':1}");
    QTest::newRow("a key that is no string") << QByteArray("{a:1}");
    QTest::newRow("leading zero") << QByteArray(R"({"a":01})");
    QTest::newRow("a point without digits") << QByteArray(R"({"a":1.})");
    QTest::newRow("an exponent without digits") << QByteArray(R"({"a":1e})");
    QTest::newRow("plus sign") << QByteArray(R"({"a":+1})");
    QTest::newRow("NaN") << QByteArray(R"({"a":NaN})");
    // An ordinary literal, so the string holds a real tab byte; the raw literals of the next rows
    // pass their backslashes on to the reader.
    QTest::newRow("a control character in a string") << QByteArray("{\"a\":\"x\ty\"}");
    QTest::newRow("an unknown escape") << QByteArray(R"({"a":"\x"})");
    QTest::newRow("a short unicode escape") << QByteArray(R"({"a":"\u12"})");
    QTest::newRow("a misspelt literal") << QByteArray(R"({"a":tru})");
    QTest::newRow("a missing colon") << QByteArray(R"({"a" 1})");
}

void TestJsonText::refuses_what_is_not_json()
{
    QFETCH(QByteArray, text);
    QVERIFY(!JsonText::read(text));
}

void TestJsonText::a_deep_nest_is_refused_without_exhausting_the_stack()
{
    const qsizetype depth = 1 << 20; // a whole request body of brackets
    // The brackets balance, 1048576 of each, so depth is the sole ground for refusal here.
    QVERIFY(!JsonText::read(QByteArray(depth, '[') + QByteArray(depth, ']')));
    QVERIFY(!JsonText::read(QByteArray("{\"a\":") + QByteArray(depth, '[')));
    // The enclosing object takes one level, so MAX_DEPTH - 1 arrays inside it reach the limit
    // exactly and must still pass.
    const int allowed = JsonText::MAX_DEPTH - 1;
    QVERIFY(JsonText::read("{\"a\":" + QByteArray(allowed, '[') + QByteArray(allowed, ']') + "}"));
}

QTEST_GUILESS_MAIN(TestJsonText)
#include "test_json_text.moc"
