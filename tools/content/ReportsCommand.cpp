/*
 * Reads and resolves question reports by calling functions of a remote service over HTTP. run()
 * first lets configured() take the connection options out of the arguments, then picks the action
 * from what remains. The actions go through call(), which folds transport and service failures
 * into one Answer, and they print results to standard output and errors to the error stream. The
 * exit code is 0 on success, 1 when the service does not deliver and 2 for wrong usage or missing
 * configuration.
 */
#include "ReportsCommand.h"

#include "Console.h"
#include "core/Locale.h"
#include "services/BackendConfig.h"
#include "services/HttpTransport.h"

#include <QCoroTask>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>

using namespace Qt::StringLiterals;

namespace {

struct Service {
    QString url;
    QString key;
    QString problem; // why the service cannot be reached; empty when it can
};

// Removes the options it recognises from arguments, so that the action and its operands are left
// at fixed positions. For the address and for the key file, an option wins over the environment.
// Failures are returned in problem rather than printed, which leaves the reporting to run().
Service configured(QStringList &arguments)
{
    Service service;
    QString key_file;
    // Walking backwards keeps the indexes still to be visited valid after removeAt(). It also
    // means that the leftmost option wins when one is given twice, because it is read last.
    for (qsizetype i = arguments.size() - 1; i >= 0; --i) {
        const QString &argument = arguments.at(i);
        if (argument.startsWith(u"--url=")) {
            service.url = argument.mid(6);
            arguments.removeAt(i);
        } else if (argument.startsWith(u"--key-file=")) {
            key_file = argument.mid(11);
            arguments.removeAt(i);
        } else if (argument.startsWith(u"--key")) {
            // This branch must stay after the --key-file= test, since that option begins with
            // --key as well. A --key-file without the equals sign also ends here.
            service.problem = u"the service key is never taken from the command line: name a file with "
                              u"--key-file=PATH or ZENTORRA_SERVICE_ROLE_KEY_FILE"_s;
            return service;
        }
    }
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (service.url.isEmpty())
        service.url = env.value(u"ZENTORRA_SERVICE_URL"_s);
    if (service.url.isEmpty())
        service.url = BackendConfig::read_first(BackendConfig::search_paths()).url;
    if (key_file.isEmpty())
        key_file = env.value(u"ZENTORRA_SERVICE_ROLE_KEY_FILE"_s);
    // Once a key file is named, the key variable is not consulted, even if the file turns out to
    // be empty.
    if (!key_file.isEmpty()) {
        QFile file(key_file);
        if (!file.open(QIODevice::ReadOnly)) {
            service.problem = u"cannot read the key file "_s + key_file;
            return service;
        }
        // The whole trimmed file is the key unless a line starts with service_role_key=. In that
        // case the rest of the line, without quotes, replaces it, and the last such line wins.
        service.key = QString::fromUtf8(file.readAll()).trimmed();
        // A file written by `scripts/service env --author` holds the key as one of its lines.
        for (const QString &line : service.key.split(u'\n'))
            if (line.startsWith(u"service_role_key="))
                service.key = line.mid(17).remove(u'"').trimmed();
    } else {
        service.key = env.value(u"ZENTORRA_SERVICE_ROLE_KEY"_s).trimmed();
    }
    // call() appends a path that starts with a slash, so a trailing one here would double it.
    while (service.url.endsWith(u'/'))
        service.url.chop(1);
    if (service.url.isEmpty())
        service.problem = u"no service: give --url=URL, ZENTORRA_SERVICE_URL or a backend.cfg"_s;
    else if (service.key.isEmpty())
        service.problem =
            u"no service key: set ZENTORRA_SERVICE_ROLE_KEY_FILE or ZENTORRA_SERVICE_ROLE_KEY"_s;
    return service;
}

// The outcome of one call: error stays empty when ok is true, while data holds the parsed body in
// both cases.
struct Answer {
    bool ok = false;
    QJsonValue data;
    QString error;
};

// Posts args as JSON to the named function and blocks until the coroutine finishes. Success is
// judged by the status code alone, and a body that is not an array is passed on as an object,
// empty when it does not parse.
Answer call(const Service &service, const QString &function, const QJsonObject &args)
{
    const QStringList headers{u"apikey: "_s + service.key, u"Authorization: Bearer "_s + service.key,
                              u"Content-Type: application/json"_s};
    const SendResult sent = QCoro::waitFor(
        HttpTransport::send(u"POST"_s, service.url + u"/rest/v1/rpc/"_s + function, headers,
                            QString::fromUtf8(QJsonDocument(args).toJson(QJsonDocument::Compact))));
    Answer answer;
    const QJsonDocument body = QJsonDocument::fromJson(sent.body.toUtf8());
    answer.ok = sent.code >= 200 && sent.code <= 299;
    answer.data = body.isArray() ? QJsonValue(body.array()) : QJsonValue(body.object());
    // Code 0 is taken as no reply at all. Otherwise a code outside 200 to 299 is reported with the
    // "message" field of the body, which reads as empty if the body has none.
    if (sent.code == 0)
        answer.error = u"no answer from "_s + service.url;
    else if (!answer.ok)
        answer.error = u"refused (%1): %2"_s.arg(sent.code).arg(body.object().value(u"message"_s).toString());
    return answer;
}

// Joins the pairs in key order: {"typo": 2, "unclear": 1} becomes "typo 2, unclear 1".
QString counts(const QJsonObject &by)
{
    QStringList parts;
    for (auto it = by.begin(); it != by.end(); ++it)
        parts << u"%1 %2"_s.arg(it.key()).arg(it.value().toInteger());
    return parts.join(u", "_s);
}

void print_group(const QJsonObject &group)
{
    Console::out() << group.value(u"question"_s).toString() << "  " << group.value(u"count"_s).toInteger()
                   << " open  reasons: " << counts(group.value(u"reasons"_s).toObject())
                   << "  languages: " << counts(group.value(u"languages"_s).toObject()) << '\n';
    const QJsonValue text = group.value(u"text"_s);
    for (const QString &lang : Locale::SUPPORTED)
        Console::out() << "    " << lang << ": " << Locale::text_in(text, lang) << '\n';
}

int list(const Service &service)
{
    const Answer answer = call(service, u"open_reports"_s, {});
    if (!answer.ok) {
        Console::err() << "reports: " << answer.error << '\n';
        return 1;
    }
    const QJsonArray groups = answer.data.toArray();
    if (groups.isEmpty())
        Console::out() << "no open reports\n";
    for (const QJsonValue &group : groups)
        print_group(group.toObject());
    return 0;
}

int show(const Service &service, const QString &question)
{
    // The same function serves list(); the argument narrows it to one question, so only the first
    // group of the answer is read.
    const Answer answer = call(service, u"open_reports"_s, {{u"p_question"_s, question}});
    if (!answer.ok) {
        Console::err() << "reports: " << answer.error << '\n';
        return 1;
    }
    // Finding no report is a normal result with exit code 0, and the test also guards the first()
    // below, which needs a non-empty list.
    const QJsonArray groups = answer.data.toArray();
    if (groups.isEmpty()) {
        Console::out() << "no open reports about " << question << '\n';
        return 0;
    }
    const QJsonObject group = groups.first().toObject();
    print_group(group);
    for (const QJsonValue &entry : group.value(u"reports"_s).toArray()) {
        const QJsonObject report = entry.toObject();
        Console::out() << "  - " << report.value(u"created_at"_s).toString() << ' '
                       << report.value(u"reason"_s).toString() << " [" << report.value(u"lang"_s).toString()
                       << "] content " << report.value(u"content_version"_s).toString() << ", game "
                       << report.value(u"game_version"_s).toString();
        const QString note = report.value(u"note"_s).toString();
        if (!note.isEmpty())
            Console::out() << ": " << note;
        Console::out() << '\n';
    }
    return 0;
}

// The six arguments include the action itself at index 0, so the question is at 1, the status at 2
// and the Arabic, Turkish and English texts at 3 to 5. A text with spaces must be quoted in the
// shell to count as one. The status is sent as typed, without a check here.
int resolve(const Service &service, const QStringList &arguments)
{
    if (arguments.size() != 6) {
        Console::err() << "usage: zentorra-content reports resolve QUESTION_ID fixed|not_a_fault AR TR EN\n";
        return 2;
    }
    const QJsonObject args{
        {u"p_question"_s, arguments.at(1)},
        {u"p_status"_s, arguments.at(2)},
        {u"p_resolution"_s,
         QJsonObject{{u"ar"_s, arguments.at(3)}, {u"tr"_s, arguments.at(4)}, {u"en"_s, arguments.at(5)}}}};
    const Answer answer = call(service, u"resolve_report"_s, args);
    if (!answer.ok) {
        Console::err() << "reports: " << answer.error << '\n';
        return 1;
    }
    const QJsonObject outcome = answer.data.toObject();
    Console::out() << "resolved " << outcome.value(u"resolved"_s).toInteger() << " reports about "
                   << arguments.at(1) << "; hints given " << outcome.value(u"hints_given"_s).toInteger()
                   << '\n';
    return 0;
}

} // namespace

int ReportsCommand::run(const QStringList &given)
{
    // A copy is needed because configured() removes options from the list it is given.
    QStringList arguments = given;
    const Service service = configured(arguments);
    const QString action = arguments.value(0);
    // The action is checked before the configuration, so a mistyped action shows the usage text
    // even when no service is set up. With no arguments, value(0) gives an empty string and ends
    // here too.
    if (action != u"list" && action != u"show" && action != u"resolve") {
        Console::err()
            << "usage: zentorra-content reports list|show QUESTION_ID|resolve QUESTION_ID STATUS AR TR EN\n";
        return 2;
    }
    if (!service.problem.isEmpty()) {
        Console::err() << "reports: " << service.problem << '\n';
        return 2;
    }
    if (action == u"list")
        return list(service);
    if (action == u"show") {
        if (arguments.size() != 2) {
            Console::err() << "usage: zentorra-content reports show QUESTION_ID\n";
            return 2;
        }
        return show(service, arguments.at(1));
    }
    return resolve(service, arguments);
}
