#include "MathQuestions.h"

#include "RecordMaker.h"
#include "StageMix.h"
#include "WordProblems.h"

#include <numeric>

using namespace Qt::StringLiterals;

namespace {

// One exercise: how it is asked (an expression, or a whole sentence per language), its result,
// and the results of the usual slips.
struct Exercise {
    QString expression; // shown inside the common sentences; empty when `sentence` is used
    Term sentence;
    int result = 0;
    QList<int> slips;
};

Exercise expression(const QString &text, int result, QList<int> slips)
{
    return {text, {}, result, slips};
}

// Every family keeps its numbers to a size that only grows along the stages: the number of digits
// of the largest operand is fixed by the stage, never left to the draw.
Exercise sum_or_difference(SeededRandom &rng, int stage)
{
    int big = 0;
    if (stage <= 4)
        big = rng.range(2, 9);
    else if (stage <= 8)
        big = rng.range(10, 20 + 5 * stage);
    else
        big = rng.range(30, 80);
    const int small = rng.range(1, stage <= 4 ? big : qMin(big, 99 - big));
    if (rng.chance(50))
        return expression(u"%1 + %2"_s.arg(big).arg(small), big + small,
                          {big + small + 10, big + small - 10, big - small});
    return expression(u"%1 - %2"_s.arg(big).arg(small), big - small,
                      {big + small, big - small + 10, big - small - 10});
}

// Three numbers in a row, added and taken away from left to right.
Exercise three_terms(SeededRandom &rng, int stage)
{
    const bool small = stage <= 11; // one digit each, as the two-number sums of the same stages
    const int a = small ? rng.range(3, 9) : rng.range(10, 40), b = small ? rng.range(2, 9) : rng.range(5, 30);
    if (rng.chance(50)) {
        const int c = rng.range(1, qMin(a + b - 1, small ? 9 : 40));
        return expression(u"%1 + %2 - %3"_s.arg(a).arg(b).arg(c), a + b - c,
                          {a + b + c, a - b + c, a + b - c + 10});
    }
    const int taken = rng.range(1, a - 1), c = small ? rng.range(2, 9) : rng.range(5, 30);
    return expression(u"%1 - %2 + %3"_s.arg(a).arg(taken).arg(c), a - taken + c,
                      {a - taken - c, a + taken + c, a - taken + c + 10});
}

Exercise table(SeededRandom &rng, int stage)
{
    const int a = rng.range(stage <= 12 ? 2 : 4, stage <= 12 ? 6 : 9), b = rng.range(2, 9);
    if (rng.chance(65))
        return expression(u"%1 × %2"_s.arg(a).arg(b), a * b, {a * (b + 1), (a + 1) * b, a + b});
    return expression(u"%1 ÷ %2"_s.arg(a * b).arg(a), b, {b + 1, b - 1, a});
}

// A gap in a small sum or difference, for the first stages.
Exercise small_missing(SeededRandom &rng)
{
    const int total = rng.range(4, 9), a = rng.range(1, total - 1);
    if (rng.chance(50))
        return expression(u"__ + %1 = %2"_s.arg(total - a).arg(total), a, {total, a + 1, a - 1});
    return expression(u"%1 - __ = %2"_s.arg(total).arg(a), total - a,
                      {total + a, total - a + 1, total - a - 1});
}

Exercise missing(SeededRandom &rng, int stage)
{
    // The last stages of the family hide a three-digit term of a sum or a difference.
    const bool late = stage > 20;
    const int a = late ? rng.range(100, 450) : rng.range(5, 30),
              b = late ? rng.range(100, 450) : rng.range(5, 30);
    switch (late ? rng.range(0, 1) : rng.range(0, 3)) {
    case 0:
        return expression(u"__ + %1 = %2"_s.arg(b).arg(a + b), a, {a + b + b, a + 1, a - 1});
    case 1:
        return expression(u"%1 - __ = %2"_s.arg(a + b).arg(a), b, {a + b + a, b + 1, b - 1});
    case 2: {
        const int x = rng.range(4, 9), y = rng.range(3, 9);
        return expression(u"__ × %1 = %2"_s.arg(y).arg(x * y), x, {x * y - y, x + 1, x - 1});
    }
    default: {
        const int d = rng.range(2, 9), q = rng.range(10, 20);
        return expression(u"__ ÷ %1 = %2"_s.arg(d).arg(q), q * d, {q + d, q * (d + 1), q * d - d});
    }
    }
}

Exercise mixed(SeededRandom &rng, int stage)
{
    const bool hard = stage >= 22;
    const int a = hard ? rng.range(10, 20) : rng.range(2, 9), b = rng.range(2, 9),
              c = hard ? rng.range(10, 30) : rng.range(2, 9);
    switch (rng.range(0, hard ? 3 : 1)) {
    case 0: // multiplication before addition
        return expression(u"%1 + %2 × %3"_s.arg(c).arg(a).arg(b), c + a * b,
                          {(c + a) * b, c + a + b, c * a + b});
    case 1:
        return expression(u"%1 × %2 + %3"_s.arg(a).arg(b).arg(c), a * b + c,
                          {a * (b + c), a + b + c, a * b - c});
    case 2: {
        const int taken = rng.range(10, a * b - 1);
        return expression(u"%1 × %2 - %3"_s.arg(a).arg(b).arg(taken), a * b - taken,
                          {a * b + taken, a * b - taken + 10, a * b - taken - 1});
    }
    default: {
        const int d = rng.range(2, 9);
        return expression(u"(%1 + %2) × %3"_s.arg(a).arg(c).arg(d), (a + c) * d,
                          {a + c * d, (a + c) * d + d, (a + c) * (d - 1)});
    }
    }
}

Exercise long_numbers(SeededRandom &rng)
{
    if (rng.chance(50)) {
        const int a = rng.range(12, 99), b = rng.range(3, 9);
        return expression(u"%1 × %2"_s.arg(a).arg(b), a * b, {a * b + 10, a * b - 10, a * b + b});
    }
    const int q = rng.range(12, 60), d = rng.range(3, 9);
    return expression(u"%1 ÷ %2"_s.arg(q * d).arg(d), q, {q + 10, q - 10, q + 1});
}

Exercise percent(SeededRandom &rng)
{
    // Turkish adds the possessive to the percentage as it is read aloud. The whole always has
    // three digits: a percentage of a small number is no harder than the tables.
    static const QList<QPair<int, QString>> percents{
        {10, u"'u"_s}, {20, u"'si"_s}, {25, u"'i"_s}, {50, u"'si"_s}, {75, u"'i"_s}};
    const auto &[p, suffix] = rng.pick(percents);
    const int step = 100 / std::gcd(p, 100);
    const int whole = step * rng.range((100 + step - 1) / step, 999 / step);
    const QString ps = QString::number(p), ws = QString::number(whole);
    const int result = whole * p / 100;
    return {QString(),
            {u"كم يساوي "_s + Term::left_to_right(ps + u"%"_s) + u" من "_s + ws + u"؟"_s,
             ws + u" sayısının %"_s + ps + suffix + u" kaç eder?"_s,
             u"What is "_s + ps + u"% of "_s + ws + u"?"_s},
            result,
            {result + whole / 10, whole - result, result * 2}};
}

Exercise part_of(SeededRandom &rng)
{
    static const QList<QPair<int, Term>> parts{
        {2, {u"كم يساوي نصف %1؟"_s, u"%1 sayısının yarısı kaç eder?"_s, u"What is half of %1?"_s}},
        {3, {u"كم يساوي ثلث %1؟"_s, u"%1 sayısının üçte biri kaç eder?"_s, u"What is a third of %1?"_s}},
        {4, {u"كم يساوي ربع %1؟"_s, u"%1 sayısının dörtte biri kaç eder?"_s, u"What is a quarter of %1?"_s}},
    };
    const auto &[n, text] = rng.pick(parts);
    const int result = rng.range((100 + n - 1) / n, 99);
    return {QString(), text.arg(QString::number(result * n)), result, {result * 2, result + n, result - n}};
}

Exercise square(SeededRandom &rng)
{
    const int n = rng.range(11, 19);
    return expression(u"%1 × %1"_s.arg(n), n * n, {n * n + 10, n * n - 10, n * 2});
}

Exercise story(const WordProblems::Problem &p)
{
    return {QString(), p.text, p.result, p.slips};
}

// A small story, of a kind that suits the stage: two-digit amounts first, then larger ones and
// two-digit groups, and in the last stages two steps with three-digit amounts.
Exercise word_problem(SeededRandom &rng, int stage)
{
    if (stage <= 10)
        return story(rng.chance(50) ? WordProblems::take_away(rng, 11, 40)
                                    : WordProblems::put_together(rng, 30));
    if (stage <= 20)
        switch (rng.range(0, 2)) {
        case 0:
            return story(WordProblems::boxes(rng));
        case 1:
            return story(WordProblems::share(rng, 40, 99));
        default:
            return story(WordProblems::take_away(rng, 103, 399));
        }
    switch (rng.range(0, 3)) {
    case 0:
        return story(WordProblems::take_away_twice(rng));
    case 1:
        return story(WordProblems::put_together_thrice(rng));
    case 2:
        return story(WordProblems::boxes_then_give(rng));
    default:
        return story(WordProblems::share(rng, 103, 540));
    }
}

struct Family {
    int from, to;
    Exercise (*make)(SeededRandom &, int stage);
};

const QList<Family> &families()
{
    static const QList<Family> list{
        {1, 12, sum_or_difference},
        {2, 8, [](SeededRandom &rng, int) { return small_missing(rng); }},
        {3, 18, three_terms},
        {8, 20, table},
        {5, 30, word_problem},
        {12, 22, missing},
        {16, 27, mixed},
        {20, 30, [](SeededRandom &rng, int) { return long_numbers(rng); }},
        {24, 30, [](SeededRandom &rng, int) { return square(rng); }},
        {26, 30, [](SeededRandom &rng, int) { return percent(rng); }},
        {26, 30, [](SeededRandom &rng, int) { return part_of(rng); }},
    };
    return list;
}

Exercise exercise(SeededRandom &rng, int stage, int slot)
{
    QList<int> open;
    for (int i = 0; i < families().size(); ++i)
        if (families().at(i).from <= stage && stage <= families().at(i).to)
            open.append(i);
    return families().at(StageMix::family_for(open, 0x6d617468u, stage, slot)).make(rng, stage);
}

} // namespace

MadeQuestion MathQuestions::make(SeededRandom &rng, int stage, int slot)
{
    const Exercise ex = exercise(rng, stage, slot);
    const bool typed = (slot == 4 || (stage > 5 && slot == 3)) && RecordMaker::can_type(ex.result);
    const bool is_missing = ex.expression.contains(u"__"_s);
    Term text;
    if (!ex.expression.isEmpty() && is_missing)
        text = Term{u"ما العدد المفقود؟ %1"_s, u"Eksik sayı hangisi? %1"_s, u"Which number is missing? %1"_s}
                   .arg(Term::expression(ex.expression));
    else if (!ex.expression.isEmpty() && typed)
        // The question mark stands in the equation, so it is the equation's own, not the Arabic one.
        text = Term{u"احسب: %1"_s, u"Hesapla: %1"_s, u"Work it out: %1"_s}.arg(
            Term::expression(ex.expression + u" = ?"_s));
    else if (!ex.expression.isEmpty())
        text =
            Term{u"كم يساوي %1؟"_s, u"%1 kaç eder?"_s, u"What is %1?"_s}.arg(Term::expression(ex.expression));
    else
        text = ex.sentence;
    QJsonObject record =
        typed ? RecordMaker::number_input(text, ex.result)
              : RecordMaker::choice(rng, text, RecordMaker::number_options(rng, ex.result, ex.slips));
    // The review's one line: the sum worked out, the gap filled in.
    if (!ex.expression.isEmpty()) {
        const QString result = QString::number(ex.result);
        const QString worked =
            is_missing ? QString(ex.expression).replace(u"__"_s, result) : ex.expression + u" = "_s + result;
        record.insert(u"explain"_s, Term::expression(worked).json());
    }
    // From the middle of the section on, some questions run against the clock.
    if (stage > 15 && (slot == 2 || slot == 4))
        record.insert(u"time_limit"_s, typed ? 30 : 20);
    // Keyed by the sum itself, so that the same sum is not asked twice in different words.
    return {record, u"math:"_s + (ex.expression.isEmpty() ? ex.sentence.en : ex.expression)};
}
