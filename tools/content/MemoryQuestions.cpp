/*
 * Builds the memory section's questions in Arabic, Turkish and English: searches among cards that
 * stay beside the question, and recall of figures, words or digits shown for a few seconds. The
 * stage and slot select a family, whose builder draws its content from the shared generator and
 * has RecordMaker form the record. Lists of cards or words go to RecordMaker::choice with the
 * right answer first. Searches then pass through with_figure and recall questions through
 * memorized. Each result also carries a key made of a family tag and the content shown. Adding or
 * reordering draws changes what the same seed produces.
 */
#include "MemoryQuestions.h"

#include "FigureScatter.h"
#include "FigureVocabulary.h"
#include "RecordMaker.h"
#include "StageMix.h"

#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace {

using Look = FigureScatter::Look;

// Distinct cards: every shape and colour pairing, in a random order.
QList<Look> distinct_looks(SeededRandom &rng, int n)
{
    QList<Look> all;
    for (const QString &s : FigureVocabulary::shape_keys())
        for (const QString &c : FigureVocabulary::color_keys())
            all.append({s, c});
    // Callers split the result by position: marked_card asks about the first entry, and
    // remembered_item shows the first n and uses the rest as wrong options. A repeated entry would
    // give a question two right answers.
    return rng.sample(all, n);
}

// remembered_item compares options through this JSON, so equal looks must give equal values.
QJsonValue card(const Look &l)
{
    return FigureVocabulary::single_option(l.shape, l.color);
}

// Words are drawn by index, at most nine at a time (six shown and three not shown), so the list
// must stay at least that long. Entries must differ in every language, or two options could read
// the same.
const QList<Term> &nouns()
{
    static const QList<Term> list{
        {u"قطة"_s, u"Kedi"_s, u"Cat"_s},      {u"كلب"_s, u"Köpek"_s, u"Dog"_s},
        {u"عصفور"_s, u"Kuş"_s, u"Bird"_s},    {u"سمكة"_s, u"Balık"_s, u"Fish"_s},
        {u"تفاحة"_s, u"Elma"_s, u"Apple"_s},  {u"كرة"_s, u"Top"_s, u"Ball"_s},
        {u"كتاب"_s, u"Kitap"_s, u"Book"_s},   {u"شجرة"_s, u"Ağaç"_s, u"Tree"_s},
        {u"شمس"_s, u"Güneş"_s, u"Sun"_s},     {u"قمر"_s, u"Ay"_s, u"Moon"_s},
        {u"سيارة"_s, u"Araba"_s, u"Car"_s},   {u"بيت"_s, u"Ev"_s, u"House"_s},
        {u"زهرة"_s, u"Çiçek"_s, u"Flower"_s}, {u"كوب"_s, u"Bardak"_s, u"Cup"_s},
        {u"مفتاح"_s, u"Anahtar"_s, u"Key"_s}, {u"كرسي"_s, u"Sandalye"_s, u"Chair"_s},
        {u"قلم"_s, u"Kalem"_s, u"Pencil"_s},  {u"قارب"_s, u"Tekne"_s, u"Boat"_s},
        {u"ساعة"_s, u"Saat"_s, u"Clock"_s},   {u"خبز"_s, u"Ekmek"_s, u"Bread"_s},
    };
    return list;
}

// Joins the words separately per language, in the same order in each, with the Arabic comma for
// Arabic. The English line also serves as part of the question keys.
Term word_list(const QList<Term> &words)
{
    QStringList ar, tr, en;
    for (const Term &w : words) {
        ar << w.ar;
        tr << w.tr;
        en << w.en;
    }
    return {ar.join(u"، "_s), tr.join(u", "_s), en.join(u", "_s)};
}

// How long the content stays and how much of it there is, tightening towards the last stage.
double seconds_for(int stage)
{
    return stage <= 20 ? 6 : stage <= 25 ? 5 : 4;
}

// Fixed by the stage, so that a later stage never shows less to remember than the one before.
int shown_items(int stage)
{
    return stage <= 10 ? 3 : stage <= 15 ? 4 : stage <= 20 ? 5 : stage <= 25 ? 6 : 7;
}

// Must have a cell for each item. Up to stage 20 the most is 6 (remembered_count adds one to the 5
// of shown_items) in 9 cells; after that it is 8 in 12 cells. Raising shown_items means checking
// these sizes too.
FigureScatter memo_grid(SeededRandom &rng, int stage)
{
    return stage <= 20 ? FigureScatter(rng, 3, 3) : FigureScatter(rng, 4, 3);
}

// Wraps a finished record for recall: the content goes under "memorize" by its kind, "figure" or
// "text", together with its seconds. The record needs its type already, because the time limit
// added after stage 15 is 20 for typed input and 15 otherwise.
QJsonObject memorized(const QJsonObject &record, const QString &key, const QJsonValue &content, int stage)
{
    QJsonObject out = record;
    out.insert(u"memorize"_s, QJsonObject{{key, content}, {u"seconds"_s, seconds_for(stage)}});
    // The clock joins in once the player has had some practice.
    if (stage > 15)
        out.insert(u"time_limit"_s, record.value(u"type"_s).toString() == u"input"_s ? 20 : 15);
    return out;
}

// Puts the picture in the record itself, not under "memorize", so a search has no showing time
// attached.
QJsonObject with_figure(QJsonObject record, const QJsonObject &figure)
{
    record.insert(u"figure"_s, figure);
    return record;
}

// A grid of cards for the matching stages: pairs, and the extra cards the caller asks for.
QJsonObject card_grid(SeededRandom &rng, int stage, const QList<Look> &pairs, const QList<Look> &extra)
{
    QList<Look> looks;
    for (const Look &l : pairs)
        looks << l << l;
    looks << extra;
    // The width follows the number of cards and the rows are rounded up, so every card has a cell.
    // Five cards give 3 columns and (5 + 2) / 3 = 2 rows. After stage 5 one spare row is added: 13
    // cards give 5 columns and 3 + 1 = 4 rows, leaving 7 cells empty.
    const int cells = int(looks.size());
    const int w = cells <= 6 ? 3 : cells <= 12 ? 4 : 5;
    FigureScatter grid(rng, w, (cells + w - 1) / w + (stage > 5 ? 1 : 0));
    return grid.figure(looks, 0.38);
}

// Serves only the search families, which end at stage 10, so the last value covers stages 9 and
// 10.
int pairs_for(int stage)
{
    return stage <= 2 ? 2 : stage <= 5 ? 3 : stage <= 8 ? 4 : 5;
}

} // namespace

MadeQuestion MemoryQuestions::make(SeededRandom &rng, int stage, int slot)
{
    // The first stages search cards on the screen and already begin to remember: a few shapes or
    // words shown for a while. Later every question remembers.
    enum Family { Lone, Triple, Kinds, Missing, Shape, Item, Words, Count, Number, Position, Colour };
    // Shape, Item and Words stand in both lists and so run through all stages. The searches stop
    // after stage 10, and Count, Number, Position and Colour start at 11, so the lower branches of
    // the size helpers are not reached for those four.
    const QList<int> open = stage <= 10 ? QList<int>{Lone, Triple, Kinds, Missing, Shape, Item, Words}
                                        : QList<int>{Shape, Item, Words, Count, Number, Position, Colour};
    switch (StageMix::family_for(open, 0x6d656d6fu, stage, slot)) {
    case Lone:
        return marked_card(rng, stage, 1,
                           {u"لكل بطاقة توأم إلا بطاقة واحدة. أيّ بطاقة بلا توأم؟"_s,
                            u"Bir kart hariç her kartın bir eşi var. Eşi olmayan kart hangisi?"_s,
                            u"Every card has a twin except one. Which card has no twin?"_s},
                           u"lone:"_s);
    case Triple:
        return marked_card(
            rng, stage, 3,
            {u"أيّ بطاقة تظهر 3 مرات؟"_s, u"Hangi karttan 3 tane var?"_s, u"Which card appears 3 times?"_s},
            u"triple:"_s);
    case Kinds:
        return card_kinds(rng, stage);
    case Missing:
        return marked_card(rng, stage, 0,
                           {u"أيّ بطاقة ليست في الصورة؟"_s, u"Hangi kart resimde yok?"_s,
                            u"Which card is not in the picture?"_s},
                           u"missing:"_s);
    case Shape:
        return remembered_shape(rng, stage);
    case Item:
        return remembered_item(rng, stage);
    case Words:
        return remembered_words(rng, stage);
    case Count:
        return remembered_count(rng, stage);
    case Number:
        return remembered_number(rng, stage);
    case Colour:
        return remembered_color(rng, stage);
    // Position is handled here; a new family needs its own case, or it would be asked as a
    // position question.
    default:
        return remembered_position(rng, stage);
    }
}

// One builder for three searches, told apart by `copies`: 1 makes the card without a twin, 3 the
// card seen three times, and 0 the card that is absent. It must not be 2, since the asked card
// would then look like every other pair.
MadeQuestion MemoryQuestions::marked_card(SeededRandom &rng, int stage, int copies, const Term &text,
                                          const QString &tag)
{
    // looks[0] is the card asked for, shown `copies` times among pairs of the others; the other
    // options are cards that are on the grid, so only the count of each card tells them apart.
    const int pairs = pairs_for(stage);
    const QList<Look> looks = distinct_looks(rng, pairs + 1);
    const QJsonObject figure = card_grid(rng, stage, looks.mid(1), QList<Look>(copies, looks.first()));
    QList<QJsonValue> options{card(looks.first())};
    // Stages 1 and 2 have two pairs, hence three looks and only three options; from stage 3 on
    // there are four.
    for (int i = 1; i < qMin(4, int(looks.size())); ++i)
        options << card(looks.at(i));
    return {with_figure(RecordMaker::choice(rng, text, options), figure), tag + RecordMaker::compact(figure)};
}

// Asks for the number of different cards, not of cards. At stage 1, two pairs and one single make
// 5 cards of 3 kinds, so the answer is 3 and the slips are 5 (every card counted), 4 and 2.
MadeQuestion MemoryQuestions::card_kinds(SeededRandom &rng, int stage)
{
    const int pairs = pairs_for(stage), singles = stage <= 5 ? 1 : 2;
    const QList<Look> looks = distinct_looks(rng, pairs + singles);
    const QJsonObject figure = card_grid(rng, stage, looks.mid(0, pairs), looks.mid(pairs));
    static const Term text{u"كم نوعًا من البطاقات في الصورة؟"_s, u"Resimde kaç farklı kart var?"_s,
                           u"How many different cards are in the picture?"_s};
    const int kinds = pairs + singles;
    return {with_figure(RecordMaker::choice(rng, text,
                                            RecordMaker::number_options(
                                                rng, kinds, {pairs * 2 + singles, kinds + 1, kinds - 1})),
                        figure),
            u"kinds:"_s + RecordMaker::compact(figure)};
}

MadeQuestion MemoryQuestions::remembered_shape(SeededRandom &rng, int stage)
{
    FigureScatter grid = memo_grid(rng, stage);
    // Distinct colours, so that the colour asked names exactly one shape.
    const QStringList colors = rng.sample(FigureVocabulary::color_keys(), shown_items(stage));
    // Eight shapes are drawn although at most seven are shown, so no shape repeats on the grid and
    // four names are always available. Up to stage 10 only three are shown, and the fourth option
    // is a shape that was not in the picture.
    const QStringList shapes = rng.sample(FigureVocabulary::shape_keys(), 8);
    QList<Look> looks;
    for (int i = 0; i < colors.size(); ++i)
        looks.append({shapes.at(i % 8), colors.at(i)});
    const QJsonObject figure = grid.figure(looks);
    // The first colour belongs to the first shape, which is why that shape's name leads the
    // options below.
    const FigureColor &c = FigureVocabulary::color(colors.first());
    // The colour follows كان with "اللون", so that it stands in the accusative as the noun's
    // first term and is spelled the same for every colour.
    const Term text{u"أيّ شكل كان "_s + c.word.ar + u" اللون؟"_s, c.name.tr + u" olan şekil hangisiydi?"_s,
                    u"Which shape was "_s + c.word.en + u"?"_s};
    QList<QJsonValue> options;
    for (int i = 0; i < 4; ++i) // the shapes that were shown come first
        options << FigureVocabulary::shape(shapes.at(i)).name.json();
    const QJsonObject record = RecordMaker::choice(rng, text, options);
    return {memorized(record, u"figure"_s, figure, stage), u"mshape:"_s + RecordMaker::compact(figure)};
}

MadeQuestion MemoryQuestions::remembered_color(SeededRandom &rng, int stage)
{
    // Every shape once, so that the shape asked names one item; its colour is asked afterwards.
    FigureScatter grid = memo_grid(rng, stage);
    const QStringList shapes = rng.sample(FigureVocabulary::shape_keys(), shown_items(stage));
    QList<Look> looks;
    QStringList shown_colors;
    for (const QString &shape : shapes) {
        // Colours may repeat here, unlike in remembered_shape, because the question names the
        // shape. shown_colors keeps each colour once, so that no option appears twice.
        looks.append({shape, rng.pick(FigureVocabulary::color_keys())});
        if (!shown_colors.contains(looks.last().color))
            shown_colors.append(looks.last().color);
    }
    const QJsonObject figure = grid.figure(looks);
    const FigureShape &s = FigureVocabulary::shape(shapes.first());
    const QString right = looks.first().color;
    // The wrong options are colours that were on the screen too, then any others.
    QStringList others = shown_colors;
    others.removeAll(right);
    rng.shuffle(others);
    // Tops up the list when few colours were shown. If the cards were only red and blue and red is
    // right, `others` holds just blue and needs two more. Eight different colours leave at least
    // seven besides the right one, so the three read below exist even if all cards share one
    // colour.
    for (const QString &c : rng.sample(FigureVocabulary::color_keys(), 8))
        if (c != right && !others.contains(c))
            others.append(c);
    QList<QJsonValue> options{FigureVocabulary::color(right).name.json()};
    for (int i = 0; i < 3; ++i)
        options << FigureVocabulary::color(others.at(i)).name.json();
    const Term text{u"ما كان لون "_s + s.the.ar + u"؟"_s, s.name.tr + u" ne renkti?"_s,
                    u"What colour was the "_s + s.the.en + u"?"_s};
    const QJsonObject record = RecordMaker::choice(rng, text, options);
    return {memorized(record, u"figure"_s, figure, stage), u"mcolor:"_s + RecordMaker::compact(figure)};
}

MadeQuestion MemoryQuestions::remembered_item(SeededRandom &rng, int stage)
{
    FigureScatter grid = memo_grid(rng, stage);
    const int n = shown_items(stage);
    // The first n looks are shown and the last three are not, so the first is a right option and
    // the last three are wrong ones.
    const QList<Look> looks = distinct_looks(rng, n + 3);
    const QJsonObject figure = grid.figure(looks.mid(0, n));
    static const Term text{u"أيّ هذه الأشكال كان في الصورة؟"_s, u"Bunlardan hangisi resimdeydi?"_s,
                           u"Which of these was in the picture?"_s};
    QList<QJsonValue> options{card(looks.first())};
    for (int i = n; i < n + 3; ++i)
        options << card(looks.at(i));
    // Later the wrong options differ from shown cards only in colour or in shape.
    if (stage > 20) {
        // Takes a shown card other than the right answer and looks for the same shape in another
        // colour. Only the first wrong option is replaced; the other two stay as drawn.
        const Look &shown = looks.at(1);
        const QStringList colors = rng.sample(FigureVocabulary::color_keys(), 8);
        for (const QString &c : colors) {
            bool seen = false;
            // Rejects a colour if that card was shown, which would make a second right answer, and
            // this includes the card's own colour. The next loop rejects cards already among the
            // wrong options. If no colour passes, the drawn option stays.
            for (int i = 0; i < n; ++i)
                seen |= looks.at(i).shape == shown.shape && looks.at(i).color == c;
            for (int i = 1; i < options.size(); ++i)
                seen |= options.at(i) == card({shown.shape, c});
            if (!seen) {
                options[1] = card({shown.shape, c});
                break;
            }
        }
    }
    const QJsonObject record = RecordMaker::choice(rng, text, options);
    return {memorized(record, u"figure"_s, figure, stage), u"mitem:"_s + RecordMaker::compact(figure)};
}

MadeQuestion MemoryQuestions::remembered_count(SeededRandom &rng, int stage)
{
    FigureScatter grid = memo_grid(rng, stage);
    const QStringList shapes = rng.sample(FigureVocabulary::shape_keys(), stage <= 20 ? 2 : 3);
    const int n = shown_items(stage) + 1;
    QList<Look> looks;
    // The first cards take each shape once and the rest draw freely, so the shape asked about
    // appears at least once. At stage 11, five cards of two shapes give an answer from 1 to 4.
    for (int i = 0; i < n; ++i)
        looks.append({shapes.at(i < int(shapes.size()) ? i : rng.bounded(int(shapes.size()))),
                      rng.pick(FigureVocabulary::color_keys())});
    const QJsonObject figure = grid.figure(looks);
    const FigureShape &s = FigureVocabulary::shape(shapes.first());
    int answer = 0;
    for (const Look &l : looks)
        answer += l.shape == s.key;
    const Term text =
        Term{u"كم كان عدد %1؟"_s, u"Kaç tane %1 vardı?"_s, u"How many %1 were there?"_s}.arg(s.many);
    // After stage 20 the count is typed if RecordMaker accepts it. Otherwise the slips are one
    // more, one less and n, the number of all cards.
    const QJsonObject record =
        stage > 20 && RecordMaker::can_type(answer)
            ? RecordMaker::number_input(text, answer)
            : RecordMaker::choice(rng, text,
                                  RecordMaker::number_options(rng, answer, {answer + 1, answer - 1, n}));
    return {memorized(record, u"figure"_s, figure, stage), u"mcount:"_s + RecordMaker::compact(figure)};
}

MadeQuestion MemoryQuestions::remembered_words(SeededRandom &rng, int stage)
{
    const int n = stage <= 15 ? 3 : stage <= 20 ? 4 : stage <= 25 ? 5 : 6;
    QList<int> picks;
    for (int i = 0; i < nouns().size(); ++i)
        picks.append(i);
    // The first n indices are the shown words and the last three are the words kept out, which
    // both forms of the question rely on.
    picks = rng.sample(picks, n + 3);
    QList<Term> shown;
    for (int i = 0; i < n; ++i)
        shown << nouns().at(picks.at(i));
    const bool inside = rng.chance(50);
    QList<QJsonValue> options;
    if (inside) { // one shown word among three that were not
        options << nouns().at(picks.at(rng.bounded(n))).json();
        for (int i = n; i < n + 3; ++i)
            options << nouns().at(picks.at(i)).json();
    } else { // one word that was not shown among three that were
        // picks[n] is the first word that was not shown. The three wrong options come from the
        // start of the list, which works because n is never below 3.
        options << nouns().at(picks.at(n)).json();
        for (int i = 0; i < 3; ++i)
            options << nouns().at(picks.at(i)).json();
    }
    const Term text = inside ? Term{u"أيّ كلمة كانت في القائمة؟"_s, u"Hangi kelime listedeydi?"_s,
                                    u"Which word was in the list?"_s}
                             : Term{u"أيّ كلمة لم تكن في القائمة؟"_s, u"Hangi kelime listede yoktu?"_s,
                                    u"Which word was not in the list?"_s};
    const Term list = word_list(shown);
    const QJsonObject record = RecordMaker::choice(rng, text, options);
    // The question's wording is part of the key, so "was in the list" and "was not in the list"
    // count as different questions about the same words.
    return {memorized(record, u"text"_s, list.json(), stage), u"mwords:"_s + list.en + text.en};
}

MadeQuestion MemoryQuestions::remembered_position(SeededRandom &rng, int stage)
{
    static const QList<Term> ordinals{
        {u"الأولى"_s, u"birinci"_s, u"first"_s},  {u"الثانية"_s, u"ikinci"_s, u"second"_s},
        {u"الثالثة"_s, u"üçüncü"_s, u"third"_s},  {u"الرابعة"_s, u"dördüncü"_s, u"fourth"_s},
        {u"الخامسة"_s, u"beşinci"_s, u"fifth"_s},
    };
    const int n = stage <= 20 ? 4 : 5;
    QList<int> picks;
    for (int i = 0; i < nouns().size(); ++i)
        picks.append(i);
    picks = rng.sample(picks, n);
    QList<Term> shown;
    for (int i : picks)
        shown << nouns().at(i);
    // Counts from zero, so 1 asks for the second word. The upper end n - 1 is at most 4, the last
    // entry of ordinals; a longer list would need more ordinals.
    const int asked = rng.range(1, n - 1); // not the first word, which is too easy to keep
    const Term text = Term{u"ما الكلمة %1 في القائمة؟"_s, u"Listedeki %1 kelime neydi?"_s,
                           u"What was the %1 word in the list?"_s}
                          .arg(ordinals.at(asked));
    QList<QJsonValue> options{shown.at(asked).json()};
    // Fills up with the other shown words in list order. With four words all of them become
    // options; with five, asking for the second offers the first, third and fourth beside it and
    // leaves out the fifth.
    for (int i = 0; i < n && options.size() < 4; ++i)
        if (i != asked)
            options << shown.at(i).json();
    const Term list = word_list(shown);
    const QJsonObject record = RecordMaker::choice(rng, text, options);
    return {memorized(record, u"text"_s, list.json(), stage), u"mpos:"_s + list.en + text.en};
}

MadeQuestion MemoryQuestions::remembered_number(SeededRandom &rng, int stage)
{
    const int digits = stage <= 15 ? 4 : stage <= 20 ? 5 : stage <= 25 ? 6 : 7;
    // The first digit is never 0, since toInt would drop it and the expected answer would be
    // shorter than the number shown. Seven digits at most stay well within an int.
    QString number = QString::number(rng.range(1, 9));
    while (number.size() < digits)
        number += QString::number(rng.range(0, 9));
    static const Term text{u"اكتب العدد الذي رأيته."_s, u"Gördüğün sayıyı yaz."_s,
                           u"Type the number you saw."_s};
    QJsonObject record = RecordMaker::number_input(text, number.toInt());
    // The digits read the same in every language, so one string under "all" takes the place of a
    // Term.
    return {memorized(record, u"text"_s, QJsonObject{{u"all"_s, number}}, stage), u"mnum:"_s + number};
}
