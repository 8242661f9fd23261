/*
 * Chooses the questions of the day from the date, the content version and the playable questions,
 * with no randomness, so equal inputs give an equal round. Digests under a dated prefix pick the
 * sections; digests under an undated one fix the order of the questions inside each section. The
 * day number then steps through that order. The chosen ids are finally turned back into questions.
 */
#include "core/DailyRound.h"

#include "core/QuestionBank.h"
#include "core/Scoring.h"

#include <QCryptographicHash>
#include <QHash>
#include <QMap>
#include <QTimeZone>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString md5_hex(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

// Orders the names by the digest of each under the given prefix, ties by the name itself; the
// service sorts the same digests in the C collation, byte by byte, as QString compares ASCII.
QStringList ordered_by_digest(QStringList names, const QString &prefix)
{
    // Each digest is computed once up front instead of at every comparison of the sort.
    QHash<QString, QString> digest;
    for (const QString &name : std::as_const(names))
        digest.insert(name, md5_hex(prefix + name));
    std::sort(names.begin(), names.end(), [&digest](const QString &a, const QString &b) {
        const QString &da = digest[a], &db = digest[b];
        return da != db ? da < db : a < b;
    });
    return names;
}

qint64 day_number(const QDate &date)
{
    // Days since 1 January 1970, negative for earlier dates.
    return date.toJulianDay() - QDate(1970, 1, 1).toJulianDay();
}

} // namespace

QString DailyRound::date_key(const QDate &date)
{
    return date.toString(u"yyyy-MM-dd"_s);
}

QDate DailyRound::parse_date(const QString &key)
{
    // Exactly ten characters: the format alone would also take a year written with more digits.
    if (key.size() != 10)
        return {};
    return QDate::fromString(key, u"yyyy-MM-dd"_s);
}

int DailyRound::content_version()
{
    return Scoring::whole_rule(u"content_version"_s, 1);
}

int DailyRound::hours_to_next_day(const QDateTime &now)
{
    const QDateTime next(now.date().addDays(1), QTime(0, 0), now.timeZone());
    const qint64 seconds = now.secsTo(next);
    // Rounds up to whole hours and never below 1: 3600 seconds give 1, 3601 give 2.
    return int(std::max<qint64>(1, (seconds + 3599) / 3600));
}

QStringList DailyRound::pick(const QDate &date, int content_version, const QList<Question> &questions)
{
    if (!date.isValid())
        return {};
    // section -> difficulty -> ids; QMap keeps the walk independent of hashing.
    QMap<QString, QMap<QString, QStringList>> pool;
    for (const Question &question : questions)
        pool[question.section()][question.difficulty()].append(question.id());
    // Each place takes a different section, so too few sections means no round at all.
    if (pool.size() < QUESTIONS)
        return {};

    const QString version = QString::number(content_version);
    const QStringList sections =
        ordered_by_digest(pool.keys(), date_key(date) + u'|' + version + u'|').mid(0, QUESTIONS);
    const qint64 day = day_number(date);
    QStringList picked;
    for (int place = 0; place < QUESTIONS; ++place) {
        const QMap<QString, QStringList> &by_difficulty = pool[sections.at(place)];
        QStringList candidates = by_difficulty.value(DIFFICULTIES.at(place));
        // A section without the wanted difficulty offers all its questions instead, so the place
        // is still filled.
        if (candidates.isEmpty()) {
            for (const QStringList &ids : by_difficulty)
                candidates += ids;
        }
        // The date is left out of this prefix on purpose: the order must hold from day to day for
        // the day number to walk through it.
        candidates = ordered_by_digest(candidates, version + u'|');
        const qint64 count = candidates.size();
        // The second modulo keeps the index valid before 1970: with 5 candidates, day -1 gives -1,
        // then 4. Day 20000 gives 0 and the next day 1.
        picked.append(candidates.at(int(((day % count) + count) % count)));
    }
    return picked;
}

QList<Question> DailyRound::questions_for(const QDate &date)
{
    QList<Question> playable;
    const QList<Question> all = QuestionBank::all_questions();
    for (const Question &question : all) {
        if (QuestionBank::is_playable(question))
            playable.append(question);
    }
    const QStringList ids = pick(date, content_version(), playable);
    QList<Question> round;
    for (const QString &id : ids) {
        const auto it = std::find_if(playable.cbegin(), playable.cend(),
                                     [&id](const Question &question) { return question.id() == id; });
        // The ids were picked from this same list, so the search finds each one and the iterator
        // can be read.
        round.append(*it);
    }
    return round;
}
