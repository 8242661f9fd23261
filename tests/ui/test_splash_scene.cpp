#include "TestServices.h"
#include "ui/components/SplashScene.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

QImage scene_at(double seconds)
{
    QImage image(SplashScene::WIDTH, SplashScene::HEIGHT, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    SplashScene::paint(painter, seconds);
    return image;
}

// The share of pixels that differ between two pictures of the same size.
double changed(const QImage &a, const QImage &b)
{
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    return double(differing) / (a.width() * a.height());
}

} // namespace

class TestSplashScene : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void the_scene_moves_then_holds_its_last_picture();
    void the_companions_land_on_the_meadow();
};

void TestSplashScene::the_scene_moves_then_holds_its_last_picture()
{
    TestServices s;
    const QImage start = scene_at(0), middle = scene_at(1.5), end = scene_at(SplashScene::SECONDS);
    // The canvas is covered from the first moment: nothing of what stands beneath shows through.
    QVERIFY(start.pixel(5, 5) != qRgb(0, 0, 0));
    QVERIFY(changed(start, middle) > 0.05);
    QVERIFY(changed(middle, end) > 0.01);
    QCOMPARE(scene_at(SplashScene::SECONDS + 10), end);
}

void TestSplashScene::the_companions_land_on_the_meadow()
{
    // At the end the four companions stand on the meadow; before they hop in it is bare grass.
    TestServices s;
    const QImage bare = scene_at(0), landed = scene_at(SplashScene::SECONDS);
    const QRect ground(0, int(SplashScene::HEIGHT * 0.8), SplashScene::WIDTH, int(SplashScene::HEIGHT * 0.1));
    QVERIFY(changed(bare.copy(ground), landed.copy(ground)) > 0.2);
}

QTEST_MAIN(TestSplashScene)
#include "test_splash_scene.moc"
