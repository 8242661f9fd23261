/*
 * Holds the spelling content to the dictionaries of its languages. The setup slot points the
 * content classes at the source tree and stops the run if questions or a dictionary are missing.
 * The table-driven tests then pin what Dictionary and TileWords answer for known words, since the
 * two sweeps over the question bank rest on those answers. The sweeps collect each mismatch in a
 * list and fail once at the end, so one run shows several bad questions together.
 */
#include "Dictionary.h"
#include "LetterTiles.h"
#include "TileWords.h"
#include "core/AnswerChecker.h"
#include "core/ContentRoot.h"
#include "core/Locale.h"
#include "core/QuestionBank.h"
#include "core/SectionCatalog.h"

#include <QJsonArray>
#include <QMutex>
#include <QRegularExpression>
#include <QtTest>
#include <atomic>
#include <thread>

using namespace Qt::StringLiterals;

// Spelling questions checked against the dictionaries of their languages: a question that asks
// for the right spelling has only one option that is a word, and the decoy tiles of a letters
// question spell no other word as long as its own.
class TestSpelling : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void dictionaries_know_words_data();
    void dictionaries_know_words();
    void word_starts_data();
    void word_starts();
    void tile_words_are_found_data();
    void tile_words_are_found();
    void one_option_is_spelled_right();
    void decoys_spell_no_other_word_data();
    void decoys_spell_no_other_word();

private:
    // Kept out of the slots section, because Qt Test would run a private slot as a test of its
    // own.
    static QList<Question> spelling_choices();
};

// Qt Test runs this once before the other slots and skips them all if it fails. The path is set
// ahead of the resets and the first request for questions, so that the content comes from the
// source tree.
void TestSpelling::initTestCase()
{
    ContentRoot::set_path(QStringLiteral(ZENTORRA_SOURCE_ROOT));
    SectionCatalog::reset();
    QuestionBank::reset();
    QuestionBank::set_include_drafts(false);
    QVERIFY(!QuestionBank::all_questions().isEmpty());
    for (const QString &lang : Locale::SUPPORTED) {
        const Dictionary dictionary(lang);
        QVERIFY2(dictionary.loaded(), qPrintable(dictionary.path() + u" is missing; run scripts/setup"_s));
    }
}

// Languages have both a word and a misspelling, so a dictionary that accepts everything fails as
// surely as one that refuses everything.
void TestSpelling::dictionaries_know_words_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("known");
    QTest::newRow("en word") << u"en"_s << u"because"_s << true;
    QTest::newRow("en misspelling") << u"en"_s << u"becaus"_s << false;
    QTest::newRow("tr word from yanılmak") << u"tr"_s << u"yanılış"_s << true;
    QTest::newRow("tr misspelling") << u"tr"_s << u"yalnış"_s << false;
    // Default Unicode lowering turns İ into an i followed by a combining dot, which is not the
    // spelling kitap; the row needs lowering that follows the language.
    QTest::newRow("tr capitals lowered the Turkish way")
        << u"tr"_s << Dictionary::lower(u"KİTAP"_s, u"tr"_s) << true;
    QTest::newRow("ar word") << u"ar"_s << u"ابتكار"_s << true;
    QTest::newRow("ar misspelling") << u"ar"_s << u"لاكنن"_s << false;
}

void TestSpelling::dictionaries_know_words()
{
    QFETCH(QString, lang);
    QFETCH(QString, word);
    QFETCH(bool, known);
    QCOMPARE(Dictionary(lang).knows(word), known);
}

void TestSpelling::word_starts_data()
{
    // A start is refused only where no word can follow it; a refused start that begins a word
    // would hide that word from the board check.
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("possible");
    QTest::newRow("tr stem and suffix begun") << u"tr"_s << u"yanılı"_s << true;
    QTest::newRow("tr stem and two suffixes") << u"tr"_s << u"kitaplarda"_s << true;
    QTest::newRow("tr part of a stem") << u"tr"_s << u"kütüp"_s << true;
    QTest::newRow("tr no word") << u"tr"_s << u"ğk"_s << false;
    QTest::newRow("tr no suffix after the stem") << u"tr"_s << u"kitapqz"_s << false;
    // True means only that a start is not ruled out. No English word begins with qzx, yet the
    // expected answer is still true.
    QTest::newRow("en is not cut short") << u"en"_s << u"qzx"_s << true;
}

void TestSpelling::word_starts()
{
    QFETCH(QString, lang);
    QFETCH(QString, start);
    QFETCH(bool, possible);
    QCOMPARE(Dictionary(lang).may_begin(start), possible);
}

// An empty "others" demands that nothing is found; a filled one names a word that must be among
// those found.
void TestSpelling::tile_words_are_found_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("tiles");
    QTest::addColumn<QString>("others");
    // SILENT and ENLIST use just the letters of LISTEN and leave the decoy Q aside, so they must
    // not be reported.
    QTest::newRow("the word's own anagram is not the decoys' doing")
        << u"en"_s << u"LISTEN"_s << u"LISTENQ"_s << QString();
    // The decoy B with A and T gives "bat", three letters like the answer.
    QTest::newRow("decoys make another word") << u"en"_s << u"CAT"_s << u"CATB"_s << u"bat"_s;
    QTest::newRow("nothing else") << u"en"_s << u"ZEBRA"_s << u"ZEBRAQ"_s << QString();
    QTest::newRow("decoys spell a synonym") << u"ar"_s << u"اختراع"_s << u"اختراعبكفم"_s << u"ابتكار"_s;
}

void TestSpelling::tile_words_are_found()
{
    QFETCH(QString, lang);
    QFETCH(QString, answer);
    QFETCH(QString, tiles);
    QFETCH(QString, others);
    const Dictionary dictionary(lang);
    const QStringList found = TileWords::others(AnswerChecker::characters(tiles), answer, lang, dictionary);
    // The filled case asks for containment, not equality: CATB can also give words such as "cab"
    // and "tab".
    if (others.isEmpty())
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u", "_s)));
    else
        QVERIFY2(found.contains(others), qPrintable(found.join(u", "_s)));
}

// Picks the questions by their English wording whatever language is checked later, so each
// language is tested on the same set.
QList<Question> TestSpelling::spelling_choices()
{
    // The word boundaries admit "spelled" and "spelling" but not a bare "spell" or "misspelled".
    static const QRegularExpression asks(u"\\bspell(ed|ing)\\b"_s, QRegularExpression::CaseInsensitiveOption);
    QList<Question> out;
    for (const Question &q : QuestionBank::all_questions())
        if (q.type() == u"choice"_s && asks.match(Locale::text_in(q.value(u"text"_s), u"en"_s)).hasMatch())
            out << q;
    return out;
}

// Compares two yes-or-no facts for each option: whether the dictionary knows it, and whether its
// index is the answer. With answer 1 of three options, option 1 must be known and options 0 and 2
// unknown.
void TestSpelling::one_option_is_spelled_right()
{
    QStringList bad;
    const QList<Question> questions = spelling_choices();
    for (const QString &lang : Locale::SUPPORTED) {
        const Dictionary dictionary(lang);
        for (const Question &q : questions) {
            const QJsonArray options = q.value(u"options"_s).toArray();
            for (int i = 0; i < options.size(); ++i) {
                const QString word = Dictionary::lower(Locale::text_in(options.at(i), lang), lang);
                const bool right = i == q.value(u"answer"_s).toInt();
                if (dictionary.knows(word) != right)
                    bad << u"%1 (%2): \"%3\" %4"_s.arg(q.id(), lang, word,
                                                       right ? u"is not a word"_s : u"is a word too"_s);
            }
        }
    }
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(u'\n')));
    // With no questions picked the loops above would pass without checking anything, hence a
    // minimum.
    QVERIFY2(questions.size() >= 3, "the content asks no spelling questions to check");
}

void TestSpelling::decoys_spell_no_other_word_data()
{
    // The Arabic dictionary takes nearly any three letters or more for a word (a root, a pattern,
    // a clitic), so that no decoy letters pass there: its boards are checked where a second answer
    // was found. Turkish and English boards are checked whole.
    QTest::addColumn<QString>("lang");
    // The id of the single question to check; empty takes in every letters question.
    QTest::addColumn<QString>("only");
    QTest::newRow("tr") << u"tr"_s << QString();
    QTest::newRow("en") << u"en"_s << QString();
    QTest::newRow("ar: invention, not innovation") << u"ar"_s << u"wrd-147"_s;
}

void TestSpelling::decoys_spell_no_other_word()
{
    QFETCH(QString, lang);
    QFETCH(QString, only);
    QList<Question> boards;
    for (const Question &q : QuestionBank::all_questions())
        if (q.type() == u"letters"_s && (only.isEmpty() || q.id() == only))
            boards << q;
    // Also catches an id in "only" that no longer names a letters question, which would otherwise
    // pass with nothing checked.
    QVERIFY(!boards.isEmpty());
    // Long words on large boards have millions of arrangements: the boards are shared among a few
    // threads, each with a dictionary of its own (one is not safe to share).
    QMutex lock;
    QStringList bad;
    // Each increment hands one index to one worker. With two workers and three boards, 0, 1 and 2
    // are worked on, and the workers that draw 3 and 4 stop.
    std::atomic<int> next = 0;
    std::vector<std::thread> workers;
    // hardware_concurrency() may return 0 when the count is unknown; the bounds turn that into one
    // worker, and 16 into four.
    for (unsigned t = 0; t < qBound(1u, std::thread::hardware_concurrency(), 4u); ++t)
        workers.emplace_back([&] {
            const Dictionary dictionary(lang);
            for (int i = next++; i < boards.size(); i = next++) {
                const Question &q = boards.at(i);
                const QString word = AnswerChecker::letters_word(q, lang);
                const QStringList others =
                    TileWords::others(LetterTiles::tiles(q, lang), word, lang, dictionary);
                if (others.isEmpty())
                    continue;
                // Taken only after the search and only around the append, so that the slow part
                // runs in parallel.
                const QMutexLocker locked(&lock);
                bad << u"%1: the tiles of %2 also spell %3"_s.arg(q.id(), word, others.join(u", "_s));
            }
        });
    // The workers hold references to this function's locals, so all must end before the list is
    // read or the function returns.
    for (std::thread &w : workers)
        w.join();
    // Threads finish in varying order; sorting makes the report the same from run to run.
    bad.sort();
    QVERIFY2(bad.isEmpty(), qPrintable(bad.mid(0, 12).join(u'\n')));
}

QTEST_MAIN(TestSpelling)
#include "test_spelling.moc"
