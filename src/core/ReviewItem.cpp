/*
 * Builds the look back on a finished round and carries it through JSON and back. A choice's
 * response is an index into the options, so its text or figure is looked up there; for typed
 * answers the response is itself the text. The text and figure methods complement each other: for
 * a chosen figure the text is empty, and for a chosen text the figure is.
 */
#include "core/ReviewItem.h"

#include "core/AnswerChecker.h"
#include "core/JsonValues.h"
#include "core/Locale.h"
#include "core/RoundSession.h"

using namespace Qt::StringLiterals;

namespace {

// A question of no known kind is read as a choice, as the answer checker reads it.
bool is_choice(const Question &question)
{
    return question.kind().value_or(QuestionKind::Choice) == QuestionKind::Choice;
}

// The option at the index when the index is a whole number inside the list, else undefined.
QJsonValue option_at(const Question &question, const QJsonValue &index)
{
    // Only a JSON number counts as an index, so neither a null response nor the text "1" picks an
    // option.
    if (!index.isDouble())
        return QJsonValue(QJsonValue::Undefined);
    const int at = JsonValues::whole(index, -1);
    const QJsonArray options = question.options();
    return at >= 0 && at < options.size() ? options.at(at) : QJsonValue(QJsonValue::Undefined);
}

QJsonObject figure_of(const QJsonValue &option)
{
    return Question::option_is_figure(option) ? option.toObject().value(u"figure").toObject() : QJsonObject();
}

} // namespace

QString ReviewItem::given_text(const QString &lang) const
{
    // A difference is answered by taps, which have no wording to show.
    if (!answered() || question.kind() == QuestionKind::Difference)
        return QString();
    if (!is_choice(question))
        return JsonValues::string(response).trimmed();
    const QJsonValue option = option_at(question, response);
    // An index outside the list ends here as empty text, just as a figure option does.
    return option.isUndefined() || Question::option_is_figure(option) ? QString()
                                                                      : Locale::text_in(option, lang);
}

QString ReviewItem::right_text(const QString &lang) const
{
    return AnswerChecker::correct_text(question, lang);
}

QJsonObject ReviewItem::given_figure() const
{
    return is_choice(question) && answered() ? figure_of(option_at(question, response)) : QJsonObject();
}

QJsonObject ReviewItem::right_figure() const
{
    // Does not depend on answered(): the right figure is there to show even when the time ran out.
    return is_choice(question) ? figure_of(option_at(question, question.answer())) : QJsonObject();
}

QString ReviewItem::explain_text(const QString &lang) const
{
    const QJsonValue explain = question.explain();
    return explain.isObject() ? Locale::text_in(explain, lang).trimmed() : QString();
}

QList<ReviewItem> ReviewItem::of_round(const RoundSession &session)
{
    QList<ReviewItem> items;
    const QList<AnswerResult> &results = session.results();
    // Results and questions are paired by position, and the shorter list ends the loop: with 10
    // questions and 7 results, 7 items come out.
    for (qsizetype i = 0; i < results.size() && i < session.questions().size(); ++i)
        items.append({session.questions().at(i), results.at(i).response, results.at(i).correct});
    return items;
}

QJsonArray ReviewItem::to_json(const QList<ReviewItem> &items)
{
    QJsonArray array;
    // An undefined value would drop its key from the object, so a missing answer is written as
    // null.
    for (const ReviewItem &item : items)
        array.append(QJsonObject{{u"question"_s, item.question.record()},
                                 {u"response"_s, item.answered() ? item.response : QJsonValue()},
                                 {u"correct"_s, item.correct}});
    return array;
}

QList<ReviewItem> ReviewItem::from_json(const QJsonArray &array)
{
    QList<ReviewItem> items;
    for (const QJsonValue &entry : array) {
        const QJsonObject record = entry.toObject().value(u"question"_s).toObject();
        if (record.isEmpty())
            continue;
        // An absent response is read as null, so it counts as unanswered just like one stored as
        // null.
        const QJsonValue response = entry.toObject().value(u"response"_s);
        items.append({Question(record), response.isUndefined() ? QJsonValue() : response,
                      JsonValues::flag(entry.toObject().value(u"correct"_s))});
    }
    return items;
}
