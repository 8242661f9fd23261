#include "LogicQuestions.h"

#include "FigureVocabulary.h"
#include "People.h"
#include "RecordMaker.h"
#include "StageMix.h"

#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace {

// One way of comparing people: the sentence "A is more than B", its reverse "A is less than B",
// and the questions for the top and the bottom of the order.
struct Relation {
    QString key;
    Term more; // %1 the first person, %2 the second (Turkish: its ablative)
    Term less;
    QString ar_more_female;
    QString ar_less_female;
    Term ask_top;
    Term ask_bottom;
};

const QList<Relation> &relations()
{
    static const QList<Relation> list{
        {u"tall"_s,
         {u"%1 أطول من %2."_s, u"%1, %2 daha uzun."_s, u"%1 is taller than %2."_s},
         {u"%1 أقصر من %2."_s, u"%1, %2 daha kısa."_s, u"%1 is shorter than %2."_s},
         u"%1 أطول من %2."_s,
         u"%1 أقصر من %2."_s,
         {u"من الأطول؟"_s, u"En uzun kim?"_s, u"Who is the tallest?"_s},
         {u"من الأقصر؟"_s, u"En kısa kim?"_s, u"Who is the shortest?"_s}},
        {u"old"_s,
         {u"%1 أكبر سنًّا من %2."_s, u"%1, %2 yaşça büyük."_s, u"%1 is older than %2."_s},
         {u"%1 أصغر سنًّا من %2."_s, u"%1, %2 yaşça küçük."_s, u"%1 is younger than %2."_s},
         u"%1 أكبر سنًّا من %2."_s,
         u"%1 أصغر سنًّا من %2."_s,
         {u"من الأكبر سنًّا؟"_s, u"Yaşça en büyük kim?"_s, u"Who is the oldest?"_s},
         {u"من الأصغر سنًّا؟"_s, u"Yaşça en küçük kim?"_s, u"Who is the youngest?"_s}},
        {u"fast"_s,
         {u"%1 يركض أسرع من %2."_s, u"%1, %2 daha hızlı koşar."_s, u"%1 runs faster than %2."_s},
         {u"%1 يركض أبطأ من %2."_s, u"%1, %2 daha yavaş koşar."_s, u"%1 runs slower than %2."_s},
         u"%1 تركض أسرع من %2."_s,
         u"%1 تركض أبطأ من %2."_s,
         {u"من الأسرع في الجري؟"_s, u"En hızlı koşan kim?"_s, u"Who runs the fastest?"_s},
         {u"من الأبطأ في الجري؟"_s, u"En yavaş koşan kim?"_s, u"Who runs the slowest?"_s}},
    };
    return list;
}

Term statement(const Relation &rel, bool more, const Person &a, const Person &b)
{
    const Term &form = more ? rel.more : rel.less;
    const QString ar = a.female ? (more ? rel.ar_more_female : rel.ar_less_female) : form.ar;
    return {ar.arg(a.name.ar, b.name.ar), form.tr.arg(a.name.tr, b.tr_from),
            form.en.arg(a.name.en, b.name.en)};
}

Term join(const QList<Term> &parts)
{
    Term out;
    for (const Term &p : parts) {
        out.ar += (out.ar.isEmpty() ? QString() : u" "_s) + p.ar;
        out.tr += (out.tr.isEmpty() ? QString() : u" "_s) + p.tr;
        out.en += (out.en.isEmpty() ? QString() : u" "_s) + p.en;
    }
    return out;
}

// A number sequence with an unambiguous rule: the shown terms and the next one.
struct Sequence {
    QString rule;
    QList<int> shown;
    int next;
    QList<int> slips; // answers a player who half-sees the rule would give
    Term explain;     // the rule in words, for the review
};

// The rule of a sequence as the review says it; a step keeps its sign beside it, left to right.
Term step_rule(int step)
{
    const QString signed_step = (step < 0 ? u"−"_s : u"+"_s) + QString::number(qAbs(step));
    return Term{u"%1 في كل مرة"_s, u"Her seferinde %1"_s, u"%1 each time"_s}.arg(
        Term::expression(signed_step));
}

Sequence make_sequence(SeededRandom &rng, int stage)
{
    // A new family of rules every five stages, the same for every sequence of a stage, so that a
    // later stage never asks an easier rule than the one before.
    const int band = (stage - 1) / 5; // 0 .. 5
    Sequence q;
    QList<int> all;
    switch (band) {
    case 0: { // count up in small steps
        const int step = rng.range(1, 3), start = rng.range(1, 12);
        for (int i = 0; i < 5; ++i)
            all << start + i * step;
        q.rule = u"add%1"_s.arg(step);
        q.slips = {all[4] + 1, all[4] - 1, all[3] + 1};
        q.explain = step_rule(step);
        break;
    }
    case 1: { // larger steps, up or down
        const int step = rng.range(2, 9), start = rng.range(10, 40);
        const bool down = rng.chance(50) && start > step * 5;
        for (int i = 0; i < 5; ++i)
            all << (down ? start - i * step : start + i * step);
        q.rule = (down ? u"sub%1"_s : u"add%1"_s).arg(step);
        q.explain = step_rule(down ? -step : step);
        q.slips = {all[4] + (down ? -step : step), all[4] + 1, all[4] - 1};
        break;
    }
    case 2: { // doubling
        const int start = rng.range(1, 15);
        for (int i = 0; i < 5; ++i)
            all << start * (1 << i);
        q.rule = u"double"_s;
        q.explain = {u"كل عدد ضعف العدد الذي قبله"_s, u"Her sayı bir öncekinin iki katı"_s,
                     u"Each number is twice the one before"_s};
        q.slips = {all[3] + all[3] / 2, all[4] + 2, all[4] - 2};
        break;
    }
    case 3: { // steps that grow by one
        const int start = rng.range(1, 15), first = rng.range(1, 4);
        all << start;
        for (int i = 0; i < 5; ++i)
            all << all.last() + first + i;
        q.rule = u"grow%1"_s.arg(first);
        q.explain = {u"تكبر الخطوة واحدًا في كل مرة"_s, u"Adım her seferinde bir büyür"_s,
                     u"The step grows by one each time"_s};
        q.slips = {all[5] - 1, all[5] + 1, all[4] + 2 * (all[4] - all[3])};
        break;
    }
    case 4: { // squares, then each term the sum of the two before it
        if (stage <= 23) {
            const int n = rng.range(1, 9);
            for (int i = 0; i < 5; ++i)
                all << (n + i) * (n + i);
            q.rule = u"square"_s;
            q.explain = Term{u"أعداد مربعة: %1"_s, u"Kare sayılar: %1"_s, u"Square numbers: %1"_s}.arg(
                Term::expression(u"%1 × %1 = %2"_s.arg(n + 4).arg((n + 4) * (n + 4))));
            q.slips = {all[3] + (all[3] - all[2]), all[4] + 1, all[4] - 1};
        } else {
            const int a = rng.range(1, 4), b = rng.range(a, 6);
            all << a << b;
            for (int i = 0; i < 5; ++i)
                all << all[all.size() - 1] + all[all.size() - 2];
            all = all.mid(0, 7);
            q.rule = u"sum"_s;
            q.explain = {u"كل عدد مجموع العددين اللذين قبله"_s, u"Her sayı önceki iki sayının toplamı"_s,
                         u"Each number is the sum of the two before it"_s};
            q.slips = {all[6] + 1, all[6] - 1, all[5] * 2};
        }
        break;
    }
    default: { // two sequences woven together
        const int a = rng.range(1, 9), da = rng.range(2, 5), b = rng.range(20, 40),
                  db = rng.range(1, 4) * (rng.chance(50) ? 1 : -1);
        for (int i = 0; i < 8; ++i)
            all << (i % 2 == 0 ? a + (i / 2) * da : b + (i / 2) * db);
        q.rule = u"weave%1_%2"_s.arg(da).arg(db);
        q.explain = Term{u"سلسلتان تتناوبان: %1 و%2"_s, u"İki dizi sırayla: %1 ve %2"_s,
                         u"Two sequences take turns: %1 and %2"_s}
                        .arg(Term::expression((u"+"_s) + QString::number(da)),
                             Term::expression((db < 0 ? u"−"_s : u"+"_s) + QString::number(qAbs(db))));
        q.slips = {all[6] + da + 1, all[7] + db, all[6] - 1};
        break;
    }
    }
    q.next = all.takeLast();
    q.shown = all;
    return q;
}

// The figure of a pattern row: the shown items, then a question mark in the last cell.
QJsonObject pattern_row(const QList<QJsonObject> &shown)
{
    QList<QJsonObject> items = shown;
    QJsonObject mark = FigureVocabulary::item(double(shown.size()), 0, u"text"_s, u"black"_s);
    mark.insert(u"t"_s, u"?"_s);
    items.append(mark);
    return FigureVocabulary::figure(int(items.size()), 1, items);
}

} // namespace

MadeQuestion LogicQuestions::make(SeededRandom &rng, int stage, int slot)
{
    enum Family { Sequence, TypedSequence, Pattern, OddOneOut, Ordering, Clock, Weekdays };
    QList<int> open{Sequence, Pattern, OddOneOut, Ordering, Clock, Weekdays};
    if (stage >= 5)
        open << TypedSequence;
    const int family = StageMix::family_for(open, 0x6c6f6769u, stage, slot);
    MadeQuestion made;
    switch (family) {
    case Sequence:
    case TypedSequence: {
        made = sequence(rng, stage, family == TypedSequence);
        // The clock joins in from the middle stages on, first for sequences, later for the odd one out.
        if (stage > 15)
            made.record.insert(u"time_limit"_s, 30);
        break;
    }
    case Pattern:
        made = pattern(rng, stage);
        break;
    case OddOneOut:
        made = odd_one_out(rng, stage);
        if (stage > 20)
            made.record.insert(u"time_limit"_s, 20);
        break;
    case Ordering:
        made = ordering(rng, stage);
        break;
    case Clock:
        made = clock(rng, stage);
        break;
    default:
        made = weekdays(rng, stage);
        break;
    }
    return made;
}

MadeQuestion LogicQuestions::sequence(SeededRandom &rng, int stage, bool typed)
{
    const Sequence q = make_sequence(rng, stage);
    const Term shown{RecordMaker::list_text(q.shown, u"، "_s), RecordMaker::list_text(q.shown, u", "_s),
                     RecordMaker::list_text(q.shown, u", "_s)};
    const QString meaning = u"seq:"_s + RecordMaker::list_text(q.shown, u","_s);
    if (typed && RecordMaker::can_type(q.next)) {
        const Term text = Term{u"اكتب العدد التالي: %1، ؟"_s, u"Sıradaki sayıyı yaz: %1, ?"_s,
                               u"Type the next number: %1, ?"_s}
                              .arg(shown);
        QJsonObject record = RecordMaker::number_input(text, q.next);
        record.insert(u"explain"_s, q.explain.json());
        return {record, meaning};
    }
    const Term text = Term{u"ما العدد التالي؟ %1، ؟"_s, u"Sıradaki sayı hangisi? %1, ?"_s,
                           u"Which number comes next? %1, ?"_s}
                          .arg(shown);
    QJsonObject record = RecordMaker::choice(rng, text, RecordMaker::number_options(rng, q.next, q.slips));
    record.insert(u"explain"_s, q.explain.json());
    return {record, meaning};
}

MadeQuestion LogicQuestions::pattern(SeededRandom &rng, int stage)
{
    static const Term text{u"أيّ شكل يكمل النمط؟"_s, u"Örüntüyü hangi şekil tamamlar?"_s,
                           u"Which shape completes the pattern?"_s};
    // Rules with more to follow as the stages go: one trait taking turns, a cycle of three, a turn
    // of four, then two rules at once. The mixed rules take turns from stage 19 on.
    const int kind = stage <= 3    ? 0
                     : stage <= 6  ? 1
                     : stage <= 12 ? 2
                     : stage <= 18 ? 3
                     : stage <= 24 ? (stage % 2 ? 5 : 6)
                                   : 5 + stage % 3;
    QList<QJsonObject> shown;
    QList<QJsonValue> options;
    auto opt = [](const QString &s, const QString &c, double rot = 0, double r = 0.4) {
        return QJsonValue(FigureVocabulary::single_option(s, c, rot, r));
    };
    switch (kind) {
    case 0: { // two colours taking turns
        const QStringList c = rng.sample(FigureVocabulary::color_keys(), 4);
        const QString s = rng.pick(FigureVocabulary::shape_keys());
        for (int i = 0; i < 5; ++i)
            shown << FigureVocabulary::item(i, 0, s, c[i % 2]);
        options = {opt(s, c[1]), opt(s, c[0]), opt(s, c[2]), opt(s, c[3])};
        break;
    }
    case 1: { // two shapes taking turns
        const QStringList s = rng.sample(FigureVocabulary::shape_keys(), 4);
        const QString c = rng.pick(FigureVocabulary::color_keys());
        for (int i = 0; i < 5; ++i)
            shown << FigureVocabulary::item(i, 0, s[i % 2], c);
        options = {opt(s[1], c), opt(s[0], c), opt(s[2], c), opt(s[3], c)};
        break;
    }
    case 2: { // three shapes in a cycle
        const QStringList s = rng.sample(FigureVocabulary::shape_keys(), 4);
        const QString c = rng.pick(FigureVocabulary::color_keys());
        const int n = rng.range(4, 5);
        for (int i = 0; i < n; ++i)
            shown << FigureVocabulary::item(i, 0, s[i % 3], c);
        options = {opt(s[n % 3], c), opt(s[(n + 1) % 3], c), opt(s[(n + 2) % 3], c), opt(s[3], c)};
        break;
    }
    case 3: { // an arrow turning a quarter at each step
        const QString c = rng.pick(FigureVocabulary::color_keys());
        const int start = rng.range(0, 3), dir = rng.chance(50) ? 1 : 3, n = rng.range(4, 5);
        for (int i = 0; i < n; ++i)
            shown << FigureVocabulary::item(i, 0, u"arrow"_s, c, 0.4, ((start + i * dir) % 4) * 90);
        for (int k = 0; k < 4; ++k)
            options << opt(u"arrow"_s, c, ((start + (n + k) * dir) % 4) * 90);
        break;
    }
    case 6: { // an arrow turning a quarter at each step while three colours take turns
        const QStringList c = rng.sample(FigureVocabulary::color_keys(), 3);
        const int start = rng.range(0, 3), dir = rng.chance(50) ? 1 : 3, n = 6;
        auto turn = [&](int i) { return ((start + i * dir) % 4) * 90; };
        for (int i = 0; i < n; ++i)
            shown << FigureVocabulary::item(i, 0, u"arrow"_s, c[i % 3], 0.4, turn(i));
        options = {opt(u"arrow"_s, c[n % 3], turn(n)), opt(u"arrow"_s, c[(n + 1) % 3], turn(n)),
                   opt(u"arrow"_s, c[n % 3], turn(n + 1)), opt(u"arrow"_s, c[(n + 2) % 3], turn(n - 1))};
        break;
    }
    case 7: { // two shapes taking turns while three colours take turns
        const QStringList s = rng.sample(FigureVocabulary::shape_keys(), 2);
        const QStringList c = rng.sample(FigureVocabulary::color_keys(), 3);
        const int n = 6;
        for (int i = 0; i < n; ++i)
            shown << FigureVocabulary::item(i, 0, s[i % 2], c[i % 3]);
        options = {opt(s[0], c[0]), opt(s[0], c[1]), opt(s[1], c[0]), opt(s[1], c[2])};
        break;
    }
    default: { // a shape cycle of three and a colour cycle of two at once
        const QStringList s = rng.sample(FigureVocabulary::shape_keys(), 3);
        const QStringList c = rng.sample(FigureVocabulary::color_keys(), 2);
        const int n = 6;
        for (int i = 0; i < n; ++i)
            shown << FigureVocabulary::item(i, 0, s[i % 3], c[i % 2]);
        options = {opt(s[n % 3], c[n % 2]), opt(s[n % 3], c[(n + 1) % 2]), opt(s[(n + 1) % 3], c[n % 2]),
                   opt(s[(n + 2) % 3], c[(n + 1) % 2])};
        break;
    }
    }
    const QJsonObject row = pattern_row(shown);
    QJsonObject record = RecordMaker::choice(rng, text, options);
    record.insert(u"figure"_s, row);
    return {record, u"pattern:"_s + RecordMaker::compact(row)};
}

MadeQuestion LogicQuestions::odd_one_out(SeededRandom &rng, int stage)
{
    static const Term text{u"أيّها مختلف عن البقية؟"_s, u"Hangisi diğerlerinden farklı?"_s,
                           u"Which one is different from the others?"_s};
    // One trait first (shape or colour), then a direction, then whole groups to compare.
    const int kind = stage <= 8 ? rng.range(0, 1) : stage <= 16 ? 2 : rng.range(3, 4);
    const QStringList c = rng.sample(FigureVocabulary::color_keys(), 4);
    QList<QJsonValue> options; // the odd one first
    switch (kind) {
    case 0: { // one shape among three of another, every colour different
        QStringList s = rng.sample(FigureVocabulary::shape_keys(), 3);
        if (FigureVocabulary::look_alike(s[0], s[1]))
            s.removeAt(1);
        options << FigureVocabulary::single_option(s[1], c[0]);
        for (int i = 1; i < 4; ++i)
            options << FigureVocabulary::single_option(s[0], c[i]);
        break;
    }
    case 1: { // one colour among three of another, every shape different
        const QStringList s = rng.sample(FigureVocabulary::shape_keys(), 4);
        options << FigureVocabulary::single_option(s[0], c[1]);
        for (int i = 1; i < 4; ++i)
            options << FigureVocabulary::single_option(s[i], c[0]);
        break;
    }
    case 2: { // one arrow pointing elsewhere, every colour different
        const QString s = rng.pick(QStringList{u"arrow"_s, u"triangle"_s});
        const int way = rng.range(0, 3), other = (way + rng.range(1, 3)) % 4;
        options << FigureVocabulary::single_option(s, c[0], other * 90);
        for (int i = 1; i < 4; ++i)
            options << FigureVocabulary::single_option(s, c[i], way * 90);
        break;
    }
    case 3: { // one group with another count; shapes and colours all differ
        const QStringList s = rng.sample(FigureVocabulary::shape_keys(), 4);
        const int n = rng.range(2, 3), odd = n + (rng.chance(50) ? 1 : -1);
        auto group = [](const QString &shape, const QString &color, int count) {
            QList<QJsonObject> items;
            for (int k = 0; k < count; ++k)
                items << FigureVocabulary::item(k % 2, k / 2, shape, color, 0.36);
            return FigureVocabulary::option(FigureVocabulary::figure(2, 2, items));
        };
        options << group(s[0], c[0], odd);
        for (int i = 1; i < 4; ++i)
            options << group(s[i], c[i], n);
        break;
    }
    default: { // pairs of twins, and one pair of two different shapes
        QStringList s = rng.sample(FigureVocabulary::shape_keys(), 6);
        if (FigureVocabulary::look_alike(s[0], s[4]))
            s.removeAt(4);
        auto pair = [](const QString &a, const QString &b, const QString &color) {
            return FigureVocabulary::option(FigureVocabulary::figure(
                2, 1, {FigureVocabulary::item(0, 0, a, color), FigureVocabulary::item(1, 0, b, color)}));
        };
        options << pair(s[0], s[4], c[0]);
        for (int i = 1; i < 4; ++i)
            options << pair(s[i], s[i], c[i]);
        break;
    }
    }
    QString meaning = u"odd:"_s;
    for (const QJsonValue &o : options)
        meaning += RecordMaker::compact(o.toObject());
    return {RecordMaker::choice(rng, text, options), meaning};
}

MadeQuestion LogicQuestions::ordering(SeededRandom &rng, int stage)
{
    const Relation &rel = rng.pick(relations());
    QList<int> who{0, 1, 2, 3, 4, 5};
    rng.shuffle(who);
    const int n = stage <= 20 ? 3 : 4;
    who = who.mid(0, n); // who[0] is at the top of the order, who[n-1] at the bottom
    QList<Term> facts;
    QString meaning = u"order:"_s + rel.key;
    // Early stages state the facts in order and in one direction; later ones always mix both.
    const bool first_reversed = stage > 10 && rng.chance(50);
    for (int i = 0; i + 1 < n; ++i) {
        const bool reversed = stage > 10 && (i == 0   ? first_reversed
                                             : i == 1 ? !first_reversed
                                                      : rng.chance(50));
        const Person &hi = People::all().at(who[i]), &lo = People::all().at(who[i + 1]);
        facts << (reversed ? statement(rel, false, lo, hi) : statement(rel, true, hi, lo));
        meaning += u"%1%2%3"_s.arg(who[i]).arg(who[i + 1]).arg(reversed);
    }
    if (stage > 5)
        rng.shuffle(facts);
    const bool top = rng.chance(50);
    const Person &right = People::all().at(top ? who[0] : who[n - 1]);
    QList<QJsonValue> options{right.name.json()};
    for (int i = 0; i < n; ++i)
        if (&People::all().at(who[i]) != &right)
            options << People::all().at(who[i]).name.json();
    facts << (top ? rel.ask_top : rel.ask_bottom);
    return {RecordMaker::choice(rng, join(facts), options), meaning + (top ? u"top"_s : u"bottom"_s)};
}

MadeQuestion LogicQuestions::weekdays(SeededRandom &rng, int stage)
{
    static const QList<Term> days{
        {u"الاثنين"_s, u"Pazartesi"_s, u"Monday"_s},    {u"الثلاثاء"_s, u"Salı"_s, u"Tuesday"_s},
        {u"الأربعاء"_s, u"Çarşamba"_s, u"Wednesday"_s}, {u"الخميس"_s, u"Perşembe"_s, u"Thursday"_s},
        {u"الجمعة"_s, u"Cuma"_s, u"Friday"_s},          {u"السبت"_s, u"Cumartesi"_s, u"Saturday"_s},
        {u"الأحد"_s, u"Pazar"_s, u"Sunday"_s},
    };
    const int today = rng.range(0, 6);
    // Within the week first, then past a week, then past two.
    const int span = stage <= 10 ? rng.range(2, 6) : stage <= 20 ? rng.range(7, 13) : rng.range(14, 27);
    const bool ahead = stage <= 6 || rng.chance(60);
    const int target = ((today + (ahead ? span : -span)) % 7 + 7) % 7;
    // Arabic counts days as "يومين" for two, "N أيام" up to ten and "N يومًا" beyond.
    const QString ar_span = span == 2    ? u"يومين"_s
                            : span <= 10 ? u"%1 أيام"_s.arg(span)
                                         : u"%1 يومًا"_s.arg(span);
    const Term &d = days.at(today);
    const Term today_word{d.ar, d.tr.toLower(), d.en};
    Term text = ahead ? Term{u"إذا كان اليوم هو %1، فما اليوم بعد %2؟"_s,
                             u"Bugün %1 ise %2 gün sonra hangi gün olur?"_s,
                             u"If today is %1, what day will it be in %2 days?"_s}
                      : Term{u"إذا كان اليوم هو %1، فما اليوم الذي كان قبل %2؟"_s,
                             u"Bugün %1 ise %2 gün önce hangi gündü?"_s,
                             u"If today is %1, what day was it %2 days ago?"_s};
    text = text.arg(today_word, Term{ar_span, QString::number(span), QString::number(span)});
    QList<int> others{0, 1, 2, 3, 4, 5, 6};
    others.removeAll(target);
    rng.shuffle(others);
    QList<QJsonValue> options{days.at(target).json()};
    for (int i = 0; i < 3; ++i)
        options << days.at(others[i]).json();
    return {RecordMaker::choice(rng, text, options), u"days:%1:%2:%3"_s.arg(today).arg(span).arg(ahead)};
}

MadeQuestion LogicQuestions::clock(SeededRandom &rng, int stage)
{
    // A clock face of twelve hours: early stages stay within the face, later ones go round it.
    const bool ahead = stage <= 10 || rng.chance(50);
    const int span = stage <= 10 ? rng.range(2, 4) : stage <= 20 ? rng.range(5, 8) : rng.range(9, 11);
    const int now = stage <= 10 ? rng.range(1, 12 - span) : rng.range(1, 12);
    const int then = ((now - 1 + (ahead ? span : -span)) % 12 + 12) % 12 + 1;
    // Arabic counts hours as "ساعتين" for two, "N ساعات" up to ten and "N ساعةً" beyond.
    const QString ar_span = span == 2    ? u"ساعتين"_s
                            : span <= 10 ? u"%1 ساعات"_s.arg(span)
                                         : u"%1 ساعةً"_s.arg(span);
    const Term text = (ahead ? Term{u"الساعة الآن %1. كم ستكون الساعة بعد %2؟"_s,
                                    u"Saat şimdi %1. %2 saat sonra saat kaç olur?"_s,
                                    u"It is %1 o'clock now. What time will it be in %2 hours?"_s}
                             : Term{u"الساعة الآن %1. كم كانت الساعة قبل %2؟"_s,
                                    u"Saat şimdi %1. %2 saat önce saat kaçtı?"_s,
                                    u"It is %1 o'clock now. What time was it %2 hours ago?"_s})
                          .arg(Term::all(QString::number(now)),
                               Term{ar_span, QString::number(span), QString::number(span)});
    auto hour = [](int h) {
        const QString n = QString::number(h);
        return QJsonValue(Term{u"الساعة "_s + n, u"Saat "_s + n, n + u" o'clock"_s}.json());
    };
    // The slips: counting the wrong way, and an hour either side.
    QList<int> wrong{((now - 1 + (ahead ? -span : span)) % 12 + 12) % 12 + 1, then % 12 + 1,
                     (then + 10) % 12 + 1};
    QList<QJsonValue> options{hour(then)};
    for (int h : wrong)
        if (h != then && !options.contains(hour(h)))
            options << hour(h);
    for (int h = 1; options.size() < 4; ++h)
        if (!options.contains(hour(h)))
            options << hour(h);
    return {RecordMaker::choice(rng, text, options), u"clock:%1:%2:%3"_s.arg(now).arg(span).arg(ahead)};
}
