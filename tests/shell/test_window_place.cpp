/*
 * Checks how a window's place is worked out and stored. Two table-driven tests call first_size and
 * restorable with made-up screens, so their results do not depend on the machine. The other two
 * let follow act on real widgets with a file in a temporary folder, once after a normal run and
 * once with damaged content.
 */
#include "shell/WindowPlace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

using namespace Qt::StringLiterals;

// The window opens in the canvas's shape at the size the screen has room for, or where the player
// left it when that place still lies on a screen.
class TestWindowPlace : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void first_size_keeps_the_canvas_shape_data();
    void first_size_keeps_the_canvas_shape();
    void a_saved_place_is_restored_only_where_it_fits_data();
    void a_saved_place_is_restored_only_where_it_fits();
    void the_place_is_kept_between_runs();
    void a_damaged_file_opens_the_first_size();
};

void TestWindowPlace::first_size_keeps_the_canvas_shape_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QSize>("size");
    const QSize canvas(720, 1280);
    // 957 is 92 percent of 1040 (956.8) rounded, and 538 is 957 * 720 / 1280 (538.3) rounded: the
    // height is the tighter limit and the width follows from it.
    QTest::newRow("a 1920x1080 desktop") << QSize(1920, 1040) << QSize(538, 957);
    QTest::newRow("a 1366x768 laptop") << QSize(1366, 740) << QSize(383, 681);
    QTest::newRow("room for the whole canvas") << QSize(3840, 2100) << canvas;
    // 92 percent of 400 is 368, but the matching width, 207, is below the least one, so 320 is
    // expected and the canvas's shape is given up.
    QTest::newRow("a tiny screen gets the least window") << QSize(400, 400) << QSize(320, 368);
    QTest::newRow("no screen") << QSize() << canvas;
}

void TestWindowPlace::first_size_keeps_the_canvas_shape()
{
    QFETCH(QSize, available);
    QFETCH(QSize, size);
    QCOMPARE(WindowPlace::first_size(available, QSize(720, 1280)), size);
}

void TestWindowPlace::a_saved_place_is_restored_only_where_it_fits_data()
{
    QTest::addColumn<QRect>("saved");
    QTest::addColumn<bool>("restored");
    QTest::newRow("on the first screen") << QRect(100, 50, 600, 900) << true;
    QTest::newRow("on the second screen") << QRect(2000, 100, 800, 600) << true;
    QTest::newRow("off every screen (unplugged)") << QRect(4000, 100, 800, 600) << false;
    // x runs from 1700 to 2500, over the border at 1920: each part is on a screen, yet the place
    // must lie whole on one.
    QTest::newRow("across two screens") << QRect(1700, 100, 800, 600) << false;
    QTest::newRow("below the least window") << QRect(100, 100, 200, 300) << false;
    QTest::newRow("nothing saved") << QRect() << false;
}

void TestWindowPlace::a_saved_place_is_restored_only_where_it_fits()
{
    QFETCH(QRect, saved);
    QFETCH(bool, restored);
    const QList<QRect> screens{QRect(0, 0, 1920, 1040), QRect(1920, 0, 1280, 1000)};
    QCOMPARE(WindowPlace::restorable(saved, screens), restored ? saved : QRect());
}

void TestWindowPlace::the_place_is_kept_between_runs()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(WindowPlace::FILE_NAME);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect left(area.topLeft() + QPoint(10, 20), QSize(400, 600));
    {
        QWidget window;
        WindowPlace::follow(window, QSize(720, 1280), file);
        QCOMPARE(window.minimumSize(), WindowPlace::LEAST);
        window.setGeometry(left);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.close();
    }
    // Only sizes are compared, so a window system that shifts the window does not fail the test.
    QCOMPARE(WindowPlace::load(file).size(), left.size());
    // Not shown, so its size comes from follow and not from a window system.
    QWidget next;
    WindowPlace::follow(next, QSize(720, 1280), file);
    QCOMPARE(next.geometry().size(), left.size());
}

void TestWindowPlace::a_damaged_file_opens_the_first_size()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(WindowPlace::FILE_NAME);
    QFile damaged(file);
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    // Text where a number belongs, a negative width and stray bytes: none of it may shape the
    // window.
    damaged.write("[window]\nx=\"left\"\nwidth=-5\n\x01\x02");
    damaged.close();
    QWidget window;
    WindowPlace::follow(window, QSize(720, 1280), file);
    QCOMPARE(window.size(),
             WindowPlace::first_size(QGuiApplication::primaryScreen()->availableSize(), QSize(720, 1280)));
}

QTEST_MAIN(TestWindowPlace)
#include "test_window_place.moc"
