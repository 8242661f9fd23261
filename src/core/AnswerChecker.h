#pragma once

#include "core/Question.h"

#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

// Judges a response the way the game does offline and gives the correct answer's text. Typed and built
// answers are compared after normalize(), which forgives what players change when typing Arabic,
// Turkish or English: vowel marks, letter forms, digit scripts, case and runs of spaces.
class AnswerChecker {
public:
    static inline const QString AR_DIGITS = QStringLiteral(u"٠١٢٣٤٥٦٧٨٩");
    static inline const QString FA_DIGITS = QStringLiteral(u"۰۱۲۳۴۵۶۷۸۹");

    static QString normalize(const QString &text);

    // A null response (time ran out) is never correct. Without a language, the current one.
    static bool is_correct(const Question &question, const QJsonValue &response);
    static bool is_correct(const Question &question, const QJsonValue &response, const QString &lang);

    static QStringList accepted_answers(const Question &question, const QString &lang);
    static QString letters_word(const Question &question, const QString &lang);
    static QString correct_text(const Question &question);
    static QString correct_text(const Question &question, const QString &lang);
    static QList<int> int_list(const QJsonValue &list);

    // A text split into its characters (code points), the unit of letter tiles and letter hints.
    static QStringList characters(const QString &text);

    // The checker keeps no state between calls; present so every core utility resets alike in tests.
    static void reset() {}
};
