/*
 * Tests text fitting against real font metrics. TextFit::fitted() chooses a size, and
 * TextFit::fits() then judges that size and the next one up. keep_expressions_whole() is checked
 * on strings alone, and the last test joins the two: spaces are glued first and the text is fitted
 * afterwards, so that a narrow room forces a smaller size instead of a line break.
 */
#include "ui/GameFonts.h"
#include "ui/TextFit.h"

#include <QFontMetricsF>
#include <QtTest>

using namespace Qt::StringLiterals;

// A text never loses letters: it is set smaller, down to a floor, where it would not fit, and an
// expression never breaks across lines.
class TestTextFit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void a_long_word_is_set_smaller_data();
    void a_long_word_is_set_smaller();
    void smaller_never_goes_below_the_floor();
    void expressions_stay_whole_data();
    void expressions_stay_whole();
    void an_expression_shrinks_instead_of_wrapping();
};

// The first two texts have no space to wrap at, so only a smaller size can make them fit. The
// third can wrap within 300 px and must be left alone.
void TestTextFit::a_long_word_is_set_smaller_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("smaller");
    QTest::newRow("a long Turkish word") << u"Çekoslovakyalılaştıramadıklarımızdan"_s << 480 << true;
    QTest::newRow("a large number") << u"12345678901234567890"_s << 260 << true;
    QTest::newRow("words that wrap keep their size")
        << u"Which one is different from the others?"_s << 300 << false;
}

void TestTextFit::a_long_word_is_set_smaller()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(bool, smaller);
    const QFont font = GameFonts::bold(30);
    const QSizeF room(width, 400);
    const QFont fitted = TextFit::fitted(font, text, room, Qt::TextWordWrap);
    // Two truth values are compared, so shrinking a text that already fits fails just like not
    // shrinking one that does not.
    QCOMPARE(fitted.pixelSize() < font.pixelSize(), smaller);
    QVERIFY(TextFit::fits(fitted, text, room, Qt::TextWordWrap));
    // Set larger by one pixel, it would no longer fit: the largest size that fits is taken.
    if (smaller) {
        // If 24 were chosen, 25 must fail. The check is limited to shrunk texts because the others
        // stop at the size asked for, whether or not a larger one would fit.
        QFont larger = fitted;
        larger.setPixelSize(fitted.pixelSize() + 1);
        QVERIFY(!TextFit::fits(larger, text, room, Qt::TextWordWrap));
    }
}

// No readable size fits a 20 by 20 room, so the search must stop at the floor and return it
// although the text overflows. The floor follows the starting size, 22 for 40, but is held at
// MIN_PIXELS for small ones.
void TestTextFit::smaller_never_goes_below_the_floor()
{
    const QFont font = GameFonts::regular(40);
    const QFont fitted = TextFit::fitted(font, u"Çekoslovakyalılaştıramadıklarımızdan"_s, QSizeF(20, 20), 0);
    QCOMPARE(fitted.pixelSize(), TextFit::floor_size(40));
    QCOMPARE(TextFit::floor_size(40), 22);
    QCOMPARE(TextFit::floor_size(10), TextFit::MIN_PIXELS);
}

void TestTextFit::expressions_stay_whole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    // U+00A0 is the no-break space. U+2066 and U+2069 open and close a left-to-right isolate,
    // which keeps an expression in order inside Arabic text.
    const QString nbsp(QChar(0x00A0));
    const QString lri(QChar(0x2066));
    const QString pdi(QChar(0x2069));
    // The four spaces inside "__ + 3 = 8" are replaced, while the one before "__" stays ordinary,
    // so a line may still break between the words and the expression.
    QTest::newRow("blank equation") << u"What is missing? __ + 3 = 8"_s
                                    << u"What is missing? __"_s + nbsp + u"+"_s + nbsp + u"3"_s + nbsp +
                                           u"="_s + nbsp + u"8"_s;
    QTest::newRow("Arabic with isolates")
        << u"كم يساوي "_s + lri + u"١٢ ÷ ٣"_s + pdi + u"؟"_s
        << u"كم يساوي "_s + lri + u"١٢"_s + nbsp + u"÷"_s + nbsp + u"٣"_s + pdi + u"؟"_s;
    // Digits alone are no expression: without an operator the spaces must stay breakable.
    QTest::newRow("numbers without an operator") << u"Count 3 4 5"_s << u"Count 3 4 5"_s;
    QTest::newRow("plain words") << u"Which one is different?"_s << u"Which one is different?"_s;
}

void TestTextFit::expressions_stay_whole()
{
    QFETCH(QString, text);
    QFETCH(QString, kept);
    QCOMPARE(TextFit::keep_expressions_whole(text), kept);
}

void TestTextFit::an_expression_shrinks_instead_of_wrapping()
{
    const QString text = TextFit::keep_expressions_whole(u"__ + 3 = 8"_s);
    const QFont font = GameFonts::bold(54);
    const qreal whole = QFontMetricsF(font).horizontalAdvance(text);
    // The room is 0.7 of the width needed at 54 px, which leads to a size of roughly 37. The
    // height of 1000 leaves plenty of space for a second line, so only the no-break spaces can
    // force the shrinking.
    const QSizeF room(whole * 0.7, 1000);
    const QFont fitted = TextFit::fitted(font, text, room, Qt::TextWordWrap);
    QVERIFY(fitted.pixelSize() < font.pixelSize());
    // One line: the expression is as tall as one line of its font.
    const QRectF needed = QFontMetricsF(fitted).boundingRect(QRectF(QPointF(), room), Qt::TextWordWrap, text);
    // Two lines would need about twice the line spacing, so staying below that proves a single
    // line.
    QVERIFY(needed.height() < 2 * QFontMetricsF(fitted).lineSpacing());
}

QTEST_MAIN(TestTextFit)
#include "test_text_fit.moc"
