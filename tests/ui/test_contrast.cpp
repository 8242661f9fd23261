/*
 * Measures the contrast between the theme's text and fill colours and fails where a pair falls
 * below the ratio it needs. The first tests pin the arithmetic of Contrast with known values; the
 * later ones rely on it to judge the colours ThemeBuilder gives. Many rows are built from the
 * ThemeBuilder and SectionCatalog lists, so a new variation or section is tested without an edit
 * here. Two tests also draw a button and read a pixel, which ties the computed colours to what is
 * painted.
 */
#include "WidgetShot.h"
#include "core/Section.h"
#include "core/SectionCatalog.h"
#include "ui/ButtonBox.h"
#include "ui/Contrast.h"
#include "ui/ThemeBuilder.h"
#include "ui/UITokens.h"
#include "ui/Variation.h"
#include "ui/components/StageButton.h"

#include <QPushButton>
#include <QtTest>

using namespace Qt::StringLiterals;
using State = ThemeBuilder::ButtonState;

namespace {

// Gives the failure text, for example "#ffffff on #000000: 21.00:1" for white on black. The names
// leave out alpha, so a see-through colour would be reported as if it were opaque.
QString describe(const QColor &text, const QColor &ground)
{
    return u"%1 on %2: %3:1"_s.arg(text.name(), ground.name()).arg(Contrast::ratio(text, ground), 0, 'f', 2);
}

// A see-through panel as the eye sees it over the lightest ground it may cover.
QColor over(const QColor &panel, const QColor &ground)
{
    // Blends each channel as panel * a + ground * (1 - a): black at half alpha over white gives
    // 0.5 in every channel. The result is opaque and the ground's own alpha is ignored, so the
    // ground must be opaque too.
    const double a = panel.alphaF();
    return QColor::fromRgbF(panel.redF() * a + ground.redF() * (1 - a),
                            panel.greenF() * a + ground.greenF() * (1 - a),
                            panel.blueF() * a + ground.blueF() * (1 - a));
}

} // namespace

// Every text of the theme stands out from what is behind it by the ratio its size asks for: 4.5:1,
// or 3:1 for large or bold text.
class TestContrast : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { ThemeBuilder::install(*qApp); }

    void ratio_follows_relative_luminance_data();
    void ratio_follows_relative_luminance();
    void large_and_bold_text_need_less();
    void every_button_text_is_readable_on_its_face_data();
    void every_button_text_is_readable_on_its_face();
    void every_label_is_readable_on_its_grounds_data();
    void every_label_is_readable_on_its_grounds();
    void section_colours_carry_white_text_data();
    void section_colours_carry_white_text();
    void coloured_texts_are_readable_on_light_grounds_data();
    void coloured_texts_are_readable_on_light_grounds();
    void the_drawn_button_shows_the_readable_face();
    void a_fill_that_already_passes_is_left_alone();
};

void TestContrast::ratio_follows_relative_luminance_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("same colour") << QColor(0x7B, 0x5C, 0xFF) << QColor(0x7B, 0x5C, 0xFF) << 1.0;
    QTest::newRow("white on the old green") << QColor(Qt::white) << QColor(0x3D, 0xDC, 0x84) << 1.78;
    QTest::newRow("white on the old teal") << QColor(Qt::white) << QColor(0x2E, 0xC4, 0xB6) << 2.17;
    // The lighter colour comes second here: plainly dividing the first luminance by the second
    // would give about 0.33 instead of 3.03.
    QTest::newRow("order does not matter") << QColor(0xFF, 0x5A, 0x6E) << QColor(Qt::white) << 3.03;
}

void TestContrast::ratio_follows_relative_luminance()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    // The expected values are rounded to two decimals and so may be off by up to 0.005, which the
    // margin of 0.01 covers.
    QVERIFY2(std::abs(Contrast::ratio(a, b) - ratio) < 0.01,
             qPrintable(QString::number(Contrast::ratio(a, b))));
}

void TestContrast::large_and_bold_text_need_less()
{
    // Pins both sides of each limit: regular text counts as large from 24, bold text from 19. One
    // step below, at 23 and 18, the full 4.5 is still asked.
    QCOMPARE(Contrast::needed(22, false), 4.5);
    QCOMPARE(Contrast::needed(23, false), 4.5);
    QCOMPARE(Contrast::needed(24, false), 3.0);
    QCOMPARE(Contrast::needed(18, true), 4.5);
    QCOMPARE(Contrast::needed(19, true), 3.0);
}

void TestContrast::every_button_text_is_readable_on_its_face_data()
{
    QTest::addColumn<QString>("variation");
    QTest::addColumn<State>("state");
    const QList<std::pair<const char *, State>> states{
        {"normal", State::Normal}, {"hovered", State::Hovered}, {"pressed", State::Pressed}};
    // One row for each pair of variation and state. An empty variation name is shown as "default",
    // as in "default normal".
    for (const QString &variation : ThemeBuilder::button_variations())
        for (const auto &[name, state] : states)
            QTest::addRow("%s %s", variation.isEmpty() ? "default" : qPrintable(variation), name)
                << variation << state;
}

void TestContrast::every_button_text_is_readable_on_its_face()
{
    QFETCH(QString, variation);
    QFETCH(State, state);
    const auto look = ThemeBuilder::button_look(variation);
    const QColor face = ThemeBuilder::button_state_box(look, state).face;
    const QColor text = ThemeBuilder::button_text(look, state);
    QVERIFY2(Contrast::readable(text, face, UITokens::FONT_BUTTON, true), qPrintable(describe(text, face)));
}

void TestContrast::every_label_is_readable_on_its_grounds_data()
{
    QTest::addColumn<QString>("variation");
    QTest::addColumn<QList<QColor>>("grounds");
    // The toast's face may be see-through, so its label has no single ground: the face is blended
    // over each light ground first, and the label must stand out from every result.
    const QColor toast = ThemeBuilder::canvas_panel_look(u"Toast"_s)->box.face;
    QList<QColor> toast_grounds;
    for (const QColor &ground : ThemeBuilder::light_grounds())
        toast_grounds << over(toast, ground);
    QList<QColor> section_faces;
    for (const Section &section : SectionCatalog::all())
        section_faces << ThemeBuilder::colour_face(QColor(section.color()));
    // With no grounds the loop in the test would run zero times and the Card rows would pass
    // unchecked.
    QVERIFY(!section_faces.isEmpty());
    // Light grounds are the default. ToastLabel is matched by its whole name but the Card labels
    // by prefix, so a new label starting with Card is checked against the section faces.
    for (const QString &variation : ThemeBuilder::label_variations()) {
        QList<QColor> grounds = ThemeBuilder::light_grounds();
        if (variation == u"ToastLabel"_s)
            grounds = toast_grounds;
        else if (variation.startsWith(u"Card"_s))
            grounds = section_faces;
        QTest::newRow(variation.isEmpty() ? "plain" : qPrintable(variation)) << variation << grounds;
    }
}

void TestContrast::every_label_is_readable_on_its_grounds()
{
    QFETCH(QString, variation);
    QFETCH(QList<QColor>, grounds);
    const auto look = ThemeBuilder::label_look(variation);
    QCOMPARE(look.color.alpha(), 255); // a see-through text would blend towards its ground
    for (const QColor &ground : grounds)
        QVERIFY2(Contrast::readable(look.color, ground, look.size, look.weight >= UITokens::WEIGHT_BOLD),
                 qPrintable(describe(look.color, ground)));
}

void TestContrast::section_colours_carry_white_text_data()
{
    QTest::addColumn<QColor>("colour");
    for (const Section &section : SectionCatalog::all())
        QTest::newRow(qPrintable(section.id())) << QColor(section.color());
    // Any colour the content may choose, not only today's.
    QTest::newRow("yellow") << QColor(0xFF, 0xE0, 0x40);
    // The extreme case: white text on raw white is 1:1, so this row passes only if colour_face
    // darkens the colour.
    QTest::newRow("white") << QColor(Qt::white);
}

void TestContrast::section_colours_carry_white_text()
{
    QFETCH(QColor, colour);
    const QColor face = ThemeBuilder::colour_face(colour);
    // Hovering lightens the face, which brings it closer to the white text, so the lightened face
    // must hold the ratio as well.
    for (const QColor &shown : {face, ButtonBox::lightened(face, ThemeBuilder::HOVER_LIGHTEN_COLOURED)})
        QVERIFY2(Contrast::ratio(Qt::white, shown) >= Contrast::LARGE_TEXT,
                 qPrintable(describe(Qt::white, shown)));
    // The stage buttons of the map show the same face under their white number.
    StageButton stage;
    stage.setup(3, true, 0, colour);
    stage.resize(120, 120);
    const QImage shot = WidgetShot::take(&stage);
    // The colour is read near the left edge, away from the button's middle at 60, 60.
    QVERIFY2(WidgetShot::near(shot.pixelColor(12, 40), face, 3), qPrintable(shot.pixelColor(12, 40).name()));
}

void TestContrast::coloured_texts_are_readable_on_light_grounds_data()
{
    QTest::addColumn<QColor>("text");
    QTest::newRow("right verdict") << ThemeBuilder::verdict_text(true);
    QTest::newRow("wrong verdict") << ThemeBuilder::verdict_text(false);
    QTest::newRow("bonus") << ThemeBuilder::bonus_text();
}

void TestContrast::coloured_texts_are_readable_on_light_grounds()
{
    QFETCH(QColor, text);
    for (const QColor &ground : ThemeBuilder::light_grounds())
        QVERIFY2(Contrast::ratio(text, ground) >= Contrast::SMALL_TEXT, qPrintable(describe(text, ground)));
}

void TestContrast::the_drawn_button_shows_the_readable_face()
{
    // No caption is set, so the pixel near the middle shows the face and not a letter.
    QPushButton button;
    Variation::set(&button, u"SuccessButton"_s);
    button.resize(120, 64);
    const QColor drawn = WidgetShot::take(&button).pixelColor(60, 30);
    QVERIFY2(Contrast::ratio(Qt::white, drawn) >= Contrast::LARGE_TEXT,
             qPrintable(describe(Qt::white, drawn)));
    // Still green: darkened, not changed into another colour.
    QVERIFY(drawn.green() > 2 * drawn.red() && drawn.green() > drawn.blue());
}

void TestContrast::a_fill_that_already_passes_is_left_alone()
{
    // INK on white already passes, so the darkening is exactly 0 and text_over gives INK back
    // unchanged. The readability tests set only a lower limit for the ratio, so needless darkening
    // would go unnoticed there.
    QCOMPARE(Contrast::fill_darkening(UITokens::INK, Qt::white, Contrast::SMALL_TEXT), 0.0);
    QCOMPARE(ThemeBuilder::button_look(u"AnswerButton"_s).face, UITokens::SURFACE);
    QCOMPARE(Contrast::text_over(UITokens::INK, Qt::white, Contrast::SMALL_TEXT), UITokens::INK);
}

QTEST_MAIN(TestContrast)
#include "test_contrast.moc"
