/*
 * Qt Test cases for the way a player reaches a stage: from the menu to the cards of the sections
 * and on to the winding map of one section's stages. A test builds its own TestServices, sets up
 * progress or points through the player service, opens a screen by name, and then reads the
 * widgets or sends them mouse, key and wheel events. Sizes and positions are checked as exact
 * canvas pixels, so a change to margins, steps or scale shows up here as a changed number. Tests
 * of dragging and gliding swap in a fake clock and advance it by hand between events, since speed
 * depends on the time between motions. After a tap the tests call settle() before asking the
 * router where it stands.
 */
#include "FakeClock.h"
#include "TestServices.h"
#include "core/Cosmetics.h"
#include "core/SectionCatalog.h"
#include "screens/SectionMapScreen.h"
#include "screens/StageSelectScreen.h"
#include "services/LocaleManager.h"
#include "services/Player.h"
#include "shell/Router.h"
#include "ui/AutoText.h"
#include "ui/OutlinedLabel.h"
#include "ui/ThemeBuilder.h"
#include "ui/components/CharacterView.h"
#include "ui/components/SagaMap.h"
#include "ui/components/SectionCard.h"
#include "ui/components/StageButton.h"
#include "ui/components/Toast.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A set of services together with a handle on the fake clock inside it, for tests that decide
// themselves how much time passes.
struct Clocked {
    // Borrowed, not owned: the clock was moved into the services, so this pointer must not be used
    // once `s` is gone.
    FakeClock *clock;
    std::unique_ptr<TestServices> s;
};

// Builds the services around a fake clock. Callers unpack the result into `clock` and `s`; as `s`
// is a smart pointer to TestServices here, the services themselves are reached with (*s)->.
Clocked clocked()
{
    auto owned = std::make_unique<FakeClock>();
    // The raw pointer has to be taken before the move below, which leaves `owned` empty.
    FakeClock *clock = owned.get();
    TestServices::Setup setup;
    setup.clock = std::move(owned);
    return {clock, std::make_unique<TestServices>(std::move(setup))};
}

// Gives two stars to each stage from 1 up to `stages`, which makes the following one current:
// after 3, stage 4 is the one to play. A count of 0 changes nothing, so a loop can treat a new
// player like the others.
void complete(Services &s, const QString &section, int stages)
{
    for (int stage = 1; stage <= stages; ++stage)
        s.player.debug_set_stars(section, stage, 2);
}

} // namespace

// Each private slot is run by Qt Test as a test of its own; a slot ending in _data fills the table
// of rows for the slot of the same name, which then runs once per row and reads it with QFETCH.
class TestMenuAndMaps : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the first test. The theme goes on the application, so it is in force for
    // the widgets that the tests build later.
    void initTestCase() { ThemeBuilder::install(*qApp); }

    void main_menu_greets_and_leads_on();
    void section_map_columns_follow_the_width_data();
    void section_map_columns_follow_the_width();
    void section_map_columns_follow_a_resize();
    void a_card_shows_the_section_progress();
    void a_card_opens_its_stage_map();
    void stage_map_height_and_centres();
    void the_map_follows_the_window_scale();
    void amplitude_is_capped_data();
    void amplitude_is_capped();
    void a_new_player_has_the_avatar_left_and_no_dashes();
    void dashes_run_up_to_the_current_stage();
    void the_map_opens_at_the_current_stage();
    void a_map_theme_in_use_tints_the_map_data();
    void a_map_theme_in_use_tints_the_map();
    void a_drag_of_more_than_14_px_is_no_tap_data();
    void a_drag_of_more_than_14_px_is_no_tap();
    void a_fling_glides_as_far_as_expected_data();
    void a_fling_glides_as_far_as_expected();
    void a_pause_before_release_stops_the_fling();
    void another_button_or_the_wheel_stops_the_fling_data();
    void another_button_or_the_wheel_stops_the_fling();
    void locked_and_not_ready_stages_do_not_open();
    void keyboard_and_wheel_scroll_the_map();
    void scrolling_does_not_redraw_the_map();
    void the_header_lets_taps_through_to_the_map();
    void the_header_and_the_pill_stay_put_while_the_map_scrolls();
    void a_drag_over_the_cards_scrolls_them();
};

// Follows the menu from its greeting to both ways out of it, the companion and the Play button,
// and changes the language while the menu is open to see the greeting translated in place with the
// name kept.
void TestMenuAndMaps::main_menu_greets_and_leads_on()
{
    TestServices::Setup setup;
    setup.animation_speed = 1; // the welcome wave lasts long enough to be seen
    TestServices s(std::move(setup));
    s->player.set_nickname(u"Sami"_s);
    s->player.debug_set_stars(u"logic"_s, 1, 3); // enough to unlock a second companion
    // Takes the first character that is not the present companion and that set_companion accepts;
    // a refused one just moves the loop on. The mascot is later compared with the player's
    // companion, which proves more when that is not the default.
    for (const QString &id : Player::CHARACTERS) {
        if (id != s->player.companion() && s->player.set_companion(id))
            break;
    }
    QVERIFY(s.open(u"main_menu"_s));
    Screen *menu = s->router.screen();
    auto *greeting = menu->findChild<QLabel *>(u"Greeting"_s);
    QCOMPARE(greeting->text(), u"Hello, Sami!"_s);
    s->locale.set_language(u"tr"_s);
    // Only the change of wording and the surviving name are checked, so the Turkish text can be
    // reworded without touching this test.
    QVERIFY(greeting->text() != u"Hello, Sami!"_s);
    QVERIFY(greeting->text().contains(u"Sami"_s));
    auto *mascot = menu->findChild<CharacterView *>(u"Mascot"_s);
    QCOMPARE(mascot->character_id(), s->player.companion());
    QTRY_COMPARE(mascot->mood(), u"welcome"_s);
    // The title stands first in the greeting's column, above the pill.
    auto *title = menu->findChild<QLabel *>(u"Title"_s);
    QVERIFY(title->mapTo(menu, QPoint()).y() < greeting->mapTo(menu, QPoint()).y());
    QCOMPARE(title->font().pixelSize(), 92);
    QVERIFY(!menu->findChild<QWidget *>(u"ButtonsCol"_s)->isAncestorOf(title));
    // The characters screen is not in the table yet: the router names what the tap asked for.
    if (!s->router.screens().has(u"characters"_s))
        QTest::ignoreMessage(QtCriticalMsg, "Unknown screen: characters");
    QTest::mouseClick(mascot, Qt::LeftButton);
    QVERIFY(s.settle());
    // The tap leads away only when the characters screen exists. In that case the menu is opened
    // again, so that both cases go on from the menu.
    if (s->router.current() != u"main_menu"_s) {
        QCOMPARE(s->router.current(), u"characters"_s);
        s.open(u"main_menu"_s);
    }
    // The button is looked up from the router's present screen, not through `menu`, because the
    // menu may have been left and opened again since that pointer was taken.
    QTest::mouseClick(s->router.screen()->findChild<QPushButton *>(u"Play"_s), Qt::LeftButton);
    QVERIFY(s.settle());
    QCOMPARE(s->router.current(), u"level_map"_s);
    // One entry of history after Play: the detour through the characters must not pile up steps
    // for the way back.
    QCOMPARE(s->router.history_size(), 1);
}

// The rows give two columns as the floor (500 and 720) and four as the ceiling (1320 and 2000),
// with three between them at 1000.
void TestMenuAndMaps::section_map_columns_follow_the_width_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("columns");
    QTest::newRow("720") << 720 << 2;
    QTest::newRow("1000") << 1000 << 3;
    QTest::newRow("1320") << 1320 << 4;
    QTest::newRow("2000") << 2000 << 4;
    QTest::newRow("500") << 500 << 2;
}

void TestMenuAndMaps::section_map_columns_follow_the_width()
{
    QFETCH(int, width);
    QFETCH(int, columns);
    TestServices s;
    // Columns are counted in canvas pixels: a window of the canvas's height shows them at scale 1,
    // a narrower one at the canvas's own width.
    s.show_stage(QSize(width, 1280));
    auto *map = s.open_as<SectionMapScreen>(u"level_map"_s);
    QVERIFY(map);
    QCOMPARE(map->columns(), columns);
    auto *grid = map->findChild<QGridLayout *>(u"Grid"_s);
    // At least, not exactly: a QGridLayout's column count may exceed the number of columns the
    // cards are placed in, so the position of a card below is the sharper check.
    QCOMPARE(grid->columnCount() >= columns, true);
    int row, column, rs, cs;
    // Items count from 0, so index `columns` is the first card after a full row: with 3 columns,
    // items 0 to 2 fill row 0 and item 3 must stand at row 1, column 0.
    grid->getItemPosition(columns, &row, &column, &rs, &cs);
    QCOMPARE(row, 1); // the card after a full row starts the next
    QCOMPARE(column, 0);
}

// The same screen object is asked before and after the resize, and nothing waits in between: the
// columns have to be recounted as part of the resize itself, without opening the screen again.
void TestMenuAndMaps::section_map_columns_follow_a_resize()
{
    TestServices s;
    s.show_stage(QSize(700, 1280));
    auto *map = s.open_as<SectionMapScreen>(u"level_map"_s);
    QCOMPARE(map->columns(), 2);
    s->router.view()->resize(1000, 1280);
    QCOMPARE(map->columns(), 3);
}

// With 12 of the 30 stages completed, the bar, the line of text and the edge colour are compared
// with the values expected for the logic section.
void TestMenuAndMaps::a_card_shows_the_section_progress()
{
    TestServices s;
    complete(*s, u"logic"_s, 12);
    QVERIFY(s.open(u"level_map"_s));
    auto *card = s->router.screen()->findChild<SectionCard *>(u"Section_logic"_s);
    QVERIFY(card);
    QCOMPARE(card->progress()->maximum(), 30);
    QCOMPARE(card->progress()->value(), 12);
    QCOMPARE(card->progress_line()->text(), u"12 of 30 stages"_s);
    // The edge is the section's colour darkened by 0.28 with the helper the buttons use, so the
    // expected value follows that helper if its formula changes.
    QCOMPARE(card->edge(), ButtonBox::darkened(QColor(u"#7B5CFF"_s), 0.28));
    // Cards come in catalog order.
    const QList<SectionCard *> cards = s->router.screen()->findChildren<SectionCard *>();
    QCOMPARE(cards.first()->section_id(), SectionCatalog::all().first().id());
}

void TestMenuAndMaps::a_card_opens_its_stage_map()
{
    TestServices s;
    QVERIFY(s.open(u"level_map"_s));
    QTest::mouseClick(s->router.screen()->findChild<SectionCard *>(u"Section_math"_s), Qt::LeftButton);
    QVERIFY(s.settle());
    QCOMPARE(s->router.current(), u"stage_select"_s);
    // The screen's name alone does not tell which card was pressed; the section travels in the
    // router's parameters.
    QCOMPARE(s->router.params().value(u"section"_s).toString(), u"math"_s);
}

// Checks the map's geometry at scale 1: 190 px below stage 1, 260 px above stage 30 and 29 steps
// of 150 px between them, 4800 px in all.
void TestMenuAndMaps::stage_map_height_and_centres()
{
    TestServices s;
    auto *screen = s.open_as<StageSelectScreen>(u"stage_select"_s, {{u"section"_s, u"logic"_s}});
    SagaMap *map = screen->map();
    QCOMPARE(map->stages(), 30);
    QCOMPARE(map->height(), 190 + 260 + 29 * 150);
    // y grows downward and stage 1 is at the foot: stage 1 lies at 4800 - 190 = 4610, and 29 steps
    // higher 4610 - 4350 gives the 260 of stage 30.
    QCOMPARE(map->stage_y(1), map->height() - 190.0);
    QCOMPARE(map->stage_y(30), 260.0);
    // One past the last stage is the top edge of the map, not another step of 150 px, which would
    // give 110.
    QCOMPARE(map->stage_y(31), 0.0);
    for (int stage : {1, 2, 30})
        QVERIFY(QLineF(QRectF(map->button(stage)->geometry()).center(), map->stage_point(stage)).length() <=
                1);
    // Widget geometry is in whole pixels while stage points are fractional, which is why the
    // centres above may differ by up to 1 px.
    QCOMPARE(map->button(7)->size(), QSize(92, 101));
    QCOMPARE(map->width(), screen->scroll_area()->viewport()->width());
}

void TestMenuAndMaps::the_map_follows_the_window_scale()
{
    // A phone sees the canvas's map at half size: its steps, margins and buttons.
    TestServices s;
    // 360 x 640 is half of 720 x 1280 in both directions, so the expected scale is 0.5.
    s.show_stage(QSize(360, 640));
    auto *screen = s.open_as<StageSelectScreen>(u"stage_select"_s, {{u"section"_s, u"logic"_s}});
    SagaMap *map = screen->map();
    // Its top may give the floating header a little more room than half the canvas's.
    QVERIFY(map->height() >= (190 + 260 + 29 * 150) / 2 && map->height() <= (190 + 260 + 29 * 150) / 2 + 40);
    // Measured up from the bottom edge, so that extra room at the top does not disturb it: 190 / 2
    // = 95 for the margin and 150 / 2 = 75 for one step.
    QCOMPARE(map->stage_y(1), map->height() - 95.0);
    QCOMPARE(map->stage_y(2), map->height() - 95.0 - 75.0);
    // Half of 92 x 101 is 46 x 50.5, and the half pixel rounds up to 51.
    QCOMPARE(map->button(7)->size(), QSize(46, 51));
    QVERIFY(QLineF(QRectF(map->button(2)->geometry()).center(), map->stage_point(2)).length() <= 1);
}

// At 720 the amplitude is 0.28 of the width, 201.6. The same share of 1000 would be 280, so the
// 230 in that row shows the cap at work.
void TestMenuAndMaps::amplitude_is_capped_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("amplitude");
    QTest::addColumn<QString>("language");
    // Windows of the canvas's height: the map at scale 1.
    QTest::newRow("720") << 720 << 201.6 << u"en"_s;
    QTest::newRow("1000") << 1000 << 230.0 << u"en"_s;
    QTest::newRow("720, right to left") << 720 << 201.6 << u"ar"_s;
}

void TestMenuAndMaps::amplitude_is_capped()
{
    QFETCH(int, width);
    QFETCH(double, amplitude);
    QFETCH(QString, language);
    TestServices s;
    s->locale.set_language(language);
    s.show_stage(QSize(width, 1280));
    auto *screen = s.open_as<StageSelectScreen>(u"stage_select"_s);
    SagaMap *map = screen->map();
    QCOMPARE(map->width(), width);
    QCOMPARE(map->amplitude(), amplitude);
    // Stage 1 stands exactly in the middle; the later stages swing to either side of it by a share
    // of the amplitude.
    QCOMPARE(map->stage_point(1).x(), width / 2.0);
    // At width 720 this puts stage 2 at 360 + 0.783 * 201.6, about 517.8, and the next line puts
    // stage 5 at 360 - 0.443 * 201.6, about 270.7. Both hold for the Arabic row as well.
    QVERIFY(std::abs(map->stage_point(2).x() - (width / 2.0 + 0.783 * amplitude)) < 0.5);
    QVERIFY(std::abs(map->stage_point(5).x() - (width / 2.0 - 0.443 * amplitude)) < 0.5);
    // The map is never mirrored: stage 2 stands right of the middle in every language.
    QVERIFY(map->button(2)->geometry().center().x() > width / 2 + 100);
}

void TestMenuAndMaps::a_new_player_has_the_avatar_left_and_no_dashes()
{
    TestServices s;
    auto *screen = s.open_as<StageSelectScreen>(u"stage_select"_s);
    SagaMap *map = screen->map();
    QCOMPARE(map->current_stage(), 1);
    const QPointF stage = map->stage_point(1);
    const QRect avatar = map->avatar()->geometry();
    QCOMPARE(avatar.size(), QSize(120, 120));
    // Subtracting 60, half the avatar's width, places its centre 74 px left of the stage's. Its
    // top is 150 px above the stage's centre, so its lower edge ends 30 px above that centre.
    QCOMPARE(avatar.topLeft(), QPoint(qRound(stage.x() - 74 - 60), qRound(stage.y() - 150)));
    // Dashes mark the road already travelled, and at stage 1 there is none.
    QVERIFY(map->dashes().isEmpty());
}

void TestMenuAndMaps::dashes_run_up_to_the_current_stage()
{
    TestServices s;
    complete(*s, u"logic"_s, 3);
    auto *screen = s.open_as<StageSelectScreen>(u"stage_select"_s);
    SagaMap *map = screen->map();
    QCOMPARE(map->current_stage(), 4);
    QVERIFY(!map->dashes().isEmpty());
    // Start values beyond any real y, so the first dash replaces both. As y grows downward, the
    // highest point is the smallest y and the lowest point the largest.
    double highest = 1e9, lowest = -1;
    for (const QLineF &dash : map->dashes()) {
        highest = std::min({highest, dash.p1().y(), dash.p2().y()});
        lowest = std::max({lowest, dash.p1().y(), dash.p2().y()});
        // No dash may end beyond the current stage, further up the map.
        QVERIFY(dash.p2().y() >= map->stage_y(4));
    }
    QVERIFY(highest < map->stage_y(3)); // on past stage 3, to stage 4
    // The dashes start below stage 2, on the stretch that leaves stage 1.
    QVERIFY(lowest > map->stage_y(2));
    // Dashes and gaps of about 22 px alternate: about half of the road up to stage 4 is dashed.
    double dashed = 0;
    for (const QLineF &dash : map->dashes())
        dashed += dash.length();
    double travelled = 0;
    // Walks the road's points from its foot and stops at the first one above stage 4. The piece of
    // segment that crosses the stage's height is left out, one reason why the share below is a
    // range and not exactly a half.
    for (qsizetype i = 1; i < map->road().size() && map->road()[i].y() >= map->stage_y(4); ++i)
        travelled += QLineF(map->road()[i - 1], map->road()[i]).length();
    QVERIFY2(dashed > 0.4 * travelled && dashed < 0.6 * travelled,
             qPrintable(u"%1 of %2"_s.arg(dashed).arg(travelled)));
    // The avatar faces the middle: stage 4 stands right of it, so the avatar is to its left.
    QVERIFY(map->avatar()->geometry().center().x() < map->stage_point(4).x());
}

void TestMenuAndMaps::the_map_opens_at_the_current_stage()
{
    // A new player and one with ten stages done: the first opening is held back by the end of the
    // scroll range, the second is not.
    for (int done : {0, 10}) {
        TestServices s;
        complete(*s, u"logic"_s, done);
        auto *screen = s.open_as<StageSelectScreen>(u"stage_select"_s);
        QScrollBar *bar = screen->scroll_area()->verticalScrollBar();
        const int visible = screen->scroll_area()->viewport()->height();
        // Puts the current stage 55% of the way down the view. In a view of 1280 px, stage 11 at y
        // 3110 would give 3110 - 704 = 2406, while stage 1 at 4610 would give 3906, past the
        // maximum of 4800 - 1280 = 3520.
        const int wanted = int(screen->map()->stage_y(done + 1) - 0.55 * visible);
        // Retried because the position may be set only after the screen has been laid out.
        QTRY_COMPARE(bar->value(), std::clamp(wanted, 0, bar->maximum()));
        if (done == 0)
            QCOMPARE(bar->value(), bar->maximum()); // near stage 1 the map's bottom edge limits it
        else
            QCOMPARE(bar->value(), wanted);
    }
}

void TestMenuAndMaps::a_map_theme_in_use_tints_the_map_data()
{
    QTest::addColumn<QString>("theme");
    QTest::newRow("the plain map") << QString();
    QTest::newRow("night") << u"theme_night"_s;
    QTest::newRow("sunset") << u"theme_sunset"_s;
}

void TestMenuAndMaps::a_map_theme_in_use_tints_the_map()
{
    QFETCH(QString, theme);
    TestServices s;
    // Points enough to buy either theme, since a theme is bought before it is put to use.
    s->player.set_points(5000);
    if (!theme.isEmpty()) {
        // An empty string from buy_item means the purchase went through; otherwise the comparison
        // prints what came back.
        QCOMPARE(s->player.buy_item(theme, u"p-1"_s), QString());
        QVERIFY(s->player.set_map_theme(theme));
    }
    auto *screen = s.open_as<StageSelectScreen>(u"stage_select"_s);
    QVERIFY(screen);
    const Section section = SectionCatalog::get_section(u"logic"_s);
    // White stands in for a missing tint on either side, because multiplying by 1.0 leaves the
    // other colour as it is.
    const QColor own(section.map_tint().isEmpty() ? u"#FFFFFF"_s : section.map_tint());
    const QColor over(theme.isEmpty() ? u"#FFFFFF"_s : Cosmetics::find(theme)->tint);
    const QColor tint = screen->map()->tint();
    // The theme multiplies the section's own tint.
    QVERIFY(qAbs(tint.redF() - own.redF() * over.redF()) < 0.01);
    // The tolerance of 0.01 leaves room for channels rounded to 8 bits, where one step is about
    // 0.004.
    QVERIFY(qAbs(tint.greenF() - own.greenF() * over.greenF()) < 0.01);
    QVERIFY(qAbs(tint.blueF() - own.blueF() * over.blueF()) < 0.01);
    QCOMPARE(tint == own, theme.isEmpty());
}

// The two rows stand on either side of the limit: a travel of 14 px still counts as a tap, 15 px
// does not.
void TestMenuAndMaps::a_drag_of_more_than_14_px_is_no_tap_data()
{
    QTest::addColumn<int>("travel");
    QTest::addColumn<bool>("opens");
    QTest::newRow("14 px is a tap") << 14 << true;
    QTest::newRow("15 px is a drag") << 15 << false;
}

void TestMenuAndMaps::a_drag_of_more_than_14_px_is_no_tap()
{
    QFETCH(int, travel);
    QFETCH(bool, opens);
    auto [clock, s] = clocked();
    auto *screen = s->open_as<StageSelectScreen>(u"stage_select"_s);
    StageButton *stage = screen->map()->button(1);
    // Waits until the map has scrolled to its opening position, so that this later scroll cannot
    // move the button away during the press.
    QTRY_VERIFY(screen->scroll_area()->verticalScrollBar()->value() > 0);
    const QPoint at = stage->rect().center();
    QTest::mousePress(stage, Qt::LeftButton, {}, at);
    clock->advance(0.01);
    QTest::mouseMove(stage, at + QPoint(0, -travel));
    clock->advance(0.2); // released well after the last motion: no glide either way
    // Until the question screen is in the table the router names what the tap asked for; a drag
    // asks for nothing.
    const bool built = (*s)->router.screens().has(u"question"_s);
    // Announced only when the message is really due: Qt Test fails a test whose expected message
    // never arrives.
    if (opens && !built)
        QTest::ignoreMessage(QtCriticalMsg, "Unknown screen: question");
    QTest::mouseRelease(stage, Qt::LeftButton, {}, at + QPoint(0, -travel));
    QCOMPARE(screen->dragged(), !opens);
    QCOMPARE(screen->gliding(), false);
    QVERIFY(s->settle());
    QCOMPARE((*s)->router.current(), opens && built ? u"question"_s : u"stage_select"_s);
}

// Coarser frames carry the glide a little further, 297 px at 30 frames per second against 284 at
// 120, so each rate has a distance of its own.
void TestMenuAndMaps::a_fling_glides_as_far_as_expected_data()
{
    QTest::addColumn<int>("fps");
    QTest::addColumn<double>("distance");
    QTest::newRow("30") << 30 << 297.0;
    QTest::newRow("60") << 60 << 290.0;
    QTest::newRow("120") << 120 << 284.0;
}

// Drags the map at a steady speed, lets go, and then plays the frames by hand on the fake clock,
// to compare the length and duration of the glide at several frame rates.
void TestMenuAndMaps::a_fling_glides_as_far_as_expected()
{
    QFETCH(int, fps);
    QFETCH(double, distance);
    auto [clock, s] = clocked();
    auto *screen = s->open_as<StageSelectScreen>(u"stage_select"_s);
    QScrollArea *area = screen->scroll_area();
    // Far from both ends: 420 px of drag and some 300 px of glide still leave the position well
    // above 0, so the edge cannot cut the glide short.
    area->verticalScrollBar()->setValue(2000);
    QWidget *target = area->viewport(); // the pointer's place on screen, not on the moving map
    // Upward at 1000 px/s: 10 px every 10 ms, long enough for the smoothing to settle.
    QPoint at(60, 300);
    QTest::mousePress(target, Qt::LeftButton, {}, at);
    at.ry() += 20;
    clock->advance(0.01);
    QTest::mouseMove(target, at); // past the drag start
    for (int i = 0; i < 40; ++i) {
        clock->advance(0.01);
        at.ry() += 10;
        QTest::mouseMove(target, at);
    }
    // The finger moves down while the scroll position falls, hence the negative speed.
    QVERIFY(std::abs(screen->speed() + 1000) < 1);
    QTest::mouseRelease(target, Qt::LeftButton, {}, at);
    QVERIFY(screen->gliding());
    const double released_at = screen->position();
    qint64 elapsed_ms = 0;
    int frames = 0;
    // The count of frames ends the loop should the glide never stop; at 120 frames per second the
    // expected 1130 ms take about 136.
    while (screen->gliding() && frames < 1000) {
        ++frames;
        // Each frame's time is rounded from the start, not added up from rounded steps: at 60
        // frames per second the times are 17, 33 and 50 ms, so rounding errors do not accumulate.
        const qint64 next = std::llround(frames * 1000.0 / fps);
        clock->advance((next - elapsed_ms) / 1000.0);
        elapsed_ms = next;
        screen->glide_frame();
    }
    const double glided = released_at - screen->position();
    QVERIFY2(std::abs(glided - distance) < 3,
             qPrintable(u"%1 %2 %3 %4"_s.arg(glided).arg(frames).arg(released_at).arg(screen->speed())));
    QVERIFY2(std::abs(elapsed_ms - 1130) < 60, qPrintable(QString::number(elapsed_ms)));
}

// The drag runs at 1000 px/s, as in the fling, but the finger then rests for 0.1 s. Release has to
// look at the time since the last motion and not just at the last measured speed.
void TestMenuAndMaps::a_pause_before_release_stops_the_fling()
{
    auto [clock, s] = clocked();
    auto *screen = s->open_as<StageSelectScreen>(u"stage_select"_s);
    screen->scroll_area()->verticalScrollBar()->setValue(2000);
    QWidget *target = screen->scroll_area()->viewport();
    QPoint at(60, 400);
    QTest::mousePress(target, Qt::LeftButton, {}, at);
    for (int i = 0; i < 20; ++i) {
        clock->advance(0.01);
        at.ry() -= 10;
        QTest::mouseMove(target, at);
    }
    clock->advance(0.1);
    QTest::mouseRelease(target, Qt::LeftButton, {}, at);
    QVERIFY(!screen->gliding());
    QCOMPARE(screen->speed(), 0.0);
}

void TestMenuAndMaps::another_button_or_the_wheel_stops_the_fling_data()
{
    QTest::addColumn<bool>("wheel");
    QTest::newRow("right button") << false;
    QTest::newRow("wheel") << true;
}

void TestMenuAndMaps::another_button_or_the_wheel_stops_the_fling()
{
    QFETCH(bool, wheel);
    auto [clock, s] = clocked();
    auto *screen = s->open_as<StageSelectScreen>(u"stage_select"_s);
    screen->scroll_area()->verticalScrollBar()->setValue(2000);
    QWidget *target = screen->scroll_area()->viewport();
    QPoint at(60, 300);
    QTest::mousePress(target, Qt::LeftButton, {}, at);
    for (int i = 0; i < 20; ++i) {
        clock->advance(0.01);
        at.ry() += 10;
        QTest::mouseMove(target, at);
    }
    QTest::mouseRelease(target, Qt::LeftButton, {}, at);
    // Makes sure that a glide is under way; without it the checks after the interruption would
    // prove nothing.
    QVERIFY(screen->gliding());
    if (wheel) {
        // One notch of a plain wheel: an angle of 120 units and no pixel distance, sent to the
        // viewport, where a real wheel event would arrive.
        QWheelEvent step(QPointF(50, 50), target->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &step);
    } else {
        QTest::mouseClick(target, Qt::RightButton, {}, at);
    }
    QVERIFY(!screen->gliding());
    QCOMPARE(screen->speed(), 0.0);
    // Read after the interruption, because the wheel may scroll the map by itself. A further frame
    // must then leave the position where it is.
    const double stopped_at = screen->position();
    clock->advance(0.1);
    screen->glide_frame();
    QCOMPARE(screen->position(), stopped_at);
}

// Both refusals keep the player on the map with a toast: stage 5 is locked with only stage 1 done,
// while stage 2 is unlocked but has no questions to fill its round of 5.
void TestMenuAndMaps::locked_and_not_ready_stages_do_not_open()
{
    TestServices::Setup setup;
    setup.repository_data = false;
    TestServices s(std::move(setup));
    // A section without a single question: every unlocked stage is not ready offline.
    s.content().write_sections(ContentFixture::sections_of({u"logic"_s}));
    s.content().write_rules(QJsonObject{{u"questions_per_stage"_s, 5}});
    s.content().write_questions(u"logic"_s, QJsonArray());
    // Comes after the fixture files are written, so that the core starts afresh on them; the reset
    // at the end keeps this empty section from the tests that follow.
    ContentFixture::reset_core();
    complete(*s, u"logic"_s, 1);
    auto *screen = s.open_as<StageSelectScreen>(u"stage_select"_s);
    QVERIFY(screen);
    QTest::mouseClick(screen->map()->button(5), Qt::LeftButton);
    QVERIFY(s->router.current_toast());
    // Compares the translation key behind the label, which stays the same in whatever language the
    // toast is shown.
    QCOMPARE(AutoText::key_of(s->router.current_toast()->findChild<QLabel *>()), u"STAGE_LOCKED"_s);
    QTest::mouseClick(screen->map()->button(2), Qt::LeftButton);
    QCOMPARE(AutoText::key_of(s->router.current_toast()->findChild<QLabel *>()), u"STAGE_NOT_READY"_s);
    QVERIFY(s.settle());
    QCOMPARE(s->router.current(), u"stage_select"_s);
    ContentFixture::reset_core();
}

void TestMenuAndMaps::keyboard_and_wheel_scroll_the_map()
{
    TestServices s;
    complete(*s, u"logic"_s, 10);
    auto *screen = s.open_as<StageSelectScreen>(u"stage_select"_s);
    QScrollBar *bar = screen->scroll_area()->verticalScrollBar();
    QTRY_VERIFY(bar->value() > 0);
    // Where the map opened, on stage 11 as the current one; the End key is expected to come back
    // here and not to go to the top of the map.
    const int opening = bar->value();
    QTest::keyClick(screen, Qt::Key_Home);
    QCOMPARE(bar->value(), bar->maximum()); // stage 1, at the bottom
    QTest::keyClick(screen, Qt::Key_PageUp);
    QVERIFY(bar->value() < bar->maximum());
    QTest::keyClick(screen, Qt::Key_End);
    QCOMPARE(bar->value(), opening);
    const int before = bar->value();
    QWheelEvent wheel(QPointF(50, 50), screen->map()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // A positive angle turns the wheel away from the user, which lowers the bar's value and moves
    // the view up toward later stages.
    QApplication::sendEvent(screen->scroll_area()->viewport(), &wheel);
    QVERIFY(bar->value() < before);
}

// The map is drawn into bands that are kept: scrolling over it once builds them, and a second pass
// must add nothing to the count.
void TestMenuAndMaps::scrolling_does_not_redraw_the_map()
{
    TestServices s;
    auto *screen = s.open_as<StageSelectScreen>(u"stage_select"_s);
    SagaMap *map = screen->map();
    QScrollBar *bar = screen->scroll_area()->verticalScrollBar();
    const auto sweep = [&] {
        for (int value = bar->maximum(); value >= 0; value -= 97) {
            // Repaints at once instead of scheduling an update, so that each position is really
            // painted before the next one is set.
            bar->setValue(value);
            screen->repaint();
        }
    };
    sweep();
    const int builds = map->layer_builds();
    // Division rounded up, so that a last, partly filled band counts too: 4800 px in bands of 1000
    // px would make 5.
    QCOMPARE(builds, (map->height() + SagaMap::BAND - 1) / SagaMap::BAND); // each band drawn once
    sweep();
    QCOMPARE(map->layer_builds(), builds);
    map->resize(map->width() - 10, map->height()); // a new layout draws anew
    screen->repaint();
    QVERIFY(map->layer_builds() > builds);
}

void TestMenuAndMaps::the_header_lets_taps_through_to_the_map()
{
    TestServices s;
    complete(*s, u"logic"_s, 10);
    auto *screen = s.open_as<StageSelectScreen>(u"stage_select"_s);
    QTRY_VERIFY(screen->scroll_area()->verticalScrollBar()->value() > 0);
    // Every visible stage button is what a tap at its centre reaches, though the margin and the
    // column holding the header lie over the whole map.
    int reached = 0;
    for (int stage = 1; stage <= 30; ++stage) {
        StageButton *button = screen->map()->button(stage);
        // Button and header have different parents, so the centre is converted to the screen's
        // coordinates, which childAt expects.
        const QPoint centre = button->mapTo(screen, button->rect().center());
        // Passes over buttons scrolled out of view and those in the top 260 px, where the header
        // may rightly be in the way.
        if (!screen->rect().contains(centre) || centre.y() < 260)
            continue;
        QCOMPARE(screen->childAt(centre), button);
        ++reached;
    }
    // Without a minimum, the loop could skip all the buttons and the test would still pass.
    QVERIFY(reached >= 5);
    // The header still takes its own taps.
    auto *back = screen->findChild<QPushButton *>(u"Back"_s);
    QCOMPARE(screen->childAt(back->mapTo(screen, back->rect().center())), back);
}

void TestMenuAndMaps::the_header_and_the_pill_stay_put_while_the_map_scrolls()
{
    TestServices s;
    auto *screen = s.open_as<StageSelectScreen>(u"stage_select"_s);
    auto *back = screen->findChild<QPushButton *>(u"Back"_s);
    auto *summary = screen->findChild<QLabel *>(u"Summary"_s);
    QScrollBar *bar = screen->scroll_area()->verticalScrollBar();
    bar->setValue(bar->maximum());
    // Positions are taken relative to the screen, not to the parent, so a header that scrolled
    // along with the map would be noticed.
    const QPoint back_at = back->mapTo(screen, QPoint());
    const QPoint summary_at = summary->mapTo(screen, QPoint());
    QVERIFY(screen->rect().contains(QRect(back_at, back->size())));
    for (const int value : {bar->maximum() - 1, bar->maximum() / 2, 0}) {
        bar->setValue(value);
        QCOMPARE(back->mapTo(screen, QPoint()), back_at);
        QCOMPARE(summary->mapTo(screen, QPoint()), summary_at);
        QCOMPARE(screen->childAt(back->mapTo(screen, back->rect().center())), back);
    }
    // A new width moves the column with the margins, still off the edges.
    s.show_stage(QSize(1280, 720));
    // Retried, since the new layout may arrive only with later events.
    QTRY_VERIFY(back->mapTo(screen, QPoint()) != back_at);
    QVERIFY(screen->rect().contains(QRect(back->mapTo(screen, QPoint()), back->size())));
    QVERIFY(screen->rect().contains(QRect(summary->mapTo(screen, QPoint()), summary->size())));
}

// A drag that begins on a card has to scroll the list, and its release over that same card must
// not count as a click.
void TestMenuAndMaps::a_drag_over_the_cards_scrolls_them()
{
    TestServices s;
    s.show_stage(QSize(1280, 720));
    auto *map = s.open_as<SectionMapScreen>(u"level_map"_s);
    auto *area = map->findChild<QScrollArea *>(u"Scroll"_s);
    QScrollBar *bar = area->verticalScrollBar();
    // Leaves room for the whole drag of 6 * 20 = 120 px, so the end of the range cannot cut it
    // short.
    QVERIFY(bar->maximum() > 200);
    auto *card = map->findChild<SectionCard *>(u"Section_math"_s);
    // The finger's place on the screen; the card moves under it as the cards scroll.
    QPoint finger = card->mapToGlobal(QPoint(card->width() / 2, card->height() - 40));
    QTest::mousePress(card, Qt::LeftButton, {}, card->mapFromGlobal(finger));
    for (int i = 0; i < 6; ++i) {
        finger.ry() -= 20;
        // The card moves as the list scrolls, so the finger's global position is converted anew
        // for each motion; a fixed point on the card would travel along with it.
        QTest::mouseMove(card, card->mapFromGlobal(finger));
    }
    QVERIFY(card->rect().contains(card->mapFromGlobal(finger))); // lifted over the same card
    QTest::mouseRelease(card, Qt::LeftButton, {}, card->mapFromGlobal(finger));
    // The list has followed the finger by the full 120 px, including the first stretch in which
    // the press could still have been a tap.
    QCOMPARE(bar->value(), 120);
    QVERIFY(s.settle());
    QCOMPARE(s->router.current(), u"level_map"_s); // a drag opens no section
}

QTEST_MAIN(TestMenuAndMaps)
#include "test_menu_and_maps.moc"
