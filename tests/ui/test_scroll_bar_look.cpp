/*
 * Checks the geometry of the themed scroll bar. The table feeds a hand-filled option to
 * sub_control_rect(), which needs no widget, and the last test clicks a real bar in a scroll area,
 * after initTestCase() has installed the theme.
 */
#include "ui/ScrollBarLook.h"
#include "ui/ThemeBuilder.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QtTest>

class TestScrollBarLook : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { ThemeBuilder::install(*qApp); }
    void thumb_shows_the_page_and_the_place_data();
    void thumb_shows_the_page_and_the_place();
    void no_arrow_buttons_and_a_slim_bar();
};

void TestScrollBarLook::thumb_shows_the_page_and_the_place_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("value");
    QTest::addColumn<QRect>("thumb");
    // A 600 px track: the thumb's share is the page's share of everything, its place the value's.
    QTest::newRow("half the content, at the top") << 600 << 600 << 0 << QRect(0, 0, 10, 300);
    // The thumb is 600 * 600 / (600 + 600) = 300 long, and at the maximum value it has moved by
    // the free 600 - 300 = 300.
    QTest::newRow("half the content, at the end") << 600 << 600 << 600 << QRect(0, 300, 10, 300);
    // The plain share would be 600 * 600 / 100600, under 4 px, so the minimum length takes over.
    QTest::newRow("long content keeps a thumb to grab")
        << 100000 << 600 << 0 << QRect(0, 0, 10, ScrollBarLook::MIN_THUMB);
    // A zero range makes the page the whole content, so the thumb fills the track.
    QTest::newRow("nothing to scroll") << 0 << 600 << 0 << QRect(0, 0, 10, 600);
}

void TestScrollBarLook::thumb_shows_the_page_and_the_place()
{
    QFETCH(int, maximum);
    QFETCH(int, page);
    QFETCH(int, value);
    QFETCH(QRect, thumb);
    QStyleOptionSlider bar;
    bar.rect = QRect(0, 0, 10, 600);
    bar.orientation = Qt::Vertical;
    bar.minimum = 0;
    bar.maximum = maximum;
    bar.pageStep = page;
    bar.sliderPosition = value;
    QCOMPARE(ScrollBarLook::sub_control_rect(bar, QStyle::SC_ScrollBarSlider), thumb);
    const QRect before = ScrollBarLook::sub_control_rect(bar, QStyle::SC_ScrollBarSubPage);
    const QRect after = ScrollBarLook::sub_control_rect(bar, QStyle::SC_ScrollBarAddPage);
    // The three heights must add up to the track, such as 300 + 300 + 0 at the end.
    QCOMPARE(before.height() + thumb.height() + after.height(), 600);
}

void TestScrollBarLook::no_arrow_buttons_and_a_slim_bar()
{
    QScrollArea area;
    auto *tall = new QWidget;
    tall->setMinimumSize(100, 3000);
    area.setWidget(tall);
    area.resize(200, 400);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QScrollBar *bar = area.verticalScrollBar();
    QCOMPARE(bar->width(), ScrollBarLook::EXTENT);
    // A press at the very end pages down instead of hitting an arrow that is not drawn.
    QStyleOptionSlider option;
    option.initFrom(bar);
    QCOMPARE(bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddLine, bar),
             QRect());
    // At value 0 the thumb sits at the top, so a click 2 px above the bottom lands in the space
    // after it.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 2));
    QVERIFY(bar->value() > 0);
}

QTEST_MAIN(TestScrollBarLook)
#include "test_scroll_bar_look.moc"
