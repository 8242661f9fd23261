/*
 * Predicts the next term of a number sequence by trying several rules and keeping the distinct
 * results. problem() takes the terms from the English text, asks predictions() for the candidates
 * and passes the record only when exactly one is left and equals the stored answer. Two rules that
 * agree count as one; no candidate, or two that disagree, is a fault.
 */
#include "SequenceFacts.h"

#include "core/AnswerChecker.h"
#include "core/Locale.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

std::optional<qint64> equal_steps(const QList<qint64> &t)
{
    // Two terms have a step but nothing that confirms it, so 2, 4 predicts nothing.
    if (t.size() < 3)
        return std::nullopt;
    for (qsizetype i = 2; i < t.size(); ++i)
        if (t[i] - t[i - 1] != t[1] - t[0])
            return std::nullopt;
    return t.last() + (t[1] - t[0]);
}

QList<qint64> steps_of(const QList<qint64> &t)
{
    QList<qint64> d;
    for (qsizetype i = 1; i < t.size(); ++i)
        d << t[i] - t[i - 1];
    return d;
}

} // namespace

QList<qint64> SequenceFacts::predictions(const QList<qint64> &t)
{
    QList<std::optional<qint64>> found;
    found << equal_steps(t);
    // Keeps a zero first term away from the remainder and asks for a whole ratio of at least 2: 3,
    // 6, 12, 24 gives r = 2 and then 48.
    if (t.size() >= 3 && t[0] != 0 && t[1] % t[0] == 0 && t[1] / t[0] >= 2) {
        const qint64 r = t[1] / t[0];
        bool fits = true;
        for (qsizetype i = 1; i < t.size(); ++i)
            fits &= t[i] == t[i - 1] * r;
        if (fits)
            found << t.last() * r;
    }
    if (t.size() >= 4) // steps that themselves grow in equal steps
        if (const auto next_step = equal_steps(steps_of(t)))
            found << t.last() + *next_step;
    if (t.size() >= 4) {
        bool fits = true;
        for (qsizetype i = 2; i < t.size(); ++i)
            fits &= t[i] == t[i - 1] + t[i - 2];
        if (fits)
            found << t.last() + t[t.size() - 2];
    }
    if (t.size() >= 6) { // two woven sequences, each with equal steps
        QList<qint64> even, odd;
        for (qsizetype i = 0; i < t.size(); ++i)
            (i % 2 == 0 ? even : odd) << t[i];
        const auto e = equal_steps(even), o = equal_steps(odd);
        // With an even count the next place belongs to the even row: 1, 10, 2, 20, 3, 30 continues
        // with 4.
        if (e && o)
            found << (t.size() % 2 == 0 ? *e : *o);
    }
    QList<qint64> out;
    for (const auto &f : found)
        if (f && !out.contains(*f))
            out << *f;
    return out;
}

std::optional<QString> SequenceFacts::problem(const Question &q)
{
    const QString en = Locale::text_in(q.value(u"text"_s), u"en"_s);
    static const QRegularExpression form(
        u"^(?:Which number comes next\\?|Type the next number:) ([0-9, ]+), \\?$"_s);
    const auto m = form.match(en);
    if (!m.hasMatch())
        return std::nullopt;
    QList<qint64> terms;
    for (const QString &part : m.captured(1).split(u", "_s))
        terms << part.toLongLong();
    const QList<qint64> next = predictions(terms);
    if (next.size() != 1)
        return u"\"%1\": the rules that fit give %2 different next numbers"_s.arg(en).arg(next.size());
    if (AnswerChecker::correct_text(q, u"en"_s) != QString::number(next.first()))
        return u"\"%1\" continues with %2, the record says %3"_s.arg(en)
            .arg(next.first())
            .arg(AnswerChecker::correct_text(q, u"en"_s));
    return QString();
}
