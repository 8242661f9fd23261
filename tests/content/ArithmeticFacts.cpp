/*
 * Checks that the recorded answer of an arithmetic question agrees with its English wording.
 * problem() tries a series of patterns on the text, turns the one that matches into a number or an
 * expression, and compares the result with what recorded() finds. Expressions go through Reader,
 * where sum() calls product() and product() calls atom(), so × and ÷ bind before + and -, and a
 * bracket leads back to sum(). A step that fails returns no value, and that passes up through its
 * callers, so a malformed expression never yields a partial result.
 */
#include "ArithmeticFacts.h"

#include "core/AnswerChecker.h"
#include "core/Locale.h"

#include <QJsonArray>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// A small recursive-descent reader over the expression's characters.
class Reader {
public:
    explicit Reader(const QString &text) : _text(text) {}

    // Text left over after a valid start spoils the whole: "7 + 5 x" reads as 12, stops at the x
    // and so has no value.
    std::optional<qint64> all()
    {
        std::optional<qint64> v = sum();
        skip();
        return _at == _text.size() ? v : std::nullopt;
    }

private:
    void skip()
    {
        while (_at < _text.size() && _text.at(_at) == u' ')
            ++_at;
    }
    // Moves past c only when it comes next after any spaces. On false nothing but spaces has been
    // passed, so the caller can go on to try another sign.
    bool take(QChar c)
    {
        skip();
        if (_at < _text.size() && _text.at(_at) == c) {
            ++_at;
            return true;
        }
        return false;
    }
    // Folds from the left as it reads, so "10 - 3 - 2" becomes 7 and then 5. A missing right-hand
    // side empties v, which ends the loop.
    std::optional<qint64> sum()
    {
        std::optional<qint64> v = product();
        while (v) {
            if (take(u'+')) {
                const auto r = product();
                v = r ? std::optional<qint64>(*v + *r) : std::nullopt;
            } else if (take(u'-')) {
                const auto r = product();
                v = r ? std::optional<qint64>(*v - *r) : std::nullopt;
            } else {
                break;
            }
        }
        return v;
    }
    std::optional<qint64> product()
    {
        std::optional<qint64> v = atom();
        while (v) {
            if (take(u'×')) {
                const auto r = atom();
                v = r ? std::optional<qint64>(*v * *r) : std::nullopt;
            } else if (take(u'÷')) {
                const auto r = atom();
                // The zero test must come before the remainder, which is undefined for a zero
                // divisor. "28 ÷ 4" gives 7, while "7 ÷ 2" has no value.
                v = (r && *r != 0 && *v % *r == 0) ? std::optional<qint64>(*v / *r) : std::nullopt;
            } else {
                break;
            }
        }
        return v;
    }
    // Reads a bracketed sum or a run of digits. There is no sign here, so "-3" has no value, and
    // neither has a bracket left open.
    std::optional<qint64> atom()
    {
        if (take(u'(')) {
            const auto v = sum();
            return take(u')') ? v : std::nullopt;
        }
        skip();
        const qsizetype start = _at;
        // isDigit() also accepts the digits of other scripts; the limit of 128 keeps to 0 to 9.
        while (_at < _text.size() && _text.at(_at).isDigit() && _text.at(_at).unicode() < 128)
            ++_at;
        if (_at == start)
            return std::nullopt;
        return _text.mid(start, _at - start).toLongLong();
    }

    QString _text;
    qsizetype _at = 0;
};

// The answer the record holds: the right option's text, or the first accepted typed answer.
std::optional<qint64> recorded(const Question &q)
{
    bool ok = false;
    const qint64 v = AnswerChecker::correct_text(q, u"en"_s).toLongLong(&ok);
    // An answer that is not a whole number counts as none, which problem() reports for the forms
    // it recognises.
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

} // namespace

std::optional<qint64> ArithmeticFacts::evaluate(const QString &expression)
{
    return Reader(expression).all();
}

std::optional<QString> ArithmeticFacts::problem(const Question &q)
{
    const QString en = Locale::text_in(q.value(u"text"_s), u"en"_s);
    static const QRegularExpression plain(u"^(?:What is (.+)\\?|Work it out: (.+) = \\?)$"_s);
    static const QRegularExpression missing(u"^Which number is missing\\? (.+) = (\\d+)$"_s);
    static const QRegularExpression percent(u"^What is (\\d+)% of (\\d+)\\?$"_s);
    static const QRegularExpression part(u"^What is (half|a third|a quarter) of (\\d+)\\?$"_s);
    const std::optional<qint64> answer = recorded(q);
    // A number missing on either side is itself reported as a problem. The empty string at the end
    // means that both agree, unlike no value, which means that the question is not arithmetic.
    auto verdict = [&](std::optional<qint64> expected) -> std::optional<QString> {
        if (!expected || !answer)
            return u"cannot be worked out: "_s + en;
        if (*expected != *answer)
            return u"%1 has %2 as its answer, but it is %3"_s.arg(en).arg(*answer).arg(*expected);
        return QString();
    };
    // This form and the next must be tried before the plain one, whose "What is ...?" also fits
    // them but whose expression reader knows neither "%" nor "of".
    if (const auto m = percent.match(en); m.hasMatch()) {
        const qint64 p = m.captured(1).toLongLong(), whole = m.captured(2).toLongLong();
        // Multiplying first keeps the sum in whole numbers: 25% of 80 is 2000 / 100 = 20. For 15%
        // of 50 the product 750 leaves a remainder, so it is reported.
        return verdict((p * whole) % 100 == 0 ? std::optional<qint64>(p * whole / 100) : std::nullopt);
    }
    if (const auto m = part.match(en); m.hasMatch()) {
        const qint64 d = m.captured(1) == u"half"_s ? 2 : m.captured(1) == u"a third"_s ? 3 : 4;
        const qint64 whole = m.captured(2).toLongLong();
        return verdict(whole % d == 0 ? std::optional<qint64>(whole / d) : std::nullopt);
    }
    // The stories of the math section, each with the sum it stands for.
    static const QList<QPair<QRegularExpression, QString>> stories{
        {QRegularExpression(
             u"^A box holds (\\d+) \\w+\\. \\w+ takes (\\d+) of them\\. How many \\w+ are left in the box\\?$"_s),
         u"%1 - %2"_s},
        {QRegularExpression(
             u"^\\w+ bought (\\d+) \\w+ in the morning and (\\d+) in the evening\\. How many \\w+ did \\w+ buy in all\\?$"_s),
         u"%1 + %2"_s},
        {QRegularExpression(u"^Each box holds (\\d+) \\w+\\. How many \\w+ are there in (\\d+) boxes\\?$"_s),
         u"%1 × %2"_s},
        {QRegularExpression(
             u"^\\w+ shares (\\d+) \\w+ equally among (\\d+) friends\\. How many \\w+ does each friend get\\?$"_s),
         u"%1 ÷ %2"_s},
        {QRegularExpression(
             u"^A box holds (\\d+) \\w+\\. \\w+ takes (\\d+) of them and \\w+ takes (\\d+)\\. How many \\w+ are left in the box\\?$"_s),
         u"%1 - %2 - %3"_s},
        {QRegularExpression(
             u"^\\w+ bought (\\d+) \\w+ in the morning, (\\d+) at noon and (\\d+) in the evening\\. How many \\w+ did \\w+ buy in all\\?$"_s),
         u"%1 + %2 + %3"_s},
        {QRegularExpression(
             u"^Each box holds (\\d+) \\w+\\. \\w+ fills (\\d+) boxes and gives away (\\d+) \\w+\\. How many \\w+ are left\\?$"_s),
         u"%1 × %2 - %3"_s},
    };
    for (const auto &[form, sum] : stories)
        if (const auto m = form.match(en); m.hasMatch()) {
            QString filled = sum;
            // The numbers fill the markers in the order they stand in the story: a box of 12 with
            // 5 taken turns "%1 - %2" into "12 - 5", which is 7.
            for (int i = 1; i <= m.lastCapturedIndex(); ++i)
                filled = filled.arg(m.captured(i));
            return verdict(evaluate(filled));
        }
    if (const auto m = missing.match(en); m.hasMatch()) {
        if (!answer)
            return u"cannot be worked out: "_s + en;
        // The gap filled with the recorded answer must make the equation true.
        QString left = m.captured(1);
        // For "__ × 4 = 28" with 7 recorded, the left side becomes "7 × 4", whose value must equal
        // the 28 on the right.
        left.replace(u"__"_s, QString::number(*answer));
        const auto value = evaluate(left);
        if (!value || *value != m.captured(2).toLongLong())
            return u"%1 is not true with %2 in the gap"_s.arg(en).arg(*answer);
        return QString();
    }
    if (const auto m = plain.match(en); m.hasMatch()) {
        // Only one of the two wordings can have matched, so the other's capture is empty.
        const QString expression = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
        if (!evaluate(expression))
            return std::nullopt; // a question in words, not an expression
        return verdict(evaluate(expression));
    }
    return std::nullopt;
}
