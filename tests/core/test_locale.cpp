/*
 * Checks how a JSON value becomes text in one of three languages, when it may be a plain value or
 * a map from language to text. The lookup tries the asked language first, then "all", then "en",
 * and what it finds is turned into text. The current language is state shared by the whole
 * process: set_current changes it, and the forms that take no language read it. The table-driven
 * tests run their body once for each row of the matching _data method, and cleanup puts the
 * language back in between.
 */
#include "core/Locale.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestLocale : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each test and after each row of a table. Without it a language set
    // by one test would leak into the next: set_current_refuses_unsupported_codes leaves "ar"
    // behind, while right_to_left starts by expecting a left-to-right current language.
    void cleanup() { Locale::set_current(Locale::DEFAULT); }

    void vocabulary()
    {
        QCOMPARE(Locale::SUPPORTED, (QStringList{u"ar"_s, u"tr"_s, u"en"_s}));
        QCOMPARE(Locale::DEFAULT, u"en"_s);
        QCOMPARE(Locale::current(), u"en"_s);
    }

    void picks_by_language_then_all_then_english_data()
    {
        QTest::addColumn<QString>("map");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("expected");
        QTest::newRow("own key") << R"({"ar":"a","tr":"t","en":"e"})"
                                 << "tr"
                                 << "t";
        // The presence of the key decides, not its content. "ar" is in the map with an empty text,
        // so the result is empty and "x" under "en" is not used.
        QTest::newRow("present empty key decides") << R"({"ar":"","en":"x"})"
                                                   << "ar"
                                                   << "";
        QTest::newRow("all before en in ar") << R"({"all":"x","en":"y"})"
                                             << "ar"
                                             << "x";
        QTest::newRow("all before en in tr") << R"({"all":"x","en":"y"})"
                                             << "tr"
                                             << "x";
        QTest::newRow("own en before all") << R"({"all":"x","en":"y"})"
                                           << "en"
                                           << "y";
        QTest::newRow("en as last resort") << R"({"tr":"t","en":"e"})"
                                           << "ar"
                                           << "e";
        // A map with just "tr" has neither the asked key nor "all" nor "en", so the result is an
        // empty text rather than some other language.
        QTest::newRow("other languages never consulted ar") << R"({"tr":"t"})"
                                                            << "ar"
                                                            << "";
        QTest::newRow("other languages never consulted en") << R"({"tr":"t"})"
                                                            << "en"
                                                            << "";
        QTest::newRow("empty map") << "{}"
                                   << "tr"
                                   << "";
        // A value that is not a text is still written out as one, so a number may be stored
        // without quotes under a key.
        QTest::newRow("number under key as text") << R"({"en":12})"
                                                  << "en"
                                                  << "12";
        QTest::newRow("real under key as text") << R"({"all":2.5})"
                                                << "tr"
                                                << "2.5";
    }

    void picks_by_language_then_all_then_english()
    {
        QFETCH(QString, map);
        QFETCH(QString, lang);
        QFETCH(QString, expected);
        const QJsonObject object = QJsonDocument::fromJson(map.toUtf8()).object();
        // QVERIFY leaves the test on failure, so the comparisons below do not run under a language
        // that was refused.
        QVERIFY(Locale::set_current(lang));
        QCOMPARE(Locale::pick(object), expected);
        QCOMPARE(Locale::text(object), expected);
        // The named-language chain is the same chain.
        Locale::set_current(lang == u"ar" ? u"en"_s : u"ar"_s);
        // The current language now differs from the row's, so a pick_in that read it would be
        // caught. In the row "own key", lang is "tr" and the current language is "ar": the right
        // answer is "t", a wrong lookup gives "a".
        QCOMPARE(Locale::pick_in(object, lang), expected);
    }

    void text_of_plain_values_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("text") << QJsonValue(u"plain"_s) << "plain";
        // JSON numbers are held as doubles, so a whole one has to come out as "3", with no decimal
        // part.
        QTest::newRow("whole number") << QJsonValue(3.0) << "3";
        QTest::newRow("negative real") << QJsonValue(-0.25) << "-0.25";
        QTest::newRow("bool") << QJsonValue(true) << "true";
        QTest::newRow("null") << QJsonValue() << "";
        // Null and undefined are different JSON values, yet both give an empty text.
        QTest::newRow("undefined") << QJsonValue(QJsonValue::Undefined) << "";
    }

    void text_of_plain_values()
    {
        QFETCH(QJsonValue, value);
        QFETCH(QString, expected);
        // A plain value has no languages to choose from, so the text must not change with the
        // current one.
        for (const QString &lang : Locale::SUPPORTED) {
            Locale::set_current(lang);
            QCOMPARE(Locale::text(value), expected);
        }
    }

    void resolve_keeps_the_stored_form()
    {
        const QJsonObject map{{u"all"_s, QJsonArray{u"a"_s, u"b"_s}}, {u"tr"_s, u"t"_s}};
        // The map has no "ar", so "all" answers. resolve_in hands back the JSON value it found,
        // here still a list, where pick_in would turn it into text.
        QCOMPARE(Locale::resolve_in(map, u"ar"_s), QJsonValue(QJsonArray{u"a"_s, u"b"_s}));
        QCOMPARE(Locale::resolve_in(map, u"tr"_s), QJsonValue(u"t"_s));
        // With no key left to try the result is undefined, which a caller can tell apart from a
        // stored null or empty text.
        QVERIFY(Locale::resolve_in(QJsonObject{{u"tr"_s, 1}}, u"en"_s).isUndefined());
    }

    void a_map_nested_under_a_key_does_not_recurse()
    {
        QJsonObject inner{{u"en"_s, u"x"_s}};
        const QJsonObject outer{{u"en"_s, inner}};
        // The lookup goes one level deep. It takes the object under "en" and writes it as compact
        // JSON; searching that object again would give "x".
        QCOMPARE(Locale::pick_in(outer, u"en"_s), u"{\"en\":\"x\"}"_s);
    }

    void set_current_refuses_unsupported_codes()
    {
        QVERIFY(Locale::set_current(u"ar"_s));
        QVERIFY(!Locale::set_current(u"de"_s));
        QVERIFY(!Locale::set_current(QString()));
        // A refused code returns false and leaves the language as it was, so the two failed calls
        // above must not fall back to the default.
        QCOMPARE(Locale::current(), u"ar"_s);
    }

    void right_to_left()
    {
        QVERIFY(Locale::is_rtl(u"ar"_s));
        QVERIFY(!Locale::is_rtl(u"tr"_s));
        QVERIFY(!Locale::is_rtl(u"en"_s));
        // Without an argument the current language counts, which is still the default "en" here.
        QVERIFY(!Locale::is_rtl());
        Locale::set_current(u"ar"_s);
        QVERIFY(Locale::is_rtl());
        Locale::set_current(u"tr"_s);
        QVERIFY(!Locale::is_rtl());
    }

    void numbers_are_ascii_without_grouping_data()
    {
        QTest::addColumn<qint64>("number");
        QTest::addColumn<QString>("expected");
        QTest::newRow("negative") << qint64(-5) << "-5";
        QTest::newRow("thousand") << qint64(1000) << "1000";
        QTest::newRow("zero") << qint64(0) << "0";
        // This number does not fit in 32 bits, so it also shows a value cut to int on the way,
        // besides any group separators.
        QTest::newRow("large") << qint64(1234567890123) << "1234567890123";
    }

    void numbers_are_ascii_without_grouping()
    {
        QFETCH(qint64, number);
        QFETCH(QString, expected);
        // Arabic is among these languages, and a formatter that follows the locale could give it
        // other digits or separators.
        for (const QString &lang : Locale::SUPPORTED) {
            Locale::set_current(lang);
            QCOMPARE(Locale::format_number(number), expected);
        }
    }
};

QTEST_MAIN(TestLocale)
#include "test_locale.moc"
