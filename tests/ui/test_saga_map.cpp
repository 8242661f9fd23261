/*
 * Renders the saga map off screen and checks its background: how the picture tiles stack from the
 * bottom up, how the tint changes them, and what shows when there are none. Two-coloured pictures
 * written to a temporary directory make order and mirroring readable from single pixels. Each test
 * calls setup() first and sizes the map from its minimumHeight() afterwards.
 */
#include "TestServices.h"
#include "core/SectionCatalog.h"
#include "ui/ThemeBuilder.h"
#include "ui/components/SagaMap.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

constexpr int W = 400;

// A picture whose halves tell its two sides apart, so that a mirrored tile shows.
QString two_halves(const QTemporaryDir &dir, const QString &name, const QColor &left, const QColor &right)
{
    QImage image(W, 800, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, W / 2, 800, left);
    p.fillRect(W / 2, 0, W / 2, 800, right);
    p.end();
    const QString path = dir.filePath(name + u".png"_s);
    image.save(path);
    return path;
}

// The map's own picture, without its stage buttons and avatar.
QImage picture_of(SagaMap &map)
{
    QImage image(map.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    // Empty flags leave out DrawChildren, which render() would otherwise use by default. The black
    // fill shows up a spot the map leaves unpainted, as no test expects black.
    map.render(&image, QPoint(), QRegion(), {});
    return image;
}

} // namespace

class TestSagaMap : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { ThemeBuilder::install(*qApp); }
    void tiles_repeat_mirror_and_fade_into_each_other();
    void the_tint_multiplies_the_pictures();
    void without_pictures_the_map_is_flat();
};

void TestSagaMap::tiles_repeat_mirror_and_fade_into_each_other()
{
    TestServices s;
    QTemporaryDir dir;
    const QStringList images{two_halves(dir, u"a"_s, Qt::red, Qt::blue),
                             two_halves(dir, u"b"_s, Qt::green, Qt::yellow)};
    // Declared after the services and the directory, so it is destroyed before the player and the
    // picture files.
    SagaMap map(s->player);
    map.setup(SectionCatalog::get_section(u"logic"_s), images);
    map.resize(W, map.minimumHeight());
    const QImage shot = picture_of(map);
    const int h = map.height(); // 4800: tile 0 covers [4000, 4800], tile 1 [3296, 4000] and fades to 4096
    QCOMPARE(shot.pixelColor(10, h - 300), QColor(Qt::red));       // tile 0: the first picture
    // Mirroring puts the yellow right half at x = 10; unmirrored, green would be seen.
    QCOMPARE(shot.pixelColor(10, h - 1200), QColor(Qt::yellow));   // tile 1: the second, mirrored
    QCOMPARE(shot.pixelColor(10, h - 1900), QColor(Qt::red));      // tile 2: the first again
    QCOMPARE(shot.pixelColor(W - 10, h - 1900), QColor(Qt::blue)); // not mirrored
    // Tile 1's last 12 % lie over tile 0, fading from opaque to nothing downward.
    const int fade_top = h - 800;
    // Over the red of tile 0, only tile 1's yellow has green in it, so this channel equals its
    // opacity. The fade is 0.12 * 800 = 96 px long: at 48 it is half, at 100 it is over.
    const auto green_share = [&](int y) { return shot.pixelColor(10, y).greenF(); };
    QVERIFY(green_share(fade_top + 2) > 0.9);
    QVERIFY(green_share(fade_top + 48) > 0.4 && green_share(fade_top + 48) < 0.6);
    QVERIFY(green_share(fade_top + 94) < 0.1);
    QCOMPARE(shot.pixelColor(10, fade_top + 100), QColor(Qt::red));
}

void TestSagaMap::the_tint_multiplies_the_pictures()
{
    TestServices s;
    QTemporaryDir dir;
    SagaMap map(s->player);
    map.set_tint(QColor(0x80, 0x80, 0xFF));
    map.setup(SectionCatalog::get_section(u"logic"_s), {two_halves(dir, u"a"_s, Qt::red, Qt::white)});
    map.resize(W, map.minimumHeight());
    const QImage shot = picture_of(map);
    // Each channel is multiplied by tint / 255: red's 255 becomes 0x80, its zeros stay, and white
    // turns into the tint itself.
    QCOMPARE(shot.pixelColor(10, map.height() - 300), QColor(0x80, 0, 0));
    QCOMPARE(shot.pixelColor(W - 10, map.height() - 300), QColor(0x80, 0x80, 0xFF));
}

void TestSagaMap::without_pictures_the_map_is_flat()
{
    TestServices s;
    SagaMap map(s->player);
    const Section section = SectionCatalog::get_section(u"logic"_s);
    map.setup(section, {});
    map.resize(W, map.minimumHeight());
    const QImage shot = picture_of(map);
    // A section without a bottom colour falls back to #E9FBF8.
    const QColor fill(section.bg_bottom().isEmpty() ? u"#E9FBF8"_s : section.bg_bottom());
    QCOMPARE(shot.pixelColor(10, 100), fill);
    QCOMPARE(shot.pixelColor(W - 10, map.height() - 10), fill);
}

QTEST_MAIN(TestSagaMap)
#include "test_saga_map.moc"
