/*
 * Solves ordering, clock and weekday puzzles from their English text and compares each result with
 * AnswerChecker::correct_text. problem() offers the text to ordering(), clock() and weekday() in
 * turn, and a function that does not know the form returns no value, which lets the next one try.
 * An empty string means that the record is right, and any other string says what is wrong.
 */
#include "DeductionFacts.h"

#include "core/AnswerChecker.h"
#include "core/Locale.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// Each comparison word, and whether it puts the first person above the second on its scale.
struct Scale {
    // top and bottom are matched against the end of the question, up and down against the words
    // between the two names, so each must repeat the puzzle's wording exactly.
    QString up, down, top, bottom;
};

const QList<Scale> &scales()
{
    static const QList<Scale> list{
        {u"is taller"_s, u"is shorter"_s, u"Who is the tallest?"_s, u"Who is the shortest?"_s},
        {u"is older"_s, u"is younger"_s, u"Who is the oldest?"_s, u"Who is the youngest?"_s},
        {u"runs faster"_s, u"runs slower"_s, u"Who runs the fastest?"_s, u"Who runs the slowest?"_s},
    };
    return list;
}

std::optional<QString> ordering(const Question &q, const QString &en)
{
    for (const Scale &scale : scales()) {
        const bool top = en.endsWith(scale.top);
        if (!top && !en.endsWith(scale.bottom))
            continue;
        // Every fact says who stands above whom; the answer is the one person nobody beats.
        static const QRegularExpression fact(u"(\\w+) ((?:is|runs) \\w+) than (\\w+)\\."_s);
        // people gathers everyone named and beaten those who lose at least one comparison.
        QSet<QString> people, beaten;
        auto it = fact.globalMatch(en);
        while (it.hasNext()) {
            const auto m = it.next();
            const bool up = m.captured(2) == scale.up;
            if (!up && m.captured(2) != scale.down)
                return u"a fact of another scale in \"%1\""_s.arg(en);
            // A question about the bottom turns the scale over. In "Ali is taller than Omar" with
            // "Who is the shortest?", up is true and top is false, so Omar goes above and Ali is
            // beaten.
            const QString above = up == top ? m.captured(1) : m.captured(3);
            const QString below = up == top ? m.captured(3) : m.captured(1);
            people << above << below;
            beaten << below;
        }
        const QSet<QString> winners = people - beaten;
        // Facts that run in a ring leave nobody, and facts that do not connect leave several;
        // neither puzzle has a single answer, so both are reported.
        if (winners.size() != 1)
            return u"\"%1\" has %2 possible answers"_s.arg(en).arg(winners.size());
        const QString right = *winners.begin();
        if (AnswerChecker::correct_text(q, u"en"_s) != right)
            return u"\"%1\" is %2, the record says %3"_s.arg(en, right,
                                                             AnswerChecker::correct_text(q, u"en"_s));
        return QString();
    }
    return std::nullopt;
}

std::optional<QString> weekday(const Question &q, const QString &en)
{
    static const QStringList days{u"Monday"_s, u"Tuesday"_s,  u"Wednesday"_s, u"Thursday"_s,
                                  u"Friday"_s, u"Saturday"_s, u"Sunday"_s};
    static const QRegularExpression ahead(u"^If today is (\\w+), what day will it be in (\\d+) days\\?$"_s);
    static const QRegularExpression back(u"^If today is (\\w+), what day was it (\\d+) days ago\\?$"_s);
    QRegularExpressionMatch m = ahead.match(en);
    int sign = 1;
    if (!m.hasMatch()) {
        // Both wordings capture the day and the count in the same order, so only the sign differs
        // from here on.
        m = back.match(en);
        sign = -1;
    }
    if (!m.hasMatch())
        return std::nullopt;
    const int today = int(days.indexOf(m.captured(1)));
    if (today < 0)
        return u"unknown day in \"%1\""_s.arg(en);
    // The remainder of a negative number is negative in C++, hence the added 7. Three days before
    // Monday is (0 - 3) % 7 = -3, then 4, which is Friday.
    const QString right = days.at(((today + sign * m.captured(2).toInt()) % 7 + 7) % 7);
    if (AnswerChecker::correct_text(q, u"en"_s) != right)
        return u"\"%1\" is %2, the record says %3"_s.arg(en, right, AnswerChecker::correct_text(q, u"en"_s));
    return QString();
}

// Hours are counted from 0 while the remainder is taken and moved back to 1 to 12 afterwards. Four
// hours after 10 is (9 + 4) % 12 + 1 = 2, and two hours before 1 is -2, then 10, then 11 o'clock.
std::optional<QString> clock(const Question &q, const QString &en)
{
    static const QRegularExpression ahead(
        u"^It is (\\d+) o'clock now\\. What time will it be in (\\d+) hours\\?$"_s);
    static const QRegularExpression back(
        u"^It is (\\d+) o'clock now\\. What time was it (\\d+) hours ago\\?$"_s);
    QRegularExpressionMatch m = ahead.match(en);
    int sign = 1;
    if (!m.hasMatch()) {
        m = back.match(en);
        sign = -1;
    }
    if (!m.hasMatch())
        return std::nullopt;
    // A clock face goes round after twelve.
    const int right = ((m.captured(1).toInt() - 1 + sign * m.captured(2).toInt()) % 12 + 12) % 12 + 1;
    const QString expected = QString::number(right) + u" o'clock"_s;
    if (AnswerChecker::correct_text(q, u"en"_s) != expected)
        return u"\"%1\" is %2, the record says %3"_s.arg(en, expected,
                                                         AnswerChecker::correct_text(q, u"en"_s));
    return QString();
}

} // namespace

std::optional<QString> DeductionFacts::problem(const Question &q)
{
    const QString en = Locale::text_in(q.value(u"text"_s), u"en"_s);
    // The test is for a value, not for a message: an empty string, meaning a right answer, also
    // ends the search here.
    if (auto p = ordering(q, en))
        return p;
    if (auto p = clock(q, en))
        return p;
    return weekday(q, en);
}
