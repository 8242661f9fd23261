/*
 * Checks that a ScreenInfo watches a viewport widget, calls it portrait or landscape by its size,
 * and signals only when that answer changes. Adaptive boxes built on the same ScreenInfo must
 * switch between row and column with it.
 */
#include "ui/AdaptiveBox.h"
#include "ui/ScreenInfo.h"

#include <QBoxLayout>
#include <QSignalSpy>
#include <QtTest>

class TestScreenInfo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void orientation_by_size_data();
    void orientation_by_size();
    void announces_only_changes();
    void landscape_start_announces_once();
    void adaptive_boxes_flip_together();
};

void TestScreenInfo::orientation_by_size_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("portrait");
    // Portrait means height >= width, so a tie counts as portrait and a single extra pixel of
    // width tips it.
    QTest::newRow("square is portrait") << QSize(900, 900) << true;
    QTest::newRow("one wider is landscape") << QSize(901, 900) << false;
    QTest::newRow("phone") << QSize(720, 1280) << true;
    QTest::newRow("desktop") << QSize(1280, 720) << false;
}

void TestScreenInfo::orientation_by_size()
{
    QFETCH(QSize, size);
    QFETCH(bool, portrait);
    QWidget viewport;
    ScreenInfo info(viewport);
    viewport.resize(size);
    viewport.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewport));
    QCOMPARE(info.is_portrait(), portrait);
    QCOMPARE(info.viewport_size(), size);
}

void TestScreenInfo::announces_only_changes()
{
    QWidget viewport;
    viewport.resize(720, 1280);
    viewport.show();
    ScreenInfo info(viewport);
    QSignalSpy changed(&info, &ScreenInfo::orientation_changed);
    viewport.resize(700, 1000);
    viewport.resize(1280, 720);
    viewport.resize(1200, 700);
    viewport.resize(800, 800);
    // 700x1000 stays portrait, 1280x720 announces landscape, 1200x700 stays, and the square
    // 800x800 announces portrait: two signals. A visible widget gets its resize event within
    // resize(), so no waiting is needed.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0).at(0).toBool(), false);
    QCOMPARE(changed.at(1).at(0).toBool(), true);
}

void TestScreenInfo::landscape_start_announces_once()
{
    QWidget viewport;
    ScreenInfo info(viewport);
    QCOMPARE(info.is_portrait(), true); // until the area is known
    QSignalSpy changed(&info, &ScreenInfo::orientation_changed);
    // The widget is still hidden, so Qt holds back the resize event until show().
    viewport.resize(1280, 720);
    viewport.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewport));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toBool(), false);
}

void TestScreenInfo::adaptive_boxes_flip_together()
{
    QWidget viewport;
    viewport.resize(720, 1280);
    viewport.show();
    ScreenInfo info(viewport);
    AdaptiveBox column_in_portrait(info);
    AdaptiveBox row_in_portrait(info);
    // Inverts this box: a row in portrait, a column in landscape. One resize must then flip the
    // two boxes in opposite directions.
    row_in_portrait.set_vertical_in_portrait(false);
    QVERIFY(column_in_portrait.is_column());
    QVERIFY(!row_in_portrait.is_column());
    viewport.resize(1280, 720);
    QVERIFY(!column_in_portrait.is_column());
    QVERIFY(row_in_portrait.is_column());
    QCOMPARE(column_in_portrait.box_layout()->direction(), QBoxLayout::LeftToRight);
}

QTEST_MAIN(TestScreenInfo)
#include "test_screeninfo.moc"
