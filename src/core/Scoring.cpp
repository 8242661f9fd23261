/*
 * Prices answers and rounds from one JSON object of rules. Each formula fetches its figures by key
 * through rule or whole_rule, which go through data(), where the file is loaded into the shared
 * _rules object. Since no formula keeps a figure between calls, a reset takes effect at the next
 * lookup. Intermediate sums and products are formed in 64 bits and brought back to int at the end.
 */
#include "core/Scoring.h"

#include "core/ContentRoot.h"
#include "core/JsonFile.h"
#include "core/JsonValues.h"
#include "core/Saturating.h"

#include <QJsonArray>

#include <algorithm>

using namespace Qt::StringLiterals;

QJsonObject Scoring::_rules;

const QJsonObject &Scoring::data()
{
    // Emptiness doubles as the mark for not loaded, so after a failed read the next lookup tries
    // the file again.
    if (_rules.isEmpty()) {
        const JsonFile file = JsonFile::read(ContentRoot::file(PATH));
        if (file.ok())
            _rules = file.object();
    }
    return _rules;
}

QJsonObject Scoring::rules()
{
    // Hands out a copy, which a later reset does not empty; data() returns a reference to the
    // shared object itself.
    return data();
}

QJsonValue Scoring::rule(const QString &key, const QJsonValue &fallback)
{
    const QJsonObject &all = data();
    const auto found = all.constFind(key);
    // Presence decides, not type: a key that holds null still wins over the fallback.
    return found == all.constEnd() ? fallback : found.value();
}

int Scoring::whole_rule(const QString &key, int fallback)
{
    return JsonValues::whole(rule(key, fallback), fallback);
}

int Scoring::unlock_at(const QString &character_id, int missing)
{
    // Without this rule the fallback 0 is not an object, so the table is empty and every character
    // gets `missing`.
    const QJsonObject table = rule(u"characters_unlock_at_completed_stages"_s).toObject();
    return JsonValues::whole(table.value(character_id), missing);
}

int Scoring::combo_bonus(int streak)
{
    const int start = whole_rule(u"combo_start"_s, 2);
    const int step = whole_rule(u"combo_step"_s, 1);
    const int cap = whole_rule(u"combo_max"_s, 5);
    if (streak < start)
        return 0;
    // With the fallback rules (start 2, step 1, cap 5) a streak of 1 pays 0, 2 pays 1, 4 pays 3,
    // and 9 would pay 8 but is held at 5.
    return Saturating::to_int(std::min<qint64>((qint64(streak) - start + 1) * step, cap));
}

int Scoring::speed_bonus(double seconds)
{
    // File order on purpose: a tier listed after a longer one is never reached.
    const QJsonArray tiers = rule(u"speed_bonus"_s).toArray();
    for (const QJsonValue &value : tiers) {
        const QJsonObject tier = value.toObject();
        const QJsonValue within = tier.value(u"within_seconds");
        if (!within.isDouble() || !tier.value(u"points").isDouble())
            continue; // a malformed tier prices nothing
        // The limit is inclusive and the first fit wins. With tiers of 5 s for 3 points and 10 s
        // for 1, an answer at 5.0 s gets 3, at 5.01 s gets 1 and at 10.5 s gets 0.
        if (within.toDouble() >= seconds)
            return JsonValues::whole(tier.value(u"points"));
    }
    return 0;
}

PointsBreakdown Scoring::answer_points(bool correct, double seconds, int streak, bool already_scored)
{
    PointsBreakdown points;
    // Tested before correctness, so a repeated question earns nothing and a wrong answer to it
    // costs nothing.
    if (already_scored)
        return points;
    if (correct) {
        points.base = points_correct();
        points.speed = speed_bonus(seconds);
        points.combo = combo_bonus(streak);
    } else {
        // Widened before the sign changes, because the lowest int has no positive counterpart.
        points.penalty = Saturating::to_int(-qint64(wrong_penalty()));
    }
    // With the fallback rules, a third right answer in a row outside every speed tier makes 5 + 0
    // + 2 = 7.
    points.total = Saturating::to_int(qint64(points.base) + points.speed + points.combo + points.penalty);
    return points;
}

int Scoring::stars_for(int correct)
{
    const QJsonObject table = rule(u"stars_by_correct"_s).toObject();
    // JSON keys are text, so 4 is looked up as "4". A count without an entry gives 0 stars, not
    // those of the nearest lower count.
    return JsonValues::whole(table.value(QString::number(correct)), 0);
}

bool Scoring::passed(int correct)
{
    return correct >= pass_min_correct();
}

int Scoring::stage_bonus(int old_stars, int new_stars)
{
    // Only stars beyond the old ones pay: at 5 each, going from 1 to 3 gives 10, while falling
    // from 3 to 2 gives 0 and no penalty.
    return Saturating::to_int(std::max<qint64>(0, qint64(new_stars) - old_stars) *
                              stage_bonus_per_new_star());
}

void Scoring::reset()
{
    // An empty object makes data() read the file again.
    _rules = QJsonObject();
}
