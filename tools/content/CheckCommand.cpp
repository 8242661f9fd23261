/*
 * Judges one response to one question from the command line. The arguments are checked from
 * cheapest to dearest: count, language, JSON, and then the question looked up in the content
 * folder. AnswerChecker gets its turn once all of them have passed. Problems go to the error
 * stream and the verdict to standard output.
 */
#include "CheckCommand.h"

#include "Console.h"
#include "ContentDir.h"
#include "core/AnswerChecker.h"
#include "core/Locale.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {

// The response as one JSON value; a bare value is not a JSON document, so it is read inside a list.
bool parse_response(const QString &text, QJsonValue &response)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson("[" + text.toUtf8() + "]", &error);
    // The size check turns away text that is valid only inside the list: empty text gives no
    // element and 1,2 gives two, while "cat" in its quotes gives one. response is left untouched
    // on failure.
    if (error.error != QJsonParseError::NoError || document.array().size() != 1)
        return false;
    response = document.array().at(0);
    return true;
}

} // namespace

int CheckCommand::run(const QStringList &arguments)
{
    if (arguments.size() < 3) {
        Console::err() << "check needs QUESTION_ID LANG RESPONSE_JSON\n";
        return 2;
    }
    const QString lang = arguments.at(1);
    if (!Locale::SUPPORTED.contains(lang)) {
        Console::err() << "unknown language " << lang << " (one of " << Locale::SUPPORTED.join(u", ")
                       << ")\n";
        return 2;
    }
    QJsonValue response;
    if (!parse_response(arguments.at(2), response)) {
        Console::err() << "the response is not JSON (a text needs quotes: '\"cat\"'): " << arguments.at(2)
                       << '\n';
        return 2;
    }
    // The folder is optional: value(3) yields an empty string when it is absent, where at(3) would
    // be out of range.
    const ContentDir content(arguments.value(3));
    const Question question = content.find(arguments.at(0));
    if (question.is_empty()) {
        Console::err() << "no question " << arguments.at(0) << " in " << content.path() << '\n';
        return 2;
    }
    const bool correct = AnswerChecker::is_correct(question, response, lang);
    Console::out() << (correct ? "correct" : "wrong") << '\n';
    return correct ? 0 : 1;
}
