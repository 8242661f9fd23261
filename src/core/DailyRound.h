#pragma once

#include "core/Question.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// Which five questions a calendar day plays. The choice depends on the date, the content version and
// the content alone, so that every device with the same content, and the online service, play the same
// round that day; the service's function computes it the same way, step by step:
//
// - the sections that hold playable questions are ordered by the lower-case hexadecimal MD5 of
//   "<date>|<version>|<section id>" (then by id), and the first five are the round's, in that order;
// - the five places ask for easy, easy, medium, medium and hard questions; a section without a
//   question of its place's difficulty offers all of its questions instead;
// - a place's candidates are ordered by the MD5 of "<version>|<question id>" (then by id) and the
//   day number (days since 1970-01-01) modulo their count picks one.
//
// Consecutive days walk each candidate list one step, so that no question comes back before its list
// has gone round: a month at least wherever a section offers thirty questions of a difficulty.
class DailyRound {
public:
    static constexpr int QUESTIONS = 5;
    static inline const QStringList DIFFICULTIES{QStringLiteral("easy"), QStringLiteral("easy"),
                                                 QStringLiteral("medium"), QStringLiteral("medium"),
                                                 QStringLiteral("hard")};

    // The date as the round's rule and the service write it: YYYY-MM-DD.
    static QString date_key(const QDate &date);
    // A date written as date_key writes it; an invalid date for anything else.
    static QDate parse_date(const QString &key);
    // The content version of the game rules ("content_version", 1 when absent). Authors raise it when
    // they change the questions, so that devices on different content never claim the same round.
    static int content_version();

    // Whole hours, rounded up and at least 1, from the time to the start of the next calendar day in
    // the time's own zone: when the next round opens.
    static int hours_to_next_day(const QDateTime &now);

    // The ids of the day's questions, in the order they are played; empty when fewer than five
    // sections hold a playable question. The questions are the playable ones of the whole content.
    static QStringList pick(const QDate &date, int content_version, const QList<Question> &questions);
    // The day's round drawn from the question bank's playable questions, in play order.
    static QList<Question> questions_for(const QDate &date);
};
