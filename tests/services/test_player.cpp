/*
 * Checks the player's profile: points, hints, stars, scored questions, purchases, companion and
 * theme, and how they reach the file and come back. Rules and sections come from a ContentFixture
 * written before each test, and a Player built on the shared path loads whatever file a test has
 * placed there. Tests change that Player, watch its changed signal, then build a second Player on
 * the same path to see what was really stored. Several compare raw file bytes, or check that no
 * file exists, to show that refused actions write nothing.
 */
#include "ContentFixture.h"
#include "core/RoundSummary.h"
#include "services/ConfigFile.h"
#include "services/Player.h"

#include <QFile>
#include <QJsonArray>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The expected totals of the tests rest on these numbers: with the default price, 40 points less
// one hint leave 25. Two gaps are deliberate inputs for tests below: "sami" has no unlock entry,
// and the last accessory names no character.
QJsonObject rules(int hint_price = 15, int starting_hints = 3)
{
    return QJsonObject{
        {u"hint_price"_s, hint_price},
        {u"starting_hints"_s, starting_hints},
        {u"characters_unlock_at_completed_stages"_s,
         QJsonObject{{u"bilo"_s, 0}, {u"mira"_s, 2}, {u"rafi"_s, 3}}},
        {u"cosmetics"_s,
         QJsonObject{
             {u"acc_mira_scarf"_s,
              QJsonObject{{u"kind"_s, u"accessory"_s}, {u"character"_s, u"mira"_s}, {u"price"_s, 30}}},
             {u"theme_night"_s,
              QJsonObject{{u"kind"_s, u"theme"_s}, {u"price"_s, 20}, {u"tint"_s, u"#7479C8"_s}}},
             {u"hat_without_owner"_s, QJsonObject{{u"kind"_s, u"accessory"_s}, {u"price"_s, 1}}}}}};
}

// The player adds total_points to the balance rather than taking it as the new balance: rounds of
// 14 and then 1 make 15. It may be negative.
RoundSummary round_of(const QString &section, int stage, bool passed, int stars, int total_points,
                      const QStringList &newly_scored = {})
{
    RoundSummary summary;
    summary.section_id = section;
    summary.stage = stage;
    summary.passed = passed;
    summary.stars = stars;
    summary.total_points = total_points;
    summary.newly_scored = newly_scored;
    return summary;
}

// A file that cannot be opened gives an empty array, the same as an empty file, so tests that care
// about a missing file ask QFile::exists instead.
QByteArray read_all(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file is closed when the function returns, so a Player built afterwards reads all the bytes.
void write_all(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestPlayer : public QObject {
    Q_OBJECT
private:
    // Held by pointer so that init can build a new fixture for each test and data row, and cleanup
    // can drop it even after a failed check.
    std::unique_ptr<ContentFixture> _content;
    QTemporaryDir _dir;
    QString path() const { return _dir.filePath(u"player.cfg"_s); }

private Q_SLOTS:
    // The content is written first and the core reset after it. A test that changes rules or
    // sections repeats that order, and builds its Player last, because the Player's starting
    // values depend on the rules.
    void init()
    {
        QFile::remove(path());
        _content = std::make_unique<ContentFixture>();
        _content->write_rules(rules());
        _content->write_sections(ContentFixture::sections_of({u"logic"_s, u"math"_s}, 4));
        ContentFixture::reset_core();
    }
    void cleanup() { _content.reset(); }

    void fresh_profile_has_defaults();
    void validate_nickname_data();
    void validate_nickname();
    void set_nickname_stores_trimmed_text();
    void every_save_writes_every_key();
    void hand_damaged_file_loads_clamped_data();
    void hand_damaged_file_loads_clamped();
    void unreadable_file_gives_a_fresh_profile();
    void stars_never_go_down_data();
    void stars_never_go_down();
    void round_points_never_below_zero();
    void stage_unlocking_and_counts();
    void hostile_stored_numbers_saturate_data();
    void hostile_stored_numbers_saturate();
    void huge_stage_count_counts_only_the_players_keys();
    void character_unlock_thresholds_data();
    void character_unlock_thresholds();
    void set_companion_checks_id_and_lock();
    void buy_hint_is_idempotent_and_priced();
    void buy_hint_without_enough_points_writes_nothing();
    void buy_item_charges_once_and_keeps_the_item_data();
    void buy_item_charges_once_and_keeps_the_item();
    void items_and_theme_follow_the_servers_profile();
    void use_hint();
    void online_totals_are_saved_and_announced();
    void server_profile_replaces_progress_but_keeps_purchases();
    void server_summary_raises_stars_and_takes_points();
    void reset_all_forgets_everything();
    void debug_stars_stay_in_memory_until_saved();
    void storage_path_moves_the_next_write();
    void changed_comes_after_the_write();
    void interrupted_save_keeps_the_previous_profile();
};

void TestPlayer::fresh_profile_has_defaults()
{
    Player player(path());
    QVERIFY(!player.has_profile());
    QCOMPARE(player.points(), 0);
    QCOMPARE(player.hints(), 3);
    QCOMPARE(player.companion(), u"bilo"_s);
    QCOMPARE(player.total_completed(), 0);
    QVERIFY(!QFile::exists(path()));

    _content->write_rules(rules(15, 7));
    ContentFixture::reset_core();
    Player generous(path());
    QCOMPARE(generous.hints(), 7); // the starting hints come from the rules
}

void TestPlayer::validate_nickname_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("error");
    // The rows together fix the order of the checks: outer white space is trimmed, then the length
    // must be 2 to 16 code points, then the characters are judged. Here one letter is left after
    // trimming, which is too short.
    QTest::newRow("one letter in spaces") << u"  a  "_s << u"NICK_ERR_SHORT"_s;
    QTest::newRow("empty") << QString() << u"NICK_ERR_SHORT"_s;
    QTest::newRow("blanks only") << u" \t\n "_s << u"NICK_ERR_SHORT"_s;
    QTest::newRow("two letters") << u"ab"_s << QString();
    QTest::newRow("sixteen letters") << u"abcdefghijklmnop"_s << QString();
    QTest::newRow("seventeen letters") << u"abcdefghijklmnopq"_s << u"NICK_ERR_LONG"_s;
    QTest::newRow("sixteen after trimming") << u"   abcdefghijklmnop \t"_s << QString();
    QTest::newRow("exclamation mark") << u"Mira!"_s << u"NICK_ERR_CHARS"_s;
    QTest::newRow("emoji") << u"Mira😀"_s << u"NICK_ERR_CHARS"_s;
    QTest::newRow("dot") << u"Mi.ra"_s << u"NICK_ERR_CHARS"_s;
    // A plain space inside a name is accepted, as the Turkish row below shows, but a tab is not,
    // although tabs at the ends are trimmed away.
    QTest::newRow("inner tab") << u"Mi\tra"_s << u"NICK_ERR_CHARS"_s;
    QTest::newRow("arabic with digits") << u"سامي٣٤"_s << QString();
    QTest::newRow("arabic with underscore and hyphen") << u"سامي_ال-بطل"_s << QString();
    QTest::newRow("latin digits and underscore") << u"mira_7"_s << QString();
    QTest::newRow("turkish letters") << u"Işıl Çağrı"_s << QString();
    QTest::newRow("japanese") << u"さくら"_s << QString();
    // Characters that are numbers without being decimal digits are accepted too.
    QTest::newRow("roman numeral number") << u"Rafi Ⅻ"_s << QString();
    QTest::newRow("combining mark counts as its own character")
        << u"e\u0301"_s << QString(); // two code points: long enough
    QTest::newRow("one letter with a mark is two") << u"a\u0308"_s << QString();
    // Fifteen letters, an "e" and its combining mark make 17 code points, one over the limit,
    // although a reader sees sixteen characters.
    QTest::newRow("sixteen letters, one mark too many") << u"abcdefghijklmno"
                                                           "e\u0301"_s
                                                        << u"NICK_ERR_LONG"_s;
    // In UTF-16 this emoji takes two units, so counting units would pass the length check and
    // report the character instead. The short error shows that code points are counted, and that
    // length is checked before characters.
    QTest::newRow("emoji counts as one code point, still short") << u"😀"_s << u"NICK_ERR_SHORT"_s;
    QTest::newRow("astral letters") << u"𐐀𐐁"_s << QString();
}

void TestPlayer::validate_nickname()
{
    QFETCH(QString, raw);
    QFETCH(QString, error);
    QCOMPARE(Player::validate_nickname(raw), error);
}

void TestPlayer::set_nickname_stores_trimmed_text()
{
    Player player(path());
    QSignalSpy changed(&player, &Player::changed);
    // Two characters are long enough, so this name is refused for what they are. A refusal neither
    // announces nor creates the file.
    QVERIFY(!player.set_nickname(u"!!"_s));
    QCOMPARE(changed.count(), 0);
    QVERIFY(!QFile::exists(path()));

    QVERIFY(player.set_nickname(u"  سامي_٧ \n"_s, false));
    QCOMPARE(player.nickname(), u"سامي_٧"_s);
    QCOMPARE(changed.count(), 1);
    QVERIFY(!QFile::exists(path())); // not persisted when asked not to

    QVERIFY(player.set_nickname(u" Mira "_s));
    QCOMPARE(changed.count(), 2);
    Player reread(path());
    QCOMPARE(reread.nickname(), u"Mira"_s);
    QVERIFY(reread.has_profile());
}

void TestPlayer::every_save_writes_every_key()
{
    Player player(path());
    // Using a hint is one small change that saves. The file must then hold every key, including
    // those still at their defaults such as the nickname and the purchases.
    QVERIFY(player.use_hint());
    ConfigFile file;
    QVERIFY(file.load(path()));
    // List comparison depends on order, so this also requires the keys to come back in
    // alphabetical order.
    QCOMPARE(file.keys(u"profile"_s), (QStringList{u"companion"_s, u"hints"_s, u"nickname"_s, u"points"_s}));
    QCOMPARE(file.keys(u"progress"_s), (QStringList{u"scored"_s, u"stars"_s}));
    QCOMPARE(file.keys(u"shop"_s), (QStringList{u"items"_s, u"map_theme"_s, u"purchases"_s}));
    QCOMPARE(ConfigFile::kind(file.value(u"profile"_s, u"points"_s)), ConfigFile::Kind::Whole);
    QCOMPARE(ConfigFile::kind(file.value(u"progress"_s, u"stars"_s)), ConfigFile::Kind::Map);
    QCOMPARE(file.value(u"profile"_s, u"hints"_s).toInt(), 2);
}

void TestPlayer::hand_damaged_file_loads_clamped_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("hints");
    QTest::addColumn<QString>("companion");
    QTest::addColumn<int>("completed");
    QTest::addColumn<bool>("scored_q1");
    // Each row expects damaged values to be repaired one by one. A negative number becomes 0,
    // while a key that is missing falls back to its default, such as 3 hints or the companion
    // "bilo".
    QTest::newRow("negative points") << QByteArray("[profile]\npoints=-5\nhints=4\n") << 0 << 4 << u"bilo"_s
                                     << 0 << false;
    QTest::newRow("negative hints") << QByteArray("[profile]\npoints=20\nhints=-2\n") << 20 << 0 << u"bilo"_s
                                    << 0 << false;
    QTest::newRow("real points are cut")
        << QByteArray("[profile]\npoints=12.9\n") << 12 << 3 << u"bilo"_s << 0 << false;
    // Text where a number belongs counts as missing, not as zero: the points get their default 0,
    // but the hints get the 3 from the rules.
    QTest::newRow("points as text") << QByteArray("[profile]\npoints=\"lots\"\nhints=\"many\"\n") << 0 << 3
                                    << u"bilo"_s << 0 << false;
    // The value lies far outside the range of int, so it has to be bounded before it is converted.
    QTest::newRow("absurd points are bounded")
        << QByteArray("[profile]\npoints=1e300\n") << std::numeric_limits<int>::max() << 3 << u"bilo"_s << 0
        << false;
    // The two progress keys are judged apart: the list is dropped and leaves no completed stage,
    // yet "q1" is still read as scored. The next row shows the reverse.
    QTest::newRow("stars not a map") << QByteArray("[progress]\nstars=[1,2]\nscored={\"q1\":true}\n") << 0
                                     << 3 << u"bilo"_s << 0 << true;
    QTest::newRow("scored not a map") << QByteArray("[progress]\nstars={\"logic:1\":2}\nscored=\"q1\"\n") << 0
                                      << 3 << u"bilo"_s << 1 << false;
    // Only the line "points=7x" is lost, and the hints after it are still read. The unclosed map
    // at the end gives no stars. The companion "mira" is kept with no completed stages, so loading
    // does not apply the unlock rule.
    QTest::newRow("damaged line among good ones")
        << QByteArray("[profile]\ncompanion=\"mira\"\npoints=7x\nhints=1\n[progress]\nstars={\"logic:1\":3,")
        << 0 << 1 << u"mira"_s << 0 << false;
    // The explicit length keeps the zero bytes in the data; without it the text would end at the
    // first one.
    QTest::newRow("not a config at all")
        << QByteArray("\x89PNG\r\n\x1a\n\0\0garbage", 16) << 0 << 3 << u"bilo"_s << 0 << false;
}

void TestPlayer::hand_damaged_file_loads_clamped()
{
    QFETCH(QByteArray, text);
    QFETCH(int, points);
    QFETCH(int, hints);
    QFETCH(QString, companion);
    QFETCH(int, completed);
    QFETCH(bool, scored_q1);
    write_all(path(), text);
    Player player(path());
    QCOMPARE(player.points(), points);
    QCOMPARE(player.hints(), hints);
    QCOMPARE(player.companion(), companion);
    QCOMPARE(player.total_completed(), completed);
    QCOMPARE(player.has_scored(u"q1"_s), scored_q1);
    QCOMPARE(read_all(path()), text); // loading never rewrites the file
}

void TestPlayer::unreadable_file_gives_a_fresh_profile()
{
    // The path exists but cannot be read as a file, which is a different case from a missing file.
    QVERIFY(QDir().mkpath(path())); // a folder where the file should be
    // The pattern matches any message, so a single warning while loading fails the test.
    QTest::failOnWarning(QRegularExpression(u".*"_s));
    Player player(path());
    QVERIFY(!player.has_profile());
    QCOMPARE(player.hints(), 3);
    // The folder must go before the next test, because the QFile::remove in init does not delete
    // folders.
    QVERIFY(QDir().rmdir(path()));
}

void TestPlayer::stars_never_go_down_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<bool>("passed");
    QTest::addColumn<int>("stars");
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("completed");
    // A "before" of -1 means that no earlier round is played. Otherwise a passed round with that
    // many stars comes first, and the second round can raise the stars but not lower them.
    QTest::newRow("2 after 3 keeps 3") << 3 << true << 2 << 3 << true;
    QTest::newRow("3 after 1 raises") << 1 << true << 3 << 3 << true;
    QTest::newRow("failed changes nothing") << 2 << false << 3 << 2 << true;
    QTest::newRow("failed on a new stage completes nothing") << -1 << false << 3 << 0 << false;
    // Completion depends on a passed round being recorded, not on having stars, so a pass with 0
    // stars still opens the next stage.
    QTest::newRow("passed with 0 stars completes") << -1 << true << 0 << 0 << true;
}

void TestPlayer::stars_never_go_down()
{
    QFETCH(int, before);
    QFETCH(bool, passed);
    QFETCH(int, stars);
    QFETCH(int, after);
    QFETCH(bool, completed);
    Player player(path());
    if (before >= 0)
        player.apply_round(round_of(u"logic"_s, 2, true, before, 0));
    player.apply_round(round_of(u"logic"_s, 2, passed, stars, 0));
    QCOMPARE(player.stars(u"logic"_s, 2), after);
    QCOMPARE(player.is_completed(u"logic"_s, 2), completed);
    // Stage 1 is never played here, so stage 3 opens on the strength of stage 2 alone.
    QCOMPARE(player.is_unlocked(u"logic"_s, 3), completed);
    Player reread(path());
    QCOMPARE(reread.stars(u"logic"_s, 2), after);
    QCOMPARE(reread.is_completed(u"logic"_s, 2), completed);
}

void TestPlayer::round_points_never_below_zero()
{
    Player player(path());
    player.apply_round(round_of(u"logic"_s, 1, true, 2, 12, {u"q1"_s, u"q2"_s}));
    QCOMPARE(player.points(), 12);
    QVERIFY(player.has_scored(u"q1"_s) && player.has_scored(u"q2"_s));
    QVERIFY(!player.has_scored(u"q3"_s));
    // The balance would be 12 - 20 = -8 and is held at 0. The stage stays completed with its 2
    // stars, as the checks on the second Player confirm.
    player.apply_round(round_of(u"logic"_s, 1, false, 0, -20, {u"q3"_s}));
    QCOMPARE(player.points(), 0);
    QVERIFY(player.has_scored(u"q3"_s)); // scored even in a failed round
    Player reread(path());
    QCOMPARE(reread.points(), 0);
    QVERIFY(reread.has_scored(u"q3"_s));
    // Asks the same questions through the PlayerProgress type, so code that knows only that type
    // gets the same answers as from Player.
    const PlayerProgress &progress = reread;
    QCOMPARE(progress.stars(u"logic"_s, 1), 2);
    QVERIFY(progress.has_scored(u"q1"_s));
}

void TestPlayer::stage_unlocking_and_counts()
{
    Player player(path());
    QVERIFY(player.is_unlocked(u"logic"_s, 1));
    // Stage 0 counts as unlocked as well, although the numbering starts at 1: only stages above 1
    // wait for the one before.
    QVERIFY(player.is_unlocked(u"logic"_s, 0));
    QVERIFY(!player.is_unlocked(u"logic"_s, 2));
    player.apply_round(round_of(u"logic"_s, 1, true, 3, 0));
    QVERIFY(player.is_unlocked(u"logic"_s, 2));
    QVERIFY(!player.is_unlocked(u"math"_s, 2));
    player.apply_round(round_of(u"logic"_s, 2, true, 1, 0));
    player.apply_round(round_of(u"logic"_s, 9, true, 3, 0)); // beyond the section's four stages
    player.apply_round(round_of(u"math"_s, 1, true, 2, 0));
    // Stage 9 lies outside the section and is left out of both section figures: stages 1 and 2
    // count, with 3 + 1 = 4 stars.
    QCOMPARE(player.completed_count(u"logic"_s), 2);
    QCOMPARE(player.total_stars(u"logic"_s), 4);
    QCOMPARE(player.completed_count(u"math"_s), 1);
    // The overall total does not look at the section's size: logic 1, 2 and 9 and math 1 make 4.
    QCOMPARE(player.total_completed(), 4);
    QCOMPARE(player.completed_count(u"unknown"_s), 0);
}

void TestPlayer::hostile_stored_numbers_saturate_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("price");
    QTest::addColumn<int>("points_after");
    QTest::addColumn<int>("hints_after");
    QTest::addColumn<int>("logic_stars");
    constexpr int MAX = std::numeric_limits<int>::max();
    // One more hint on the largest int has to stay at the largest int, while the price is still
    // taken: 100 - 15 = 85.
    QTest::newRow("hint stock at the top")
        << QByteArray("[profile]\npoints=100\nhints=2147483647\n") << 15 << 85 << MAX << 0;
    // Paying -5 would add 5 to a balance that is already the largest int, so the balance stays
    // there. The hint is still granted, taking 0 to 1.
    QTest::newRow("a negative price on the most points")
        << QByteArray("[profile]\npoints=2147483647\nhints=0\n") << -5 << MAX << 1 << 0;
    QTest::newRow("two stages of the most stars")
        << QByteArray(
               "[profile]\npoints=15\n[progress]\nstars={\"logic:1\":2147483647,\"logic:2\":2147483647}\n")
        << 15 << 0 << 4 << MAX;
    // Negative stars are kept as stored, not raised to 0, so their sum needs a lower bound as
    // well: two of the smallest int stay at the smallest int.
    QTest::newRow("the most negative stars")
        << QByteArray(
               "[profile]\npoints=15\n[progress]\nstars={\"logic:1\":-2147483648,\"logic:2\":-2147483648}\n")
        << 15 << 0 << 4 << std::numeric_limits<int>::min();
}

void TestPlayer::hostile_stored_numbers_saturate()
{
    QFETCH(QByteArray, text);
    QFETCH(int, price);
    QFETCH(int, points_after);
    QFETCH(int, hints_after);
    QFETCH(int, logic_stars);
    // The price of the row must be in the rules before the Player is built and the hint bought.
    _content->write_rules(rules(price));
    ContentFixture::reset_core();
    write_all(path(), text);
    Player player(path());
    QCOMPARE(player.total_stars(u"logic"_s), logic_stars);
    QCOMPARE(player.buy_hint(u"p-1"_s), QString());
    Player reread(path());
    // The second Player shows that the bounded values also survive being written and read again.
    for (const Player *p : {&player, &reread}) {
        QCOMPARE(p->points(), points_after);
        QCOMPARE(p->hints(), hints_after);
    }
}

void TestPlayer::huge_stage_count_counts_only_the_players_keys()
{
    // A stage count no loop over stage numbers could walk: the answers come from the keys at once.
    _content->write_sections(ContentFixture::sections_of({u"logic"_s, u"log"_s}, 2147483647));
    ContentFixture::reset_core();
    // Only three "logic" keys name a stage in the section: 1, 2 and 2147483647, giving 3 stages
    // and 3 + 1 + 2 = 6 stars. Zero, a negative number, a leading zero, text, nothing and a second
    // colon do not count. "log:1" checks that one section id being the start of another does not
    // mix them up.
    write_all(path(), "[progress]\nstars={\"logic:1\":3,\"logic:2\":1,\"logic:2147483647\":2,"
                      "\"logic:0\":3,\"logic:-1\":3,\"logic:01\":3,\"logic:x\":3,\"logic:\":3,"
                      "\"log:1\":2,\"logic:3:1\":3}\n");
    Player player(path());
    QCOMPARE(player.completed_count(u"logic"_s), 3);
    QCOMPARE(player.total_stars(u"logic"_s), 6);
    QCOMPARE(player.completed_count(u"log"_s), 1);
    QCOMPARE(player.total_stars(u"log"_s), 2);
    QCOMPARE(player.completed_count(u"unknown"_s), 0);
    // The overall total counts every stored key, including those the section figures reject: nine
    // that begin with "logic:" and one with "log:".
    QCOMPARE(player.total_completed(), 10);
}

void TestPlayer::character_unlock_thresholds_data()
{
    QTest::addColumn<int>("completed");
    QTest::addColumn<QStringList>("unlocked");
    QTest::newRow("fresh") << 0 << QStringList{u"bilo"_s};
    QTest::newRow("one short of mira") << 1 << QStringList{u"bilo"_s};
    QTest::newRow("mira at her entry") << 2 << QStringList{u"bilo"_s, u"mira"_s};
    QTest::newRow("rafi across sections") << 3 << QStringList{u"bilo"_s, u"mira"_s, u"rafi"_s};
    // Eight rounds complete all four stages of both sections, and "sami" is still locked: a
    // character without an entry in the rules never unlocks by progress.
    QTest::newRow("sami has no entry") << 8 << QStringList{u"bilo"_s, u"mira"_s, u"rafi"_s};
}

void TestPlayer::character_unlock_thresholds()
{
    QFETCH(int, completed);
    QFETCH(QStringList, unlocked);
    Player player(path());
    // Even steps go to logic and odd ones to math, each from stage 1 up: three rounds complete
    // logic 1, math 1 and logic 2.
    for (int i = 0; i < completed; ++i) // half in each section, to count every section
        player.apply_round(round_of(i % 2 ? u"math"_s : u"logic"_s, i / 2 + 1, true, 1, 0));
    QCOMPARE(player.total_completed(), completed);
    // Goes through every known character, so one that is unlocked too early fails just like one
    // that stays locked.
    for (const QString &id : Player::CHARACTERS)
        QVERIFY2(player.is_character_unlocked(id) == unlocked.contains(id), qPrintable(id));
}

void TestPlayer::set_companion_checks_id_and_lock()
{
    Player player(path());
    QSignalSpy changed(&player, &Player::changed);
    QVERIFY(!player.set_companion(u"mira"_s)); // locked
    QVERIFY(!player.set_companion(u"nobody"_s));
    QCOMPARE(changed.count(), 0);
    QVERIFY(!QFile::exists(path()));
    QVERIFY(player.set_companion(u"bilo"_s)); // already the companion: stored and announced again
    QCOMPARE(changed.count(), 1);
    QVERIFY(QFile::exists(path()));
    // Two completed stages reach the threshold of "mira", so the call refused above now succeeds.
    player.apply_round(round_of(u"logic"_s, 1, true, 1, 0));
    player.apply_round(round_of(u"logic"_s, 2, true, 1, 0));
    QVERIFY(player.set_companion(u"mira"_s));
    QCOMPARE(Player(path()).companion(), u"mira"_s);
}

void TestPlayer::buy_hint_is_idempotent_and_priced()
{
    Player player(path());
    player.apply_round(round_of(u"logic"_s, 1, true, 1, 40));
    // Attached after the round so that only purchases are counted. The count of 1 further down
    // shows that repeating a purchase announces nothing.
    QSignalSpy changed(&player, &Player::changed);
    QCOMPARE(player.buy_hint(u"p-1"_s), QString());
    QCOMPARE(player.points(), 25);
    QCOMPARE(player.hints(), 4);
    // A known purchase id answers with success, the empty string, but takes no points and adds no
    // hint. A new id is charged again: 25 - 15 = 10.
    QCOMPARE(player.buy_hint(u"p-1"_s), QString()); // the same purchase again
    QCOMPARE(player.points(), 25);
    QCOMPARE(player.hints(), 4);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(player.buy_hint(u"p-2"_s), QString());
    QCOMPARE(player.points(), 10);
    QCOMPARE(player.hints(), 5);
    Player reread(path());
    QVERIFY(reread.has_purchase(u"p-1"_s));
    QCOMPARE(reread.buy_hint(u"p-1"_s), QString()); // remembered across runs
    QCOMPARE(reread.points(), 10);
}

void TestPlayer::buy_item_charges_once_and_keeps_the_item_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<int>("left");
    QTest::newRow("an accessory") << u"acc_mira_scarf"_s << 45 << QString() << 15;
    QTest::newRow("a theme at exactly its price") << u"theme_night"_s << 20 << QString() << 0;
    // One point short of the price of 30. The row above pays with exactly the price and ends at 0,
    // so the two rows fix the limit.
    QTest::newRow("too few points") << u"acc_mira_scarf"_s << 29 << u"SHOP_NOT_ENOUGH"_s << 29;
    QTest::newRow("not in the catalogue") << u"crown"_s << 99 << u"SHOP_NOT_FOR_SALE"_s << 99;
    // The item is in the rules with a price of 1, but an accessory without a character is treated
    // as if it were not for sale.
    QTest::newRow("an accessory of nobody") << u"hat_without_owner"_s << 99 << u"SHOP_NOT_FOR_SALE"_s << 99;
}

void TestPlayer::buy_item_charges_once_and_keeps_the_item()
{
    QFETCH(QString, item);
    QFETCH(int, points);
    QFETCH(QString, outcome);
    QFETCH(int, left);
    Player player(path());
    // Sets the balance directly, so the row does not depend on the points of a round.
    player.set_points(points);
    QCOMPARE(player.buy_item(item, u"p-1"_s), outcome);
    QCOMPARE(player.points(), left);
    QCOMPARE(player.owns(item), outcome.isEmpty());
    // The same purchase again charges nothing; another purchase of an owned item is refused.
    QCOMPARE(player.buy_item(item, u"p-1"_s), outcome);
    QCOMPARE(player.points(), left);
    if (outcome.isEmpty()) {
        // With 100 points the price is no obstacle, so the refusal can only come from the item
        // being owned already.
        player.set_points(100);
        QCOMPARE(player.buy_item(item, u"p-2"_s), u"SHOP_OWNED_ALREADY"_s);
        QCOMPARE(player.points(), 100);
    }
    Player reread(path());
    QCOMPARE(reread.owns(item), outcome.isEmpty());
    // A refused purchase leaves no id behind, so the same id can still be used once there are
    // enough points.
    QCOMPARE(reread.has_purchase(u"p-1"_s), outcome.isEmpty());
}

void TestPlayer::items_and_theme_follow_the_servers_profile()
{
    Player player(path());
    player.set_points(100);
    QCOMPARE(player.buy_item(u"theme_night"_s, u"p-1"_s), QString());
    QVERIFY(!player.set_map_theme(u"theme_sunset"_s)); // not owned
    QVERIFY(player.set_map_theme(u"theme_night"_s));
    QCOMPARE(Player(path()).map_theme(), u"theme_night"_s);
    QCOMPARE(player.worn_accessory(u"mira"_s), QString());
    // The server's list replaces the owned items: the theme bought above is missing from it and is
    // lost, and the 7 is dropped because it is not a text.
    player.apply_server_profile(
        QJsonObject{{u"nickname"_s, u"Ada"_s}, {u"items"_s, QJsonArray{u"acc_mira_scarf"_s, 7}}});
    QCOMPARE(player.items(), QStringList{u"acc_mira_scarf"_s});
    // Nothing was put on explicitly: owning an accessory whose rules name this character is
    // enough.
    QCOMPARE(player.worn_accessory(u"mira"_s), u"acc_mira_scarf"_s);
    QCOMPARE(player.worn_accessory(u"rafi"_s), QString());
    // A theme no longer owned is no longer in use.
    QCOMPARE(player.map_theme(), QString());
    Player reread(path());
    QCOMPARE(reread.items(), QStringList{u"acc_mira_scarf"_s});
    QCOMPARE(reread.map_theme(), QString());
}

void TestPlayer::buy_hint_without_enough_points_writes_nothing()
{
    Player player(path());
    player.apply_round(round_of(u"logic"_s, 1, true, 1, 14));
    // Taken after the round has been saved, so the later comparison shows whether the refused
    // purchase touched the file at all.
    const QByteArray before = read_all(path());
    QSignalSpy changed(&player, &Player::changed);
    QCOMPARE(player.buy_hint(u"p-1"_s), u"SHOP_NOT_ENOUGH"_s);
    QCOMPARE(player.points(), 14);
    QCOMPARE(player.hints(), 3);
    QVERIFY(!player.has_purchase(u"p-1"_s));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(read_all(path()), before);
    // Adds one point to the 14, which makes exactly the price of 15.
    player.apply_round(round_of(u"logic"_s, 1, true, 1, 1));
    QCOMPARE(player.buy_hint(u"p-1"_s), QString()); // exactly the price is enough
    QCOMPARE(player.points(), 0);
}

void TestPlayer::use_hint()
{
    write_all(path(), "[profile]\nhints=1\n");
    Player player(path());
    QSignalSpy changed(&player, &Player::changed);
    QVERIFY(player.use_hint());
    QCOMPARE(player.hints(), 0);
    QCOMPARE(changed.count(), 1);
    // Using a hint with none left must not rewrite the file, so its bytes are kept for comparison.
    const QByteArray after_first = read_all(path());
    QVERIFY(!player.use_hint());
    QCOMPARE(player.hints(), 0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(read_all(path()), after_first);
}

void TestPlayer::online_totals_are_saved_and_announced()
{
    Player player(path());
    QSignalSpy changed(&player, &Player::changed);
    // The setters compare with the current value first. That differs from set_companion, which
    // stores and announces even an unchanged choice.
    player.set_points(0); // unchanged: nothing happens
    player.set_hints(3);
    QCOMPARE(changed.count(), 0);
    QVERIFY(!QFile::exists(path()));
    player.set_points(45);
    player.set_hints(6);
    QCOMPARE(changed.count(), 2);
    Player reread(path());
    QCOMPARE(reread.points(), 45);
    QCOMPARE(reread.hints(), 6);
}

void TestPlayer::server_profile_replaces_progress_but_keeps_purchases()
{
    Player player(path());
    player.apply_round(round_of(u"logic"_s, 1, true, 3, 40, {u"old"_s}));
    QCOMPARE(player.buy_hint(u"p-1"_s), QString());
    // Numbers are cut to whole ones, so 9.7 hints become 9, and the scored entry 17 is kept as the
    // text "17". The entry with 0 stars still counts as a completed stage, which makes 2. "rafi"
    // is accepted although the rules ask for 3, so the lock is not applied to the server's choice.
    const QJsonObject profile{{u"nickname"_s, u"Rafi"_s},
                              {u"points"_s, -3}, // taken as received
                              {u"hints"_s, 9.7},
                              {u"companion"_s, u"rafi"_s},
                              {u"stars"_s, QJsonObject{{u"math:1"_s, 2.0}, {u"math:2"_s, 0}}},
                              {u"scored"_s, QJsonArray{u"a"_s, u"b"_s, 17}}};
    QSignalSpy changed(&player, &Player::changed);
    player.apply_server_profile(profile);
    QCOMPARE(changed.count(), 1);
    Player reread(path());
    for (const Player *p : {&player, &reread}) {
        QCOMPARE(p->nickname(), u"Rafi"_s);
        QCOMPARE(p->hints(), 9);
        QCOMPARE(p->companion(), u"rafi"_s);
        QCOMPARE(p->total_completed(), 2);
        QCOMPARE(p->stars(u"math"_s, 1), 2);
        QVERIFY(!p->is_completed(u"logic"_s, 1));
        QVERIFY(p->has_scored(u"a"_s) && p->has_scored(u"17"_s));
        QVERIFY(!p->has_scored(u"old"_s));
        // Purchases are not part of the server's data here and must outlive it, or a repeated
        // purchase id would be charged twice.
        QVERIFY(p->has_purchase(u"p-1"_s));
    }
    QCOMPARE(player.points(), -3);
    QCOMPARE(reread.points(), 0); // loading the file raises it, as for any damaged value
    // Fields that are absent are emptied, not left as they were: the hints become 0, not the 3 of
    // a new profile, and stars that are not an object clear all progress.
    player.apply_server_profile(QJsonObject{{u"stars"_s, u"bad"_s}});
    QCOMPARE(player.nickname(), QString());
    QCOMPARE(player.points(), 0);
    QCOMPARE(player.hints(), 0);
    QCOMPARE(player.companion(), u"bilo"_s);
    QCOMPARE(player.total_completed(), 0);
}

void TestPlayer::server_summary_raises_stars_and_takes_points()
{
    Player player(path());
    player.apply_round(round_of(u"logic"_s, 1, true, 3, 10));
    QSignalSpy changed(&player, &Player::changed);
    // The new balance replaces the old one, so 10 becomes 55 and not 65. One star does not lower
    // the 3 already earned, and the hints, which the summary does not mention, stay as they are.
    player.apply_server_summary(QJsonObject{{u"section_id"_s, u"logic"_s},
                                            {u"stage"_s, 1},
                                            {u"passed"_s, true},
                                            {u"stars"_s, 1},
                                            {u"newly_scored"_s, QJsonArray{u"q9"_s}},
                                            {u"points_now"_s, 55}});
    QCOMPARE(changed.count(), 1);
    QCOMPARE(player.stars(u"logic"_s, 1), 3);
    QCOMPARE(player.points(), 55);
    QCOMPARE(player.hints(), 3);
    QVERIFY(player.has_scored(u"q9"_s));
    // A failed round records no completion, even though it reports 3 stars.
    player.apply_server_summary(
        QJsonObject{{u"section_id"_s, u"logic"_s}, {u"stage"_s, 2}, {u"passed"_s, false}, {u"stars"_s, 3}});
    QCOMPARE(player.points(), 55); // no points_now: unchanged
    QVERIFY(!player.is_completed(u"logic"_s, 2));
    player.apply_server_summary(
        QJsonObject{{u"section_id"_s, u"logic"_s}, {u"stage"_s, 2}, {u"passed"_s, true}, {u"stars"_s, 2}});
    QCOMPARE(Player(path()).stars(u"logic"_s, 2), 2);
}

void TestPlayer::reset_all_forgets_everything()
{
    Player player(path());
    QVERIFY(player.set_nickname(u"Mira"_s));
    player.apply_round(round_of(u"logic"_s, 1, true, 3, 40, {u"q1"_s}));
    QCOMPARE(player.buy_hint(u"p-1"_s), QString());
    QSignalSpy changed(&player, &Player::changed);
    // Deletes the file instead of writing an empty profile, and returns the hints to the starting
    // number from the rules.
    player.reset_all();
    QCOMPARE(changed.count(), 1);
    QVERIFY(!QFile::exists(path()));
    QVERIFY(!player.has_profile());
    QCOMPARE(player.points(), 0);
    QCOMPARE(player.hints(), 3);
    QCOMPARE(player.total_completed(), 0);
    QVERIFY(!player.has_scored(u"q1"_s));
    QVERIFY(!player.has_purchase(u"p-1"_s));
}

void TestPlayer::debug_stars_stay_in_memory_until_saved()
{
    Player player(path());
    QSignalSpy changed(&player, &Player::changed);
    // The stars are held between 1 and 3: 7 becomes 3, and the 0 below becomes 1. Each call
    // announces the change without writing it.
    player.debug_set_stars(u"logic"_s, 1, 7);
    player.debug_set_stars(u"logic"_s, 2, 0);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(player.stars(u"logic"_s, 1), 3);
    QCOMPARE(player.stars(u"logic"_s, 2), 1);
    QVERIFY(!QFile::exists(path()));
    QVERIFY(player.save());
    QCOMPARE(changed.count(), 2); // save announces nothing
    QCOMPARE(Player(path()).stars(u"logic"_s, 1), 3);
}

void TestPlayer::storage_path_moves_the_next_write()
{
    // The test never creates the folder "dev", so the first save there has to make it.
    const QString other = _dir.filePath(u"dev/player.cfg"_s);
    Player player(path());
    QVERIFY(player.set_nickname(u"Sami"_s));
    player.set_storage_path(other);
    QCOMPARE(player.nickname(), u"Sami"_s); // neither reloaded nor cleared
    QVERIFY(!QFile::exists(other));
    // The whole profile goes to the new path with this write, while the old file keeps the 3 hints
    // it was last saved with.
    QVERIFY(player.use_hint());
    QCOMPARE(Player(other).nickname(), u"Sami"_s);
    QCOMPARE(Player(path()).hints(), 3);
    // Resetting removes only the file at the current path, so the profile at the old one can still
    // be loaded afterwards.
    player.reset_all();
    QVERIFY(!QFile::exists(other));
    QVERIFY(QFile::exists(path()));
    player.set_storage_path(path());
    QSignalSpy changed(&player, &Player::changed);
    player.load_data();
    QCOMPARE(player.nickname(), u"Sami"_s);
    QCOMPARE(changed.count(), 1); // loading announces, so every view redraws
}

void TestPlayer::changed_comes_after_the_write()
{
    Player player(path());
    QStringList seen;
    // The slot runs during the announcement and reads the file at that moment. If the signal came
    // before the write, the first entry would lack the nickname.
    connect(&player, &Player::changed, this, [&] {
        ConfigFile file;
        file.load(path());
        seen << file.value(u"profile"_s, u"nickname"_s).toString() + u'/' +
                    QString::number(file.value(u"profile"_s, u"points"_s).toInt());
    });
    QVERIFY(player.set_nickname(u"Mira"_s));
    player.apply_round(round_of(u"logic"_s, 1, true, 1, 20));
    // The exact list also requires a single announcement for each of the two changes.
    QCOMPARE(seen, (QStringList{u"Mira/0"_s, u"Mira/20"_s}));
}

void TestPlayer::interrupted_save_keeps_the_previous_profile()
{
    Player player(path());
    QVERIFY(player.set_nickname(u"Mira"_s));
    player.apply_round(round_of(u"logic"_s, 1, true, 2, 30, {u"q1"_s}));
    const QByteArray before = read_all(path());
    player.debug_set_stars(u"logic"_s, 1, 3); // a change in memory, not yet saved
    {
        // A save that writes its bytes and is stopped before they replace the file.
        QSaveFile interrupted(path());
        // QSaveFile writes to a temporary file and replaces the real one only on commit. After
        // cancelWriting the commit returns false and the old file stays in place.
        QVERIFY(interrupted.open(QIODevice::WriteOnly));
        player.to_config().write(interrupted);
        interrupted.cancelWriting();
        QVERIFY(!interrupted.commit());
    }
    QCOMPARE(read_all(path()), before);
    Player reread(path());
    QCOMPARE(reread.nickname(), u"Mira"_s);
    QCOMPARE(reread.points(), 30);
    QCOMPARE(reread.stars(u"logic"_s, 1), 2);
    // The stopped attempt must not block a later save: the 3 stars that existed only in memory now
    // replace the stored 2.
    QVERIFY(player.save());
    QCOMPARE(Player(path()).stars(u"logic"_s, 1), 3);
}

QTEST_MAIN(TestPlayer)
#include "test_player.moc"
