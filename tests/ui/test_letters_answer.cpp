/*
 * Checks the letter-tile widget from the record it is given to the answer it sends. Records are
 * built in place or taken from the real content, shown in a host, and played by tapping tiles,
 * typing keys or applying hints; the result is read from the board label, the tiles and a spy on
 * the answered signal. Filling the last slot by a pick sends the word and ends play, so tests that
 * need an open widget stop short of it. The language is set before the widget is built, because
 * tiles, length and word can each differ by language.
 */
#include "AnswerHost.h"
#include "core/ContentRoot.h"
#include "core/QuestionBank.h"
#include "ui/FxEffect.h"
#include "ui/ThemeBuilder.h"
#include "ui/UITokens.h"
#include "ui/answers/LettersAnswer.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The given fields go in last and replace the defaults of the same name. The order test relies on
// this to use the id "wrd-006" in place of "lt-1".
Question letters(const QJsonObject &fields)
{
    QJsonObject record{{u"id"_s, u"lt-1"_s}, {u"type"_s, u"letters"_s}};
    for (auto it = fields.begin(); it != fields.end(); ++it)
        record.insert(it.key(), it.value());
    return Question(record);
}

QJsonObject all(const QString &text)
{
    return {{u"all"_s, text}};
}

// Gives null for an index past the last tile. Callers use that to end a loop over the tiles and to
// prove that there are no more of them.
QPushButton *tile(QWidget *w, int i)
{
    return w->findChild<QPushButton *>(u"Tile_%1"_s.arg(i));
}

QString board(QWidget *w)
{
    return w->findChild<QLabel *>(u"Word"_s)->text();
}

// A widget without an FxEffect counts as fully opaque, so a tile that was never dimmed and one
// restored to 1.0 compare alike.
double opacity(QWidget *w)
{
    auto *fx = qobject_cast<FxEffect *>(w->graphicsEffect());
    return fx ? fx->opacity() : 1.0;
}

// Taps the first free tile of each letter, as a player reading the tiles would.
void spell(LettersAnswer *w, const QString &word)
{
    const QStringList tiles = w->tile_letters();
    for (const QChar c : word) {
        for (int i = 0; i < tiles.size(); ++i) {
            // A picked tile is disabled, so a repeated letter moves on to its next free tile. The
            // break keeps it to one tap per letter; without it one A would take both A tiles. A
            // letter with no free tile is passed over silently.
            if (tiles.at(i) == QString(c) && tile(w, i)->isEnabled()) {
                QTest::mouseClick(tile(w, i), Qt::LeftButton);
                break;
            }
        }
    }
}

} // namespace

// Letter tiles through taps on "Tile_%d" and "Undo" and through typed keys.
class TestLettersAnswer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // The root must be set before the reload, which fills the bank that the order test takes
        // its real question from.
        ContentRoot::set_path(QStringLiteral(ZENTORRA_SOURCE_ROOT));
        QuestionBank::reload();
    }
    void init() { AnswerHost::prepare(u"en"_s); }

    void tiles_come_from_the_record_data();
    void tiles_come_from_the_record();
    void tile_order_is_pinned_per_question_and_language();
    void seed_is_fnv1a_of_id_and_language();
    void picking_fills_the_board_and_sends_on_the_last_slot();
    void undo_takes_back_only_the_last_tile();
    void hints_data();
    void hints();
    void feedback_data();
    void feedback();
    void answered_widget_ignores_further_input();
    void keyboard_play_data();
    void keyboard_play();
    void bad_records_never_send_data();
    void bad_records_never_send();
};

void TestLettersAnswer::tiles_come_from_the_record_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QJsonObject>("fields");
    QTest::addColumn<int>("length");
    QTest::addColumn<QStringList>("tiles"); // empty: shuffled, compared as a set
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("word and decoys") << u"en"_s
                                     << QJsonObject{{u"answer"_s, all(u"HOUSE"_s)},
                                                    {u"extra"_s, all(u"XYZ"_s)}}
                                     << 5 << QStringList{} << QStringList{u"H"_s, u"O"_s, u"U"_s, u"S"_s,
                                                                          u"E"_s, u"X"_s, u"Y"_s, u"Z"_s};
    // Tiles in the record are used in their own order and only for the current language: EKBE, not
    // RIKA. The Q from "extra" must not turn up, and the length 3 comes from the word.
    QTest::newRow("tiles given, extra ignored")
        << u"en"_s
        << QJsonObject{{u"answer"_s, all(u"BEE"_s)},
                       {u"tiles"_s, QJsonObject{{u"en"_s, u"EKBE"_s}, {u"tr"_s, u"RIKA"_s}}},
                       {u"extra"_s, all(u"Q"_s)}}
        << 3 << QStringList{u"E"_s, u"K"_s, u"B"_s, u"E"_s} << QStringList{};
    // The 7 is not keyed by language, so the length falls back to the three letters of the word.
    QTest::newRow("length as a plain number is ignored")
        << u"en"_s << QJsonObject{{u"answer"_s, all(u"CAT"_s)}, {u"length"_s, 7}} << 3 << QStringList{}
        << QStringList{u"C"_s, u"A"_s, u"T"_s};
    // There is no word here, so the length can only come from the map: 3 for Turkish, not the 4
    // for English, and fewer than the four tiles.
    QTest::newRow("length as a map") << u"tr"_s
                                     << QJsonObject{{u"tiles"_s, all(u"ARIK"_s)},
                                                    {u"length"_s, QJsonObject{{u"tr"_s, 3}, {u"en"_s, 4}}}}
                                     << 3 << QStringList{u"A"_s, u"R"_s, u"I"_s, u"K"_s} << QStringList{};
    QTest::newRow("turkish dotted and dotless i are four letters")
        << u"tr"_s << QJsonObject{{u"answer"_s, all(u"İiIı"_s)}, {u"tiles"_s, all(u"ıIiİ"_s)}} << 4
        << QStringList{u"ı"_s, u"I"_s, u"i"_s, u"İ"_s} << QStringList{};
    QTest::newRow("arabic letters one per tile")
        << u"ar"_s << QJsonObject{{u"answer"_s, QJsonObject{{u"ar"_s, u"قطة"_s}, {u"en"_s, u"CAT"_s}}}} << 3
        << QStringList{} << QStringList{u"ق"_s, u"ط"_s, u"ة"_s};
}

void TestLettersAnswer::tiles_come_from_the_record()
{
    QFETCH(QString, lang);
    QFETCH(QJsonObject, fields);
    QFETCH(int, length);
    QFETCH(QStringList, tiles);
    QFETCH(QStringList, expected);
    AnswerHost::prepare(lang);
    AnswerHost host;
    auto *widget = new LettersAnswer;
    host.show(widget, letters(fields));
    QCOMPARE(widget->length(), length);
    QStringList shown;
    // Ends at the first missing index, so the tiles must be numbered from 0 without gaps.
    for (int i = 0; tile(widget, i); ++i) {
        shown << tile(widget, i)->text();
        QCOMPARE(QAccessible::queryAccessibleInterface(tile(widget, i))->text(QAccessible::Name),
                 shown.last());
        QVERIFY(tile(widget, i)->width() >= 76 && tile(widget, i)->height() >= 84);
        QCOMPARE(tile(widget, i)->font().pixelSize(), 38);
    }
    if (!tiles.isEmpty()) {
        QCOMPARE(shown, tiles);
    } else {
        // Sorting drops the order but keeps repeats, so a tile that is missing or doubled still
        // fails.
        QStringList a = shown, b = expected;
        a.sort();
        b.sort();
        QCOMPARE(a, b);
    }
    QCOMPARE(board(widget), LettersAnswer::EMPTY_SLOT.repeated(length));
    auto *display = widget->findChild<QLabel *>(u"Word"_s);
    QCOMPARE(display->font().pixelSize(), 46);
    QVERIFY(display->height() >= 96);
}

void TestLettersAnswer::tile_order_is_pinned_per_question_and_language()
{
    // The order of a real question, written down (and worked out apart from the game with the same
    // FNV-1a seed and mt19937 draws): a change of hash or generator shows here.
    const Question fish = AnswerHost::from_content(u"wrd-006"_s);
    QVERIFY(!fish.is_empty());
    const QHash<QString, QStringList> pinned{
        {u"en"_s, {u"F"_s, u"S"_s, u"Q"_s, u"I"_s, u"H"_s}},
        {u"tr"_s, {u"B"_s, u"I"_s, u"A"_s, u"L"_s, u"K"_s, u"J"_s}},
        {u"ar"_s, {u"ث"_s, u"س"_s, u"م"_s, u"ك"_s, u"ة"_s}},
    };
    for (const QString &lang : {u"en"_s, u"tr"_s, u"ar"_s}) {
        AnswerHost::prepare(lang);
        // Shown twice, with a new widget each time, to prove that the order does not depend on
        // what was shuffled before.
        for (int shown = 0; shown < 2; ++shown) {
            AnswerHost host;
            auto *widget = new LettersAnswer;
            host.show(widget, fish);
            QCOMPARE(widget->tile_letters(), pinned.value(lang));
        }
    }
    // The same letters in two languages take each language's own order.
    const Question same = letters({{u"id"_s, u"wrd-006"_s}, {u"answer"_s, all(u"ABCDEFGH"_s)}});
    QStringList orders;
    for (const QString &lang : {u"en"_s, u"tr"_s}) {
        AnswerHost::prepare(lang);
        AnswerHost host;
        auto *widget = new LettersAnswer;
        host.show(widget, same);
        orders << widget->tile_letters().join(QString());
    }
    // Id and letters are the same in both runs, so only the language part of the seed can make
    // these two orders differ.
    QCOMPARE(orders, QStringList({u"EAGBHDCF"_s, u"DFACBEGH"_s}));
}

void TestLettersAnswer::seed_is_fnv1a_of_id_and_language()
{
    // Published FNV-1a test values: the empty text and "a".
    QCOMPARE(LettersAnswer::shuffle_seed(QString(), QString()), 0x811C9DC5u);
    QCOMPARE(LettersAnswer::shuffle_seed(u"a"_s, QString()), 0xE40C292Cu);
    // The two texts are hashed one after the other with nothing between them: both calls hash
    // "wrd-006en". A separator would change the seeds and with them the tile orders pinned above.
    QCOMPARE(LettersAnswer::shuffle_seed(u"wrd-006"_s, u"en"_s),
             LettersAnswer::shuffle_seed(u"wrd-006e"_s, u"n"_s));
}

void TestLettersAnswer::picking_fills_the_board_and_sends_on_the_last_slot()
{
    AnswerHost host;
    auto *widget = new LettersAnswer;
    host.show(widget, letters({{u"answer"_s, all(u"HOUSE"_s)}, {u"extra"_s, all(u"XYZ"_s)}}));
    QSignalSpy answered(widget, &AnswerWidget::answered);
    // Four of the five slots: the board shows the picked letters followed by one empty slot, and
    // nothing may be sent yet.
    spell(widget, u"HOUS"_s);
    QCOMPARE(board(widget), u"HOUS ◌"_s);
    QCOMPARE(answered.count(), 0);
    spell(widget, u"X"_s); // a decoy fills the last slot: sent as it stands, the judge decides
    QCOMPARE(answered.count(), 1);
    QCOMPARE(answered.first().first().toJsonValue(), QJsonValue(u"HOUSX"_s));
    QCOMPARE(board(widget), u"HOUSX"_s);
    const int picked = int(widget->tile_letters().indexOf(u"X"_s));
    QCOMPARE(opacity(tile(widget, picked)), 0.35);
    // Five letters and three decoys make eight tiles. Sending locks the unpicked ones too, so no
    // later tap can change the word.
    for (int i = 0; i < 8; ++i)
        QVERIFY(!tile(widget, i)->isEnabled());
}

void TestLettersAnswer::undo_takes_back_only_the_last_tile()
{
    AnswerHost host;
    auto *widget = new LettersAnswer;
    host.show(widget, letters({{u"answer"_s, all(u"CAT"_s)}}));
    auto *undo = widget->findChild<QPushButton *>(u"Undo"_s);
    QTest::mouseClick(undo, Qt::LeftButton); // nothing picked: nothing happens
    QCOMPARE(board(widget), u" ◌ ◌ ◌"_s);
    spell(widget, u"CA"_s);
    // X, C, A and T occur once each in these tests, so looking up the letter gives the very tile
    // that was tapped.
    const int a = int(widget->tile_letters().indexOf(u"A"_s));
    QTest::mouseClick(undo, Qt::LeftButton);
    QCOMPARE(board(widget), u"C ◌ ◌"_s);
    QVERIFY(tile(widget, a)->isEnabled());
    QCOMPARE(opacity(tile(widget, a)), 1.0);
    QSignalSpy answered(widget, &AnswerWidget::answered);
    // C is still on the board after the undo, so these two letters fill slots two and three and
    // the word goes out as CTA.
    spell(widget, u"TA"_s);
    QCOMPARE(answered.first().first().toJsonValue(), QJsonValue(u"CTA"_s));
    QTest::mouseClick(undo, Qt::LeftButton); // after sending: nothing
    QCOMPARE(board(widget), u"CTA"_s);
}

void TestLettersAnswer::hints_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("tiles");
    QTest::addColumn<QString>("picked_before");
    QTest::addColumn<QList<QJsonObject>>("hints");
    // One entry for each hint, in the same order: the value apply_hint_data must return for it.
    QTest::addColumn<QList<bool>>("applied");
    QTest::addColumn<QString>("board");
    QTest::addColumn<bool>("can_hint_after");
    auto hint = [](int position, const QString &letter) {
        return QJsonObject{{u"position"_s, position}, {u"letter"_s, letter}};
    };
    // A hint clears the player's own picks before placing its letter. D and A go back, and K
    // stands alone in the first slot.
    QTest::newRow("first letter, picks taken back")
        << u"KEDİ"_s << u"DKİEA"_s << u"DA"_s << QList<QJsonObject>{hint(0, u"K"_s)} << QList<bool>{true}
        << u"K ◌ ◌ ◌"_s << true;
    // Hints stop one letter short of the word. With four letters three can be revealed and the
    // fourth is refused, so the last slot is left to the player.
    QTest::newRow("up to the last but one")
        << u"KEDİ"_s << u"DKİEA"_s << QString()
        << QList<QJsonObject>{hint(0, u"K"_s), hint(1, u"E"_s), hint(2, u"D"_s), hint(3, u"İ"_s)}
        << QList<bool>{true, true, true, false} << u"KED ◌"_s << false;
    // The position must equal the number of letters already revealed. Here that is 0, so position
    // 1 is refused, and a refused hint leaves the picked D alone.
    QTest::newRow("position not the number revealed")
        << u"KEDİ"_s << u"DKİEA"_s << u"D"_s << QList<QJsonObject>{hint(1, u"E"_s)} << QList<bool>{false}
        << u"D ◌ ◌ ◌"_s << true;
    QTest::newRow("empty letter") << u"KEDİ"_s << u"DKİEA"_s << QString()
                                  << QList<QJsonObject>{hint(0, QString())} << QList<bool>{false}
                                  << u" ◌ ◌ ◌ ◌"_s << true;
    // A missing position must not be read as 0, which would match the number revealed and let the
    // hint through.
    QTest::newRow("no position") << u"KEDİ"_s << u"DKİEA"_s << QString()
                                 << QList<QJsonObject>{{{u"letter"_s, u"K"_s}}} << QList<bool>{false}
                                 << u" ◌ ◌ ◌ ◌"_s << true;
    QTest::newRow("two of a letter: the first free one")
        << u"ABA"_s << u"BAA"_s << QString() << QList<QJsonObject>{hint(0, u"A"_s)} << QList<bool>{true}
        << u"A ◌ ◌"_s << true;
    // The hint still counts as applied although nothing can be placed: B is taken back, the board
    // is empty and one letter is recorded as revealed. Two hints are allowed for three letters, so
    // another may follow.
    QTest::newRow("a letter with no tile is skipped")
        << u"ABC"_s << u"BCX"_s << u"B"_s << QList<QJsonObject>{hint(0, u"A"_s)} << QList<bool>{true}
        << u" ◌ ◌ ◌"_s << true;
    QTest::newRow("two letters allow one hint")
        << u"AB"_s << u"BA"_s << QString() << QList<QJsonObject>{hint(0, u"A"_s), hint(1, u"B"_s)}
        << QList<bool>{true, false} << u"A ◌"_s << false;
    QTest::newRow("one letter allows none")
        << u"A"_s << u"AB"_s << QString() << QList<QJsonObject>{hint(0, u"A"_s)} << QList<bool>{false}
        << u" ◌"_s << false;
}

void TestLettersAnswer::hints()
{
    QFETCH(QString, word);
    QFETCH(QString, tiles);
    QFETCH(QString, picked_before);
    QFETCH(QList<QJsonObject>, hints);
    QFETCH(QList<bool>, applied);
    QFETCH(QString, board);
    QFETCH(bool, can_hint_after);
    AnswerHost::prepare(u"tr"_s);
    AnswerHost host;
    auto *widget = new LettersAnswer;
    host.show(widget, letters({{u"answer"_s, all(word)}, {u"tiles"_s, all(tiles)}}));
    QSignalSpy answered(widget, &AnswerWidget::answered);
    spell(widget, picked_before);
    for (int i = 0; i < hints.size(); ++i) {
        // Checked only before hints that should work. A refused hint proves nothing about
        // can_hint, since a wrong position is turned down while hints are still allowed.
        if (applied.at(i))
            QVERIFY(widget->can_hint());
        QCOMPARE(widget->apply_hint_data(hints.at(i)), applied.at(i));
    }
    // The fetched column hides the helper of the same name, so the helper needs the leading
    // colons.
    QCOMPARE(::board(widget), board);
    QCOMPARE(widget->can_hint(), can_hint_after);
    QCOMPARE(answered.count(), 0); // a hint never sends the answer
    // Only applied hints add to the state: true, true, true, false must give 3.
    const int revealed = int(std::count(applied.begin(), applied.end(), true));
    QCOMPARE(widget->hint_state(), HintState({{u"letters"_s, revealed}}));
}

void TestLettersAnswer::feedback_data()
{
    QTest::addColumn<QString>("spelled");
    QTest::addColumn<bool>("correct");
    QTest::addColumn<QString>("board");
    QTest::addColumn<QColor>("color");
    QTest::newRow("right") << u"CAT"_s << true << u"CAT"_s << UITokens::SUCCESS;
    // The player's letters give way to the word. The colour is that of a correct verdict because
    // the board now shows the right answer, not the player's.
    QTest::newRow("wrong shows the word")
        << u"ACT"_s << false << u"CAT"_s << ThemeBuilder::verdict_text(true);
    QTest::newRow("time out shows the word")
        << u"A"_s << false << u"CAT"_s << ThemeBuilder::verdict_text(true);
}

void TestLettersAnswer::feedback()
{
    QFETCH(QString, spelled);
    QFETCH(bool, correct);
    QFETCH(QString, board);
    QFETCH(QColor, color);
    AnswerHost host;
    auto *widget = new LettersAnswer;
    // Served without its word, as the online service does; the verdict brings it.
    Question question = letters({{u"tiles"_s, all(u"TCA"_s)}, {u"length"_s, QJsonObject{{u"all"_s, 3}}}});
    host.show(widget, question);
    spell(widget, spelled);
    // With three letters the widget has sent the answer by itself. Fewer means the time ran out,
    // which a host reports through disable.
    if (spelled.size() < 3)
        widget->disable();
    // Set after the widget was shown and before the verdict. The rows that expect CAT pass only if
    // the widget sees this late change; a word remembered at show time would be missing.
    question.set_answer(all(u"CAT"_s));
    widget->show_feedback(correct, spelled.size() < 3 ? QJsonValue() : QJsonValue(spelled));
    QCOMPARE(::board(widget), board);
    QCOMPARE(widget->findChild<QLabel *>(u"Word"_s)->palette().color(QPalette::WindowText), color);
}

void TestLettersAnswer::answered_widget_ignores_further_input()
{
    AnswerHost host;
    auto *widget = new LettersAnswer;
    host.show(widget, letters({{u"answer"_s, all(u"AB"_s)}, {u"tiles"_s, all(u"ABC"_s)}}));
    QSignalSpy answered(widget, &AnswerWidget::answered);
    widget->disable(); // the time ran out
    // Each way in is tried once: a tap, typed letters and Backspace, then a hint that would be
    // valid for an open two-letter word.
    QTest::mouseClick(tile(widget, 0), Qt::LeftButton);
    AnswerHost::type(widget, u"AB"_s);
    QTest::keyClick(widget, Qt::Key_Backspace);
    QVERIFY(!widget->can_hint());
    QVERIFY(!widget->apply_hint_data({{u"position"_s, 0}, {u"letter"_s, u"A"_s}}));
    QCOMPARE(board(widget), u" ◌ ◌"_s);
    QCOMPARE(answered.count(), 0);
}

void TestLettersAnswer::keyboard_play_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("tiles");
    QTest::addColumn<QString>("typed"); // '<' stands for Backspace
    QTest::addColumn<QString>("board");
    QTest::newRow("typed letters pick tiles") << u"en"_s << u"TCAX"_s << u"CA"_s << u"CA ◌ ◌"_s;
    QTest::newRow("lower case finds the capital") << u"en"_s << u"TCAX"_s << u"ca"_s << u"CA ◌ ◌"_s;
    QTest::newRow("backspace undoes") << u"en"_s << u"TCAX"_s << u"CA<T"_s << u"CT ◌ ◌"_s;
    // The first C takes the only C tile; the second C and the Q find none and must leave the board
    // as it is.
    QTest::newRow("a letter with no free tile") << u"en"_s << u"TCAX"_s << u"CCQ"_s << u"C ◌ ◌ ◌"_s;
    QTest::newRow("turkish i finds İ, not I") << u"tr"_s << u"IİıX"_s << u"i"_s << u"İ ◌ ◌ ◌"_s;
    QTest::newRow("turkish ı finds I, not İ") << u"tr"_s << u"İIıX"_s << u"ıı"_s << u"ıI ◌ ◌"_s;
    QTest::newRow("arabic") << u"ar"_s << u"ةطقر"_s << u"قط"_s << u"قط ◌ ◌"_s;
}

void TestLettersAnswer::keyboard_play()
{
    QFETCH(QString, lang);
    QFETCH(QString, tiles);
    QFETCH(QString, typed);
    QFETCH(QString, board);
    AnswerHost::prepare(lang);
    AnswerHost host;
    auto *widget = new LettersAnswer;
    // Four slots, while no row picks more than two letters, so the word is never sent and the
    // board stays open for comparison.
    host.show(widget, letters({{u"tiles"_s, all(tiles)},
                               {u"length"_s, QJsonObject{{u"all"_s, 4}}},
                               {u"answer"_s, all(tiles)}}));
    // The widget must take the focus on being shown, so that a player can type without tapping
    // first.
    QVERIFY(widget->hasFocus());
    for (const QChar c : typed) {
        if (c == u'<')
            QTest::keyClick(widget, Qt::Key_Backspace);
        else
            AnswerHost::type(tile(widget, 0), QString(c)); // from a focused tile the key reaches the widget
    }
    QCOMPARE(::board(widget), board);
}

void TestLettersAnswer::bad_records_never_send_data()
{
    QTest::addColumn<QJsonObject>("fields");
    QTest::addColumn<int>("tiles");
    QTest::addColumn<QString>("board");
    // With no length known there are no empty slots to draw. The taps still show on the board, but
    // filling it up must not count as finishing the word.
    QTest::newRow("no word, no length") << QJsonObject{{u"tiles"_s, all(u"AB"_s)}} << 2 << u"AB"_s;
    QTest::newRow("empty word") << QJsonObject{{u"answer"_s, all(QString())}} << 0 << QString();
    QTest::newRow("word not a map") << QJsonObject{{u"answer"_s, u"CAT"_s}} << 0 << QString();
    // Three tiles can never fill five slots, so play stops at HOU with two slots open and only the
    // time-out can end it.
    QTest::newRow("tiles cannot spell the word")
        << QJsonObject{{u"answer"_s, all(u"HOUSE"_s)}, {u"tiles"_s, all(u"HOU"_s)}} << 3 << u"HOU ◌ ◌"_s;
    QTest::newRow("length of a text")
        << QJsonObject{{u"tiles"_s, all(u"AB"_s)}, {u"length"_s, all(u"two"_s)}} << 2 << u"AB"_s;
}

void TestLettersAnswer::bad_records_never_send()
{
    QFETCH(QJsonObject, fields);
    QFETCH(int, tiles);
    QFETCH(QString, board);
    AnswerHost host;
    auto *widget = new LettersAnswer;
    host.show(widget, letters(fields));
    QSignalSpy answered(widget, &AnswerWidget::answered);
    for (int i = 0; i < tiles; ++i)
        QTest::mouseClick(tile(widget, i), Qt::LeftButton);
    // The index after the last expected tile must be free, which for a count of 0 means no tiles
    // at all.
    QVERIFY(!tile(widget, tiles));
    QCOMPARE(::board(widget), board);
    QCOMPARE(answered.count(), 0);
    // Hints must be off unless the word is longer than its tiles, as with HOUSE on three tiles,
    // where 5 is more than 3.
    QVERIFY(!widget->can_hint() || widget->length() > tiles);
    // Nothing is compared after this point. Undo, time-out and a verdict without an answer only
    // have to get through a broken record without crashing.
    QTest::mouseClick(widget->findChild<QPushButton *>(u"Undo"_s), Qt::LeftButton);
    widget->disable();
    widget->show_feedback(false, QJsonValue());
}

QTEST_MAIN(TestLettersAnswer)
#include "test_letters_answer.moc"
