/*
 * Checks how widgets take their texts from the translation tables and how a 720 x 1280 canvas is
 * scaled to a screen. The widget tests keep a TestServices object alive, give a widget a key or a
 * final text, and switch the language. They then call processEvents() before reading the text
 * again, so that pending updates can run. The scale tests only do arithmetic with UiScale and need
 * no widgets.
 */
#include "TestServices.h"
#include "services/LocaleManager.h"
#include "services/Translations.h"
#include "shell/UiScale.h"
#include "ui/AutoText.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace Qt::StringLiterals;

// Texts given as translation keys follow the language; final texts never change.
class TestAutoText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void texts_are_keys_of_the_tables_data();
    void texts_are_keys_of_the_tables();
    void layout_file_keys_are_picked_up_when_polished();
    void placeholders_are_filled_after_lookup();
    void final_text_is_never_translated();
    void canvas_fits_the_screen_data();
    void canvas_fits_the_screen();
    void scale_only_enlarges();
};

// A factor below 1 is raised to 1, a larger one passes unchanged.
void TestAutoText::scale_only_enlarges()
{
    QCOMPARE(UiScale::usable(0.776), 1.0);
    QCOMPARE(UiScale::usable(1.6), 1.6);
}

// The look of a text does not decide: STAGE_2_TITLE is shaped like a key but stands in no table,
// so it has to count as plain text.
void TestAutoText::texts_are_keys_of_the_tables_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("key");
    QTest::newRow("key") << u"MENU_PLAY"_s << true;
    QTest::newRow("single-word key") << u"LOADING"_s << true;
    QTest::newRow("another single-word key") << u"COMBO"_s << true;
    QTest::newRow("key shape, in no table") << u"STAGE_2_TITLE"_s << false;
    QTest::newRow("a word in capitals") << u"OK"_s << false;
    QTest::newRow("a number") << u"245"_s << false;
    QTest::newRow("a sentence") << u"Well done"_s << false;
    QTest::newRow("a nickname with an underscore") << u"Deniz_7"_s << false;
    QTest::newRow("empty") << QString() << false;
}

void TestAutoText::texts_are_keys_of_the_tables()
{
    QFETCH(QString, text);
    QFETCH(bool, key);
    QCOMPARE(AutoText::is_key(text), key);
}

void TestAutoText::layout_file_keys_are_picked_up_when_polished()
{
    TestServices s;
    // As a layout file makes them: the key set as plain text.
    QWidget holder;
    auto *label = new QLabel(u"SETTINGS_TITLE"_s, &holder);
    auto *button = new QPushButton(u"COMMON_BACK"_s, &holder);
    auto *word = new QLabel(u"LOADING"_s, &holder); // a key of one word is a key all the same
    // Showing the holder polishes its children too, and that is the moment the keys are picked up.
    holder.show();
    QCOMPARE(word->text(), Translations::text(u"LOADING"_s));
    // Without this check the comparison above would also pass if the lookup handed the key back
    // unchanged.
    QVERIFY(word->text() != u"LOADING"_s);
    QCOMPARE(label->text(), Translations::text(u"SETTINGS_TITLE"_s));
    QCOMPARE(button->text(), Translations::text(u"COMMON_BACK"_s));
    QVERIFY(label->text() != u"SETTINGS_TITLE"_s);
    s->locale.apply(u"ar"_s, false);
    QCoreApplication::processEvents();
    QCOMPARE(button->text(), Translations::text_in(u"COMMON_BACK"_s, u"ar"_s));
}

void TestAutoText::placeholders_are_filled_after_lookup()
{
    TestServices s;
    QLabel label;
    const QVariantMap args{{u"done"_s, 3}, {u"n"_s, 30}};
    AutoText::set(&label, u"MAP_PROGRESS"_s, args);
    QCOMPARE(label.text(), Translations::text(u"MAP_PROGRESS"_s, args));
    QVERIFY(label.text().contains(u"3"_s) && label.text().contains(u"30"_s));
    QVERIFY(!label.text().contains(u"{done}"_s));
    label.show();
    s->locale.apply(u"tr"_s, false);
    QCoreApplication::processEvents();
    // The values have to stay with the widget along with the key: set() is not called again, yet
    // the Turkish text must hold the same 3 and 30.
    QCOMPARE(label.text(), Translations::text_in(u"MAP_PROGRESS"_s, u"tr"_s, args));
}

void TestAutoText::final_text_is_never_translated()
{
    TestServices s;
    QWidget holder;
    auto *name = new QLabel(&holder);
    // The text is a real key on purpose, so that a lookup when shown or at the language switch
    // would change it and fail the test.
    AutoText::set_final(name, u"SETTINGS_TITLE"_s); // a nickname may look like anything
    holder.show();
    s->locale.apply(u"ar"_s, false);
    QCoreApplication::processEvents();
    QCOMPARE(name->text(), u"SETTINGS_TITLE"_s);
}

// The smaller ratio of screen to canvas decides. For 1920 x 1040 the width gives 2.67 and the
// height 0.8125, so the height wins; for 720 x 1600 the width wins with 1.
void TestAutoText::canvas_fits_the_screen_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<double>("factor");
    QTest::newRow("full HD desktop") << QSize(1920, 1040) << UiScale::ROOM * 1040 / 1280.0;
    QTest::newRow("tall phone") << QSize(720, 1600) << UiScale::ROOM * 1.0;
    QTest::newRow("4K") << QSize(3840, 2100) << UiScale::ROOM * 2100 / 1280.0;
    QTest::newRow("unknown") << QSize() << 1.0;
}

void TestAutoText::canvas_fits_the_screen()
{
    QFETCH(QSize, available);
    QFETCH(double, factor);
    const double f = UiScale::fit(available, QSize(720, 1280));
    QVERIFY2(std::abs(f - factor) < 1e-9, qPrintable(QString::number(f)));
    // The unknown screen has no size to stay within. For the tall phone the checks hold only while
    // ROOM is at most 1.
    if (!available.isEmpty()) {
        QVERIFY(720 * f <= available.width());
        QVERIFY(1280 * f <= available.height());
    }
}

QTEST_MAIN(TestAutoText)
#include "test_autotext.moc"
