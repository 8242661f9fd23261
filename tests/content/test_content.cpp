/*
 * Runs Qt Test checks over the question bank read from the source tree. initTestCase() sets the
 * content root, resets the section catalogue and the bank and leaves drafts out; the later tests
 * read that shared state through static calls. The checks over the whole bank mostly gather
 * complaints in a list and verify at the end that it is empty, so that one run names many faults.
 * Tests with a _data partner take one row at a time, and several of them feed small handwritten
 * records to the helper checks to show that these accept and refuse as expected. Two tests start
 * the content tool as a process of its own.
 */
#include "ArithmeticFacts.h"
#include "DeductionFacts.h"
#include "DifferenceFacts.h"
#include "DifficultyMeasure.h"
#include "FigureFacts.h"
#include "LetterTiles.h"
#include "PatternFacts.h"
#include "ReadingOrder.h"
#include "RecallFacts.h"
#include "SequenceFacts.h"
#include "core/AnswerChecker.h"
#include "core/ContentRoot.h"
#include "core/Locale.h"
#include "core/QuestionBank.h"
#include "core/Scoring.h"
#include "core/SectionCatalog.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

// The shipped content, checked as the game reads it: every stage playable in a release build,
// nothing the validation rejects, every picture present, every word spellable with its tiles.
class TestContent : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this slot before the tests, runs the tests in the order declared here and
    // calls a _data slot just before the test it is named after.
    void initTestCase();
    void sections_in_order();
    void validation_passes();
    void content_tool_validates_clean();
    void every_stage_ready_data();
    void every_stage_ready();
    void named_pictures_exist();
    void letters_tiles_spell_their_words();
    void every_board_has_a_decoy();
    void spelling_problem_finds_faults_data();
    void spelling_problem_finds_faults();
    void texts_are_final();
    void arabic_expressions_read_left_to_right();
    void reading_order_finds_faults_data();
    void reading_order_finds_faults();
    void answers_carry_no_direction_marks();
    void no_fact_asked_twice();
    void answers_differ_within_a_stage();
    void numeric_answers_are_plain_digits();
    void typed_forms_accepted_data();
    void typed_forms_accepted();
    void misleading_wordings_stay_out_data();
    void misleading_wordings_stay_out();
    void options_differ_as_judged();
    void typed_answers_leave_room_for_a_hint();
    void difficulty_grows_data();
    void difficulty_grows();
    void difficulty_never_falls_within_a_family_data();
    void difficulty_never_falls_within_a_family();
    void difficulty_rises_over_the_thirds_data();
    void difficulty_rises_over_the_thirds();
    void difficulty_measure_reads_records_data();
    void difficulty_measure_reads_records();
    void letter_boards_grow_in_every_language();
    void families_vary_from_stage_to_stage_data();
    void families_vary_from_stage_to_stage();
    void generated_files_are_reproducible();
    void facts_hold();
    void fact_checks_find_faults_data();
    void fact_checks_find_faults();

private:
    // The sections whose questions `zentorra-content generate` writes.
    static inline const QStringList GENERATED{u"logic"_s, u"math"_s, u"colors"_s, u"memory"_s,
                                              u"differences"_s};
    // The macro has to expand to a string literal, for QStringLiteral takes nothing else.
    static QString root() { return QStringLiteral(ZENTORRA_SOURCE_ROOT); }
    struct ToolRun {
        // Stays -1 when the tool did not end normally, so that a comparison with 0 fails.
        int exit_code = -1;
        QString output; // standard output and error together
    };
    static ToolRun run_tool(const QStringList &args);
    static QStringList texts_of(const Question &q, const QString &lang);
    static std::optional<QString> fact_problem(const Question &q);
    static Question shipped(const QString &id);
};

// Searches the bank by id and gives a default Question when the id is absent. Callers ask
// is_empty() first, so that a renamed or removed id fails under its own name.
Question TestContent::shipped(const QString &id)
{
    for (const Question &q : QuestionBank::all_questions())
        if (q.id() == id)
            return q;
    return Question();
}

void TestContent::initTestCase()
{
    // The root is set before the resets and before the first read of the bank, so that the tests
    // see this tree and not something loaded earlier.
    ContentRoot::set_path(root());
    SectionCatalog::reset();
    QuestionBank::reset();
    // Readiness as a release build sees it: drafts do not count.
    QuestionBank::set_include_drafts(false);
    // On an empty bank the loops that only gather complaints would pass without looking at
    // anything. When this slot fails, Qt Test does not run the tests at all.
    QVERIFY(!QuestionBank::all_questions().isEmpty());
}

void TestContent::sections_in_order()
{
    QStringList ids;
    for (const Section &s : SectionCatalog::all())
        ids << s.id();
    // Comparing whole lists catches a missing, an added and a moved section alike. The brackets
    // around the braces keep the macro from splitting the list at its commas.
    QCOMPARE(ids, (QStringList{u"logic"_s, u"general"_s, u"math"_s, u"colors"_s, u"memory"_s,
                               u"differences"_s, u"words"_s, u"science"_s}));
    // Six digits with capital letters are required: "#1a2b3c" and "#ABC" both fail.
    const QRegularExpression colour(u"^#[0-9A-F]{6}$"_s);
    for (const Section &s : SectionCatalog::all()) {
        const QJsonObject r = s.record();
        QVERIFY2(r.value(u"name_key"_s).toString().startsWith(u"SECTION_"_s), qPrintable(s.id()));
        for (const QString &key : {u"color"_s, u"bg_top"_s, u"bg_bottom"_s})
            QVERIFY2(colour.match(r.value(key).toString()).hasMatch(), qPrintable(s.id() + u' ' + key));
        // The map must carry the section's own id, so a record copied from another section and
        // only half changed is noticed.
        QCOMPARE(r.value(u"map"_s).toString(), s.id());
    }
}

void TestContent::validation_passes()
{
    const QStringList messages = QuestionBank::validate(QuestionBank::all_questions());
    // Any message fails the test; only the printout stops at twenty.
    QVERIFY2(messages.isEmpty(), qPrintable(messages.mid(0, 20).join(u'\n')));
    // Asked for separately, because validate() above is given only the questions that were loaded.
    QVERIFY2(QuestionBank::invalid_files().isEmpty(), qPrintable(QuestionBank::invalid_files().join(u'\n')));
}

// Runs the tool to its end, for two minutes at most, and returns its exit code with the output. A
// tool that does not start, runs out of time or crashes gives -1 and whatever it had written, so
// callers only compare with 0 and print the output.
TestContent::ToolRun TestContent::run_tool(const QStringList &args)
{
    QProcess tool;
    tool.setProgram(QStringLiteral(ZENTORRA_CONTENT_TOOL));
    tool.setArguments(args);
    // With the channels merged one readAll() fetches both, and error lines keep their place among
    // the others.
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start();
    // waitForFinished() is false for a program that never started as well as for a timeout. A
    // crash shows only in exitStatus(), and exitCode() means nothing after one.
    if (!tool.waitForFinished(120000) || tool.exitStatus() != QProcess::NormalExit)
        return {-1, QString::fromUtf8(tool.readAll())};
    return {tool.exitCode(), QString::fromUtf8(tool.readAll())};
}

void TestContent::content_tool_validates_clean()
{
    if (QStringLiteral(ZENTORRA_CONTENT_TOOL).isEmpty())
        QSKIP("the content tool is not part of this build");
    const ToolRun run = run_tool({u"validate"_s, root()});
    QVERIFY2(run.exit_code == 0, qPrintable(run.output));
    // Exit code 0 alone is not enough: a line of output that begins with "[" fails the test as
    // well.
    for (const QString &line : run.output.split(u'\n'))
        QVERIFY2(!line.startsWith(u'['), qPrintable(line));
}

// Makes one row for each section, so that a failure carries the section's id.
// difficulty_grows_data() uses the same rows.
void TestContent::every_stage_ready_data()
{
    QTest::addColumn<QString>("section");
    ContentRoot::set_path(root());
    for (const Section &s : SectionCatalog::all())
        QTest::newRow(qPrintable(s.id())) << s.id();
}

void TestContent::every_stage_ready()
{
    QFETCH(QString, section);
    const int stages = SectionCatalog::stages_of(section);
    // Without a lower bound a section with no stages would skip the loop below and pass.
    QVERIFY(stages >= 30);
    QStringList not_ready;
    for (int stage = 1; stage <= stages; ++stage)
        if (!QuestionBank::stage_ready(section, stage))
            not_ready << QString::number(stage);
    QVERIFY2(not_ready.isEmpty(), qPrintable(u"stages not ready: "_s + not_ready.join(u", "_s)));
}

// Follows each picture name to its two files, ending in _a and _b, and then checks the spots that
// belong to the photo. Questions without a picture are passed over.
void TestContent::named_pictures_exist()
{
    QStringList missing;
    int named = 0;
    for (const Question &q : QuestionBank::all_questions()) {
        const QString picture = q.value(u"picture"_s).toString();
        if (picture.isEmpty())
            continue;
        ++named;
        for (const QString &side : {u"a"_s, u"b"_s}) {
            const QString path = u"assets/differences/%1_%2.webp"_s.arg(picture, side);
            if (!QFile::exists(ContentRoot::file(path)))
                missing << q.id() + u": "_s + path;
        }
        // A screen reader says what changed at each spot as it is found (the validator checks the
        // languages); a photo without them would be played by the count alone.
        if (q.spot_descriptions().size() != q.spots().size())
            missing << q.id() + u": spots without their descriptions"_s;
        for (const QJsonValue &spot : q.value(u"spots"_s).toArray()) {
            const QJsonArray s = spot.toArray();
            // A spot is three numbers: the first two from 0 to 1, the third above 0. The default
            // of -1 makes a coordinate that is no number fail the lower bound, and the third falls
            // back to 0, which fails too.
            const bool inside = s.size() == 3 && s[0].toDouble(-1) >= 0 && s[0].toDouble() <= 1 &&
                                s[1].toDouble(-1) >= 0 && s[1].toDouble() <= 1 && s[2].toDouble() > 0;
            if (!inside)
                missing << q.id() + u": spot outside its photo"_s;
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
    // The count is logged and not required: a bank that names no picture passes here.
    qInfo("%d questions name photo pairs", named);
}

void TestContent::letters_tiles_spell_their_words()
{
    QStringList problems;
    // Counts pairs of question and language. The test on it at the end fails a bank without
    // letters questions, where an empty list of problems would prove nothing.
    int checked = 0;
    for (const Question &q : QuestionBank::all_questions()) {
        if (q.type() != u"letters"_s)
            continue;
        // Each language can have its own word and its own tiles, so a board may be right in one
        // and short of a letter in another.
        for (const QString &lang : Locale::SUPPORTED) {
            ++checked;
            const QString problem = LetterTiles::spelling_problem(q, lang);
            if (!problem.isEmpty())
                problems << u"%1 (%2): %3"_s.arg(q.id(), lang, problem);
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    QVERIFY2(checked > 0, "the content has no letters questions to check");
}

void TestContent::every_board_has_a_decoy()
{
    // With the word's letters alone the last tiles place themselves: at least one tile of every board,
    // from the first stage on, belongs to no letter of the word.
    QStringList bare;
    for (const Question &q : QuestionBank::all_questions()) {
        if (q.type() != u"letters"_s)
            continue;
        for (const QString &lang : Locale::SUPPORTED) {
            // Only the numbers are compared. That the tiles cover the word is shown by
            // letters_tiles_spell_their_words(), so each tile beyond the word's length is left
            // over: a word of 4 letters with 4 tiles is listed, with 5 it passes.
            const qsizetype letters = AnswerChecker::characters(AnswerChecker::letters_word(q, lang)).size();
            if (LetterTiles::tiles(q, lang).size() <= letters)
                bare << u"%1 (%2, stage %3)"_s.arg(q.id(), lang).arg(q.stage());
        }
    }
    QVERIFY2(bare.isEmpty(), qPrintable(u"boards without a decoy: "_s + bare.join(u", ")));
}

// Each row gives a record, the language to read it in and whether spelling_problem() should stay
// silent.
void TestContent::spelling_problem_finds_faults_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<bool>("fine");
    // The part shared by most rows, with words of 3, 4 and 4 letters. It has no outer braces, so
    // that each row can add its own fields before closing the record.
    const QString word = uR"("type": "letters", "answer": {"ar": "قمر", "tr": "ışık", "en": "moon"})"_s;
    // Without "tiles" the board starts from the word's own letters, so decoys can only add to it.
    QTest::newRow("word and decoys") << uR"({%1, "extra": {"all": "xyz"}})"_s.arg(word) << u"en"_s << true;
    QTest::newRow("given tiles hold the word")
        << uR"({%1, "tiles": {"en": "nmoxo"}})"_s.arg(word) << u"en"_s << true;
    // "moon" needs two tiles with "o" and "monx" has one. A used tile is taken away, so the second
    // "o" finds none.
    QTest::newRow("given tiles miss a letter")
        << uR"({%1, "tiles": {"en": "monx"}})"_s.arg(word) << u"en"_s << false;
    // The tiles i, s, i, k hold neither ı nor ş, so the Turkish word fails at its first letter.
    QTest::newRow("dotted i does not stand for dotless")
        << uR"({%1, "tiles": {"tr": "isik"}})"_s.arg(word) << u"tr"_s << false;
    // The tiles are the letters of the Arabic word backwards: their order plays no part, and "all"
    // must serve a language that has no entry of its own.
    QTest::newRow("tiles through all") << uR"({%1, "tiles": {"all": "رمق"}})"_s.arg(word) << u"ar"_s << true;
    // Five slots stand against the four letters of "moon". No tiles are given, so the length is
    // the only thing that can fail.
    QTest::newRow("board longer than the word")
        << uR"({%1, "length": {"en": 5}})"_s.arg(word) << u"en"_s << false;
    // "kışı" holds the letters of "ışık", both ı included, and four slots match its four letters.
    QTest::newRow("board as long as the word")
        << uR"({%1, "length": {"all": 4}, "tiles": {"tr": "kışı"}})"_s.arg(word) << u"tr"_s << true;
    // A word under two letters is refused before the slots or the tiles are looked at.
    QTest::newRow("one-letter word") << uR"({"type": "letters", "answer": {"all": "a"}})"_s << u"en"_s
                                     << false;
}

void TestContent::spelling_problem_finds_faults()
{
    QFETCH(QString, record);
    QFETCH(QString, lang);
    QFETCH(bool, fine);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(record.toUtf8(), &error);
    // A row with a slip in its JSON gives a document without an object and stops here with the
    // parser's message, instead of looking like a wrong verdict.
    QVERIFY2(doc.isObject(), qPrintable(error.errorString()));
    const QString problem = LetterTiles::spelling_problem(Question(doc.object()), lang);
    QCOMPARE(problem.isEmpty(), fine);
}

// Gathers the texts of a question in one language: its wording, the options that are no figures,
// the text to memorise and, for typed questions, the accepted answers. The checks for leftovers
// and for Arabic expressions both go through this list, so a text field added to the records has
// to be added here to be covered.
QStringList TestContent::texts_of(const Question &q, const QString &lang)
{
    QStringList texts{Locale::text_in(q.value(u"text"_s), lang)};
    for (const QJsonValue &o : q.value(u"options"_s).toArray())
        if (!Question::option_is_figure(o))
            texts << Locale::text_in(o, lang);
    texts << Locale::text_in(q.value(u"memorize"_s).toObject().value(u"text"_s), lang);
    if (q.type() == u"input"_s)
        texts << AnswerChecker::accepted_answers(q, lang);
    return texts;
}

// Looks for "%1" or "{name}" left in a text and for Arabic-Indic and Persian digits. A "%" before
// a number of two digits, such as "%12", is no match, because the digit after the sign must not be
// followed by another.
void TestContent::texts_are_final()
{
    // A left-over placeholder or a digit outside ASCII shows that a text was put together wrongly.
    const QRegularExpression leftover(
        u"%[1-9](?![0-9])|\\{\\w+\\}|[\\x{0660}-\\x{0669}\\x{06F0}-\\x{06F9}]"_s);
    QStringList bad;
    for (const Question &q : QuestionBank::all_questions())
        for (const QString &lang : Locale::SUPPORTED)
            for (const QString &t : texts_of(q, lang))
                if (leftover.match(t).hasMatch())
                    bad << u"%1 (%2): %3"_s.arg(q.id(), lang, t);
    QVERIFY2(bad.isEmpty(), qPrintable(bad.mid(0, 20).join(u'\n')));
}

void TestContent::arabic_expressions_read_left_to_right()
{
    QStringList bad;
    // Counted beside the check because problem() is silent on a text without expressions too. More
    // than a hundred must turn up before an empty list says anything about the content.
    int expressions = 0;
    for (const Question &q : QuestionBank::all_questions()) {
        for (const QString &t : texts_of(q, u"ar"_s)) {
            expressions += int(ReadingOrder::expressions(t).size());
            const QString problem = ReadingOrder::problem(t);
            if (!problem.isEmpty())
                bad << q.id() + u": "_s + problem;
        }
    }
    QVERIFY2(bad.isEmpty(), qPrintable(bad.mid(0, 20).join(u'\n')));
    QVERIFY2(expressions > 100, "the Arabic content has no arithmetic to check");
}

void TestContent::reading_order_finds_faults_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fine");
    // The marks that open and close a left-to-right isolate, built from their code points since
    // they cannot be seen in a string.
    const QString lri = QChar(0x2066), pdi = QChar(0x2069);
    // A digit, a minus and a blank make this an expression, and no isolate surrounds it.
    QTest::newRow("bare subtraction") << u"ما العدد المفقود؟ 30 - __ = 18"_s << false;
    QTest::newRow("isolated subtraction") << u"ما العدد المفقود؟ "_s + lri + u"30 - __ = 18"_s + pdi << true;
    QTest::newRow("bare product") << u"كم يساوي 7 × 4؟"_s << false;
    QTest::newRow("isolated product") << u"كم يساوي "_s + lri + u"7 × 4"_s + pdi + u"؟"_s << true;
    // A minus at the start of the text with a digit after it counts as a sign, so no second
    // operand is needed.
    QTest::newRow("bare signed number") << u"-273 °C"_s << false;
    QTest::newRow("isolated signed number") << lri + u"-273 °C"_s + pdi << true;
    // The runs 30 and 12 hold no operator, sign or percent sign, so nothing in this text has to be
    // isolated.
    QTest::newRow("numbers without operators") << u"في العلبة 30 قلمًا و12 كتابًا."_s << true;
    // A percent sign behind a number is enough to make an expression.
    QTest::newRow("bare percentage") << u"كم يساوي 25% من 80؟"_s << false;
    // The 80 stands outside the isolate, but as a bare number it is no expression, so the marks
    // around 25% are enough.
    QTest::newRow("isolated percentage") << u"كم يساوي "_s + lri + u"25%"_s + pdi + u" من 80؟"_s << true;
}

void TestContent::reading_order_finds_faults()
{
    QFETCH(QString, text);
    QFETCH(bool, fine);
    // A row that should fail must hold an expression to begin with. Asked first, this tells an
    // expression that was not recognised from a fault that was not reported.
    QVERIFY(!ReadingOrder::expressions(text).isEmpty() || fine);
    const QString problem = ReadingOrder::problem(text);
    // On a mismatch the message is the reported problem, or the text itself when nothing was
    // reported.
    QVERIFY2(problem.isEmpty() == fine, qPrintable(problem.isEmpty() ? text : problem));
}

void TestContent::answers_carry_no_direction_marks()
{
    // Isolates belong to what is read; what is typed, built from tiles and judged carries none, so
    // a player's plain answer always matches.
    QStringList bad;
    for (const Question &q : QuestionBank::all_questions()) {
        for (const QString &lang : Locale::SUPPORTED) {
            // Stays empty for types other than input and letters, so choice questions pass without
            // a look.
            QStringList judged;
            if (q.type() == u"input"_s)
                judged = AnswerChecker::accepted_answers(q, lang);
            if (q.type() == u"letters"_s)
                judged = LetterTiles::tiles(q, lang) << AnswerChecker::letters_word(q, lang);
            for (const QString &t : judged)
                if (ReadingOrder::has_direction_marks(t))
                    bad << u"%1 (%2): %3"_s.arg(q.id(), lang, t);
        }
    }
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(u'\n')));
}

void TestContent::no_fact_asked_twice()
{
    // The same sum, or the same paint-mixing fact asked the same way, met again in other words
    // or with other options is a repeat all the same.
    const QRegularExpression sum(u"[0-9_(][0-9_ ()+\\-×÷=%?]*[+\\-×÷][0-9_ ()+\\-×÷=%?]*[0-9_)?]"_s);
    // Matches wordings such as "mix red and blue", "mixed?" and "make green when mixed".
    const QRegularExpression mixing(u"mix(ed)? ?(\\w+ and \\w+|\\?)|make \\w+ when mixed"_s);
    QHash<QString, QString> seen;
    QStringList repeated;
    for (const Question &q : QuestionBank::all_questions()) {
        const QString en = Locale::text_in(q.value(u"text"_s), u"en"_s);
        // For math the fact is the arithmetic found in the English text; for a mixing question it
        // is the whole wording, so the same two paints may come back in another form. Any other
        // question leaves it empty and is passed over.
        QString fact;
        if (q.value(u"section"_s).toString() == u"math"_s)
            fact = sum.match(en).captured().remove(u" = ?"_s);
        else if (q.value(u"section"_s).toString() == u"colors"_s && mixing.match(en).hasMatch())
            fact = en;
        if (fact.isEmpty())
            continue;
        if (seen.contains(fact))
            repeated << u"%1 asks \"%2\" again, after %3"_s.arg(q.id(), fact, seen.value(fact));
        // Replaces the id stored before, so a third question with the same fact is reported after
        // the second and not after the first.
        seen.insert(fact, q.id());
    }
    QVERIFY2(repeated.isEmpty(), qPrintable(repeated.join(u'\n')));
    // More than a hundred different facts must have been picked out; if the patterns stopped
    // matching the wordings, the list of repeats would be empty as well.
    QVERIFY(seen.size() > 100);
}

void TestContent::answers_differ_within_a_stage()
{
    // Two questions of one round with the same answer give the second away.
    QStringList bad;
    for (const Section &s : SectionCatalog::all()) {
        // The generated sections are passed over, so an answer may come twice in one of their
        // rounds.
        if (GENERATED.contains(s.id()))
            continue;
        for (int stage = 1; stage <= SectionCatalog::stages_of(s.id()); ++stage) {
            // A new table for each stage: the same answer may return on another stage.
            QHash<QString, QString> answers;
            for (const Question &q : QuestionBank::stage_questions(s.id(), stage)) {
                // Compared in lower case, so "Sun" and "sun" count as one answer. Only the English
                // text is looked at.
                const QString answer = AnswerChecker::correct_text(q, u"en"_s).toLower();
                // Questions without an answer text would otherwise all seem to share the empty
                // one.
                if (answer.isEmpty())
                    continue;
                if (answers.contains(answer))
                    bad << u"%1 and %2 both answer %3"_s.arg(answers.value(answer), q.id(), answer);
                answers.insert(answer, q.id());
            }
        }
    }
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(u'\n')));
}

// Checks the typed questions marked numeric, language by language. "12" and "-5" pass; "+5", "3.5"
// and "1,000" do not.
void TestContent::numeric_answers_are_plain_digits()
{
    // The number keyboard can only type digits (and a minus), so nothing else may be required.
    const QRegularExpression number(u"^-?[0-9]+$"_s);
    QStringList bad;
    for (const Question &q : QuestionBank::all_questions()) {
        if (q.type() != u"input"_s || !q.value(u"numeric"_s).toBool())
            continue;
        for (const QString &lang : Locale::SUPPORTED) {
            // Every accepted answer, not just the one shown: a number spelled out in words is an
            // answer that keyboard cannot give.
            const QStringList accepted = AnswerChecker::accepted_answers(q, lang);
            // all_of() is true for an empty list, which is why the condition below asks for
            // isEmpty() separately.
            const bool plain = std::all_of(accepted.cbegin(), accepted.cend(), [&number](const QString &a) {
                return number.match(a).hasMatch();
            });
            if (accepted.isEmpty() || !plain)
                bad << u"%1 (%2): %3"_s.arg(q.id(), lang, accepted.join(u" | "_s));
        }
    }
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(u'\n')));
}

void TestContent::typed_forms_accepted_data()
{
    // Answers players really type, each found missing once.
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("typed");
    // The rows depend on ids of the shipped content: typed_forms_accepted() fails when it does not
    // find one, so a renumbered question needs its row changed too.
    QTest::newRow("opposite of near: distant") << u"wrd-069"_s << u"en"_s << u"distant"_s;
    QTest::newRow("opposite of near: faraway") << u"wrd-069"_s << u"en"_s << u"faraway"_s;
    QTest::newRow("opposite of generous, Arabic") << u"wrd-104"_s << u"ar"_s << u"شحيح"_s;
    // Two Arabic spellings of one city, this row and the next, must both be accepted; dropping
    // either from the record fails its row.
    QTest::newRow("Buenos Aires with a second yeh") << u"gen-130"_s << u"ar"_s << u"بوينس آيريس"_s;
    QTest::newRow("Buenos Aires as written") << u"gen-130"_s << u"ar"_s << u"بوينس آيرس"_s;
    QTest::newRow("days of a year") << u"sci-025"_s << u"tr"_s << u"365"_s;
}

void TestContent::typed_forms_accepted()
{
    QFETCH(QString, id);
    QFETCH(QString, lang);
    QFETCH(QString, typed);
    const Question question = shipped(id);
    // Without this an absent question would look like a rejected answer.
    QVERIFY2(!question.is_empty(), qPrintable(id));
    // Asks the checker for its verdict instead of searching the list of answers, so its own way of
    // comparing is tested too. On failure the accepted answers are printed to show what the record
    // lacks.
    QVERIFY2(AnswerChecker::is_correct(question, typed, lang),
             qPrintable(AnswerChecker::accepted_answers(question, lang).join(u" | "_s)));
}

void TestContent::misleading_wordings_stay_out_data()
{
    // Wordings found to give the answer away or to read two ways.
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("wording");
    QTest::newRow("ebru: floating gives away water") << u"gen-093"_s << u"en"_s << u"float"_s;
    QTest::newRow("amphibian: bir iki reads as one or two") << u"sci-122"_s << u"tr"_s << u"bir iki"_s;
}

void TestContent::misleading_wordings_stay_out()
{
    QFETCH(QString, id);
    QFETCH(QString, lang);
    QFETCH(QString, wording);
    const Question question = shipped(id);
    QVERIFY2(!question.is_empty(), qPrintable(id));
    const QString text = Locale::text_in(question.value(u"text"_s), lang);
    // The wording is searched for anywhere in the text and without regard to case, so "float" also
    // catches "Floating".
    QVERIFY2(!text.contains(wording, Qt::CaseInsensitive), qPrintable(text));
}

void TestContent::options_differ_as_judged()
{
    // Two options the game's own comparison takes for one word cannot be one right and one wrong.
    QStringList bad;
    for (const Question &q : QuestionBank::all_questions()) {
        for (const QString &lang : Locale::SUPPORTED) {
            // A new table for each language, as two options may differ in English and still read
            // alike in Arabic.
            QHash<QString, int> seen;
            const QJsonArray options = q.value(u"options"_s).toArray();
            for (int i = 0; i < options.size(); ++i) {
                // A figure has no text that could be normalised, so only options given as text are
                // compared.
                if (Question::option_is_figure(options.at(i)))
                    continue;
                const QString key = AnswerChecker::normalize(Locale::text_in(options.at(i), lang));
                if (seen.contains(key))
                    bad << u"%1 (%2): options %3 and %4 read the same"_s.arg(q.id(), lang)
                               .arg(seen.value(key))
                               .arg(i);
                seen.insert(key, i);
            }
        }
    }
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(u'\n')));
}

void TestContent::typed_answers_leave_room_for_a_hint()
{
    // A hint on a typed answer shows its first character and never its last: with a one-character
    // answer the player would pay for a hint that shows nothing, so no section asks one.
    QStringList bad;
    for (const Question &q : QuestionBank::all_questions()) {
        if (q.type() != u"input"_s)
            continue;
        // Measures the text from correct_text() and no other accepted form. "7" is listed, "12"
        // passes.
        for (const QString &lang : Locale::SUPPORTED)
            if (AnswerChecker::characters(AnswerChecker::correct_text(q, lang)).size() < 2)
                bad << u"%1 (%2): %3"_s.arg(q.id(), lang, AnswerChecker::correct_text(q, lang));
    }
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(u'\n')));
}

void TestContent::difficulty_grows_data()
{
    // addColumn() and newRow() fill the table of the test being prepared, so another test's data
    // slot can simply be called.
    every_stage_ready_data();
}

void TestContent::difficulty_grows()
{
    QFETCH(QString, section);
    const int stages = SectionCatalog::stages_of(section);
    QStringList out_of_place;
    for (int stage = 1; stage <= stages; ++stage) {
        for (const Question &q : QuestionBank::stage_questions(section, stage)) {
            const QString d = q.value(u"difficulty"_s).toString();
            // Multiplying avoids rounded thirds. With 30 stages "hard" is out of place up to stage
            // 10 and "easy" from stage 21 on; any other value may stand anywhere.
            if ((stage * 3 <= stages && d == u"hard"_s) || (stage * 3 > stages * 2 && d == u"easy"_s))
                out_of_place << u"%1 is %2 on stage %3"_s.arg(q.id(), d).arg(stage);
        }
    }
    QVERIFY2(out_of_place.isEmpty(), qPrintable(out_of_place.join(u'\n')));
}

void TestContent::difficulty_never_falls_within_a_family_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("lang");
    // The language is part of the row because the measure takes it: a family could keep its order
    // in one language and lose it in another.
    for (const QString &section : GENERATED)
        for (const QString &lang : Locale::SUPPORTED)
            QTest::newRow(qPrintable(section + u' ' + lang)) << section << lang;
}

void TestContent::difficulty_never_falls_within_a_family()
{
    // Per family, the easiest and the hardest question of each stage it appears on: neither may
    // be easier than on the family's stage before.
    QFETCH(QString, section);
    QFETCH(QString, lang);
    // The lowest and highest measure of one family on one stage.
    struct Span {
        int stage = 0;
        double low = 0, high = 0;
    };
    // Stages are visited in rising order, so each list is sorted by stage and neighbours in it are
    // appearances that follow each other, even with other stages in between.
    QMap<QString, QList<Span>> by_family;
    QStringList unmeasured, fallen;
    for (int stage = 1; stage <= SectionCatalog::stages_of(section); ++stage) {
        for (const Question &q : QuestionBank::stage_questions(section, stage)) {
            const std::optional<DifficultyMeasure::Measure> m = DifficultyMeasure::of(q, lang);
            // A question without a measure is noted and fails the test at the end; skipped
            // silently, it would make the order look better than it was shown to be.
            if (!m) {
                unmeasured << q.id();
                continue;
            }
            QList<Span> &spans = by_family[m->family];
            // The first question of a family on a stage opens the span with its own value at both
            // ends. Starting from the default 0 would hold the low end at 0 for any positive
            // measure.
            if (spans.isEmpty() || spans.last().stage != stage)
                spans.append({stage, m->value, m->value});
            spans.last().low = qMin(spans.last().low, m->value);
            spans.last().high = qMax(spans.last().high, m->value);
        }
    }
    for (auto it = by_family.cbegin(); it != by_family.cend(); ++it)
        for (int i = 1; i < it->size(); ++i) {
            const Span &was = it->at(i - 1), &now = it->at(i);
            // Equal ends are allowed. After 1 .. 3, a stage with 1 .. 2 fails by its high end,
            // while 2 .. 3 passes.
            if (now.low < was.low || now.high < was.high)
                fallen << u"%1: stage %2 spans %3 .. %4 after %5 .. %6 on stage %7"_s.arg(it.key())
                              .arg(now.stage)
                              .arg(now.low)
                              .arg(now.high)
                              .arg(was.low)
                              .arg(was.high)
                              .arg(was.stage);
        }
    QVERIFY2(unmeasured.isEmpty(),
             qPrintable(u"of no known family: "_s + unmeasured.mid(0, 10).join(u", "_s)));
    QVERIFY2(fallen.isEmpty(), qPrintable(fallen.join(u'\n')));
    // Both lists are empty too when there was nothing to measure, so at least two families must
    // have been seen.
    QVERIFY(by_family.size() >= 2);
}

void TestContent::difficulty_rises_over_the_thirds_data()
{
    difficulty_never_falls_within_a_family_data();
}

void TestContent::difficulty_rises_over_the_thirds()
{
    // A family that is met again in a later third of the section is met harder there: its average
    // measure is above the one of every third before.
    QFETCH(QString, section);
    QFETCH(QString, lang);
    const int stages = SectionCatalog::stages_of(section);
    struct Sum {
        double total = 0;
        int n = 0;
    };
    QMap<QString, QMap<int, Sum>> by_family;
    // Questions without a measure are left out of the averages;
    // difficulty_never_falls_within_a_family() is the test that reports them.
    for (int stage = 1; stage <= stages; ++stage)
        for (const Question &q : QuestionBank::stage_questions(section, stage))
            if (const std::optional<DifficultyMeasure::Measure> m = DifficultyMeasure::of(q, lang)) {
                // Whole-number division gives the thirds 0, 1 and 2. With 30 stages, stage 10
                // gives 27 / 30 = 0, stage 11 gives 30 / 30 = 1 and stage 21 gives 60 / 30 = 2.
                Sum &sum = by_family[m->family][(stage - 1) * 3 / stages];
                sum.total += m->value;
                ++sum.n;
            }
    QStringList flat;
    for (auto it = by_family.cbegin(); it != by_family.cend(); ++it) {
        double before = -1;
        // -1 means that no third of this family has been seen, so its first average is only stored
        // and not compared.
        int third_before = -1;
        // QMap goes through its keys in rising order, so the thirds come in sequence. One in which
        // the family is absent has no entry: a family met in the first and last third has those
        // two compared.
        for (auto t = it->cbegin(); t != it->cend(); ++t) {
            // An entry is made only when a question is added to it, so n is at least 1.
            const double mean = t->total / t->n;
            // Equal averages fail too. Comparing with the third met just before is enough, since a
            // chain of rises puts each one above all the earlier ones.
            if (third_before >= 0 && mean <= before)
                flat << u"%1: third %2 averages %3, third %4 %5"_s.arg(it.key())
                            .arg(t.key() + 1)
                            .arg(mean, 0, 'f', 2)
                            .arg(third_before + 1)
                            .arg(before, 0, 'f', 2);
            before = mean;
            third_before = t.key();
        }
    }
    QVERIFY2(flat.isEmpty(), qPrintable(flat.join(u'\n')));
}

void TestContent::difficulty_measure_reads_records_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("value");
    // %1 takes the question and %2 the right option, which stands first to agree with the recorded
    // answer 0.
    const QString math =
        uR"({"section": "math", "type": "choice", "text": {"en": "%1"}, "options": [{"all": "%2"}, {"all": "1"}, {"all": "2"}], "answer": 0})"_s;
    // The numbers in the last column belong to the scale of DifficultyMeasure. A change of that
    // scale has to be followed here, and these rows show which kinds of question it moves.
    QTest::newRow("two-digit sum") << math.arg(u"What is 82 + 9?"_s, u"91"_s) << u"sum"_s << 2.0;
    QTest::newRow("three terms") << math.arg(u"What is 14 + 5 - 3?"_s, u"16"_s) << u"chain"_s << 2.0;
    QTest::newRow("division by its factors") << math.arg(u"What is 72 ÷ 8?"_s, u"9"_s) << u"product"_s << 1.0;
    QTest::newRow("long division") << math.arg(u"What is 240 ÷ 5?"_s, u"48"_s) << u"product"_s << 2.0;
    QTest::newRow("percent of a big whole")
        << math.arg(u"What is 25% of 360?"_s, u"90"_s) << u"percent"_s << 3.0;
    const QString logic =
        uR"({"section": "logic", "type": "choice", "text": {"en": "Which number comes next? %1, ?"}, "options": [{"all": "1"}, {"all": "2"}, {"all": "3"}], "answer": 0})"_s;
    // The next three rows rise with the rule: equal steps of 4 are expected at 1, doubling at 2,
    // and adding the two terms before (5 + 8 = 13) at 3.
    QTest::newRow("equal steps") << logic.arg(u"3, 7, 11, 15"_s) << u"sequence"_s << 1.0;
    QTest::newRow("doubling") << logic.arg(u"3, 6, 12, 24"_s) << u"sequence"_s << 2.0;
    QTest::newRow("looking back two") << logic.arg(u"1, 2, 3, 5, 8, 13"_s) << u"sequence"_s << 3.0;
    // The options are left empty, so family and value have to come from the rest of the record.
    QTest::newRow("words to remember")
        << uR"({"section": "memory", "type": "choice", "memorize": {"text": {"en": "Cat, Dog, Sun, Car"}, "seconds": 5}, "text": {"en": "Which word was in the list?"}, "options": [], "answer": 0})"_s
        << u"recall: Which word"_s << 0.8;
}

void TestContent::difficulty_measure_reads_records()
{
    QFETCH(QString, record);
    QFETCH(QString, family);
    QFETCH(double, value);
    const QJsonDocument doc = QJsonDocument::fromJson(record.toUtf8());
    QVERIFY(doc.isObject());
    const std::optional<DifficultyMeasure::Measure> m =
        DifficultyMeasure::of(Question(doc.object()), u"en"_s);
    // A failed QVERIFY leaves the function, so the lines below never read through an empty
    // optional.
    QVERIFY(m.has_value());
    QCOMPARE(m->family, family);
    // QCOMPARE allows for rounding between doubles, so a computed 0.8 need not agree to the last
    // bit.
    QCOMPARE(m->value, value);
}

void TestContent::letter_boards_grow_in_every_language()
{
    // Arabic writes no short vowels, so its words stay shorter than the Turkish and English ones:
    // its boards grow with decoy tiles instead. In every language, each third of the section
    // averages more tiles than the third before, with words no shorter on average, and the last
    // third clearly more than the first.
    const QString section = u"words"_s;
    const int stages = SectionCatalog::stages_of(section);
    // The English board grows by some four tiles over the section; no language may lag far behind.
    constexpr double GROWTH = 2.5;
    QStringList bad;
    for (const QString &lang : Locale::SUPPORTED) {
        // Set anew for each language: a language is compared with its own earlier thirds and not
        // with another language.
        double tiles_before = 0, length_before = 0, tiles_first = 0;
        for (int third = 0; third < 3; ++third) {
            double tiles = 0, length = 0;
            int n = 0;
            // Both ends round down in the same way, so the thirds join without a gap or an
            // overlap: 40 stages give 1 to 13, 14 to 26 and 27 to 40.
            for (int stage = third * stages / 3 + 1; stage <= (third + 1) * stages / 3; ++stage)
                for (const Question &q : QuestionBank::stage_questions(section, stage))
                    if (q.type() == u"letters"_s) {
                        tiles += LetterTiles::tiles(q, lang).size();
                        length += AnswerChecker::characters(AnswerChecker::letters_word(q, lang)).size();
                        ++n;
                    }
            // Also keeps the two averages below from being divided by zero.
            QVERIFY2(n > 0, qPrintable(u"no letters questions in a third of "_s + section));
            tiles /= n;
            length /= n;
            // The number of tiles has to rise, while the word length may stay the same. The first
            // third has nothing before it to be compared with.
            if (third > 0 && (tiles <= tiles_before || length < length_before))
                bad << u"%1, third %2: %3 tiles and %4 letters after %5 and %6"_s.arg(lang)
                           .arg(third + 1)
                           .arg(tiles, 0, 'f', 1)
                           .arg(length, 0, 'f', 1)
                           .arg(tiles_before, 0, 'f', 1)
                           .arg(length_before, 0, 'f', 1);
            if (third == 0)
                tiles_first = tiles;
            // Tiny rises from third to third would pass the check above, so the ends are compared
            // as well: from a first average of 6.0 the last third must reach 8.5.
            if (third == 2 && tiles < tiles_first + GROWTH)
                bad << u"%1: the last third averages %2 tiles, the first %3"_s.arg(lang)
                           .arg(tiles, 0, 'f', 1)
                           .arg(tiles_first, 0, 'f', 1);
            // Stored even after a complaint, so each third is judged against its direct neighbour.
            tiles_before = tiles;
            length_before = length;
        }
    }
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(u'\n')));
}

void TestContent::families_vary_from_stage_to_stage_data()
{
    QTest::addColumn<QString>("section");
    for (const QString &section : GENERATED)
        if (section != u"differences"_s) // every question there is one family: find the changes
            QTest::newRow(qPrintable(section)) << section;
}

void TestContent::families_vary_from_stage_to_stage()
{
    // A round that plays the same families in the same order as the round before feels made by a
    // machine; each stage draws its own mix.
    QFETCH(QString, section);
    // The empty list stands for the stage before the first, so stage 1 passes as long as it has
    // questions.
    QStringList before, same;
    for (int stage = 1; stage <= SectionCatalog::stages_of(section); ++stage) {
        QStringList families;
        for (const Question &q : QuestionBank::stage_questions(section, stage)) {
            const std::optional<DifficultyMeasure::Measure> m = DifficultyMeasure::of(q, u"en"_s);
            // Joins family and question type and keeps the order of the round. The same families
            // in another order, or typed where they were chosen before, make a different stage.
            families << (m ? m->family : QString()) + u'/' + q.type();
        }
        if (families == before)
            same << QString::number(stage);
        before = families;
    }
    QVERIFY2(same.isEmpty(), qPrintable(u"stages that repeat the one before: "_s + same.join(u", "_s)));
}

void TestContent::generated_files_are_reproducible()
{
    if (QStringLiteral(ZENTORRA_CONTENT_TOOL).isEmpty())
        QSKIP("the content tool is not part of this build");
    // The generator reads the sections and the photo spots; everything else it makes itself.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir out(dir.path());
    // The copies keep their relative paths, because the tool is given the temporary folder in
    // place of the source tree.
    for (const QString &input : {u"data/sections.json"_s, u"assets/differences/spots.json"_s}) {
        // An input that the source tree does not have is left out here; whether the tool can work
        // without it shows in its exit code.
        if (!QFile::exists(ContentRoot::file(input)))
            continue;
        // QFile::copy() creates no folders, so the parent path has to exist first.
        QVERIFY(out.mkpath(QFileInfo(out.filePath(input)).path()));
        QVERIFY(QFile::copy(ContentRoot::file(input), out.filePath(input)));
    }
    const ToolRun run = run_tool({u"generate"_s, dir.path()});
    QVERIFY2(run.exit_code == 0, qPrintable(run.output));
    // The folder starts without question files, so the list holds what the tool has just written.
    // A shipped file with no fresh counterpart is not compared.
    const QStringList made = QDir(out.filePath(u"data/questions"_s)).entryList({u"*.json"_s}, QDir::Files);
    // With no files made the loop below would have nothing to compare and the test would pass.
    QVERIFY(!made.isEmpty());
    for (const QString &name : made) {
        QFile fresh(out.filePath(u"data/questions/"_s + name));
        QFile shipped(ContentRoot::file(u"data/questions/"_s + name));
        QVERIFY(fresh.open(QIODevice::ReadOnly));
        // A file that the tool makes and the source tree lacks fails here under its name.
        QVERIFY2(shipped.open(QIODevice::ReadOnly), qPrintable(name));
        // Compares whole contents byte for byte. Neither file is opened in text mode, so a
        // difference in line endings counts as well.
        QVERIFY2(fresh.readAll() == shipped.readAll(),
                 qPrintable(name + u" differs from a fresh generation; run zentorra-content generate"_s));
    }
}

// Offers the question to the checks in turn. The first one that returns a value decides, even when
// its message is empty, and the checks after it are not asked. No value at the end means that no
// check knew the form, which facts_hold() counts as unchecked. A new check has to be added to this
// list, with the same signature as the others.
std::optional<QString> TestContent::fact_problem(const Question &q)
{
    for (auto check :
         {&ArithmeticFacts::problem, &SequenceFacts::problem, &PatternFacts::problem, &FigureFacts::problem,
          &RecallFacts::problem, &DeductionFacts::problem, &DifferenceFacts::problem})
        if (std::optional<QString> p = check(q))
            return p;
    return std::nullopt;
}

void TestContent::facts_hold()
{
    // What can be worked out from the question itself is worked out again and compared.
    QStringList wrong;
    QHash<QString, int> checked, total;
    for (const Question &q : QuestionBank::all_questions()) {
        const QString section = q.value(u"section"_s).toString();
        ++total[section];
        const std::optional<QString> p = fact_problem(q);
        if (!p)
            continue;
        // Counted before the message is looked at, so a wrong fact still counts as checked and the
        // comparisons of counts at the end point only at forms that no check knew.
        ++checked[section];
        if (!p->isEmpty())
            wrong << q.id() + u": "_s + *p;
    }
    for (auto it = total.cbegin(); it != total.cend(); ++it)
        qInfo("%s: %d of %d questions worked out again", qPrintable(it.key()), checked.value(it.key()),
              it.value());
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 20).join(u'\n')));
    // The sections made by rule are checked whole, so that a new form of question cannot slip past.
    QCOMPARE(checked.value(u"math"_s), total.value(u"math"_s));
    for (const QString &section : GENERATED)
        if (section != u"differences"_s) // photo pairs are checked by their spots, above
            QCOMPARE(checked.value(section), total.value(section));
    // This section is not compared whole, but at least one of its questions must have reached a
    // check.
    QVERIFY(checked.value(u"differences"_s) > 0);
}

void TestContent::fact_checks_find_faults_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<bool>("fine");
    // Builds a choice record in English only. The options arrive as ready JSON, and the answer is
    // a position counted from 0.
    auto choice = [](const QString &text, const QString &options, int answer) {
        return uR"({"type": "choice", "text": {"en": "%1"}, "options": [%2], "answer": %3})"_s
            .arg(text, options)
            .arg(answer);
    };
    // Shared by the arithmetic rows, where position 0 is 12, position 1 is 13 and position 2 is 2.
    const QString numbers = uR"({"all": "12"}, {"all": "13"}, {"all": "2"})"_s;
    QTest::newRow("sum right") << choice(u"What is 7 + 5?"_s, numbers, 0) << true;
    // 7 + 6 is 13, at position 1, while the record names position 0.
    QTest::newRow("sum wrong") << choice(u"What is 7 + 6?"_s, numbers, 0) << false;
    // Multiplication goes first: 1 + 12 = 13, at position 1.
    QTest::newRow("times before plus") << choice(u"What is 1 + 2 × 6?"_s, numbers, 1) << true;
    // The result is 1 + 8 = 9, which no option offers. Working from left to right would give 12,
    // the recorded option, so this row fails a check that ignores precedence.
    QTest::newRow("left to right is wrong") << choice(u"What is 1 + 2 × 4?"_s, numbers, 0) << false;
    // 12 × 3 = 36, so 12 fills the gap; the next row records 13 and must be refused.
    QTest::newRow("gap right")
        << uR"({"type": "input", "text": {"en": "Which number is missing? __ × 3 = 36"}, "answer": ["12"]})"_s
        << true;
    QTest::newRow("gap wrong")
        << uR"({"type": "input", "text": {"en": "Which number is missing? __ × 3 = 36"}, "answer": ["13"]})"_s
        << false;
    // 24 shared among 4 is 6. The story has to be understood from its words, as it holds no
    // operator.
    QTest::newRow("story right")
        << uR"({"type": "input", "text": {"en": "Lina shares 24 apples equally among 4 friends. How many apples does each friend get?"}, "answer": ["6"]})"_s
        << true;
    // 20 - 5 leaves 15, not 14.
    QTest::newRow("story wrong")
        << uR"({"type": "input", "text": {"en": "A box holds 20 pencils. Ali takes 5 of them. How many pencils are left in the box?"}, "answer": ["14"]})"_s
        << false;
    // A quarter of 48 is 12, at position 0, while the record names 13.
    QTest::newRow("percent wrong") << choice(u"What is 25% of 48?"_s, numbers, 1) << false;
    const QString people = uR"({"en": "Ali"}, {"en": "Omar"}, {"en": "Sara"})"_s;
    // The order is Ali, Omar, Sara from tall to short, so Sara at position 2 is the shortest.
    QTest::newRow("order right")
        << choice(u"Ali is taller than Omar. Sara is shorter than Omar. Who is the shortest?"_s, people, 2)
        << true;
    // The same order with the other end asked for: the tallest is Ali, not Sara.
    QTest::newRow("order wrong")
        << choice(u"Ali is taller than Omar. Sara is shorter than Omar. Who is the tallest?"_s, people, 2)
        << false;
    // Ali and Sara are both taller than Omar, but nothing orders the two, so no answer can be
    // right, not even the plausible one recorded.
    QTest::newRow("order open")
        << choice(u"Ali is taller than Omar. Sara is taller than Omar. Who is the tallest?"_s, people, 0)
        << false;
    const QString days = uR"({"en": "Thursday"}, {"en": "Friday"}, {"en": "Monday"})"_s;
    // 11 days are one week and 4 days, and 4 days after Sunday is Thursday.
    QTest::newRow("weekday right") << choice(u"If today is Sunday, what day will it be in 11 days?"_s, days,
                                             0)
                                   << true;
    // Three days before Sunday is Thursday, at position 0, not Friday.
    QTest::newRow("weekday back wrong")
        << choice(u"If today is Sunday, what day was it 3 days ago?"_s, days, 1) << false;
    const QString hours = uR"({"en": "2 o'clock"}, {"en": "6 o'clock"}, {"en": "14 o'clock"})"_s;
    // 10 + 4 is 14, which a clock of twelve hours shows as 2.
    QTest::newRow("clock goes round")
        << choice(u"It is 10 o'clock now. What time will it be in 4 hours?"_s, hours, 0) << true;
    // The plain sum 14 is offered as an option and must be refused.
    QTest::newRow("clock past twelve")
        << choice(u"It is 10 o'clock now. What time will it be in 4 hours?"_s, hours, 2) << false;
    // Four hours before 2 is 10, so the recorded 2 o'clock is wrong.
    QTest::newRow("clock backwards wrong")
        << choice(u"It is 2 o'clock now. What time was it 4 hours ago?"_s, hours, 0) << false;
    // arg() fills the lowest number still open, so a first call sets x alone and a second sets
    // shape and colour together.
    const QString item = uR"({"x": %1, "y": 0, "s": "%2", "c": "%3"})"_s;
    const QString two_reds = uR"({"w": 2, "h": 1, "items": [%1, %2]})"_s.arg(
        item.arg(0).arg(u"star"_s, u"red"_s), item.arg(1).arg(u"heart"_s, u"red"_s));
    const QString shapes = uR"({"en": "Star"}, {"en": "Heart"}, {"en": "Square"})"_s;
    // Star and heart are both red, so two options fit where only one may.
    QTest::newRow("two red shapes")
        << uR"({"type": "choice", "text": {"en": "Which shape is red?"}, "figure": %1, "options": [%2], "answer": 0})"_s
               .arg(two_reds, shapes)
        << false;
    // With the heart in blue the star is the only red shape, and the same question becomes sound.
    QTest::newRow("one blue shape")
        << uR"({"type": "choice", "text": {"en": "Which shape is red?"}, "figure": {"w": 2, "h": 1, "items": [%1, %2]}, "options": [%3], "answer": 0})"_s
               .arg(item.arg(0).arg(u"star"_s, u"red"_s), item.arg(1).arg(u"heart"_s, u"blue"_s), shapes)
        << true;
    // The picture holds two red shapes, the record says 1.
    QTest::newRow("count wrong")
        << uR"({"type": "input", "text": {"en": "How many red shapes are in the picture?"}, "figure": %1, "answer": ["1"]})"_s
               .arg(two_reds)
        << false;
    // The same figure placed under "memorize": a question about what was there must be read from
    // that place.
    QTest::newRow("remembered count")
        << uR"({"type": "input", "text": {"en": "How many stars were there?"}, "memorize": {"figure": %1}, "answer": ["1"]})"_s
               .arg(two_reds)
        << true;
    // The Arabic answers hold the masculine and the feminine form, each with and without the
    // article. A later row keeps only the first of them and must be refused.
    QTest::newRow("typed colour right")
        << uR"({"type": "input", "text": {"en": "Type the colour of the heart."}, "figure": %1, "answer": {"ar": ["أحمر", "الأحمر", "حمراء", "الحمراء"], "en": ["red"]}})"_s
               .arg(two_reds)
        << true;
    const QString colours = uR"({"en": "Red"}, {"en": "Blue"}, {"en": "Green"})"_s;
    // Blue and green are both absent from the picture, so the question has two right options.
    QTest::newRow("two colours missing")
        << uR"({"type": "choice", "text": {"en": "Which colour is not in the picture?"}, "figure": %1, "options": [%2], "answer": 1})"_s
               .arg(two_reds, colours)
        << false;
    QTest::newRow("most frequent colour")
        << uR"({"type": "choice", "text": {"en": "Which colour appears most often in the picture?"}, "figure": %1, "options": [%2], "answer": 0})"_s
               .arg(two_reds, colours)
        << true;
    // The star was red, at position 0, while the record names blue.
    QTest::newRow("remembered colour wrong")
        << uR"({"type": "choice", "text": {"en": "What colour was the star?"}, "memorize": {"figure": %1}, "options": [%2], "answer": 1})"_s
               .arg(two_reds, colours)
        << false;
    QTest::newRow("typed colour in one Arabic form only")
        << uR"({"type": "input", "text": {"en": "Type the colour of the heart."}, "figure": %1, "answer": {"ar": ["أحمر"], "en": ["red"]}})"_s
               .arg(two_reds)
        << false;
    QTest::newRow("typed colour wrong")
        << uR"({"type": "input", "text": {"en": "Type the colour of the star."}, "figure": %1, "answer": {"en": ["blue"]}})"_s
               .arg(two_reds)
        << false;
    // Red and blue give purple, at position 1, not orange.
    QTest::newRow("mixing wrong") << choice(u"Which colour do you get when you mix red and blue paint?"_s,
                                            uR"({"en": "Orange"}, {"en": "Purple"}, {"en": "Green"})"_s, 0)
                                  << false;
    // Each term is twice the one before, so 48 follows. The next row records 36, which adding the
    // last step of 12 once more would give.
    QTest::newRow("sequence right") << choice(u"Which number comes next? 3, 6, 12, 24, ?"_s,
                                              uR"({"all": "48"}, {"all": "36"}, {"all": "30"})"_s, 0)
                                    << true;
    QTest::newRow("sequence wrong") << choice(u"Which number comes next? 3, 6, 12, 24, ?"_s,
                                              uR"({"all": "48"}, {"all": "36"}, {"all": "30"})"_s, 1)
                                    << false;
    // Two terms are too few for any rule in SequenceFacts::predictions(), so it returns nothing
    // and the question is reported, although 6 and 8 both look likely.
    QTest::newRow("sequence too short to tell")
        << choice(u"Which number comes next? 2, 4, ?"_s, uR"({"all": "6"}, {"all": "8"}, {"all": "5"})"_s, 0)
        << false;
    // An option made of a figure with a single item; %1 is its shape and %2 its colour.
    const QString cell =
        uR"({"figure": {"w": 1, "h": 1, "items": [{"x": 0, "y": 0, "s": "%1", "c": "%2"}]}})"_s;
    // Red and blue stars take turns, and the last item is the text "?" that marks the place to
    // fill. The pattern check refuses a row that does not end in such an item.
    const QString row =
        uR"({"w": 5, "h": 1, "items": [{"x": 0, "y": 0, "s": "star", "c": "red"}, {"x": 1, "y": 0, "s": "star", "c": "blue"}, {"x": 2, "y": 0, "s": "star", "c": "red"}, {"x": 3, "y": 0, "s": "star", "c": "blue"}, {"x": 4, "y": 0, "s": "text", "t": "?"}]})"_s;
    const QString pattern =
        uR"({"type": "choice", "text": {"en": "Which shape completes the pattern?"}, "figure": %1, "options": [%2, %3, %4], "answer": %5})"_s;
    // The colours repeat after two places, so red follows blue, and shape, turn and size stay as
    // they are. Only the red star at position 1 has all four traits.
    QTest::newRow("pattern right") << pattern
                                          .arg(row, cell.arg(u"star"_s, u"blue"_s),
                                               cell.arg(u"star"_s, u"red"_s), cell.arg(u"heart"_s, u"red"_s))
                                          .arg(1)
                                   << true;
    QTest::newRow("pattern wrong") << pattern
                                          .arg(row, cell.arg(u"star"_s, u"blue"_s),
                                               cell.arg(u"star"_s, u"red"_s), cell.arg(u"heart"_s, u"red"_s))
                                          .arg(0)
                                   << false;
    const QString odd =
        uR"({"type": "choice", "text": {"en": "Which one is different from the others?"}, "options": [%1, %2, %3, %4], "answer": 0})"_s;
    // Shape singles out the square. The colours are four different ones, not one against the rest,
    // so they point at no option.
    QTest::newRow("odd shape") << odd.arg(cell.arg(u"square"_s, u"red"_s), cell.arg(u"star"_s, u"blue"_s),
                                          cell.arg(u"star"_s, u"green"_s), cell.arg(u"star"_s, u"yellow"_s))
                               << true;
    // Shape points at option 0, the only square, and colour at option 3, the only red item, so two
    // options are odd.
    QTest::newRow("one odd shape, another odd colour")
        << odd.arg(cell.arg(u"square"_s, u"blue"_s), cell.arg(u"star"_s, u"blue"_s),
                   cell.arg(u"star"_s, u"blue"_s), cell.arg(u"star"_s, u"red"_s))
        << false;
    // %1 is the Arabic text of the recorded option, so a row can spoil Arabic alone.
    const QString recall =
        uR"({"type": "choice", "memorize": {"text": {"ar": "قطة، كلب", "tr": "Kedi, Köpek", "en": "Cat, Dog"}}, "text": {"en": "Which word was in the list?"}, "options": [{"ar": "%1", "tr": "Kedi", "en": "Cat"}, {"ar": "سمكة", "tr": "Balık", "en": "Fish"}, {"ar": "شمس", "tr": "Güneş", "en": "Sun"}], "answer": 0})"_s;
    QTest::newRow("remembered word") << recall.arg(u"قطة"_s) << true;
    // Turkish and English still hold the word, so this fails only because each language is
    // compared with its own list.
    QTest::newRow("remembered word missing in Arabic") << recall.arg(u"بيت"_s) << false;
    // The same digits in another order: the whole texts are compared.
    QTest::newRow("remembered number wrong")
        << uR"({"type": "input", "memorize": {"text": {"all": "4821"}}, "text": {"en": "Type the number you saw."}, "answer": ["4812"]})"_s
        << false;
    // Three cells in one row: a red square at 0, a blue arrow at 1 and a free cell at 2. The rows
    // below depend on this layout.
    const QString figure =
        uR"({"w": 3, "h": 1, "items": [{"x": 0, "y": 0, "s": "square", "c": "red"}, {"x": 1, "y": 0, "s": "arrow", "c": "blue"}]})"_s;
    auto diff = [&figure](const QString &changes, const QString &answer) {
        return uR"({"type": "difference", "text": {"en": "Find"}, "figure": %1, "changes": [%2], "answer": [%3]})"_s
            .arg(figure, changes, answer);
    };
    // An arrow turned by 90 degrees points elsewhere, so the change can be seen.
    QTest::newRow("arrow turned") << diff(uR"({"i": 1, "rot": 90})"_s, u"1"_s) << true;
    // A square turned by 90 degrees looks as before, so there is nothing to find.
    QTest::newRow("square turned a quarter") << diff(uR"({"i": 0, "rot": 90})"_s, u"0"_s) << false;
    // The square is red already, so the change alters nothing.
    QTest::newRow("colour kept") << diff(uR"({"i": 0, "c": "red"})"_s, u"0"_s) << false;
    // Items 0 and 1 both change, but the answer names only 1.
    QTest::newRow("answer misses a change")
        << diff(uR"({"i": 0, "hide": true}, {"i": 1, "c": "green"})"_s, u"1"_s) << false;
    QTest::newRow("moved to a free cell") << diff(uR"({"i": 0, "x": 2})"_s, u"0"_s) << true;
    // The figure is one cell high, so y = 1 lies outside it.
    QTest::newRow("moved off the figure") << diff(uR"({"i": 0, "y": 1})"_s, u"0"_s) << false;
    // The arrow already stands in cell 1.
    QTest::newRow("moved onto another item") << diff(uR"({"i": 0, "x": 1})"_s, u"0"_s) << false;
    // The figure has items 0 and 1 only.
    QTest::newRow("change beyond the items") << diff(uR"({"i": 2, "hide": true})"_s, u"2"_s) << false;
    // Unlike diff, this template also takes the language and the wording, for rows where the text
    // says how many differences there are.
    const QString counted =
        uR"({"type": "difference", "text": {"%1": "%2"}, "figure": %3, "changes": [%4], "answer": [%5]})"_s;
    // A move changes two cells of the picture, the one left and the one entered, yet it is one
    // difference.
    QTest::newRow("a move counted once")
        << counted.arg(u"en"_s, u"Find the difference."_s, figure, uR"({"i": 0, "x": 2})"_s, u"0"_s) << true;
    QTest::newRow("two asked, one drawn") << counted.arg(u"tr"_s, u"İki resim arasındaki 2 farkı bul."_s,
                                                         figure, uR"({"i": 1, "c": "green"})"_s, u"1"_s)
                                          << false;
    // The Arabic dual says "two" by the form of the word and without a digit, so the number has to
    // be read from that form.
    QTest::newRow("Arabic dual for two")
        << counted.arg(u"ar"_s, u"اعثر على الاختلافين بين الصورتين."_s, figure,
                       uR"({"i": 0, "hide": true}, {"i": 1, "s": "star"})"_s, u"0, 1"_s)
        << true;
    // Half a turn leaves the square looking the same, so only the arrow's new colour can be found
    // where two differences are promised.
    QTest::newRow("a turn that draws the same")
        << counted.arg(u"en"_s, u"Find the 2 differences."_s, figure,
                       uR"({"i": 0, "rot": 180}, {"i": 1, "c": "green"})"_s, u"0, 1"_s)
        << false;
}

void TestContent::fact_checks_find_faults()
{
    QFETCH(QString, record);
    QFETCH(bool, fine);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(record.toUtf8(), &error);
    // The record is printed with the parser's message, since most rows are put together from
    // templates and the finished text appears nowhere in the source.
    QVERIFY2(doc.isObject(), qPrintable(error.errorString() + u": "_s + record));
    const std::optional<QString> problem = fact_problem(Question(doc.object()));
    // A row whose wording no check recognises would test nothing, so it fails here even when it is
    // meant to be faulty. The line below also needs the value to be present.
    QVERIFY2(problem.has_value(), "the record is of a form the checks know");
    QVERIFY2(problem->isEmpty() == fine, qPrintable(*problem));
}

// ReadingOrder lays out text with fonts, which needs a GUI application object; QTEST_MAIN creates
// one when the test is built with Qt GUI. The moc file is included after it because the Q_OBJECT
// class is declared in this source file and not in a header.
QTEST_MAIN(TestContent)
#include "test_content.moc"
