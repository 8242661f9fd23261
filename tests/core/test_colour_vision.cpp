/*
 * Checks the figure palettes by simulating how their colours look under each kind of vision and
 * measuring the distance between them. Known colour values pin the simulation first, and the
 * palette tests then rely on it through delta_e. Colours travel as hex codes, which the helper
 * below turns into channel values from 0 to 1.
 */
#include "core/ColourVision.h"
#include "core/FigureColours.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using Vision = ColourVision::Vision;

namespace {

// Dereferences the result without testing it, so pass only codes that from_hex accepts.
ColourVision::Rgb rgb(const QString &code)
{
    return *ColourVision::from_hex(code);
}

} // namespace

// The figure palettes as players with the three common colour-vision deficiencies see them.
class TestColourVision : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void simulation_matches_known_values_data();
    void simulation_matches_known_values();
    void the_usual_palette_loses_red_against_green();
    void the_friendly_palette_keeps_every_pair_apart_data();
    void the_friendly_palette_keeps_every_pair_apart();
    void both_palettes_name_the_same_colours();
    void codes_are_read_strictly();
};

void TestColourVision::simulation_matches_known_values_data()
{
    // The enum travels through the table as an int, which needs no metatype of its own, and is
    // cast back in the test.
    QTest::addColumn<int>("vision");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("seen");
    // Grey stays grey; pure red turns dark olive for deuteranopia and dark yellow for protanopia.
    QTest::newRow("grey, deuteranopia") << int(Vision::Deuteranopia) << u"#808080"_s << u"#808080"_s;
    QTest::newRow("red, deuteranopia") << int(Vision::Deuteranopia) << u"#FF0000"_s << u"#A39000"_s;
    QTest::newRow("red, protanopia") << int(Vision::Protanopia) << u"#FF0000"_s << u"#6D5F00"_s;
    QTest::newRow("typical") << int(Vision::Typical) << u"#2DBE63"_s << u"#2DBE63"_s;
}

void TestColourVision::simulation_matches_known_values()
{
    QFETCH(int, vision);
    QFETCH(QString, colour);
    QFETCH(QString, seen);
    const ColourVision::Rgb out = ColourVision::simulate(rgb(colour), Vision(vision));
    const ColourVision::Rgb expected = rgb(seen);
    // Each channel may be off by less than 3 of 255 steps, which leaves room for rounding in the
    // hex codes: for an expected A3, 163, anything between 160 and 166 passes.
    QVERIFY2(std::abs(out.r - expected.r) < 3 / 255.0 && std::abs(out.g - expected.g) < 3 / 255.0 &&
                 std::abs(out.b - expected.b) < 3 / 255.0,
             qPrintable(u"%1 %2 %3"_s.arg(out.r * 255).arg(out.g * 255).arg(out.b * 255)));
}

// Also guards the measure itself: without the simulation red and green would lie far apart, and
// this would fail.
void TestColourVision::the_usual_palette_loses_red_against_green()
{
    const double de =
        ColourVision::delta_e(rgb(FigureColours::standard().value(u"red"_s)),
                              rgb(FigureColours::standard().value(u"green"_s)), Vision::Deuteranopia);
    QVERIFY2(de < 1.0, qPrintable(QString::number(de)));
}

void TestColourVision::the_friendly_palette_keeps_every_pair_apart_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QStringList names = FigureColours::colour_safe().keys();
    // Sorted so that the rows come in the same order whatever order keys() gives.
    names.sort();
    // Starting j after i takes each pair once and never a colour with itself: four names give six
    // rows.
    for (qsizetype i = 0; i < names.size(); ++i)
        for (qsizetype j = i + 1; j < names.size(); ++j)
            QTest::addRow("%s-%s", qPrintable(names.at(i)), qPrintable(names.at(j)))
                << names.at(i) << names.at(j);
}

void TestColourVision::the_friendly_palette_keeps_every_pair_apart()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    for (Vision vision : ColourVision::ALL) {
        const double de = ColourVision::delta_e(rgb(FigureColours::colour_safe().value(a)),
                                                rgb(FigureColours::colour_safe().value(b)), vision);
        QVERIFY2(de >= FigureColours::MIN_DELTA_E,
                 qPrintable(u"vision %1: ΔE %2"_s.arg(int(vision)).arg(de)));
    }
}

// A name in only one palette would leave a figure without its colour when the palettes are
// switched.
void TestColourVision::both_palettes_name_the_same_colours()
{
    QStringList standard = FigureColours::standard().keys();
    QStringList safe = FigureColours::colour_safe().keys();
    standard.sort();
    safe.sort();
    QCOMPARE(safe, standard);
}

// Six hex digits are needed and the # is optional; five digits, a colour name and an empty text
// give no value.
void TestColourVision::codes_are_read_strictly()
{
    QVERIFY(ColourVision::from_hex(u"#A0663A"_s));
    QVERIFY(ColourVision::from_hex(u"A0663A"_s));
    QVERIFY(!ColourVision::from_hex(u"#A0663"_s));
    QVERIFY(!ColourVision::from_hex(u"red"_s));
    QVERIFY(!ColourVision::from_hex(QString()));
}

QTEST_MAIN(TestColourVision)
#include "test_colour_vision.moc"
