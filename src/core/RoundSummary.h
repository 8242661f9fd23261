#pragma once

#include "core/AnswerResult.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The outcome of a round: what the result screen shows and what is applied to the player.
struct RoundSummary {
    QString attempt_id;
    QString section_id;
    int stage = 0;
    int correct = 0;
    int wrong = 0; // answers recorded minus correct ones, time-outs included
    bool passed = false;
    int stars = 0; // 0 unless passed
    int old_stars = 0;
    int answer_points = 0; // never below 0
    // The answers' totals as they were counted, before the round's floor at 0: what right answers
    // earned and what wrong ones cost (a positive number). Filled from the round's own results.
    int points_won = 0;
    int points_lost = 0;
    int stage_bonus = 0;
    int total_points = 0;
    QStringList newly_scored; // in answer order
    int hints_used = 0;
    bool pending = false;             // a local estimate of an online round that could not be finished
    std::optional<qint64> points_now; // only in the service's summary
    QString daily_date;               // the calendar day of a daily round (YYYY-MM-DD); empty otherwise

    bool is_daily() const { return !daily_date.isEmpty(); }

    // Fills points_won and points_lost from the round's answers.
    void count_points(const QList<AnswerResult> &results);

    static RoundSummary from_json(const QJsonObject &record);
    // `pending`, `points_now` and `daily_date` are written only when they apply.
    QJsonObject to_json() const;
};
