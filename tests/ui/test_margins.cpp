/*
 * Checks the margins that centre a capped column of content, and the safe-area insets added to
 * them on mobile. The static calculations margins_for() and safe_area_insets() are compared with
 * worked numbers, and real windows show that laid-out widgets get the same result. Qt Test calls
 * each _data slot before the slot it is named after, which then runs once per row.
 */
#include "ui/ResponsiveMargin.h"
#include "ui/ScreenKit.h"

#include <QVBoxLayout>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestMargins : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void side_margins_cap_the_content_data();
    void side_margins_cap_the_content();
    void margins_follow_window_resizes();
    void frame_uses_its_width();
    void desktop_has_no_safe_area();
    void mobile_insets_scale_by_width_data();
    void mobile_insets_scale_by_width();
};

void TestMargins::side_margins_cap_the_content_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("max_width");
    QTest::addColumn<int>("side");
    // The side margin is half of what the cap leaves over, but not less than the base of 32: (980
    // - 680) / 2 = 150, while 600 is narrower than the cap and keeps 32.
    QTest::newRow("980 wide") << 980 << 680.0 << 150;
    QTest::newRow("600 wide") << 600 << 680.0 << 32;
    QTest::newRow("exactly content plus margins") << 744 << 680.0 << 32;
    // 301 / 2 = 150.5 is cut to 150 on both sides, so the content ends up 681 wide, one pixel over
    // the cap.
    QTest::newRow("odd overflow is cut down") << 981 << 680.0 << 150;
    QTest::newRow("frame width on 900") << 900 << 1100.0 << 32;
}

void TestMargins::side_margins_cap_the_content()
{
    QFETCH(int, width);
    QFETCH(double, max_width);
    QFETCH(int, side);
    const QMargins m = ResponsiveMargin::margins_for(QSizeF(width, 800), QMarginsF(), 32, max_width);
    QCOMPARE(m.left(), side);
    QCOMPARE(m.right(), side);
    QCOMPARE(m.top(), 32);
    QCOMPARE(m.bottom(), 32);

    // The same through a real window: the content is what is left between the margins.
    QWidget window;
    window.resize(width, 800);
    auto *margin = new ResponsiveMargin(&window);
    margin->set_max_content_width(max_width);
    margin->setGeometry(window.rect());
    auto *content = new QWidget;
    margin->content_layout()->addWidget(content);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(content->x(), side);
    QCOMPARE(content->width(), width - 2 * side);
}

void TestMargins::margins_follow_window_resizes()
{
    QWidget window;
    window.resize(600, 800);
    auto *margin = new ResponsiveMargin(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(margin->content_layout()->contentsMargins().left(), 32);
    window.resize(980, 800);
    // No cap is set here, so 150 also holds the default to 680. The check polls, as the layout may
    // settle only after resize() has returned.
    QTRY_COMPARE(margin->content_layout()->contentsMargins().left(), 150);
}

void TestMargins::frame_uses_its_width()
{
    QWidget root;
    root.resize(1400, 900);
    QWidget *main = ScreenKit::frame(&root, Qt::white, Qt::black, 640, 3, u"missing"_s);
    root.show();
    QVERIFY(QTest::qWaitForWindowExposed(&root));
    QCOMPARE(main->objectName(), u"Main"_s);
    QCOMPARE(main->width(), 640);
    QVERIFY(root.findChild<QWidget *>(u"Background"_s));
    QCOMPARE(root.findChild<QWidget *>(u"Background"_s)->size(), root.size());
    QCOMPARE(root.findChild<QWidget *>(u"Margin"_s)->size(), root.size());
    QCOMPARE(qobject_cast<QVBoxLayout *>(main->layout())->spacing(), 14);
}

void TestMargins::desktop_has_no_safe_area()
{
    // On mobile this input would give 50 at top and bottom, so only the false flag makes the
    // result empty.
    const QMarginsF insets = ResponsiveMargin::safe_area_insets(false, QSizeF(720, 1280), QSize(1440, 2560),
                                                                QRectF(0, 100, 1440, 2360));
    QCOMPARE(insets, QMarginsF());
}

void TestMargins::mobile_insets_scale_by_width_data()
{
    QTest::addColumn<QSize>("device");
    QTest::addColumn<QRectF>("safe");
    QTest::addColumn<QMarginsF>("expected");
    // Device pixels scale by 720 / 1440 = 0.5: the top 100 becomes 50, and the bottom 2560 - 2500
    // = 60 becomes 30.
    QTest::newRow("notch on top, 2x device")
        << QSize(1440, 2560) << QRectF(0, 100, 1440, 2400) << QMarginsF(0, 50, 0, 30);
    QTest::newRow("side cut-outs") << QSize(1440, 2560) << QRectF(40, 0, 1360, 2560)
                                   << QMarginsF(20, 0, 20, 0);
    // A device width of zero gives no scale to divide by, so the insets stay zero.
    QTest::newRow("no window size") << QSize(0, 2560) << QRectF(0, 100, 1440, 2400) << QMarginsF();
}

void TestMargins::mobile_insets_scale_by_width()
{
    QFETCH(QSize, device);
    QFETCH(QRectF, safe);
    QFETCH(QMarginsF, expected);
    QCOMPARE(ResponsiveMargin::safe_area_insets(true, QSizeF(720, 1280), device, safe), expected);
    // Insets add to the side margin and the base margin, cut to whole pixels.
    const QMargins m = ResponsiveMargin::margins_for(QSizeF(720, 1280), expected, 32, 680);
    // The cap leaves (720 - 680) / 2 = 20 a side, so the base of 32 wins; with side cut-outs the
    // left is 32 + 20 = 52.
    QCOMPARE(m.top(), 32 + int(expected.top()));
    QCOMPARE(m.left(), 32 + int(expected.left()));
}

QTEST_MAIN(TestMargins)
#include "test_margins.moc"
