/*
 * Compares the messages of QuestionBank::validate, word for word and in order, with what small
 * JSON records should produce. A typical case takes a record that passes, patches a few keys,
 * wraps it in a Question and compares the whole list, so an extra or reordered message fails just
 * as a lost one does. Stage limits and pictures are not handed to validate with the questions:
 * each test writes the catalogue and the picture files through a ContentFixture first. Separate
 * tests cover rules that span several records, repeated runs over one list, and values of the
 * wrong JSON kind.
 */
#include "ContentFixture.h"
#include "core/QuestionBank.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// A valid record of each type; a case changes or removes keys of one of them.
QJsonObject valid(const QString &type)
{
    // The id and the English text are built from the type, so records of different types can stand
    // in one list without being taken for duplicates. Expected messages rely on the id:
    // valid("input") is reported as [v-input].
    QJsonObject record{{u"id"_s, QString(u"v-"_s + type)},
                       {u"section"_s, u"logic"_s},
                       {u"stage"_s, 1},
                       {u"order"_s, 1},
                       {u"type"_s, type},
                       {u"difficulty"_s, u"easy"_s},
                       {u"text"_s, QJsonObject{{u"ar"_s, u"س"_s}, {u"tr"_s, u"s"_s}, {u"en"_s, type}}}};
    if (type == u"choice") {
        record.insert(u"options"_s, QJsonArray{u"a"_s, u"b"_s, u"c"_s});
        record.insert(u"answer"_s, 0);
    } else if (type == u"input") {
        record.insert(u"answer"_s, QJsonObject{{u"all"_s, QJsonArray{u"x"_s}}});
    } else if (type == u"letters") {
        record.insert(u"answer"_s, QJsonObject{{u"all"_s, u"ab"_s}});
    } else if (type == u"difference") {
        record.insert(u"figure"_s,
                      QJsonObject{{u"items"_s, QJsonArray{QJsonObject{{u"x"_s, 0}, {u"y"_s, 0}}}}});
        record.insert(u"changes"_s, QJsonArray{QJsonObject{{u"i"_s, 0}, {u"c"_s, u"red"_s}}});
        record.insert(u"answer"_s, QJsonArray{0});
    } else if (type == u"photo") {
        // There is no type named photo in the record itself: insert replaces the type set above
        // with difference, and the picture key is what sets this record apart from a figure
        // difference. The id stays v-photo.
        record.insert(u"type"_s, u"difference"_s);
        record.insert(u"picture"_s, u"room"_s);
        // With three spots the answer has to hold the indexes 0, 1 and 2. Cases that patch only
        // the answer or the descriptions count on this number.
        record.insert(u"spots"_s, QJsonArray{QJsonArray{0.1, 0.1, 0.05}, QJsonArray{0.5, 0.5, 0.05},
                                             QJsonArray{0.9, 0.9, 0.05}});
        record.insert(u"answer"_s, QJsonArray{0, 1, 2});
    }
    return record;
}

// Merges a JSON object into a valid record, one top-level key at a time. A value replaces the old
// one whole, with no deep merge: {"answer":{"tr":["a"]}} also drops the "all" list the input
// record had. Text that does not parse yields an empty object and so an unchanged record, which a
// case expecting no messages would not notice.
QJsonObject patched(const QString &type, const char *patch)
{
    QJsonObject record = valid(type);
    const QJsonObject changes = QJsonDocument::fromJson(patch).object();
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        // JSON null means "take the key out", which is how the cases without an id, stage or
        // answer are made. A patch therefore cannot store a null at the top level.
        if (it.value().isNull())
            record.remove(it.key());
        else
            record.insert(it.key(), it.value());
    }
    return record;
}

// Keeps the order of the records, which the tests on duplicates depend on: the later record is the
// one reported.
QList<Question> questions_of(const QList<QJsonObject> &records)
{
    QList<Question> questions;
    for (const QJsonObject &record : records)
        questions.append(Question(record));
    return questions;
}

// Sections logic (30 stages) and short (3), photos room_a/room_b present.
void write_content(ContentFixture &content)
{
    QJsonObject catalog = ContentFixture::sections_of({u"logic"_s, u"short"_s});
    // QJsonArray and QJsonObject are values, so every level taken out here is a copy. The changed
    // section has to be put back into the array and the array into the catalogue, or the limit of
    // 3 would be lost.
    QJsonArray sections = catalog.value(u"sections").toArray();
    QJsonObject short_section = sections.at(1).toObject();
    short_section.insert(u"stages"_s, 3);
    sections.replace(1, short_section);
    catalog.insert(u"sections"_s, sections);
    content.write_sections(catalog);
    // Four bytes are no decodable image, yet the valid photo record passes with them. The cases
    // need the files to exist, not to hold a picture.
    content.write_file(u"assets/differences/room_a.webp"_s, "RIFF");
    content.write_file(u"assets/differences/room_b.webp"_s, "RIFF");
    // Only the _a side is written, without a _b, so that a picture named half gives one message
    // where a picture with neither side gives two.
    content.write_file(u"assets/differences/half_a.webp"_s, "RIFF");
}

} // namespace

// The slots ending in _data fill the rows for the slot of the same name without that ending; Qt
// Test runs the latter once per row.
class TestQuestionValidator : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void valid_records_give_no_message()
    {
        ContentFixture content;
        write_content(content);
        // Validating all five together also shows that the base records do not clash with each
        // other in id or content.
        const QStringList messages =
            QuestionBank::validate(questions_of({valid(u"choice"_s), valid(u"input"_s), valid(u"letters"_s),
                                                 valid(u"difference"_s), valid(u"photo"_s)}));
        QCOMPARE(messages, QStringList());
    }

    void one_record_data()
    {
        // The column names and types must match the QFETCH calls in one_record, since they are
        // looked up by name at run time.
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<QStringList>("expected");
        // The brackets carry the record's id, so a record without one is reported under an empty
        // pair.
        QTest::newRow("no id") << patched(u"choice"_s, R"({"id":null})")
                               << QStringList{u"[] missing or duplicate id"_s};
        QTest::newRow("empty id") << patched(u"choice"_s, R"({"id":""})")
                                  << QStringList{u"[] missing or duplicate id"_s};
        // An unknown type gives this one message and no others, although the record still carries
        // its options and answer.
        QTest::newRow("unknown type")
            << patched(u"choice"_s, R"({"type":"riddle"})") << QStringList{u"[v-choice] unknown type"_s};
        QTest::newRow("no type") << patched(u"choice"_s, R"({"type":null})")
                                 << QStringList{u"[v-choice] unknown type"_s};
        QTest::newRow("type in capitals")
            << patched(u"choice"_s, R"({"type":"Choice"})") << QStringList{u"[v-choice] unknown type"_s};
        // The comparison is case-sensitive: "Easy" is refused where "easy" passes, just as the
        // type "Choice" is above.
        QTest::newRow("bad difficulty")
            << patched(u"input"_s, R"({"difficulty":"Easy"})") << QStringList{u"[v-input] bad difficulty"_s};
        QTest::newRow("no difficulty")
            << patched(u"input"_s, R"({"difficulty":null})") << QStringList{u"[v-input] bad difficulty"_s};
        QTest::newRow("stage 0") << patched(u"input"_s, R"({"stage":0})")
                                 << QStringList{u"[v-input] bad stage"_s};
        QTest::newRow("no stage") << patched(u"input"_s, R"({"stage":null})")
                                  << QStringList{u"[v-input] bad stage"_s};
        QTest::newRow("stage 31 of 30")
            << patched(u"input"_s, R"({"stage":31})") << QStringList{u"[v-input] bad stage"_s};
        // The value is 30.9, not 30: it passes while 31 fails, so the fraction is cut off before
        // the comparison with the limit of 30. Rounding would give 31 and a message.
        QTest::newRow("stage 30 of 30") << patched(u"input"_s, R"({"stage":30.9})") << QStringList{};
        // Stage 4 would be fine in logic with its 30 stages. It is refused because the catalogue
        // written by write_content gives short only 3.
        QTest::newRow("stage 4 of a short section") << patched(u"input"_s, R"({"stage":4,"section":"short"})")
                                                    << QStringList{u"[v-input] bad stage"_s};
        // A section absent from the catalogue is not a fault of its own here, and the default
        // count lets stage 30 through.
        QTest::newRow("unknown section uses the default count")
            << patched(u"input"_s, R"({"stage":30,"section":"nowhere"})") << QStringList{};
        // Question texts must be present in each language by themselves; an "all" entry does not
        // fill the gap. Options and accepted answers differ, as later rows show.
        QTest::newRow("missing tr even with all")
            << patched(u"input"_s, R"({"text":{"ar":"س","all":"x","en":"e"}})")
            << QStringList{u"[v-input] missing text tr"_s};
        // Two spaces count as blank just like an empty string, and the messages come in the order
        // ar, tr, en whatever the key order of the record.
        QTest::newRow("blank texts in order")
            << patched(u"input"_s, R"({"text":{"ar":"  ","tr":"t","en":""}})")
            << QStringList{u"[v-input] missing text ar"_s, u"[v-input] missing text en"_s};
        QTest::newRow("text not a map")
            << patched(u"input"_s, R"({"text":"plain"})")
            << QStringList{u"[v-input] missing text ar"_s, u"[v-input] missing text tr"_s,
                           u"[v-input] missing text en"_s};
        // Answer 9 is outside five options as well, but a wrong number of options ends the choice
        // checks, so only the count is reported.
        QTest::newRow("five options, no index message")
            << patched(u"choice"_s, R"({"options":["a","b","c","d","e"],"answer":9})")
            << QStringList{u"[v-choice] choice needs 3 or 4 options"_s};
        QTest::newRow("two options") << patched(u"choice"_s, R"({"options":["a","b"]})")
                                     << QStringList{u"[v-choice] choice needs 3 or 4 options"_s};
        QTest::newRow("no options") << patched(u"choice"_s, R"({"options":null})")
                                    << QStringList{u"[v-choice] choice needs 3 or 4 options"_s};
        // Indexes start at 0, so three options allow 0 to 2 and 3 is the first value past the end.
        QTest::newRow("answer 3 of three") << patched(u"choice"_s, R"({"answer":3})")
                                           << QStringList{u"[v-choice] answer index out of range"_s};
        QTest::newRow("negative answer") << patched(u"choice"_s, R"({"answer":-1})")
                                         << QStringList{u"[v-choice] answer index out of range"_s};
        QTest::newRow("no answer") << patched(u"choice"_s, R"({"answer":null})")
                                   << QStringList{u"[v-choice] answer index out of range"_s};
        // The string "1" is not converted to the index 1; it is treated like an absent answer.
        QTest::newRow("answer as text") << patched(u"choice"_s, R"({"answer":"1"})")
                                        << QStringList{u"[v-choice] answer index out of range"_s};
        // Options are compared as each language shows them. An "all" text is the same in the three
        // of them, so one repeated option gives three messages.
        QTest::newRow("all option twice")
            << patched(u"choice"_s, R"({"options":[{"all":"x"},"b",{"all":"x"}]})")
            << QStringList{u"[v-choice] duplicate option (ar): x"_s, u"[v-choice] duplicate option (tr): x"_s,
                           u"[v-choice] duplicate option (en): x"_s};
        // Turkish shows "bir" twice, while English has "one" and "two". Arabic has no text of its
        // own and borrows the English one, so it has neither an empty option nor a duplicate.
        QTest::newRow("duplicate in one language only")
            << patched(u"choice"_s, R"({"options":[{"tr":"bir","en":"one"},{"tr":"bir","en":"two"},"c"]})")
            << QStringList{u"[v-choice] duplicate option (tr): bir"_s};
        // Only a Turkish text exists here, and neither Arabic nor English borrows from Turkish, so
        // both are reported as empty.
        QTest::newRow("empty option where no language fits")
            << patched(u"choice"_s, R"({"options":[{"tr":"bir"},"b","c"]})")
            << QStringList{u"[v-choice] empty option ar"_s, u"[v-choice] empty option en"_s};
        QTest::newRow("blank option")
            << patched(u"choice"_s, R"({"options":[" ","b","c"]})")
            << QStringList{u"[v-choice] empty option ar"_s, u"[v-choice] empty option tr"_s,
                           u"[v-choice] empty option en"_s};
        // Messages are grouped by language first and by option second: both Arabic ones, then both
        // Turkish, then both English. Blank options are left out of the duplicate comparison,
        // otherwise these two would also be reported as equal.
        QTest::newRow("two blank options are empty, not duplicates")
            << patched(u"choice"_s, R"({"options":["","  ","c"]})")
            << QStringList{u"[v-choice] empty option ar"_s, u"[v-choice] empty option ar"_s,
                           u"[v-choice] empty option tr"_s, u"[v-choice] empty option tr"_s,
                           u"[v-choice] empty option en"_s, u"[v-choice] empty option en"_s};
        // An option with a figure and no text is compared by the compact JSON of the figure, which
        // also appears in the message. It does not depend on the language, hence the same text
        // three times.
        QTest::newRow("equal figure options once per language")
            << patched(u"choice"_s, R"({"options":[{"figure":{"w":2}},{"figure":{"w":2}},"c"]})")
            << QStringList{u"[v-choice] duplicate option (ar): {\"w\":2}"_s,
                           u"[v-choice] duplicate option (tr): {\"w\":2}"_s,
                           u"[v-choice] duplicate option (en): {\"w\":2}"_s};
        // Colours a colour-blind player must tell apart, as the friendly palette shows them.
        QTest::newRow("asked colour next to a code that looks the same")
            << patched(u"choice"_s, "{\"text\":{\"ar\":\"س\",\"tr\":\"s\",\"en\":\"Which shape is "
                                    "red?\"},\"figure\":{\"items\":[{\"x\":0,\"y\":0,\"c\":\"red\"},{\"x\":1,"
                                    "\"y\":0,\"c\":\"#D8600A\"}]}}")
            << QStringList{u"[v-choice] colours too close for colour-blind players: red and #D8600A"_s};
        // Yellow occurs only among the options, not in the figure. The colour words of the options
        // are therefore compared with the codes drawn, and the message prints the word in lower
        // case.
        QTest::newRow("colour options the player cannot tell apart")
            << patched(u"choice"_s,
                       "{\"text\":{\"ar\":\"س\",\"tr\":\"s\",\"en\":\"What colour is the "
                       "circle?\"},\"figure\":{\"items\":[{\"x\":0,\"y\":0,\"c\":\"#00FF00\"},{\"x\":1,\"y\":"
                       "0,\"c\":\"blue\"}]},\"options\":[\"Green\",\"Yellow\",\"Blue\"]}")
            << QStringList{u"[v-choice] colours too close for colour-blind players: #00FF00 and yellow"_s};
        QTest::newRow("red and green apart in the friendly palette")
            << patched(
                   u"choice"_s,
                   R"({"text":{"ar":"س","tr":"s","en":"Which shape is green?"},"figure":{"items":[{"x":0,"y":0,"c":"red"},{"x":1,"y":0,"c":"green"}]}})")
            << QStringList{};
        // The pair red and #D8600A is the one reported above for "Which shape is red?". Here the
        // text asks for a number, so the colours are not compared.
        QTest::newRow("close colours in a question that does not ask about colour")
            << patched(u"choice"_s, "{\"text\":{\"ar\":\"س\",\"tr\":\"s\",\"en\":\"How many "
                                    "stars?\"},\"figure\":{\"items\":[{\"x\":0,\"y\":0,\"c\":\"red\"},{\"x\":"
                                    "1,\"y\":0,\"c\":\"#D8600A\"}]}}")
            << QStringList{};
        // A Turkish list serves Turkish only; with neither "en" nor "all" in the answer, Arabic
        // and English are left without a list.
        QTest::newRow("no accepted answer but in tr")
            << patched(u"input"_s, R"({"answer":{"tr":["a"]}})")
            << QStringList{u"[v-input] no accepted answer ar"_s, u"[v-input] no accepted answer en"_s};
        QTest::newRow("en stands in for ar")
            << patched(u"input"_s, R"({"answer":{"tr":["a"],"en":["b"]}})") << QStringList{};
        // The empty Arabic list is used because its key is present; "all" is consulted only for a
        // language without a key. Turkish and English do find "a" there and stay silent.
        QTest::newRow("present empty list decides")
            << patched(u"input"_s, R"({"answer":{"ar":[],"all":["a"]}})")
            << QStringList{u"[v-input] no accepted answer ar"_s};
        QTest::newRow("no answer at all")
            << patched(u"input"_s, R"({"answer":null})")
            << QStringList{u"[v-input] no accepted answer ar"_s, u"[v-input] no accepted answer tr"_s,
                           u"[v-input] no accepted answer en"_s};
        // One letter is too short for a letters word. The Arabic entry exists, so the longer "ab"
        // under "all" does not replace it.
        QTest::newRow("one-letter Arabic word")
            << patched(u"letters"_s, R"({"answer":{"ar":"ب","all":"ab"}})")
            << QStringList{u"[v-letters] no letters word ar"_s};
        QTest::newRow("letters word as plain text")
            << patched(u"letters"_s, R"({"answer":"abc"})")
            << QStringList{u"[v-letters] no letters word ar"_s, u"[v-letters] no letters word tr"_s,
                           u"[v-letters] no letters word en"_s};
        QTest::newRow("photo answer misses a spot")
            << patched(u"photo"_s, R"({"answer":[0,2]})")
            << QStringList{u"[v-photo] picture answer must list every spot"_s};
        QTest::newRow("photo answer in any order")
            << patched(u"photo"_s, R"({"answer":[2,1,0]})") << QStringList{};
        // The list has the right length, 3, but names spot 1 twice and spot 2 not at all.
        // Comparing lengths alone would let it pass.
        QTest::newRow("photo answer repeats")
            << patched(u"photo"_s, R"({"answer":[0,1,1]})")
            << QStringList{u"[v-photo] picture answer must list every spot"_s};
        // Zero spots and zero answers agree in number, yet a photo without spots is still refused.
        QTest::newRow("photo without spots")
            << patched(u"photo"_s, R"({"spots":[],"answer":[]})")
            << QStringList{u"[v-photo] picture answer must list every spot"_s};
        // Descriptions are optional, as the plain photo record passes without them. Once the key
        // is there, it needs one entry per spot.
        QTest::newRow("photo with a description for every spot")
            << patched(u"photo"_s, R"({"spot_descriptions":[{"ar":"أ","tr":"b","en":"c"},
                {"ar":"د","tr":"e","en":"f"},{"ar":"ز","tr":"h","en":"i"}]})")
            << QStringList{};
        QTest::newRow("photo with a description too few")
            << patched(u"photo"_s, R"({"spot_descriptions":[{"ar":"أ","tr":"b","en":"c"}]})")
            << QStringList{u"[v-photo] spot descriptions must match the spots"_s};
        QTest::newRow("photo descriptions not a list")
            << patched(u"photo"_s, R"({"spot_descriptions":"the lamp"})")
            << QStringList{u"[v-photo] spot descriptions must match the spots"_s};
        // The number in the message is the index from 0. Entry 1 has only "all" and "en", which
        // does not cover Arabic or Turkish, and entry 2 has a blank Turkish text.
        QTest::newRow("photo description missing a language")
            << patched(u"photo"_s, R"({"spot_descriptions":[{"ar":"أ","tr":"b","en":"c"},
                {"all":"e","en":"f"},{"ar":"ز","tr":" ","en":"i"}]})")
            << QStringList{u"[v-photo] missing spot description 1 ar"_s,
                           u"[v-photo] missing spot description 1 tr"_s,
                           u"[v-photo] missing spot description 2 tr"_s};
        QTest::newRow("photo with one side") << patched(u"photo"_s, R"({"picture":"half"})")
                                             << QStringList{u"[v-photo] missing picture half"_s};
        // One message is given per absent side and the side is not named, so two equal lines are
        // expected.
        QTest::newRow("photo with no side")
            << patched(u"photo"_s, R"({"picture":"gone"})")
            << QStringList{u"[v-photo] missing picture gone"_s, u"[v-photo] missing picture gone"_s};
        // Read as a path from assets/differences, this name leads back to the room files that do
        // exist. Both sides are reported all the same, so a picture must be a plain name.
        QTest::newRow("photo named outside its folder")
            << patched(u"photo"_s, R"({"picture":"../differences/room"})")
            << QStringList{u"[v-photo] missing picture ../differences/room"_s,
                           u"[v-photo] missing picture ../differences/room"_s};
        QTest::newRow("figure difference without changes")
            << patched(u"difference"_s, R"({"changes":null})")
            << QStringList{u"[v-difference] difference needs figure and changes"_s};
        QTest::newRow("figure difference without figure")
            << patched(u"difference"_s, R"({"figure":null})")
            << QStringList{u"[v-difference] difference needs figure and changes"_s};
        // One change with two answer indexes: the two lists must agree in length.
        QTest::newRow("answer count differs from changes")
            << patched(u"difference"_s, R"({"answer":[0,1]})")
            << QStringList{u"[v-difference] answer must list every changed item"_s};
        // Fixes the order in which the rules report: id, difficulty, stage, text, then the checks
        // of the type. One fault does not stop the rules after it.
        QTest::newRow("several rules in rule order")
            << patched(u"choice"_s,
                       R"({"id":null,"difficulty":"x","stage":0,"text":{"ar":"a","tr":"b"},"options":["a"]})")
            << QStringList{u"[] missing or duplicate id"_s, u"[] bad difficulty"_s, u"[] bad stage"_s,
                           u"[] missing text en"_s, u"[] choice needs 3 or 4 options"_s};
    }

    void one_record()
    {
        QFETCH(QJsonObject, record);
        QFETCH(QStringList, expected);
        ContentFixture content;
        write_content(content);
        QCOMPARE(QuestionBank::validate(questions_of({record})), expected);
    }

    void duplicate_ids_name_the_second_only()
    {
        ContentFixture content;
        write_content(content);
        // The records differ in type and content, so the shared id is the only thing to report.
        // The first holder of the id stays unmentioned.
        QJsonObject second = valid(u"input"_s);
        second.insert(u"id"_s, u"v-choice"_s);
        const QStringList messages = QuestionBank::validate(questions_of({valid(u"choice"_s), second}));
        QCOMPARE(messages, QStringList{u"[v-choice] missing or duplicate id"_s});
        // Two records without id: both are reported.
        QJsonObject a = valid(u"input"_s), b = valid(u"letters"_s);
        a.remove(u"id"_s);
        b.remove(u"id"_s);
        QCOMPARE(QuestionBank::validate(questions_of({a, b})),
                 (QStringList{u"[] missing or duplicate id"_s, u"[] missing or duplicate id"_s}));
    }

    void duplicate_content_names_the_last_copy()
    {
        ContentFixture content;
        write_content(content);
        QJsonObject first = valid(u"choice"_s);
        // The third record copies the first exactly, apart from its id, while the second gets new
        // Arabic and Turkish texts and the English one in capitals. It still counts as a copy, so
        // the English text is what is compared, without regard to case.
        QJsonObject second = first, third = first, other = first;
        second.insert(u"id"_s, u"second"_s);
        second.insert(u"text"_s,
                      QJsonObject{{u"ar"_s, u"غير"_s}, {u"tr"_s, u"başka"_s}, {u"en"_s, u"CHOICE"_s}});
        third.insert(u"id"_s, u"third"_s);
        other.insert(u"id"_s, u"other"_s);
        other.insert(u"answer"_s, 1); // another answer: another question
        // Each copy takes over as the one later copies are compared with: second points to
        // v-choice, and third points to second although it equals the first record too.
        QCOMPARE(QuestionBank::validate(questions_of({first, second, third, other})),
                 (QStringList{u"[second] duplicate of v-choice"_s, u"[third] duplicate of second"_s}));
    }

    void duplicates_are_found_across_key_order_of_figures()
    {
        ContentFixture content;
        write_content(content);
        const QJsonObject first = valid(u"difference"_s);
        QJsonObject second = first;
        second.insert(u"id"_s, u"copy"_s);
        // The same figure written with its keys in another order is the same content.
        second.insert(u"figure"_s, QJsonDocument::fromJson(R"({"items":[{"y":0,"x":0}]})").object());
        QCOMPARE(QuestionBank::validate(questions_of({first, second})),
                 QStringList{u"[copy] duplicate of v-difference"_s});
    }

    void each_run_starts_afresh()
    {
        ContentFixture content;
        write_content(content);
        // The same list goes in twice. If ids or contents seen in the first run were kept, the
        // second would report v-choice as a duplicate of itself.
        const QList<Question> one = questions_of({valid(u"choice"_s)});
        QCOMPARE(QuestionBank::validate(one), QStringList());
        QCOMPARE(QuestionBank::validate(one), QStringList());
    }

    void malformed_records_never_crash_data()
    {
        QTest::addColumn<QString>("json");
        QTest::newRow("wrong kinds everywhere")
            << uR"({"id":5,"stage":"1","type":"choice","difficulty":3,"text":[1],"options":{"a":1},"answer":[0]})"_s;
        QTest::newRow("options of odd kinds")
            << uR"({"id":"a","type":"choice","options":[null,[1,2],{"figure":"x"},{"en":{"deep":1}}],"answer":0})"_s;
        QTest::newRow("input with nested lists")
            << uR"({"id":"a","type":"input","answer":{"ar":[[1],{"x":2}],"all":null}})"_s;
        QTest::newRow("photo with odd spots")
            << uR"({"id":"a","type":"difference","picture":5,"spots":"many","answer":{"0":1}})"_s;
        QTest::newRow("figure difference odd")
            << uR"({"id":"a","type":"difference","figure":7,"changes":"x","answer":null})"_s;
        // 1e308 and -1e308 are valid JSON doubles far outside the range of int, so stage and
        // answer must get through the conversion to an integer.
        QTest::newRow("huge numbers")
            << uR"({"id":"a","type":"choice","stage":1e308,"answer":-1e308,"options":[1,2,3]})"_s;
        QTest::newRow("empty record") << u"{}"_s;
    }

    void malformed_records_never_crash()
    {
        QFETCH(QString, json);
        ContentFixture content;
        write_content(content);
        const Question record(QJsonDocument::fromJson(json.toUtf8()).object());
        // Passing the record twice guarantees something to report: the second either repeats the
        // id of the first or, like the first, has none. That is what makes the check for a
        // non-empty list below hold in each row.
        const QStringList messages = QuestionBank::validate({record, record});
        QVERIFY(!messages.isEmpty());
        for (const QString &message : messages)
            QVERIFY2(message.startsWith(u'['), qPrintable(message));
    }
};

QTEST_MAIN(TestQuestionValidator)
#include "test_question_validator.moc"
