#include "Dictionary.h"
#include "LetterTiles.h"
#include "TileWords.h"
#include "core/AnswerChecker.h"
#include "core/ContentRoot.h"
#include "core/Locale.h"
#include "core/QuestionBank.h"
#include "core/SectionCatalog.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QtTest>

using namespace Qt::StringLiterals;

// Spelling questions checked against the dictionaries of their languages: a question that asks
// for the right spelling has only one option that is a word, and the tiles of a letters question
// spell no other word as long as its own.
class TestSpelling : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void dictionaries_know_words_data();
    void dictionaries_know_words();
    void tile_words_are_found_data();
    void tile_words_are_found();
    void one_option_is_spelled_right();
    void boards_spell_one_word_data();
    void boards_spell_one_word();

private:
    static QList<Question> spelling_choices();
};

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

void TestSpelling::dictionaries_know_words_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("known");
    QTest::newRow("en word") << u"en"_s << u"because"_s << true;
    QTest::newRow("en misspelling") << u"en"_s << u"becaus"_s << false;
    QTest::newRow("tr word from yanılmak") << u"tr"_s << u"yanılış"_s << true;
    QTest::newRow("tr misspelling") << u"tr"_s << u"yalnış"_s << false;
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

void TestSpelling::tile_words_are_found_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("tiles");
    QTest::addColumn<QString>("others");
    QTest::newRow("the word's own anagram is not the decoys' doing")
        << u"en"_s << u"LISTEN"_s << u"LISTENQ"_s << QString();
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
    if (others.isEmpty())
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u", "_s)));
    else
        QVERIFY2(found.contains(others), qPrintable(found.join(u", "_s)));
}

QList<Question> TestSpelling::spelling_choices()
{
    static const QRegularExpression asks(u"\\bspell(ed|ing)\\b"_s, QRegularExpression::CaseInsensitiveOption);
    QList<Question> out;
    for (const Question &q : QuestionBank::all_questions())
        if (q.type() == u"choice"_s && asks.match(Locale::text_in(q.value(u"text"_s), u"en"_s)).hasMatch())
            out << q;
    return out;
}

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
    QVERIFY2(questions.size() >= 3, "the content asks no spelling questions to check");
}

void TestSpelling::boards_spell_one_word_data()
{
    // Boards whose decoys were found to spell a second answer to the clue.
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("lang");
    QTest::newRow("invention, not innovation") << u"wrd-147"_s << u"ar"_s;
}

void TestSpelling::boards_spell_one_word()
{
    QFETCH(QString, id);
    QFETCH(QString, lang);
    Question board;
    for (const Question &q : QuestionBank::all_questions())
        if (q.id() == id)
            board = q;
    QVERIFY2(board.type() == u"letters"_s, qPrintable(id));
    const QStringList others = TileWords::others(
        LetterTiles::tiles(board, lang), AnswerChecker::letters_word(board, lang), lang, Dictionary(lang));
    QVERIFY2(others.isEmpty(), qPrintable(others.join(u", "_s)));
}

QTEST_MAIN(TestSpelling)
#include "test_spelling.moc"
