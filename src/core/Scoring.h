#pragma once

#include "core/PointsBreakdown.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <algorithm>

// The game rules file and the formulas that price answers and rounds with them. The file is read
// lazily and kept for the run; a missing or damaged file leaves every rule at its fallback, silently.
// Clamping (a round's sum, the player's points) is the callers' business, not the formulas'.
class Scoring {
public:
    static inline const QString PATH = QStringLiteral("data/game_rules.json");
    // A character without an unlock entry can never be unlocked by play.
    static constexpr int UNLOCK_NEVER = 9999;
    // A stage or a round shows at most this many stars, whatever the rules' table pays.
    static constexpr int MAX_STARS = 3;

    static QJsonObject rules();
    static QJsonValue rule(const QString &key, const QJsonValue &fallback = 0);
    static int whole_rule(const QString &key, int fallback);

    static int points_correct() { return whole_rule(QStringLiteral("points_correct"), 5); }
    static int wrong_penalty() { return whole_rule(QStringLiteral("wrong_penalty"), 2); }
    static int pass_min_correct() { return whole_rule(QStringLiteral("pass_min_correct"), 3); }
    static int stage_bonus_per_new_star()
    {
        return whole_rule(QStringLiteral("stage_bonus_per_new_star"), 5);
    }
    static int hint_price() { return whole_rule(QStringLiteral("hint_price"), 15); }
    static int starting_hints() { return whole_rule(QStringLiteral("starting_hints"), 3); }
    static int difference_max_mistakes() { return whole_rule(QStringLiteral("difference_max_mistakes"), 3); }
    // Completed stages a character needs; `missing` when the rules name no figure for it (the unlock
    // test uses UNLOCK_NEVER, the characters screen's lock text shows 0).
    static int unlock_at(const QString &character_id, int missing = UNLOCK_NEVER);

    static int combo_bonus(int streak);
    static int speed_bonus(double seconds);
    // The streak already counts this answer; the seconds are as measured, not rounded.
    static PointsBreakdown answer_points(bool correct, double seconds, int streak, bool already_scored);
    static int stars_for(int correct);
    // Stars as a stage or a round shows them: from 0 to MAX_STARS.
    static int capped_stars(int stars) { return std::clamp(stars, 0, MAX_STARS); }
    static bool passed(int correct);
    static int stage_bonus(int old_stars, int new_stars);

    static void reset();

private:
    static const QJsonObject &data();
    static QJsonObject _rules;
};
