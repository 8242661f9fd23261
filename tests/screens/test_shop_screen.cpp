#include "TestServices.h"
#include "core/Scoring.h"
#include "services/Translations.h"
#include "ui/AutoText.h"
#include "ui/ThemeBuilder.h"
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

private:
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

    QTRY_VERIFY(s->sfx.is_ready());
    QSignalSpy sounds(&s->sfx, &Sfx::started);
    QTest::mouseClick(buy, Qt::LeftButton);
    QTRY_COMPARE(s->player.hints(), hints + 1);
    QCOMPARE(s->player.points(), 0);
    QVERIFY(!buy->isEnabled());
    QCOMPARE(note->text(), Translations::text(u"SHOP_NOT_ENOUGH"_s));
    QCOMPARE(shop->findChild<QLabel *>(u"Owned"_s)->text(),
             Translations::text(u"SHOP_OWNED"_s, {{u"n"_s, hints + 1}}));
    QCOMPARE(toast_key(s), u"SHOP_BOUGHT"_s);
    QVERIFY(!sounds.isEmpty());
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
    QVERIFY(!buy->isEnabled());
    QCOMPARE(note->text(), Translations::text(u"SHOP_NOT_ENOUGH"_s));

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
    setup.repository_data = false;
    TestServices s(std::move(setup));
    s.content().write_sections(ContentFixture::sections_of({u"logic"_s}));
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

QTEST_MAIN(TestShopScreen)
#include "test_shop_screen.moc"
