#include "core/SpokenForm.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TestSpokenForm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void says_numbers_in_words_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<qint64>("number");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en 0") << u"en"_s << qint64(0) << u"zero"_s;
        QTest::newRow("en 13") << u"en"_s << qint64(13) << u"thirteen"_s;
        QTest::newRow("en 40") << u"en"_s << qint64(40) << u"forty"_s;
        QTest::newRow("en 21") << u"en"_s << qint64(21) << u"twenty one"_s;
        QTest::newRow("en 105") << u"en"_s << qint64(105) << u"one hundred five"_s;
        QTest::newRow("en 2019") << u"en"_s << qint64(2019) << u"two thousand nineteen"_s;
        QTest::newRow("en 1000000") << u"en"_s << qint64(1000000) << u"one million"_s;
        QTest::newRow("en -3") << u"en"_s << qint64(-3) << u"minus three"_s;
        QTest::newRow("tr 0") << u"tr"_s << qint64(0) << u"sıfır"_s;
        QTest::newRow("tr 16") << u"tr"_s << qint64(16) << u"on altı"_s;
        QTest::newRow("tr 100 without one") << u"tr"_s << qint64(100) << u"yüz"_s;
        QTest::newRow("tr 245") << u"tr"_s << qint64(245) << u"iki yüz kırk beş"_s;
        QTest::newRow("tr 1000 without one") << u"tr"_s << qint64(1000) << u"bin"_s;
        QTest::newRow("tr 3001") << u"tr"_s << qint64(3001) << u"üç bin bir"_s;
        QTest::newRow("ar 2") << u"ar"_s << qint64(2) << u"اثنان"_s;
        QTest::newRow("ar 11") << u"ar"_s << qint64(11) << u"أحد عشر"_s;
        QTest::newRow("ar 12") << u"ar"_s << qint64(12) << u"اثنا عشر"_s;
        QTest::newRow("ar 15") << u"ar"_s << qint64(15) << u"خمسة عشر"_s;
        QTest::newRow("ar 21 units first") << u"ar"_s << qint64(21) << u"واحد وعشرون"_s;
        QTest::newRow("ar 200 dual") << u"ar"_s << qint64(200) << u"مئتان"_s;
        QTest::newRow("ar 305") << u"ar"_s << qint64(305) << u"ثلاثمئة وخمسة"_s;
        QTest::newRow("ar 2000 dual") << u"ar"_s << qint64(2000) << u"ألفان"_s;
        QTest::newRow("ar 3000 plural") << u"ar"_s << qint64(3000) << u"ثلاثة آلاف"_s;
        QTest::newRow("ar 1100") << u"ar"_s << qint64(1100) << u"ألف ومئة"_s;
        QTest::newRow("unknown language is English") << u"de"_s << qint64(7) << u"seven"_s;
        QTest::newRow("billions digit by digit")
            << u"en"_s << qint64(1000000000) << u"one zero zero zero zero zero zero zero zero zero"_s;
    }

    void says_numbers_in_words()
    {
        QFETCH(QString, language);
        QFETCH(qint64, number);
        QFETCH(QString, expected);
        QCOMPARE(SpokenForm::number(number, language), expected);
    }

    // The texts as content and the game's own lines write them, in each language.
    void speaks_what_the_eye_reads_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en sum with unknown") << u"en"_s << u"3 + 4 = ?"_s << u"three plus four equals what"_s;
        QTest::newRow("tr sum with unknown") << u"tr"_s << u"3 + 4 = ?"_s << u"üç artı dört eşittir kaç"_s;
        QTest::newRow("ar sum in Arabic digits")
            << u"ar"_s << u"٣ + ٤ = ؟"_s << u"ثلاثة زائد أربعة يساوي كم"_s;
        QTest::newRow("ar sum in an isolate")
            << u"ar"_s << u"كم يساوي \u20664 - 2\u2069؟"_s << u"كم يساوي أربعة ناقص اثنان؟"_s;
        QTest::newRow("en question mark ends the sentence")
            << u"en"_s << u"What is 4 - 2?"_s << u"What is four minus two?"_s;
        QTest::newRow("unknown first") << u"en"_s << u"? + 3 = 5"_s << u"what plus three equals five"_s;
        QTest::newRow("times and divided")
            << u"en"_s << u"6 × 2 ÷ 3"_s << u"six times two divided by three"_s;
        QTest::newRow("star and slash between numbers")
            << u"tr"_s << u"6*2 / 3"_s << u"altı çarpı iki bölü üç"_s;
        QTest::newRow("star and slash in words stay") << u"en"_s << u"and/or *note*"_s << u"and/or *note*"_s;
        QTest::newRow("minus sign") << u"en"_s << u"10 − 7"_s << u"ten minus seven"_s;
        QTest::newRow("hyphen in a word stays")
            << u"en"_s << u"a well-known x-ray"_s << u"a well-known x-ray"_s;
        QTest::newRow("hyphen after a name stays") << u"en"_s << u"COVID-19"_s << u"COVID-nineteen"_s;
        QTest::newRow("negative number") << u"tr"_s << u"-5"_s << u"eksi beş"_s;
        QTest::newRow("decimal point") << u"en"_s << u"3.25"_s << u"three point two five"_s;
        QTest::newRow("decimal comma") << u"tr"_s << u"3,5"_s << u"üç virgül beş"_s;
        QTest::newRow("Arabic decimal separator") << u"ar"_s << u"٣٫٥"_s << u"ثلاثة فاصلة خمسة"_s;
        QTest::newRow("a list is no decimal") << u"en"_s << u"1, 2, 3"_s << u"one, two, three"_s;
        QTest::newRow("emoji dropped") << u"en"_s << u"Well done 🎉⭐!"_s << u"Well done!"_s;
        QTest::newRow("emoji with presentation selector")
            << u"tr"_s << u"Kalp ❤️ ve 👍🏽"_s << u"Kalp ve"_s;
        QTest::newRow("marks and formatting dropped")
            << u"ar"_s << u"\u200Fمرحبا\u200E \u202Bعالم\u202C\u00AD"_s << u"مرحبا عالم"_s;
        QTest::newRow("markup dropped") << u"en"_s << u"<b>Red</b> &amp; <i>blue</i>"_s << u"Red & blue"_s;
        QTest::newRow("line breaks become spaces")
            << u"en"_s << u"one\nline\u2028more"_s << u"one line more"_s;
        QTest::newRow("digits glued to letters") << u"en"_s << u"x2 and 3rd"_s << u"x two and three rd"_s;
    }

    void speaks_what_the_eye_reads()
    {
        QFETCH(QString, language);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(SpokenForm::of(text, language), expected);
    }

    // Whatever comes in, nothing the voice should not read goes out.
    void nothing_unspeakable_survives()
    {
        const QString text = u"\u2066١٢\u2069 🙂 <span>x</span>\u200D\uFEFF = ؟"_s;
        for (const QString &language : {u"ar"_s, u"tr"_s, u"en"_s}) {
            const QString spoken = SpokenForm::of(text, language);
            for (const char32_t c : spoken.toUcs4()) {
                QVERIFY2(QChar::category(c) != QChar::Other_Format, qPrintable(spoken));
                QVERIFY2(c < 0x1F000, qPrintable(spoken));
                QVERIFY2(c != U'<' && c != U'>', qPrintable(spoken));
                QVERIFY2(!QChar::isDigit(c), qPrintable(spoken));
            }
        }
        QCOMPARE(SpokenForm::of(text, u"ar"_s), u"اثنا عشر x يساوي كم"_s);
    }
};

QTEST_GUILESS_MAIN(TestSpokenForm)
#include "test_spoken_form.moc"
