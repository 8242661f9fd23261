#pragma once

#include "core/Question.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// Checks question records against the authoring rules and returns readable messages, each starting
// with the record's id in brackets. One validator serves one run: it remembers the ids and the
// content signatures seen so far, so duplicates are found across all files.
class QuestionValidator {
public:
    QStringList validate(const QList<Question> &questions);

private:
    void check(const Question &question);
    void check_id(const Question &question);
    void check_header(const Question &question);
    void check_text(const Question &question);
    // "missing WHAT LANG" for each language without its own text.
    void check_localized(const QJsonValue &localized, const QString &what);
    void check_duplicate(const Question &question);
    void check_choice(const Question &question);
    void check_input(const Question &question);
    void check_letters(const Question &question);
    void check_difference(const Question &question);
    void check_colours(const Question &question);
    void report(const QString &message);

    QString _prefix;
    QStringList _messages;
    QSet<QString> _ids;
    QHash<QString, QString> _signatures; // signature -> id of the last record that had it
    QHash<QString, int> _stages;         // stage count by section, asked once per section
};
