#include "TestServices.h"
#include "services/Clock.h"
#include "services/Settings.h"
#include "ui/LayoutScale.h"
#include "ui/TextSize.h"
#include "ui/ThemeBuilder.h"
#include "ui/UITokens.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

// The player's text size: chosen in the settings (or on the first start's language step), followed
// by every text on screen at once, kept between runs, and until chosen taken from the desktop.
class TestTextSize : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { ThemeBuilder::install(*qApp); }

    void the_desktop_font_decides_until_a_choice_data();
    void the_desktop_font_decides_until_a_choice();
    void a_choice_enlarges_every_text_at_once_data();
    void a_choice_enlarges_every_text_at_once();
    void the_choice_is_kept_between_runs();
};

void TestTextSize::the_desktop_font_decides_until_a_choice_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("in_force");
    QTest::newRow("a small desktop font") << 9.0 << 0 << 100;
    QTest::newRow("the usual desktop font") << 10.0 << 0 << 100;
    QTest::newRow("a larger desktop font") << 12.5 << 0 << 125;
    QTest::newRow("a large desktop font") << 15.0 << 0 << 150;
    QTest::newRow("a huge desktop font") << 40.0 << 0 << 200;
    QTest::newRow("the player's choice wins") << 20.0 << 125 << 125;
    QTest::newRow("a size that is no choice is none") << 10.0 << 130 << 100;
}

void TestTextSize::the_desktop_font_decides_until_a_choice()
{
    QFETCH(double, points);
    QFETCH(int, chosen);
    QFETCH(int, in_force);
    QFont desktop;
    desktop.setPointSizeF(points);
    QCOMPARE(TextSize::in_force(chosen, desktop), in_force);
}

void TestTextSize::a_choice_enlarges_every_text_at_once_data()
{
    QTest::addColumn<QString>("screen");
    QTest::newRow("settings") << u"settings"_s;
    QTest::newRow("the first start's language step") << u"language"_s;
}

void TestTextSize::a_choice_enlarges_every_text_at_once()
{
    QFETCH(QString, screen);
    TestServices s;
    s.show_stage(QSize(720, 1280));
    Screen *shown = s.open(screen);
    QVERIFY(shown);
    auto *title = shown->findChild<QLabel *>(u"TextSizeTitle"_s);
    QVERIFY(title);
    const int before = title->font().pixelSize();
    auto *largest = shown->findChild<QPushButton *>(u"TextSize_200"_s);
    QVERIFY(largest);
    QTest::mouseClick(largest, Qt::LeftButton);
    QCOMPARE(s->settings.text_size(), 200);
    QCOMPARE(LayoutScale::text_factor(), 2.0);
    // The open screen follows at once, and the choice shows as chosen. A text larger than body text
    // gains what body text gains (its size again), not twice its own size.
    QCOMPARE(title->font().pixelSize(), before + UITokens::FONT_BODY);
    QCOMPARE(largest->property("variation").toString(), u"TealButton"_s);
    QCOMPARE(shown->findChild<QPushButton *>(u"TextSize_100"_s)->property("variation").toString(),
             u"GhostButton"_s);
    // Only text grows: the layouts keep their scale.
    QCOMPARE(LayoutScale::factor(), 1.0);
}

void TestTextSize::the_choice_is_kept_between_runs()
{
    QTemporaryDir data;
    {
        TestServices::Setup setup;
        setup.data_dir = data.path();
        TestServices first(std::move(setup));
        first->settings.set_value(Settings::TEXT_SIZE, 150);
    }
    TestServices::Setup again;
    again.data_dir = data.path();
    TestServices second(std::move(again));
    QCOMPARE(second->settings.text_size(), 150);
    QCOMPARE(LayoutScale::text_factor(), 1.5);
}

QTEST_MAIN(TestTextSize)
#include "test_text_size.moc"
