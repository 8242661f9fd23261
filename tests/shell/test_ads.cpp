/*
 * Tests when advertisements are asked for and how the program's own card shows them. The pacing
 * tests feed finished rounds and a hand-driven clock to the pacing object and count its requests.
 * The card tests add the house provider, which answers a request with a card over the current
 * screen, or with none while a question is on screen; they reach it by finishing enough rounds,
 * then check closing, playing and going back. Screen changes and the card's removal may take
 * effect later, so those tests settle or poll before they look.
 */
#include "FakeClock.h"
#include "ManualClock.h"
#include "TestServices.h"
#include "services/Ads.h"
#include "services/Settings.h"
#include "shell/HouseAd.h"
#include "shell/HouseAdCard.h"
#include "shell/Router.h"
#include "ui/ThemeBuilder.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

// One finished round: how many seconds passed before it, and whether it asks for an advertisement.
struct Round {
    double seconds_before;
    bool requests;
};
Q_DECLARE_METATYPE(QList<Round>)

class TestAds : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { ThemeBuilder::install(*qApp); }

    void pacing_sequences_data();
    void pacing_sequences();
    void removed_ads_never_come();
    void counting_goes_on_while_disabled();

    void house_provider_switches_ads_on_data();
    void house_provider_switches_ads_on();
    void house_card_recommends_a_section_and_closes_late();
    void house_card_never_covers_a_round();
    void house_card_play_takes_the_place_of_the_screen_beneath();
    void back_closes_the_house_card_only();
};

void TestAds::pacing_sequences_data()
{
    QTest::addColumn<QList<Round>>("rounds");
    const Round quick{30, false};
    QTest::newRow("first at round four") << QList<Round>{quick, quick, quick, {30, true}, quick};
    QTest::newRow("next at round seven when time allows")
        << QList<Round>{quick, quick, quick, {30, true}, {60, false}, {60, false}, {60, true}};
    // After the first request the pauses add up to 149 seconds by the ninth round and 150 by the
    // tenth, where the next one comes; the three rounds needed between two requests were over long
    // before.
    QTest::newRow("time rule alone holds it back, the first round after lets it through")
        << QList<Round>{quick,       quick,       quick,        {30, true},  {10, false},
                        {10, false}, {10, false}, {100, false}, {19, false}, {1, true}};
    // There is plenty of time here, so only the count of rounds decides: four up to the first
    // request, three more up to the next.
    QTest::newRow("a slow start changes nothing before round four") << QList<Round>{
        {500, false}, {500, false}, {500, false}, {500, true}, {500, false}, {500, false}, {500, true}};
}

void TestAds::pacing_sequences()
{
    QFETCH(QList<Round>, rounds);
    FakeClock clock;
    clock.advance(5);
    Ads ads(clock);
    ads.enabled = true;
    QSignalSpy requested(&ads, &Ads::interstitial_requested);
    for (qsizetype i = 0; i < rounds.size(); ++i) {
        clock.advance(rounds[i].seconds_before);
        const int before = int(requested.count());
        ads.on_round_finished();
        // Compares with the count before this round, so a request in the wrong round is caught
        // even if the total comes out right.
        QVERIFY2(requested.count() - before == (rounds[i].requests ? 1 : 0),
                 qPrintable(u"round %1"_s.arg(i + 1)));
        if (rounds[i].requests)
            QCOMPARE(ads.rounds_since_ad(), 0);
    }
    QCOMPARE(ads.rounds_total(), int(rounds.size()));
}

// Twenty rounds 200 seconds apart satisfy both the round rule and the time rule, so the removal
// alone holds the requests back.
void TestAds::removed_ads_never_come()
{
    FakeClock clock;
    Ads ads(clock);
    ads.enabled = true;
    ads.ads_removed = true;
    QSignalSpy requested(&ads, &Ads::interstitial_requested);
    for (int i = 0; i < 20; ++i) {
        clock.advance(200);
        ads.on_round_finished();
    }
    QCOMPARE(requested.count(), 0);
    QVERIFY(!ads.should_show_interstitial());
}

// Ads start out disabled. The clock stands still, so the request in round eleven shows that the
// first one waits for no time to pass and that the ten rounds before it were counted.
void TestAds::counting_goes_on_while_disabled()
{
    FakeClock clock;
    Ads ads(clock);
    QSignalSpy requested(&ads, &Ads::interstitial_requested);
    for (int i = 0; i < 10; ++i)
        ads.on_round_finished();
    QCOMPARE(requested.count(), 0);
    QCOMPARE(ads.rounds_since_ad(), 10);
    ads.enabled = true;
    ads.on_round_finished();
    QCOMPARE(requested.count(), 1);
}

// An invalid QVariant leaves the setting unwritten, so the default applies. In the last row a
// setting turned on must not overrule allowed being false.
void TestAds::house_provider_switches_ads_on_data()
{
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("default") << true << QVariant() << true;
    QTest::newRow("--no-ads") << false << QVariant() << false;
    QTest::newRow("turned off in the settings") << true << QVariant(false) << false;
    QTest::newRow("both") << false << QVariant(true) << false;
}

void TestAds::house_provider_switches_ads_on()
{
    QFETCH(bool, allowed);
    QFETCH(QVariant, setting);
    QFETCH(bool, enabled);
    TestServices s;
    // Written before the provider is built, to check that it reads the setting at construction;
    // the later writes check that it follows changes.
    if (setting.isValid())
        s->settings.set_value(HouseAd::SETTING, setting);
    HouseAd house(s->ads, s->router, s->settings, s->clock, allowed);
    QCOMPARE(s->ads.enabled, enabled);
    // The setting takes effect at once.
    s->settings.set_value(HouseAd::SETTING, false);
    QCOMPARE(s->ads.enabled, false);
    s->settings.set_value(HouseAd::SETTING, true);
    QCOMPARE(s->ads.enabled, allowed);
}

void TestAds::house_card_recommends_a_section_and_closes_late()
{
    auto owned = std::make_unique<ManualClock>();
    ManualClock &clock = *owned;
    TestServices::Setup setup;
    setup.clock = std::move(owned);
    TestServices s(std::move(setup));
    s.show_stage();
    HouseAd house(s->ads, s->router, s->settings, s->clock, true);
    for (int i = 0; i < Ads::FIRST_AD_AFTER_ROUNDS; ++i)
        s->ads.on_round_finished();
    HouseAdCard *card = house.card();
    QVERIFY(card);
    QVERIFY(card->isVisible());
    QCOMPARE(card->geometry(), s->router.view()->rect());
    QVERIFY(!card->section_id().isEmpty());
    QVERIFY(!card->findChild<QLabel *>(u"SectionName"_s)->text().isEmpty());
    QVERIFY(!card->close_button()->isEnabled());
    // Stops a tenth of a second short of the limit, then moves up to it: the button must open at
    // the limit, not before.
    clock.advance(HouseAdCard::CLOSE_AFTER_S - 0.1);
    QVERIFY(!card->close_button()->isEnabled());
    clock.advance(0.1);
    QVERIFY(card->close_button()->isEnabled());
    QTest::mouseClick(card->close_button(), Qt::LeftButton);
    QTRY_VERIFY(!house.card());
}

// The request is still made, so the rounds count as usual; it is the provider that shows nothing
// over the question screen.
void TestAds::house_card_never_covers_a_round()
{
    TestServices s;
    s.show_stage();
    s->router.screens().add<Screen>(u"question"_s);
    s->router.go_root(u"question"_s, {}, false);
    QVERIFY(s.settle());
    HouseAd house(s->ads, s->router, s->settings, s->clock, true);
    QSignalSpy requested(&s->ads, &Ads::interstitial_requested);
    for (int i = 0; i < Ads::FIRST_AD_AFTER_ROUNDS; ++i)
        s->ads.on_round_finished();
    QCOMPARE(requested.count(), 1);
    QVERIFY(!house.card());
}

namespace {

struct ShownCard {
    HouseAdCard *card;
    // Size with the result screen on top, for comparison after the card is gone.
    int history;
};

// A player on the result screen, come there from the stage map, with the house card over it.
ShownCard card_over_result(TestServices &s, HouseAd &house)
{
    s->router.screens().add<Screen>(u"stage_select"_s);
    s->router.screens().add<Screen>(u"result"_s);
    s->router.go_root(u"stage_select"_s, {{u"section"_s, u"logic"_s}}, false);
    s.settle();
    s->router.go(u"result"_s);
    s.settle();
    for (int i = 0; i < Ads::FIRST_AD_AFTER_ROUNDS; ++i)
        s->ads.on_round_finished();
    // QVERIFY returns without a value and so cannot stand in this function; the callers check the
    // card, which may be null.
    return {house.card(), s->router.history_size()};
}

} // namespace

void TestAds::house_card_play_takes_the_place_of_the_screen_beneath()
{
    TestServices s;
    s.show_stage();
    HouseAd house(s->ads, s->router, s->settings, s->clock, true);
    const ShownCard shown = card_over_result(s, house);
    QVERIFY(shown.card);
    const QString section = shown.card->section_id();
    QTRY_VERIFY_WITH_TIMEOUT(shown.card->findChild<QPushButton *>(u"Play"_s), 100);
    QTest::mouseClick(shown.card->findChild<QPushButton *>(u"Play"_s), Qt::LeftButton);
    QVERIFY(s.settle());
    QCOMPARE(s->router.current(), u"stage_select"_s);
    QCOMPARE(s->router.params().value(u"section"_s).toString(), section);
    // The result screen is not in the history: back leads to the stage map it came from.
    QCOMPARE(s->router.history_size(), shown.history);
    QTRY_VERIFY(!house.card());
    QVERIFY(s->router.back());
    QVERIFY(s.settle());
    QCOMPARE(s->router.current(), u"stage_select"_s);
    // Both stage maps have the same screen name, so the section parameter is what tells the first
    // one from the one Play opened.
    QCOMPARE(s->router.params().value(u"section"_s).toString(), u"logic"_s);
}

// The card takes the back step for itself: back() reports it as handled, yet no screen change
// starts and the history keeps its size.
void TestAds::back_closes_the_house_card_only()
{
    TestServices s;
    s.show_stage();
    HouseAd house(s->ads, s->router, s->settings, s->clock, true);
    const ShownCard shown = card_over_result(s, house);
    QVERIFY(shown.card);
    QVERIFY(s->router.back());
    QVERIFY(!s->router.is_busy());
    QCOMPARE(s->router.current(), u"result"_s);
    QTRY_VERIFY(!house.card());
    QCOMPARE(s->router.history_size(), shown.history);
}

QTEST_MAIN(TestAds)
#include "test_ads.moc"
