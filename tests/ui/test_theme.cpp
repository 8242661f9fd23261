/*
 * Tests the theme at several depths: the values ThemeBuilder and ButtonBox compute, the fonts,
 * margins and colours widgets carry once polished, and the pixels they finally paint. The theme is
 * installed once on the application; a test then tags a widget through Variation, has it polished,
 * shown or rendered, and compares. Two tests stand apart and feed GameFonts hand-built font files,
 * byte by byte, to check how it rewrites them.
 */
#include "WidgetShot.h"
#include "ui/ButtonBox.h"
#include "ui/GameFonts.h"
#include "ui/ThemeBuilder.h"
#include "ui/UITokens.h"
#include "ui/Variation.h"

#include <QApplication>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace Qt::StringLiterals;

// The theme as a player sees it: buttons keep their size when pressed, disabled buttons all look the
// same, labels read their font and colour from their variation.
class TestTheme : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this once before the first test, so every widget below is created with the
    // theme in place.
    void initTestCase() { ThemeBuilder::install(*qApp); }

    void button_box_margins_add_up_data();
    void button_box_margins_add_up();
    void pressed_button_keeps_its_height_data();
    void pressed_button_keeps_its_height();
    void edge_is_drawn_at_the_specified_depth_data();
    void edge_is_drawn_at_the_specified_depth();
    void disabled_button_is_grey_with_white_text_data();
    void disabled_button_is_grey_with_white_text();
    void hover_and_press_shift_the_face();
    void variation_change_repaints_with_new_colours();
    void plain_label_is_regular_body_ink();
    void label_variations_data();
    void label_variations();
    void code_set_font_survives_polish();
    void fallback_font_renders_both_weights();
    void panels_keep_their_inner_margins_data();
    void panels_keep_their_inner_margins();
    void panels_paint_their_face_and_edge_data();
    void panels_paint_their_face_and_edge();
    void faulty_font_metrics_are_repaired();
    void the_font_takes_a_family_name_of_its_own();
    void boxes_space_their_items_by_the_gap();
    void inert_button_keeps_its_look_and_takes_no_input();
};

// Inert differs from disabled: the button takes no click, yet still reports itself enabled and
// keeps the face of its variation.
void TestTheme::inert_button_keeps_its_look_and_takes_no_input()
{
    QWidget holder;
    auto *button = new QPushButton(&holder);
    Variation::set(button, u"SuccessButton"_s);
    Variation::set_inert(button, true);
    button->setGeometry(0, 0, 120, 64);
    holder.resize(200, 100);
    holder.show();
    // The click goes to the native window, which has to be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&holder));
    int clicks = 0;
    connect(button, &QPushButton::clicked, this, [&] { ++clicks; });
    // Through the window, so that the tap is delivered to whatever stands at that point.
    QTest::mouseClick(holder.windowHandle(), Qt::LeftButton, {}, QPoint(60, 30));
    QCOMPARE(clicks, 0);
    QVERIFY(button->isEnabled());
    QVERIFY(WidgetShot::near(WidgetShot::take(button).pixelColor(60, 30),
                             ThemeBuilder::button_look(u"SuccessButton"_s).face));
    // The same click must now count, which proves that the point really hits the button and that
    // the zero above was not a miss.
    Variation::set_inert(button, false);
    QTest::mouseClick(holder.windowHandle(), Qt::LeftButton, {}, QPoint(60, 30));
    QCOMPARE(clicks, 1);
}

void TestTheme::boxes_space_their_items_by_the_gap()
{
    QWidget holder;
    auto *row = new QHBoxLayout(&holder);
    auto *a = new QLabel(u"a"_s);
    auto *b = new QLabel(u"b"_s);
    row->addWidget(a);
    row->addWidget(b);
    // The stretch takes up the spare width, so the labels stay at their own size and the distance
    // between them is the spacing alone.
    row->addStretch(1);
    holder.resize(400, 100);
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));
    // No spacing is set on the layout here, so 16 has to come from the theme.
    QCOMPARE(row->spacing(), 16);
    QCOMPARE(b->x() - (a->x() + a->width()), 16);
    QCOMPARE(a->x(), 0); // boxes bring no margins of their own
}

// The order is left, top, right, bottom. The card's bottom margin is 6 px larger than its top, the
// same as the depth of its painted edge, so the content stays centred on the face.
void TestTheme::panels_keep_their_inner_margins_data()
{
    QTest::addColumn<QString>("variation");
    QTest::addColumn<QMargins>("margins");
    QTest::newRow("card") << u"Card"_s << QMargins(24, 24, 24, 30);
    QTest::newRow("pill") << u"Pill"_s << QMargins(14, 6, 20, 8);
    QTest::newRow("toast") << u"Toast"_s << QMargins(18, 18, 18, 18);
    QTest::newRow("plain frame") << QString() << QMargins();
}

void TestTheme::panels_keep_their_inner_margins()
{
    QFETCH(QString, variation);
    QFETCH(QMargins, margins);
    QFrame panel;
    Variation::set(&panel, variation);
    auto *inside = new QVBoxLayout(&panel);
    auto *child = new QLabel(u"x"_s);
    inside->addWidget(child);
    panel.resize(300, 200);
    panel.show(); // showing polishes again, which must not lose the margins
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QCOMPARE(panel.contentsMargins(), margins);
    // For the card the child must sit at (24, 24): a margin added by the layout on top of the
    // panel's own would push it further in.
    QCOMPARE(child->geometry().topLeft(), QPoint(margins.left(), margins.top()));
}

void TestTheme::panels_paint_their_face_and_edge_data()
{
    QTest::addColumn<QString>("variation");
    QTest::addColumn<QColor>("face");
    QTest::addColumn<int>("edge_depth");
    QColor toast = UITokens::INK;
    // 0.94 of 255 is 239.7, rounded to an alpha of 240.
    toast.setAlpha(qRound(0.94 * 255));
    QTest::newRow("card") << u"Card"_s << UITokens::SURFACE << 6;
    QTest::newRow("pill") << u"Pill"_s << UITokens::SURFACE << 4;
    // See-through: painted once, so the ground shows through it at 6 %.
    QTest::newRow("toast") << u"Toast"_s << toast << 0;
}

void TestTheme::panels_paint_their_face_and_edge()
{
    QFETCH(QString, variation);
    QFETCH(QColor, face);
    QFETCH(int, edge_depth);
    QFrame panel;
    Variation::set(&panel, variation);
    panel.resize(200, 120);
    const QImage shot = WidgetShot::take(&panel);
    // The middle of the panel. On failure the colour is printed in hexadecimal with its alpha,
    // which matters for the see-through toast.
    QVERIFY2(WidgetShot::near(shot.pixelColor(100, 60), face, 2),
             qPrintable(QString::number(shot.pixelColor(100, 60).rgba(), 16)));
    QCOMPARE(WidgetShot::run_from_bottom(shot, 100, UITokens::SURFACE_EDGE, 2), edge_depth);
    // A run of zero could also mean an edge in some other colour, so the bottom row itself must
    // show the face.
    if (edge_depth == 0)
        QVERIFY(WidgetShot::near(shot.pixelColor(100, 119), face, 2));
}

void TestTheme::faulty_font_metrics_are_repaired()
{
    // A minimal font header with one OS/2 table that asks for typo metrics with a positive descender.
    QByteArray data(12 + 16 + 78, '\0');
    // Font files store numbers with the high byte first, so small values go into the last byte of
    // their field. The table's directory record starts at byte 12, and its offset field ends at 12
    // + 11.
    data[5] = 1; // one table
    data.replace(12, 4, "OS/2");
    data[12 + 11] = char(28); // the table starts right after the directory
    const int os2 = 28;
    data[os2 + 63] = char(0xC0); // REGULAR | USE_TYPO_METRICS
    data[os2 + 70] = 0x02;       // typo descender +653
    data[os2 + 71] = char(0x8D);
    const QByteArray fixed = GameFonts::repaired(data);
    // Only the USE_TYPO_METRICS bit is cleared: 0xC0 less 0x80 leaves 0x40, so REGULAR survives.
    QCOMPARE(quint8(fixed[os2 + 63]), quint8(0x40));
    // A sound font is left as it is: the descender is negative.
    data[os2 + 70] = char(0xFD);
    // 0xFD73 as a signed 16-bit number is -653.
    data[os2 + 71] = char(0x73);
    QCOMPARE(GameFonts::repaired(data), data);
    // Damaged or truncated files do not crash the repair.
    QCOMPARE(GameFonts::repaired(data.left(20)), data.left(20));
    QCOMPARE(GameFonts::repaired(QByteArray()), QByteArray());
}

void TestTheme::the_font_takes_a_family_name_of_its_own()
{
    // A font header with one name table of two records: a Windows family name "Ab" (UTF-16) and a
    // Macintosh style name "x", which is no family name and stays as it is.
    const auto be16 = [](QByteArray &data, int value) {
        // High byte first, as fonts store it: 0x409 becomes 04 09.
        data.append(char(value >> 8)).append(char(value & 0xFF));
    };
    QByteArray names;
    // The table's header: format 0, two records, and the start of the strings at 30, after 6 bytes
    // of header and two records of 12.
    for (int v : {0, 2, 6 + 24})
        be16(names, v);
    // Platform 3, encoding 1, language 0x409, name id 1 for the family, then 4 bytes of text at
    // offset 0.
    for (int v : {3, 1, 0x409, 1, 4, 0})
        be16(names, v);
    // Platform 1, name id 2 for the style, with 1 byte of text at offset 4, right behind the
    // family name.
    for (int v : {1, 0, 0, 2, 1, 4})
        be16(names, v);
    // The length is given because the text contains zero bytes, at which a plain C string would
    // end.
    names.append(QByteArray("\0A\0b", 4)).append('x');
    QByteArray font(12 + 16, '\0');
    font[5] = 1;
    font.replace(12, 4, "name");
    font[12 + 11] = char(28);
    // The table is 35 bytes long, 30 plus 5 of text, so the last byte of the length field is
    // enough.
    font[12 + 15] = char(names.size());
    font.append(names);

    const QByteArray renamed = GameFonts::with_family_prefix(font, u"Z "_s);
    const auto read16 = [&renamed](qsizetype at) {
        // The casts keep bytes from 0x80 upwards from turning negative before they are combined.
        return (quint8(renamed[at]) << 8) | quint8(renamed[at + 1]);
    };
    // The offset is read back from the directory instead of assuming 28, since a longer table may
    // have been moved. Wherever it lands, it must start on a multiple of four.
    const qsizetype table = (qsizetype(read16(12 + 8)) << 16) | read16(12 + 10);
    QCOMPARE(table % 4, 0);
    const qsizetype strings = table + read16(table + 4);
    QCOMPARE(read16(table + 2), 2);
    // The first record starts at 6 and the second at 18, each with its length at +8 and its text
    // offset at +10. "Z " and "Ab" together make 8 bytes in UTF-16.
    QCOMPARE(renamed.mid(strings + read16(table + 6 + 10), read16(table + 6 + 8)),
             QByteArray("\0Z\0 \0A\0b", 8));
    QCOMPARE(renamed.mid(strings + read16(table + 18 + 10), read16(table + 18 + 8)), QByteArray("x"));
    // Damaged or truncated files are left as they are.
    QCOMPARE(GameFonts::with_family_prefix(font.left(40), u"Z "_s), font.left(40));
    QCOMPARE(GameFonts::with_family_prefix(QByteArray(), u"Z "_s), QByteArray());
}

// Top and bottom add up to 40 in both states, 16 + 24 and 22 + 18. The 6 px the edge loses when
// pressed move to the top, so the content sinks while the button's height stays.
void TestTheme::button_box_margins_add_up_data()
{
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<qreal>("depth");
    QTest::addColumn<qreal>("top");
    QTest::addColumn<qreal>("bottom");
    QTest::newRow("resting") << false << 8.0 << 16.0 << 24.0;
    QTest::newRow("pressed") << true << 2.0 << 22.0 << 18.0;
}

void TestTheme::button_box_margins_add_up()
{
    QFETCH(bool, pressed);
    QFETCH(qreal, depth);
    QFETCH(qreal, top);
    QFETCH(qreal, bottom);
    const ButtonBox box = ButtonBox::button_box(UITokens::PRIMARY, UITokens::PRIMARY_DARK, pressed);
    QCOMPARE(box.depth, depth);
    QCOMPARE(box.content.top(), top);
    QCOMPARE(box.content.bottom(), bottom);
    QCOMPARE(box.content.left(), 28.0);
    QCOMPARE(box.content.right(), 28.0);
    QCOMPARE(box.radius, 22.0);
}

void TestTheme::pressed_button_keeps_its_height_data()
{
    QTest::addColumn<QString>("variation");
    // The empty string selects the default button. Its row gets a name of its own so that it can
    // be told apart in the results.
    for (const char *v : {"", "AccentButton", "GhostButton", "DangerButton", "AnswerButton"})
        QTest::newRow(*v ? v : "default") << QString::fromLatin1(v);
}

void TestTheme::pressed_button_keeps_its_height()
{
    QFETCH(QString, variation);
    QPushButton button(u"Play"_s);
    Variation::set(&button, variation);
    // The button is never shown, so it is polished by hand. Until then its font and size hint need
    // not be the theme's.
    button.ensurePolished();
    const QSize resting = button.sizeHint();
    button.setDown(true);
    QCOMPARE(button.sizeHint(), resting);
    // The box alone: 40 px of padding around one line of text at the button size.
    QCOMPARE(resting.height(), QFontMetrics(button.font()).height() + 40);
}

void TestTheme::edge_is_drawn_at_the_specified_depth_data()
{
    QTest::addColumn<QString>("variation");
    QTest::addColumn<QColor>("face");
    QTest::addColumn<QColor>("edge");
    // The palette's colours, some darkened for their text to be readable (TestContrast).
    for (const char *v : {"", "AccentButton", "TealButton", "SuccessButton", "GhostButton"}) {
        const auto look = ThemeBuilder::button_look(QString::fromLatin1(v));
        QTest::newRow(*v ? v : "default") << QString::fromLatin1(v) << look.face << look.edge;
    }
}

// At rest the edge fills rows 56 to 63 of the 64, so row 55 is the last of the face. Pressed, it
// fills only 62 and 63, and row 61 shows the face darkened by 0.05.
void TestTheme::edge_is_drawn_at_the_specified_depth()
{
    QFETCH(QString, variation);
    QFETCH(QColor, face);
    QFETCH(QColor, edge);
    QPushButton button; // no text: the column at x = 60 crosses face and edge only
    Variation::set(&button, variation);
    button.resize(120, 64);
    const QImage resting = WidgetShot::take(&button);
    QCOMPARE(WidgetShot::run_from_bottom(resting, 60, edge), 8);
    QVERIFY(WidgetShot::near(resting.pixelColor(60, 64 - 9), face));

    button.setDown(true);
    const QImage pressed = WidgetShot::take(&button);
    QCOMPARE(WidgetShot::run_from_bottom(pressed, 60, edge), 2);
    QVERIFY(WidgetShot::near(pressed.pixelColor(60, 64 - 3), ButtonBox::darkened(face, 0.05)));
}

void TestTheme::disabled_button_is_grey_with_white_text_data()
{
    QTest::addColumn<QString>("variation");
    for (const char *v :
         {"", "AccentButton", "TealButton", "SuccessButton", "DangerButton", "GhostButton", "AnswerButton"})
        QTest::newRow(*v ? v : "default") << QString::fromLatin1(v);
}

// The text of tall strokes gives the picture solid white areas to find, not just blended glyph
// edges.
void TestTheme::disabled_button_is_grey_with_white_text()
{
    QFETCH(QString, variation);
    const auto look = ThemeBuilder::button_look(variation);
    QCOMPARE(ThemeBuilder::button_text(look, ThemeBuilder::ButtonState::Disabled), QColor(Qt::white));

    QPushButton button(u"IIIIIIII"_s);
    Variation::set(&button, variation);
    button.setEnabled(false);
    button.resize(button.sizeHint());
    const QImage shot = WidgetShot::take(&button);
    // A quarter of the way in, the column is clear of the rounded corner, where the edge would
    // measure differently.
    QCOMPARE(WidgetShot::run_from_bottom(shot, 4 + button.width() / 4, UITokens::DISABLED_DARK), 8);
    // Every pixel of the face is the grey face or the white text, with their blend at glyph edges.
    bool saw_white = false;
    // The borders are left out: 30 px at the sides, 20 at the top, and 12 at the bottom, which
    // covers the 8 px edge.
    for (int y = 20; y < button.height() - 12; ++y) {
        for (int x = 30; x < button.width() - 30; ++x) {
            const QColor c = shot.pixelColor(x, y);
            saw_white = saw_white || WidgetShot::near(c, Qt::white, 12);
            // Only a lower limit is needed: grey, white and their blends all lie at or above the
            // grey, while dark text or a darker coloured face falls below it.
            QVERIFY2(c.red() >= UITokens::DISABLED.red() - 6 && c.blue() >= UITokens::DISABLED.blue() - 6,
                     qPrintable(c.name()));
        }
    }
    // Without this a button that painted no text at all would pass.
    QVERIFY(saw_white);
}

void TestTheme::hover_and_press_shift_the_face()
{
    const auto look = ThemeBuilder::button_look(QString());
    const QColor hovered = ThemeBuilder::button_state_box(look, ThemeBuilder::ButtonState::Hovered).face;
    const QColor pressed = ThemeBuilder::button_state_box(look, ThemeBuilder::ButtonState::Pressed).face;
    // #7B5CFF lightened by 0.08 and darkened by 0.05, channel by channel.
    QCOMPARE(hovered.red(), qRound(0x7B + (255 - 0x7B) * 0.08));
    QCOMPARE(hovered.blue(), 255);
    QCOMPARE(pressed.green(), qRound(0x5C * 0.95));
    QCOMPARE(ThemeBuilder::button_state_box(look, ThemeBuilder::ButtonState::Pressed).depth, 2.0);
    QCOMPARE(ThemeBuilder::button_state_box(look, ThemeBuilder::ButtonState::Hovered).depth, 8.0);
}

// The second variation is set on a button that has already been painted once, so a look kept from
// the first one would show up here.
void TestTheme::variation_change_repaints_with_new_colours()
{
    QPushButton button;
    button.resize(120, 64);
    Variation::set(&button, u"TealButton"_s);
    QVERIFY(WidgetShot::near(WidgetShot::take(&button).pixelColor(60, 30),
                             ThemeBuilder::button_look(u"TealButton"_s).face));
    Variation::set(&button, u"DangerButton"_s);
    QVERIFY(WidgetShot::near(WidgetShot::take(&button).pixelColor(60, 30),
                             ThemeBuilder::button_look(u"DangerButton"_s).face));
}

// With no variation set, the label must still get the theme's font and ink rather than the
// platform's defaults.
void TestTheme::plain_label_is_regular_body_ink()
{
    QLabel label(u"x"_s);
    label.ensurePolished();
    QCOMPARE(label.font().weight(), 500);
    QCOMPARE(label.font().pixelSize(), 28);
    QCOMPARE(label.palette().color(QPalette::WindowText), UITokens::INK);
}

void TestTheme::label_variations_data()
{
    QTest::addColumn<QString>("variation");
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("size");
    QTest::addColumn<QColor>("color");
    QTest::newRow("title") << u"TitleLabel"_s << 800 << 56 << UITokens::PRIMARY;
    QTest::newRow("subtitle") << u"SubtitleLabel"_s << 800 << 32 << UITokens::INK;
    // The expected colour is asked of ThemeBuilder for this text size, because the soft ink may be
    // adjusted to stay readable on a light ground.
    QTest::newRow("small") << u"SmallLabel"_s << 500 << 22
                           << ThemeBuilder::text_on_light(UITokens::INK_SOFT, 22, false);
    QTest::newRow("toast") << u"ToastLabel"_s << 500 << 24 << QColor(Qt::white);
    QTest::newRow("card title") << u"CardTitleLabel"_s << 800 << 30 << QColor(Qt::white);
}

void TestTheme::label_variations()
{
    QFETCH(QString, variation);
    QFETCH(int, weight);
    QFETCH(int, size);
    QFETCH(QColor, color);
    QLabel label(u"x"_s);
    Variation::set(&label, variation);
    label.ensurePolished();
    QCOMPARE(label.font().weight(), weight);
    QCOMPARE(label.font().pixelSize(), size);
    QCOMPARE(label.palette().color(QPalette::WindowText), color);
}

void TestTheme::code_set_font_survives_polish()
{
    // A screen that enlarges its title keeps the size when the label is first shown.
    QLabel label(u"x"_s);
    Variation::set(&label, u"TitleLabel"_s);
    QFont f = label.font();
    f.setPixelSize(92);
    label.setFont(f);
    // Showing polishes the label, which is the moment the theme could put back the title's own 56
    // px. The weight must still be the title's 800.
    label.show();
    QCOMPARE(label.font().pixelSize(), 92);
    QCOMPARE(label.font().weight(), 800);
}

void TestTheme::fallback_font_renders_both_weights()
{
    // Which path runs depends on the machine: with the game's font file present there is nothing
    // to check, and the test is reported as skipped instead of passed.
    if (GameFonts::has_game_font())
        QSKIP("the game's font file is present; the fallback path is not taken");
    for (int weight : {500, 800}) {
        const QFont font = GameFonts::make(weight, 28);
        // QFont holds what was asked for, QFontInfo what the system actually matched, so the
        // family has to be read from the latter.
        const QFontInfo info(font);
        // The first installed family of the list serves the text.
        QVERIFY2(UITokens::FONT_NAMES.contains(info.family()), qPrintable(info.family()));
        QCOMPARE(font.weight(), weight);
    }
}

// Runs the private slots in the order they are declared, feeding each test from the function of
// the same name ending in _data where there is one.
QTEST_MAIN(TestTheme)
#include "test_theme.moc"
