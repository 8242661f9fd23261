/*
 * Checks how the window icon is put together from the pictures under a content root: once against
 * the source tree, where each of eight sizes must turn up, and once against a temporary folder
 * that starts empty. The content root is set through a static call and outlasts a test, so each
 * test sets its own and cleanup() clears it.
 */
#include "TestServices.h"
#include "core/ContentRoot.h"
#include "shell/AppIcon.h"
#include "shell/MainWindow.h"
#include "shell/Router.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

// The window's icon comes from the content's assets/appicon/, the same pictures the icon theme gets.
class TestAppIcon : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { ContentRoot::set_path(QString()); }

    void window_carries_every_drawn_size();
    void damaged_or_missing_pictures_are_left_out();
};

void TestAppIcon::window_carries_every_drawn_size()
{
    ContentRoot::set_path(QStringLiteral(ZENTORRA_SOURCE_ROOT));
    TestServices services;
    MainWindow window(services->router);
    QTRY_VERIFY(!window.windowIcon().isNull()); // taken at the first turn of the event loop
    QList<QSize> sizes = window.windowIcon().availableSizes();
    // availableSizes() promises no order, so the list is sorted by width before it is compared.
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    QList<QSize> expected;
    for (int side : {16, 24, 32, 48, 64, 128, 256, 512})
        expected.append(QSize(side, side));
    QCOMPARE(sizes, expected);
}

void TestAppIcon::damaged_or_missing_pictures_are_left_out()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    ContentRoot::set_path(root.path());
    QVERIFY(AppIcon::load().isNull());

    QVERIFY(QDir(root.path()).mkpath(u"assets/appicon"_s));
    const QString dir = root.filePath(u"assets/appicon/"_s);
    QVERIFY(QFile::copy(QStringLiteral(ZENTORRA_SOURCE_ROOT "/assets/appicon/zentorra_48.png"),
                        dir + u"zentorra_48.png"_s));
    QFile damaged(dir + u"zentorra_64.png"_s);
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    // The right PNG signature with no image behind it: checking the leading bytes alone would let
    // this one through.
    damaged.write("\x89PNG\r\n\x1a\nnot a picture");
    damaged.close();
    QVERIFY(QFile(dir + u"zentorra_96.png"_s).open(QIODevice::WriteOnly)); // empty file

    QCOMPARE(AppIcon::load().availableSizes(), QList<QSize>{QSize(48, 48)});
}

QTEST_MAIN(TestAppIcon)
#include "test_app_icon.moc"
