/*
 * Collects generated questions stage by stage and joins them into one JSON document. fill() keeps
 * asking the maker for a question and hands it to add(), which takes it only when both its
 * signature and its meaning are new to the set, then numbers it after those the stage already
 * holds.
 */
#include "QuestionSet.h"

#include "RecordMaker.h"

using namespace Qt::StringLiterals;

QuestionSet::QuestionSet(const QString &section, int stages, int per_stage)
    : _section(section), _stages(stages), _per_stage(per_stage)
{
}

int QuestionSet::count(int stage) const
{
    return int(_by_stage.value(stage).size());
}

// Both tests run before anything is stored, so a refused question leaves the set unchanged. The
// keys are shared by the stages: a question taken in stage 1 is refused in stage 5 too.
bool QuestionSet::add(int stage, QJsonObject record, const QString &meaning)
{
    const QString sig = signature(record);
    if (_signatures.contains(sig) || _meanings.contains(meaning))
        return false;
    _signatures.insert(sig);
    _meanings.insert(meaning);
    const int order = count(stage) + 1;
    record.insert(u"id"_s, u"%1-%2-%3"_s.arg(_section).arg(stage, 2, 10, QChar(u'0')).arg(order));
    record.insert(u"stage"_s, stage);
    record.insert(u"order"_s, order);
    record.insert(u"status"_s, u"approved"_s);
    if (!record.contains(u"difficulty"_s))
        record.insert(u"difficulty"_s, difficulty_of(stage, _stages));
    _by_stage[stage].append(record);
    return true;
}

// A refused offer is retried with the same slot number, so the maker must vary what it returns
// between calls. On false, the questions placed so far stay in the set.
bool QuestionSet::fill(const Maker &maker)
{
    constexpr int ATTEMPTS = 2000;
    for (int stage = 1; stage <= _stages; ++stage) {
        for (int slot = count(stage); slot < _per_stage; ++slot) {
            bool placed = false;
            for (int attempt = 0; attempt < ATTEMPTS && !placed; ++attempt) {
                MadeQuestion made = maker(stage, slot);
                placed = add(stage, made.record, made.meaning);
            }
            if (!placed)
                return false;
        }
    }
    return true;
}

QJsonObject QuestionSet::document() const
{
    QJsonArray all;
    for (const QJsonArray &stage : _by_stage)
        for (const QJsonValue &q : stage)
            all.append(q);
    return QJsonObject{{u"questions"_s, all}};
}

QString QuestionSet::difficulty_of(int stage, int stages)
{
    // The first third of a section is easy, the middle third medium, the rest hard.
    if (stage * 3 <= stages)
        return u"easy"_s;
    // With 10 stages, 1 to 3 are easy (9 <= 10), 4 to 6 medium (18 <= 20) and 7 onwards hard (21 >
    // 20).
    if (stage * 3 <= stages * 2)
        return u"medium"_s;
    return u"hard"_s;
}

// Options count in their shuffled order, so a mere reshuffle gives a new signature and has to be
// caught by the meaning. An absent field reads the same as an empty string.
QString QuestionSet::signature(const QJsonObject &record)
{
    auto json = [&record](const QString &key) {
        const QJsonValue v = record.value(key);
        if (v.isObject() || v.isArray())
            return RecordMaker::compact(v);
        // A plain value is written as JSON writes it inside a list, without the brackets.
        return RecordMaker::compact(QJsonArray{v.isUndefined() ? QJsonValue(QString()) : v})
            .mid(1)
            .chopped(1);
    };
    return record.value(u"text"_s).toObject().value(u"en"_s).toString().toLower() + json(u"figure"_s) +
           json(u"memorize"_s) + json(u"options"_s) + json(u"answer"_s) + json(u"changes"_s) +
           record.value(u"picture"_s).toString();
}
