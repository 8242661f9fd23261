/*
 * Opens the character screen on a local test device and checks its cards: how many stand in a row,
 * which one is chosen, and what a locked one says. Unlocking follows from completed stages, so
 * tests set the stages before opening the screen and then read the cards by object name. A choice
 * goes from the card's button to the player's companion and back into rebuilt cards. For that
 * reason widgets are looked up again after a click, and the checks that depend on the rebuild are
 * polled.
 */
#include "TestServices.h"
#include "screens/CharactersScreen.h"
#include "services/Clock.h"
#include "services/Player.h"
#include "services/Sfx.h"
#include "services/Translations.h"
#include "ui/ThemeBuilder.h"
#include "ui/Variation.h"
#include "ui/components/CharacterView.h"
#include "ui/components/TintEffect.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestCharactersScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { ThemeBuilder::install(*qApp); }

    void columns_follow_the_window_width_data();
    void columns_follow_the_window_width();
    void default_companion_is_chosen_from_the_start();
    void picking_moves_the_chosen_button();
    void locked_cards_tell_what_the_rules_ask();
    void choosing_moves_no_card_data();
    void choosing_moves_no_card();

private:
    // Null when the screen has no card for the id. Call it again after a choice, because the card
    // found earlier may have been replaced.
    static QFrame *card(Screen *screen, const QString &id)
    {
        return screen->findChild<QFrame *>(u"Char_"_s + id);
    }
    // Fills stages 1 to count of one section with three stars, directly in the player and without
    // playing. A count of 0 changes nothing.
    static void complete_stages(Player &player, int count)
    {
        for (int stage = 1; stage <= count; ++stage)
            player.debug_set_stars(u"logic"_s, stage, 3);
    }
};

// The two widths sit on either side of the limit: 999 still gives two columns, 1000 already gives
// four.
void TestCharactersScreen::columns_follow_the_window_width_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("columns");
    QTest::newRow("999 px") << 999 << 2;
    QTest::newRow("1000 px") << 1000 << 4;
}

void TestCharactersScreen::columns_follow_the_window_width()
{
    QFETCH(int, width);
    QFETCH(int, columns);
    TestServices s;
    // Opened at the other count, so the screen has to follow the resize.
    s.show_stage(QSize(columns == 2 ? 1280 : 720, 1280));
    auto *screen = s.open_as<CharactersScreen>(u"characters"_s);
    QVERIFY(screen);
    QCOMPARE(screen->columns(), columns == 2 ? 4 : 2);
    s.show_stage(QSize(width, 1280));
    QTRY_COMPARE(screen->columns(), columns);
    // Cards of one row share their top; the first card of the next row starts below them.
    const QStringList ids = Player::CHARACTERS;
    // With two columns, card 1 must share the top of card 0, and every card from 2 on must start
    // below card 0's bottom edge. With four, the same goes for cards 1 to 3 and those from 4 on.
    const auto laid_out = [&] {
        const QFrame *first = card(screen, ids[0]);
        for (int i = 1; i < ids.size(); ++i) {
            const QFrame *other = card(screen, ids[i]);
            if (i < columns ? other->y() != first->y() : other->y() <= first->geometry().bottom())
                return false;
        }
        return true;
    };
    // Polled, because the column count can change before the layout has moved the cards.
    QTRY_VERIFY(laid_out());
    // The grid fills the width: every card of a row is as wide as the others and wider than the view.
    QVERIFY(qAbs(card(screen, ids[1])->width() - card(screen, ids[0])->width()) <= 1);
    // One pixel of difference is allowed above, as a width that does not divide evenly leaves some
    // cards a pixel wider.
    QVERIFY(card(screen, ids[0])->width() >= CharactersScreen::VIEW_MIN.width());
}

void TestCharactersScreen::default_companion_is_chosen_from_the_start()
{
    TestServices s;
    Screen *screen = s.open(u"characters"_s);
    QVERIFY(screen);
    QCOMPARE(s->player.total_completed(), 0);
    auto *chosen = card(screen, u"bilo"_s)->findChild<QPushButton *>(u"Chosen"_s);
    QVERIFY(chosen);
    QCOMPARE(chosen->text(), Translations::text(u"CHARS_CHOSEN"_s));
    QCOMPARE(Variation::of(chosen), u"SuccessButton"_s);
    QVERIFY(chosen->isEnabled()); // the success look, not the greyed one
    // The button stays enabled for its look, so this attribute is what keeps clicks from reaching
    // it.
    QVERIFY(chosen->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(screen->findChildren<QPushButton *>(u"Chosen"_s).size(), 1);
    // Every other character is locked on a fresh profile and drawn as the dim silhouette.
    for (const QString &id : Player::CHARACTERS) {
        auto *view = card(screen, id)->findChild<CharacterView *>();
        QVERIFY(view);
        QCOMPARE(view->character_id(), id);
        // The tint effect marks a locked character; on a fresh profile bilo alone must be without
        // it.
        QCOMPARE(bool(qobject_cast<TintEffect *>(view->graphicsEffect())), id != u"bilo"_s);
        QCOMPARE(card(screen, id)->findChild<QLabel *>(u"Description"_s)->text(),
                 Translations::text(u"CHAR_"_s + id.toUpper() + u"_DESC"_s));
    }
}

void TestCharactersScreen::picking_moves_the_chosen_button()
{
    TestServices s;
    // Enough for mira but not for rafi, so there is one card to pick and one that must offer no
    // button.
    complete_stages(s->player, 5);
    Screen *screen = s.open(u"characters"_s);
    QVERIFY(screen);
    auto *pick = card(screen, u"mira"_s)->findChild<QPushButton *>(u"Pick_mira"_s);
    QVERIFY(pick);
    QVERIFY(!card(screen, u"rafi"_s)->findChild<QPushButton *>(u"Pick_rafi"_s));
    QTRY_VERIFY(s->sfx.is_ready());
    // Attached after the sounds are ready and before the click, so the sound of the choice is not
    // missed.
    QSignalSpy sounds(&s->sfx, &Sfx::started);

    QTest::mouseClick(pick, Qt::LeftButton);
    QCOMPARE(s->player.companion(), u"mira"_s);
    // The companion changes with the click itself, while the cards may be rebuilt a little later;
    // only the second needs the wait.
    QTRY_VERIFY(card(screen, u"mira"_s)->findChild<QPushButton *>(u"Chosen"_s));
    QCOMPARE(screen->findChildren<QPushButton *>(u"Chosen"_s).size(), 1);
    auto *back_to_bilo = card(screen, u"bilo"_s)->findChild<QPushButton *>(u"Pick_bilo"_s);
    QVERIFY(back_to_bilo);
    QCOMPARE(back_to_bilo->text(), Translations::text(u"CHARS_PICK"_s));
    QVERIFY(!sounds.isEmpty());
    // The last sound counts, since a click sound may come before it.
    QCOMPARE(sounds.last().first().toString(), u"unlock"_s);
    QCOMPARE(screen->findChildren<QFrame *>(u"Char_mira"_s).size(), 1); // rebuilt, not added to

    // And back again through the rebuilt card's own button.
    QTest::mouseClick(back_to_bilo, Qt::LeftButton);
    QTRY_VERIFY(card(screen, u"bilo"_s)->findChild<QPushButton *>(u"Chosen"_s));
    QCOMPARE(s->player.companion(), u"bilo"_s);
}

void TestCharactersScreen::locked_cards_tell_what_the_rules_ask()
{
    TestServices::Setup setup;
    // Leaves out the repository's content, so the thresholds written below are the ones in force
    // and changes to the real rules cannot break this test.
    setup.repository_data = false;
    TestServices s(std::move(setup));
    s.content().write_sections(ContentFixture::sections_of({u"logic"_s}));
    // Sami is left out of the unlock map: it can never be unlocked.
    s.content().write_rules({{u"characters_unlock_at_completed_stages"_s,
                              QJsonObject{{u"bilo"_s, 0}, {u"mira"_s, 2}, {u"rafi"_s, 7}}}});
    // Exactly mira's threshold of 2, which shows that reaching the number is enough. Rafi needs 7
    // and stays locked.
    complete_stages(s->player, 2);
    Screen *screen = s.open(u"characters"_s);
    QVERIFY(screen);
    QVERIFY(card(screen, u"mira"_s)->findChild<QPushButton *>(u"Pick_mira"_s));
    auto *rafi = card(screen, u"rafi"_s)->findChild<QLabel *>(u"Locked"_s);
    QVERIFY(rafi);
    QCOMPARE(rafi->text(), Translations::text(u"CHARS_LOCKED"_s, {{u"n"_s, 7}}));
    QVERIFY(rafi->text().contains(u"7"_s));
    auto *sami = card(screen, u"sami"_s)->findChild<QLabel *>(u"Locked"_s);
    QVERIFY(sami);
    QCOMPARE(sami->text(), Translations::text(u"CHARS_LOCKED_SHORT"_s));
    // A character without a threshold must not be announced as needing 0 stages, which would read
    // as if it were already open.
    QVERIFY(!sami->text().contains(u"0"_s));
}

// Window shape and language both matter: texts of other lengths wrap differently, Arabic also
// mirrors the layout, and the small window leaves the least room.
void TestCharactersScreen::choosing_moves_no_card_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QString>("language");
    QTest::newRow("portrait, en") << QSize(720, 1280) << u"en"_s;
    QTest::newRow("portrait, ar") << QSize(720, 1280) << u"ar"_s;
    QTest::newRow("landscape, en") << QSize(1280, 720) << u"en"_s;
    QTest::newRow("landscape, ar") << QSize(1280, 720) << u"ar"_s;
    QTest::newRow("small, en") << QSize(480, 800) << u"en"_s;
    QTest::newRow("small, tr") << QSize(480, 800) << u"tr"_s;
}

void TestCharactersScreen::choosing_moves_no_card()
{
    QFETCH(QSize, window);
    QFETCH(QString, language);
    TestServices::Setup setup;
    setup.system_language = language;
    TestServices s(std::move(setup));
    // Two characters open, two still locked: every kind of card at once.
    complete_stages(s->player, 5);
    s.show_stage(window);
    Screen *screen = s.open(u"characters"_s);
    QVERIFY(screen);
    // Lists two rectangles per character, the card's and its picture's, in the screen's
    // coordinates. A missing widget adds an empty rectangle, so the entries keep their positions
    // and two lists can be compared one by one.
    const auto places = [screen] {
        QList<QRect> found;
        for (const QString &id : Player::CHARACTERS) {
            const QFrame *each = card(screen, id);
            // Where the player sees them: a scroll that jumps moves them as much as a card that grows.
            found << (each ? QRect(each->mapTo(screen, QPoint()), each->size()) : QRect());
            const QWidget *view = each ? each->findChild<CharacterView *>() : nullptr;
            found << (view ? QRect(view->mapTo(screen, QPoint()), view->size()) : QRect());
        }
        return found;
    };
    QTest::qWait(50);
    // The player scrolled down to the card they choose.
    auto *scroll = screen->findChild<QScrollArea *>();
    // At the very bottom even a small change of the content's height or a reset of the scroll bar
    // would shift the cards.
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    const QList<QRect> before = places();
    auto *pick = screen->findChild<QPushButton *>(u"Pick_mira"_s);
    QVERIFY(pick);
    QTest::mouseClick(pick, Qt::LeftButton);
    QTRY_COMPARE(s->player.companion(), u"mira"_s);
    // Gives the rebuild and any late layout pass time to happen. Compared at once, the places
    // could still be the old ones and the test would prove nothing.
    QTest::qWait(50);
    QCOMPARE(places(), before);
    // Chosen where the player stands: the moved button is on the card they picked.
    QVERIFY(card(screen, u"mira"_s)->findChild<QPushButton *>(u"Chosen"_s));
}

QTEST_MAIN(TestCharactersScreen)
#include "test_characters_screen.moc"
