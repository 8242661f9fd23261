/*
 * Checks the pictures, the game font and the data files that name them, reading the real files of
 * the source tree. initTestCase() points ContentRoot at that tree before the tests run, since
 * character pictures are looked up through it. The helpers at the top read JSON and measure
 * pixels, and the _data methods give their test one row for each character, map set, icon or font
 * weight. Photo pairs are checked from two sides: the pixels must differ at the spots of the
 * table, and the question files must repeat the same spots.
 */
#include "core/ContentRoot.h"
#include "services/Player.h"
#include "ui/GameFonts.h"
#include "ui/components/CharacterPictures.h"
#include "ui/components/CharacterView.h"
#include "ui/components/SectionProp.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRawFont>
#include <QtTest>

// Every picture and the font the game and its content name must exist and load.
namespace {

const QString ROOT = QStringLiteral(ZENTORRA_SOURCE_ROOT);
const QStringList SECTION_CAST = {QStringLiteral("owlo"), QStringLiteral("numo"), QStringLiteral("lexi"),
                                  QStringLiteral("zapp")};
const QStringList MAP_SETS = {QStringLiteral("logic"),  QStringLiteral("general"),
                              QStringLiteral("math"),   QStringLiteral("colors"),
                              QStringLiteral("memory"), QStringLiteral("differences"),
                              QStringLiteral("words"),  QStringLiteral("science")};
const QStringList ICONS = {
    QStringLiteral("next"),        QStringLiteral("shoppingCart"), QStringLiteral("gear"),
    QStringLiteral("cross"),       QStringLiteral("question"),     QStringLiteral("return"),
    QStringLiteral("menuGrid"),    QStringLiteral("arrowLeft"),    QStringLiteral("arrowRight"),
    QStringLiteral("information"), QStringLiteral("save"),         QStringLiteral("import"),
    QStringLiteral("trashcan")};

QString asset(const QString &relative)
{
    return ROOT + QStringLiteral("/assets/") + relative;
}

// A file that cannot be opened gives a null value and text that cannot be parsed an empty array.
// The callers' toObject() turns both into an empty object, so a missing sections.json shows up as
// an empty list in the tests.
QJsonValue read_json(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QJsonValue();
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    return doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
}

QJsonArray sections()
{
    return read_json(ROOT + QStringLiteral("/data/sections.json")).toObject().value(u"sections").toArray();
}

// Each scene's spots; the art writes them beside its words for what changed at each.
QJsonObject spot_table()
{
    // Only the spots of a scene are kept, so the result leads straight from a scene name to an
    // array that can be compared whole with the one in a question.
    const QJsonObject scenes = read_json(asset(QStringLiteral("differences/spots.json"))).toObject();
    QJsonObject spots;
    for (auto it = scenes.constBegin(); it != scenes.constEnd(); ++it)
        spots.insert(it.key(), it.value().toObject().value(u"spots").toArray());
    return spots;
}

// How a photo change looks at the size a phone shows the pair: stacked in a portrait phone's
// question screen the 600 px photo is drawn about 210 px wide. The changed area counts the shown
// pixels inside the spot whose colour moves by at least a clearly visible step; the contrast is
// their mean colour change.
struct VisibleChange {
    int area = 0;        // shown pixels
    double contrast = 0; // mean of the largest channel change, 0 .. 255
};

constexpr double PHONE_SCALE = 0.35;

// Scales both photos down first and compares afterwards, so detail that is lost at phone size does
// not count. A 600 x 676 photo becomes 210 x 237, and a spot of radius 60 becomes one of radius
// 21.
VisibleChange visible_change(const QImage &a, const QImage &b, QPointF centre, double radius)
{
    const QSize shown = (QSizeF(a.size()) * PHONE_SCALE).toSize();
    const QImage sa = a.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage sb = b.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QPointF c = centre * PHONE_SCALE;
    const double r = radius * PHONE_SCALE;
    VisibleChange out;
    double total = 0;
    for (int y = int(c.y() - r); y <= int(c.y() + r); ++y)
        for (int x = int(c.x() - r); x <= int(c.x() + r); ++x) {
            // The loops walk the square around the spot, which can reach over the edge of the
            // photo. This leaves the pixels that are inside both the photo and the circle.
            if (!sa.rect().contains(x, y) || QLineF(c, QPointF(x, y)).length() > r)
                continue;
            const QColor pa = sa.pixelColor(x, y), pb = sb.pixelColor(x, y);
            // The largest change of a single channel counts, not the sum: (200, 40, 40) against
            // (140, 50, 40) gives 60, which passes the limit of 48.
            const int step = qMax(qAbs(pa.red() - pb.red()),
                                  qMax(qAbs(pa.green() - pb.green()), qAbs(pa.blue() - pb.blue())));
            if (step >= 48) {
                ++out.area;
                total += step;
            }
        }
    // With no pixel over the limit the contrast stays 0, which also avoids a division by zero.
    out.contrast = out.area > 0 ? total / out.area : 0;
    return out;
}

// Corners free and something drawn: a picture with transparency around its figure.
void verify_cutout(const QImage &image, const QString &what)
{
    // A failed check returns from this helper only. The test is marked as failed, but its caller
    // goes on with the next statement.
    QVERIFY2(!image.isNull(), qPrintable(what));
    QVERIFY2(image.hasAlphaChannel(), qPrintable(what));
    // Three corners have to be free; the lower right one may hold part of the drawing.
    for (QPoint corner : {QPoint(0, 0), QPoint(image.width() - 1, 0), QPoint(0, image.height() - 1)})
        QVERIFY2(image.pixelColor(corner).alpha() == 0, qPrintable(what));
    int opaque = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            opaque += image.pixelColor(x, y).alpha() > 200;
    // Every second pixel in both directions is a quarter of the image, and more than a tenth of
    // those must be nearly opaque. A 68 x 68 icon has 4624 / 4 = 1156 samples and so needs at
    // least 116.
    QVERIFY2(opaque > image.width() * image.height() / 4 / 10, qPrintable(what));
}

} // namespace

class TestAssets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void characters_have_every_mood_data();
    void characters_have_every_mood();
    void maps_have_five_tiles_data();
    void maps_have_five_tiles();
    void icons_are_crisp_glyphs_data();
    void icons_are_crisp_glyphs();
    void difference_pairs_match_their_spots();
    void sections_name_existing_art();
    void photo_questions_use_the_drawn_spots();
    void font_covers_the_languages();
    void text_lines_keep_their_height_data();
    void text_lines_keep_their_height();
};

void TestAssets::initTestCase()
{
    ContentRoot::set_path(ROOT);
    // Comes after the new root is set, so that the pictures are looked up again under it.
    CharacterPictures::reset();
}

void TestAssets::characters_have_every_mood_data()
{
    QTest::addColumn<QString>("id");
    for (const QString &id : Player::CHARACTERS + SECTION_CAST)
        QTest::newRow(qPrintable(id)) << id;
}

void TestAssets::characters_have_every_mood()
{
    QFETCH(QString, id);
    // Invalid at first, so the first mood has nothing to match and sets the size for the others.
    QSize size;
    for (const QString &mood : CharacterView::MOODS) {
        const QImage picture = CharacterPictures::picture(id, mood);
        verify_cutout(picture, id + u' ' + mood);
        // One size for all moods, so that switching mood never makes the character jump.
        if (size.isValid())
            QCOMPARE(picture.size(), size);
        size = picture.size();
    }
}

void TestAssets::maps_have_five_tiles_data()
{
    QTest::addColumn<QString>("set");
    for (const QString &set : MAP_SETS)
        QTest::newRow(qPrintable(set)) << set;
}

// A map set is complete with five portrait tiles, numbered from 1 and at least 720 px wide, and a
// background of the same name.
void TestAssets::maps_have_five_tiles()
{
    QFETCH(QString, set);
    for (int n = 1; n <= 5; ++n) {
        const QImage tile(asset(QStringLiteral("maps/%1_%2.jpg").arg(set).arg(n)));
        QVERIFY2(!tile.isNull(), qPrintable(QStringLiteral("%1 %2").arg(set).arg(n)));
        QVERIFY(tile.height() > tile.width() && tile.width() >= 720);
    }
    QVERIFY(!QImage(asset(QStringLiteral("backgrounds/%1.jpg").arg(set))).isNull());
}

void TestAssets::icons_are_crisp_glyphs_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : ICONS)
        QTest::newRow(qPrintable(name)) << name;
}

void TestAssets::icons_are_crisp_glyphs()
{
    QFETCH(QString, name);
    const QImage icon(asset(QStringLiteral("icons/%1.png").arg(name)));
    // Twice the 34 px a button shows, so that 1x and 2x screens both sample it exactly.
    QCOMPARE(icon.size(), QSize(68, 68));
    verify_cutout(icon, name);
}

// Takes the scenes of the table one by one. Each needs two photos and five spots, and each spot
// must hold a real difference, one that is still visible on a phone, at some distance from the
// other spots.
void TestAssets::difference_pairs_match_their_spots()
{
    const QJsonObject table = spot_table();
    QVERIFY(table.size() >= 12);
    for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
        const QImage a(asset(QStringLiteral("differences/%1_a.webp").arg(it.key())));
        const QImage b(asset(QStringLiteral("differences/%1_b.webp").arg(it.key())));
        // The fixed size matters further down: the fractions are scaled by 600 and 676, and a
        // point tested against the first photo only is read from both.
        QCOMPARE(a.size(), QSize(600, 676));
        QCOMPARE(b.size(), QSize(600, 676));
        const QJsonArray spots = it.value().toArray();
        QCOMPARE(spots.size(), 5);
        QList<QPointF> centres;
        for (const QJsonValue &value : spots) {
            const QJsonArray spot = value.toArray();
            QCOMPARE(spot.size(), 3);
            // A spot is x, y and radius as fractions, the radius being one of the width. [0.5,
            // 0.5, 0.1] means centre (300, 338) and radius 60.
            const QPointF c(spot[0].toDouble() * 600, spot[1].toDouble() * 676);
            const double r = spot[2].toDouble() * 600;
            // Only the centre must lie inside the photo. The circle may cross the edge, so the
            // loop below tests each point before it reads a pixel.
            QVERIFY(c.x() > 0 && c.x() < 600 && c.y() > 0 && c.y() < 676 && r >= 20 && r < 150);
            // The photos really differ where a spot says they do.
            int changed = 0;
            // Steps of 2 px sample about a quarter of the circle. At the smallest radius, 20, that
            // makes a little over 300 samples, of which at least 16 must have changed.
            for (int dy = -int(r); dy <= int(r); dy += 2)
                for (int dx = -int(r); dx <= int(r); dx += 2) {
                    const QPoint q = (c + QPointF(dx, dy)).toPoint();
                    if (dx * dx + dy * dy <= r * r && a.rect().contains(q)) {
                        const QColor pa = a.pixelColor(q), pb = b.pixelColor(q);
                        // Here the changes of the three channels are added up, unlike in
                        // visible_change(), and the comparison adds 0 or 1. Changes of 30, 20 and
                        // 15 make 65 and count; three times 20 makes 60 and does not.
                        changed += qAbs(pa.red() - pb.red()) + qAbs(pa.green() - pb.green()) +
                                       qAbs(pa.blue() - pb.blue()) >
                                   60;
                    }
                }
            QVERIFY2(
                changed > 15,
                qPrintable(
                    QStringLiteral("%1: nothing changed at %2, %3").arg(it.key()).arg(c.x()).arg(c.y())));
            // And the change can be seen on a phone: a patch of some 8 by 8 shown pixels, clearly
            // lighter, darker or of another hue; a star's sixth point or a fish's stripe is not.
            const VisibleChange seen = visible_change(a, b, c, r);
            // Both limits are needed: a large patch of steps near 48 fails on contrast, a few
            // strongly changed pixels fail on area. The spot number in the message counts from 0,
            // because the centre is appended at the end of the loop.
            QVERIFY2(seen.area >= 60 && seen.contrast >= 64,
                     qPrintable(QStringLiteral("%1 spot %2: %3 px changed at phone size, contrast %4")
                                    .arg(it.key())
                                    .arg(centres.size())
                                    .arg(seen.area)
                                    .arg(seen.contrast, 0, 'f', 0)));
            // Compares with the earlier spots only, so each pair is measured once and no spot is
            // measured against itself. That is why the centre is appended afterwards.
            for (QPointF other : centres)
                QVERIFY2(QLineF(other, c).length() > 30, qPrintable(it.key()));
            centres.append(c);
        }
    }
}

// Follows each section's references to pictures, props and maps. A key that is absent or not a
// string takes the default given to toString(), and the default must exist as well.
void TestAssets::sections_name_existing_art()
{
    const QJsonArray list = sections();
    QVERIFY(!list.isEmpty());
    for (const QJsonValue &value : list) {
        const QJsonObject section = value.toObject();
        const QString id = section.value(u"id").toString();
        const QString own = section.value(u"character").toString();
        // A character of its own is optional, but one that is named needs its idle picture.
        if (!own.isEmpty())
            QVERIFY2(CharacterPictures::exists(own, QStringLiteral("idle")), qPrintable(own));
        const QString stand_in = section.value(u"stand_in").toString(QStringLiteral("bilo"));
        QVERIFY2(CharacterPictures::exists(stand_in, QStringLiteral("idle")), qPrintable(stand_in));
        const QString prop = section.value(u"prop").toString();
        QVERIFY2(prop.isEmpty() || SectionProp::IDS.contains(prop), qPrintable(prop));
        // Without a map key the section's id names the map, so a section math needs
        // maps/math_1.jpg. Only the first tile is looked up here; maps_have_five_tiles() covers
        // whole sets.
        const QString map = section.value(u"map").toString(id);
        QVERIFY2(QFile::exists(asset(QStringLiteral("maps/%1_1.jpg").arg(map))), qPrintable(map));
        const QString background = section.value(u"background").toString(QStringLiteral("empty"));
        // The word empty means that there is no background picture, so there is no file to look
        // for. Other names may be a jpg or a png.
        if (background != u"empty")
            QVERIFY2(QFile::exists(asset(QStringLiteral("backgrounds/%1.jpg").arg(background))) ||
                         QFile::exists(asset(QStringLiteral("backgrounds/%1.png").arg(background))),
                     qPrintable(background));
    }
    const QJsonObject unlocks = read_json(ROOT + QStringLiteral("/data/game_rules.json"))
                                    .toObject()
                                    .value(u"characters_unlock_at_completed_stages")
                                    .toObject();
    // The keys of this table are character ids; their values play no part here.
    for (const QString &id : unlocks.keys())
        QVERIFY2(CharacterPictures::exists(id, QStringLiteral("idle")), qPrintable(id));
}

// The spots are stored twice, in the table beside the art and in each question that shows the
// pair. Both copies must agree in values and in order, so redrawn art needs its questions updated
// too.
void TestAssets::photo_questions_use_the_drawn_spots()
{
    const QJsonObject table = spot_table();
    const QDir questions(ROOT + QStringLiteral("/data/questions"));
    for (const QString &name : questions.entryList({QStringLiteral("*.json")})) {
        const QJsonArray list = read_json(questions.filePath(name)).toObject().value(u"questions").toArray();
        for (const QJsonValue &value : list) {
            const QString picture = value.toObject().value(u"picture").toString();
            // Questions without a picture have no spots to compare.
            if (picture.isEmpty())
                continue;
            for (const QString &side : {QStringLiteral("a"), QStringLiteral("b")})
                QVERIFY2(QFile::exists(asset(QStringLiteral("differences/%1_%2.webp").arg(picture, side))),
                         qPrintable(picture));
            QVERIFY2(table.contains(picture), qPrintable(picture));
            QCOMPARE(value.toObject().value(u"spots").toArray(), table.value(picture).toArray());
        }
    }
}

void TestAssets::font_covers_the_languages()
{
    const QString path = GameFonts::font_file();
    QVERIFY2(!path.isEmpty(), "fonts-lemonada is not installed");
    // The file is loaded directly, because a QFont could fill missing letters from another
    // installed font and hide the gap.
    const QRawFont font(path, 32);
    QVERIFY(font.isValid());
    // Arabic letters and digits, and the Turkish letters an English font often lacks.
    for (char32_t c : {U'\u0628', U'\u0639', U'\u0647', U'\u0660', U'\u011F', U'\u015F', U'\u0131', U'\u0130',
                       U'\u00E7', U'\u00F6', U'\u00FC', U'A', U'z', U'7'})
        QVERIFY2(font.supportsCharacter(c), qPrintable(QString::number(uint(c), 16)));
}

void TestAssets::text_lines_keep_their_height_data()
{
    QTest::addColumn<bool>("bold");
    QTest::newRow("regular") << false;
    QTest::newRow("bold") << true;
}

void TestAssets::text_lines_keep_their_height()
{
    // The font's files ask for their typo line metrics but store the descender with the wrong sign;
    // a face taken as the system installs it would make every line a third of its height. Both of
    // the game's weights come from the face it repaired, whatever else of the family is installed.
    QFETCH(bool, bold);
    QVERIFY(GameFonts::has_game_font());
    const QFont font = bold ? GameFonts::bold(100) : GameFonts::regular(100);
    const QFontMetricsF metrics(font);
    QVERIFY2(metrics.descent() > 20, qPrintable(QString::number(metrics.descent())));
    QVERIFY2(metrics.height() > 130, qPrintable(QString::number(metrics.height())));
    // QFontInfo names the family that was really matched, while the QFont itself would only repeat
    // the one requested.
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Zentorra Lemonada"));
}

QTEST_MAIN(TestAssets)
#include "test_assets.moc"
