#pragma once

#include "core/AnswerResult.h"
#include "core/Question.h"
#include "core/RoundSummary.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

class PlayerProgress;

// One round in progress: the current question, the streak, every answer's result and the hints used.
// Offline it judges and prices answers itself; online it records the service's verdicts. It is never
// saved: leaving the question screen abandons it. The player must outlive the session.
class RoundSession {
public:
    RoundSession(const QString &section_id, int stage, const QList<Question> &questions,
                 const PlayerProgress &player);

    // 16 bytes from the system's cryptographic source as 32 lower-case hexadecimal digits.
    static QString new_id();
    // A measured time as results record it and the service receives it: to the nearest 0.01 s.
    static double recorded_seconds(double seconds);

    const QString &section_id() const { return _section_id; }
    int stage() const { return _stage; }
    const QList<Question> &questions() const { return _questions; }
    int index() const { return _index; }
    int streak() const { return _streak; }
    const QList<AnswerResult> &results() const { return _results; }
    const QString &attempt_id() const { return _attempt_id; }
    void set_attempt_id(const QString &id) { _attempt_id = id; }
    int hints_used() const { return _hints_used; }
    void add_hint_used() { ++_hints_used; }
    bool remote() const { return _remote; }
    void set_remote(bool remote) { _remote = remote; }
    // Played without time limits: no clock, so no speed to reward. Decided when the round starts.
    bool untimed() const { return _untimed; }
    void set_untimed(bool untimed) { _untimed = untimed; }

    Question current() const; // an empty record once finished
    bool is_finished() const { return _index >= _questions.size(); }

    // Judged in the current language. The result carries the question's answer as correct_response.
    AnswerResult submit(const QJsonValue &response, double seconds, bool timed_out = false);
    AnswerResult record_remote(const QJsonObject &record, double seconds, bool timed_out);

    int correct_count() const;
    RoundSummary summary() const;

private:
    AnswerResult append(AnswerResult result);

    QString _section_id;
    int _stage;
    QList<Question> _questions;
    const PlayerProgress &_player;
    int _index = 0;
    int _streak = 0;
    QList<AnswerResult> _results;
    QString _attempt_id;
    int _hints_used = 0;
    bool _remote = false;
    bool _untimed = false;
};
