/*
 * Checks what the shop sells, what it charges and how it follows the player's data. The tests set
 * points on the player, open the shop and compare its buttons, notes and pictures with the rules
 * and the list of items, so that changed prices seldom need changes here. Purchases are made by
 * tapping or directly on the player, and the open screen has to follow in both cases. The last two
 * tests open no screen and check the content itself: that the dearest item can be afforded and
 * that the accessory pictures exist.
 */
#include "TestServices.h"
#include "core/Cosmetics.h"
#include "core/Scoring.h"
#include "core/SectionCatalog.h"
#include "services/Clock.h"
#include "services/Player.h"
#include "services/Sfx.h"
#include "services/Translations.h"
#include "shell/Router.h"
#include "ui/AutoText.h"
#include "ui/ThemeBuilder.h"
#include "ui/components/CharacterPictures.h"
#include "ui/components/CharacterView.h"
#include "ui/components/Toast.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestShopScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { ThemeBuilder::install(*qApp); }

    void buying_at_exactly_the_price();
    void points_earned_elsewhere_show_at_once();
    void shows_the_companion_welcoming();
    void price_comes_from_the_rules();
    void every_item_shows_its_price_or_that_it_is_owned();
    void a_bought_accessory_is_worn_at_once();
    void an_owned_theme_is_put_to_use_and_back();
    void a_section_pays_for_one_item();
    void every_accessory_has_its_pictures();

private:
    // Names the toast by its translation key, so the checks do not hang on wording. A null string
    // means that no toast is showing.
    static QString toast_key(TestServices &s)
    {
        Toast *toast = s->router.current_toast();
        return toast ? AutoText::key_of(toast->label()) : QString();
    }
};

void TestShopScreen::buying_at_exactly_the_price()
{
    TestServices s;
    const int price = Scoring::hint_price();
    // Exactly the price is the edge case: it must be enough to buy one hint and leave 0 points,
    // which is too little for a second.
    s->player.set_points(price);
    const int hints = s->player.hints();
    Screen *shop = s.open(u"shop"_s);
    QVERIFY(shop);
    auto *buy = shop->findChild<QPushButton *>(u"Buy"_s);
    auto *note = shop->findChild<QLabel *>(u"Note"_s);
    QVERIFY(buy && note);
    QVERIFY(buy->isEnabled());
    QVERIFY(note->text().isEmpty());
    QCOMPARE(buy->text(), Translations::text(u"SHOP_BUY"_s, {{u"price"_s, price}}));

    // The spy is set up once the sounds are ready, so the sound of the purchase is not missed.
    QTRY_VERIFY(s->sfx.is_ready());
    QSignalSpy sounds(&s->sfx, &Sfx::started);
    QTest::mouseClick(buy, Qt::LeftButton);
    // The purchase need not be finished when the click returns, so the new count is waited for.
    // The checks after it rely on that wait.
    QTRY_COMPARE(s->player.hints(), hints + 1);
    QCOMPARE(s->player.points(), 0);
    QVERIFY(!buy->isEnabled());
    QCOMPARE(note->text(), Translations::text(u"SHOP_NOT_ENOUGH"_s));
    QCOMPARE(shop->findChild<QLabel *>(u"Owned"_s)->text(),
             Translations::text(u"SHOP_OWNED"_s, {{u"n"_s, hints + 1}}));
    QCOMPARE(toast_key(s), u"SHOP_BOUGHT"_s);
    QVERIFY(!sounds.isEmpty());
    // The first argument of the signal is the name of the sound. The last one is looked at because
    // the tap on the button may be heard before the purchase.
    QCOMPARE(sounds.last().first().toString(), u"unlock"_s);

    // Without input the button cannot start a second purchase.
    QTest::mouseClick(buy, Qt::LeftButton);
    QCOMPARE(s->player.hints(), hints + 1);
}

void TestShopScreen::points_earned_elsewhere_show_at_once()
{
    TestServices s;
    Screen *shop = s.open(u"shop"_s);
    QVERIFY(shop);
    auto *buy = shop->findChild<QPushButton *>(u"Buy"_s);
    auto *note = shop->findChild<QLabel *>(u"Note"_s);
    auto *owned = shop->findChild<QLabel *>(u"Owned"_s);
    // A new player has fewer points than a hint costs, so the shop opens with the button off.
    QVERIFY(!buy->isEnabled());
    QCOMPARE(note->text(), Translations::text(u"SHOP_NOT_ENOUGH"_s));

    // Nothing is waited for between these changes and the checks, so the screen must update within
    // the setter's own call. Five points above the price turns the button on, and one below turns
    // it off again.
    s->player.set_points(Scoring::hint_price() + 5);
    QVERIFY(buy->isEnabled());
    QVERIFY(note->text().isEmpty());
    s->player.set_hints(7);
    QCOMPARE(owned->text(), Translations::text(u"SHOP_OWNED"_s, {{u"n"_s, 7}}));
    s->player.set_points(Scoring::hint_price() - 1);
    QVERIFY(!buy->isEnabled());
    QCOMPARE(note->text(), Translations::text(u"SHOP_NOT_ENOUGH"_s));
}

void TestShopScreen::shows_the_companion_welcoming()
{
    TestServices s;
    // These stages are passed before the companion is chosen, and the choice itself is verified,
    // so a refusal shows up here and not as a wrong picture later.
    for (int stage = 1; stage <= 5; ++stage)
        s->player.debug_set_stars(u"logic"_s, stage, 3);
    QVERIFY(s->player.set_companion(u"mira"_s));
    Screen *shop = s.open(u"shop"_s);
    QVERIFY(shop);
    auto *companion = shop->findChild<CharacterView *>(u"Companion"_s);
    QVERIFY(companion);
    QCOMPARE(companion->character_id(), u"mira"_s);
    QCOMPARE(companion->size(), QSize(170, 170));
}

void TestShopScreen::price_comes_from_the_rules()
{
    TestServices::Setup setup;
    // Leaves out the repository's data, so the sections and rules written below are what the game
    // reads. They must be in place before the shop opens.
    setup.repository_data = false;
    TestServices s(std::move(setup));
    s.content().write_sections(ContentFixture::sections_of({u"logic"_s}));
    // The test sets this price itself, so a price fixed in the screen's code would show. 41 points
    // are one short of it and 42 are just enough.
    s.content().write_rules({{u"hint_price"_s, 42}});
    s->player.set_points(41);
    Screen *shop = s.open(u"shop"_s);
    QVERIFY(shop);
    auto *buy = shop->findChild<QPushButton *>(u"Buy"_s);
    QCOMPARE(buy->text(), Translations::text(u"SHOP_BUY"_s, {{u"price"_s, 42}}));
    QVERIFY(!buy->isEnabled());
    s->player.set_points(42);
    QVERIFY(buy->isEnabled());
}

void TestShopScreen::every_item_shows_its_price_or_that_it_is_owned()
{
    TestServices s;
    s->player.set_points(700);
    const QList<Cosmetics::Item> items = Cosmetics::items();
    QVERIFY(items.size() >= 6);
    // The hat is bought before the shop opens, so its card has to be right from the start and not
    // by reacting to a purchase. An empty string back means that the purchase went through.
    QCOMPARE(s->player.buy_item(u"acc_bilo_hat"_s, u"p-1"_s), QString());
    Screen *shop = s.open(u"shop"_s);
    QVERIFY(shop);
    for (const Cosmetics::Item &item : items) {
        auto *card = shop->findChild<QFrame *>(u"Item_"_s + item.id);
        QVERIFY2(card, qPrintable(item.id));
        const QString state = card->findChild<QLabel *>(u"State"_s)->text();
        auto *action = card->findChild<QPushButton *>(u"ItemAction_"_s + item.id);
        if (s->player.owns(item.id)) {
            QCOMPARE(state, Translations::text(u"SHOP_ITEM_OWNED"_s));
            QVERIFY(!action->isVisible()); // an accessory is simply worn
        } else {
            QCOMPARE(state, Translations::text(u"COUNT_POINTS"_s, {{u"n"_s, item.price}}));
            QCOMPARE(action->text(), Translations::text(u"SHOP_BUY"_s, {{u"price"_s, item.price}}));
            // The points left after the hat decide which buttons are on, and a price equal to them
            // still counts as affordable.
            QCOMPARE(action->isEnabled(), s->player.points() >= item.price);
        }
    }
}

void TestShopScreen::a_bought_accessory_is_worn_at_once()
{
    TestServices s;
    s->player.set_points(1000);
    Screen *shop = s.open(u"shop"_s);
    QVERIFY(shop);
    auto *companion = shop->findChild<CharacterView *>(u"Companion"_s);
    QCOMPARE(companion->character_id(), u"bilo"_s);
    QCOMPARE(companion->accessory(), QString());
    // Kept from before the purchase, to show first that the hat changes the picture and later that
    // a foreign accessory does not.
    const QImage plain = companion->shown_picture();
    QTest::mouseClick(shop->findChild<QPushButton *>(u"ItemAction_acc_bilo_hat"_s), Qt::LeftButton);
    QTRY_VERIFY(s->player.owns(u"acc_bilo_hat"_s));
    QCOMPARE(s->player.points(), 1000 - Cosmetics::find(u"acc_bilo_hat"_s)->price);
    QCOMPARE(toast_key(s), u"SHOP_ITEM_BOUGHT"_s);
    // No tap puts the hat on: buying it is enough.
    QCOMPARE(companion->accessory(), u"acc_bilo_hat"_s);
    // Drawn from the art's pictures of the character wearing it.
    QVERIFY(!companion->shown_picture().isNull());
    QVERIFY(companion->shown_picture() != plain);
    // An accessory made for another character is never put on this one.
    companion->set_accessory(u"acc_rafi_glasses"_s);
    // The glasses belong to another character, so the picture falls back to the plain one instead
    // of keeping the hat.
    QCOMPARE(companion->shown_picture(), plain);
}

void TestShopScreen::an_owned_theme_is_put_to_use_and_back()
{
    TestServices s;
    s->player.set_points(1000);
    QCOMPARE(s->player.buy_item(u"theme_night"_s, u"p-1"_s), QString());
    Screen *shop = s.open(u"shop"_s);
    QVERIFY(shop);
    auto *use = shop->findChild<QPushButton *>(u"ItemAction_theme_night"_s);
    QCOMPARE(use->text(), Translations::text(u"SHOP_ITEM_USE"_s));
    // One button does both: the first tap puts the theme to use, and the second takes it off,
    // which leaves the theme empty.
    QTest::mouseClick(use, Qt::LeftButton);
    QCOMPARE(s->player.map_theme(), u"theme_night"_s);
    QCOMPARE(use->text(), Translations::text(u"SHOP_ITEM_IN_USE"_s));
    QTest::mouseClick(use, Qt::LeftButton);
    QCOMPARE(s->player.map_theme(), QString());
}

void TestShopScreen::a_section_pays_for_one_item()
{
    // The least a finished section pays: every stage passed with the fewest right answers, the rest
    // wrong, one star each. That buys the dearest item.
    TestServices s;
    const int stages = SectionCatalog::stages_of(SectionCatalog::all().first().id());
    // Right answers earn, the remaining questions cost the penalty, and the bonus for the stars is
    // added. With made-up figures of 5 questions, 3 needed, 10 points for a right answer, 2 off
    // for a wrong one and a bonus of 5, a stage would pay 30 - 4 + 5 = 31.
    const int per_stage =
        Scoring::pass_min_correct() * Scoring::points_correct() -
        (SectionCatalog::questions_per_stage() - Scoring::pass_min_correct()) * Scoring::wrong_penalty() +
        Scoring::stage_bonus(0, Scoring::stars_for(Scoring::pass_min_correct()));
    int dearest = 0;
    for (const Cosmetics::Item &item : Cosmetics::items())
        dearest = std::max(dearest, item.price);
    // Makes sure that the dearest item costs more than a hint, so the comparison below is not met
    // by trivial prices.
    QVERIFY(dearest > Scoring::hint_price());
    QVERIFY2(
        stages * per_stage >= dearest,
        qPrintable(u"a section pays %1, the dearest item costs %2"_s.arg(stages * per_stage).arg(dearest)));
}

void TestShopScreen::every_accessory_has_its_pictures()
{
    TestServices s;
    int accessories = 0;
    for (const Cosmetics::Item &item : Cosmetics::items()) {
        if (item.kind != Cosmetics::ACCESSORY)
            continue;
        ++accessories;
        QVERIFY2(Player::CHARACTERS.contains(item.character), qPrintable(item.id));
        // The lookup from the character must lead back to this very item. Two accessories for one
        // character would fail here, and together with the count at the end this gives every
        // character exactly one.
        QCOMPARE(Cosmetics::accessory_for(item.character), item.id);
        // The pictures are looked up by item and mood, so a single missing mood fails and is named
        // in the message.
        for (const QString &mood : CharacterView::MOODS)
            QVERIFY2(CharacterPictures::exists(item.id, mood), qPrintable(item.id + u' ' + mood));
    }
    // One for each companion.
    QCOMPARE(accessories, Player::CHARACTERS.size());
}

QTEST_MAIN(TestShopScreen)
#include "test_shop_screen.moc"
