#include "MathQuestions.h"

#include "RecordMaker.h"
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

Exercise sum_or_difference(SeededRandom &rng, int low, int high)
{
    const int a = rng.range(low, high), b = rng.range(low, high);
    if (rng.chance(50))
        return expression(u"%1 + %2"_s.arg(a).arg(b), a + b,
                          {a + b + 10, a + b - 10, a - b < 0 ? b - a : a - b});
    const int big = qMax(a, b), small = qMin(a, b);
    return expression(u"%1 - %2"_s.arg(big).arg(small), big - small,
                      {big + small, big - small + 10, big - small - 10});
}

Exercise table(SeededRandom &rng, int top)
{
    const int a = rng.range(2, top), b = rng.range(2, 10);
    if (rng.chance(65))
        return expression(u"%1 × %2"_s.arg(a).arg(b), a * b, {a * (b + 1), (a + 1) * b, a + b});
    return expression(u"%1 ÷ %2"_s.arg(a * b).arg(a), b, {b + 1, b - 1, a});
}

Exercise missing(SeededRandom &rng)
{
    const int a = rng.range(3, 30), b = rng.range(3, 30);
    switch (rng.range(0, 2)) {
    case 0:
        return expression(u"__ + %1 = %2"_s.arg(b).arg(a + b), a, {a + b + b, a + 1, a - 1});
    case 1:
        return expression(u"%1 - __ = %2"_s.arg(a + b).arg(a), b, {a + b + a, b + 1, b - 1});
    default: {
        const int x = rng.range(2, 10), y = rng.range(2, 10);
        return expression(u"__ × %1 = %2"_s.arg(y).arg(x * y), x, {x * y - y, x + 1, x - 1});
    }
    }
}

Exercise mixed(SeededRandom &rng, bool hard)
{
    const int a = rng.range(2, hard ? 20 : 9), b = rng.range(2, 9), c = rng.range(2, hard ? 30 : 12);
    switch (rng.range(0, hard ? 3 : 1)) {
    case 0: // multiplication before addition
        return expression(u"%1 + %2 × %3"_s.arg(c).arg(a).arg(b), c + a * b,
                          {(c + a) * b, c + a + b, c * a + b});
    case 1:
        return expression(u"%1 × %2 + %3"_s.arg(a).arg(b).arg(c), a * b + c,
                          {a * (b + c), a + b + c, a * b - c});
    case 2: {
        const int taken = 1 + c % (a * b - 1);
        return expression(u"%1 × %2 - %3"_s.arg(a).arg(b).arg(taken), a * b - taken,
                          {a * (b - taken), a * b + taken, a * b - taken + 10});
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

Exercise part_of(SeededRandom &rng)
{
    if (rng.chance(50)) {
        // Turkish adds the possessive to the percentage as it is read aloud.
        static const QList<QPair<int, QString>> percents{
            {10, u"'u"_s}, {20, u"'si"_s}, {25, u"'i"_s}, {50, u"'si"_s}, {75, u"'i"_s}};
        const auto &[p, suffix] = rng.pick(percents);
        const int whole = (100 / std::gcd(p, 100)) * rng.range(2, 12);
        const QString ps = QString::number(p), ws = QString::number(whole);
        const int result = whole * p / 100;
        return {QString(),
                {u"كم يساوي "_s + ps + u"% من "_s + ws + u"؟"_s,
                 ws + u" sayısının %"_s + ps + suffix + u" kaç eder?"_s,
                 u"What is "_s + ps + u"% of "_s + ws + u"?"_s},
                result,
                {result + whole / 10, whole - result, result * 2}};
    }
    static const QList<QPair<int, Term>> parts{
        {2, {u"كم يساوي نصف %1؟"_s, u"%1 sayısının yarısı kaç eder?"_s, u"What is half of %1?"_s}},
        {3, {u"كم يساوي ثلث %1؟"_s, u"%1 sayısının üçte biri kaç eder?"_s, u"What is a third of %1?"_s}},
        {4, {u"كم يساوي ربع %1؟"_s, u"%1 sayısının dörtte biri kaç eder?"_s, u"What is a quarter of %1?"_s}},
    };
    const auto &[n, text] = rng.pick(parts);
    const int result = rng.range(6, 40);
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

// From the sixth stage on, one question of each stage is a small story.
Exercise word_problem(SeededRandom &rng, int stage)
{
    if (stage <= 10)
        return story(rng.chance(50) ? WordProblems::take_away(rng, 40) : WordProblems::put_together(rng, 30));
    if (stage <= 15)
        return story(WordProblems::boxes(rng));
    if (stage <= 20)
        return story(rng.chance(50) ? WordProblems::boxes(rng) : WordProblems::share(rng));
    if (stage <= 25)
        return story(rng.chance(50) ? WordProblems::share(rng) : WordProblems::take_away(rng, 99));
    return story(rng.chance(50) ? WordProblems::put_together(rng, 48) : WordProblems::share(rng));
}

Exercise exercise(SeededRandom &rng, int stage)
{
    if (stage <= 3)
        return sum_or_difference(rng, 1, 10);
    if (stage <= 5)
        return sum_or_difference(rng, 3, 20);
    if (stage <= 10)
        return sum_or_difference(rng, 10 + stage, 30 + stage * 6);
    if (stage <= 12)
        return table(rng, 5);
    if (stage <= 15)
        return table(rng, 10);
    if (stage <= 20)
        return rng.chance(50) ? missing(rng) : mixed(rng, false);
    if (stage <= 25)
        return rng.chance(50) ? mixed(rng, true) : long_numbers(rng);
    return rng.chance(70) ? part_of(rng) : square(rng);
}

} // namespace

MadeQuestion MathQuestions::make(SeededRandom &rng, int stage, int slot)
{
    const Exercise ex = stage > 5 && slot == 1 ? word_problem(rng, stage) : exercise(rng, stage);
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
    // From the middle of the section on, some questions run against the clock.
    if (stage > 15 && (slot == 2 || slot == 4))
        record.insert(u"time_limit"_s, typed ? 30 : 20);
    // Keyed by the sum itself, so that the same sum is not asked twice in different words.
    return {record, u"math:"_s + (ex.expression.isEmpty() ? ex.sentence.en : ex.expression)};
}
