/*
 * Answers requests from a prepared table, with no network involved. A test fills the table with
 * script(), hands the function from transport() to the code it tests, and reads back what was sent
 * through sent() or sent_to(). That function captures this, so the object must outlive the
 * function and each call made through it.
 */
#include "ScriptedTransport.h"

#include <QJsonDocument>

using namespace Qt::StringLiterals;

QString ScriptedTransport::Request::header(const QString &name) const
{
    // The name is matched case-sensitively and must be followed by a colon and one space.
    const QString prefix = name + u": "_s;
    for (const QString &line : headers)
        if (line.startsWith(prefix))
            return line.mid(prefix.size());
    return {};
}

QJsonObject ScriptedTransport::Request::json() const
{
    return QJsonDocument::fromJson(body.toUtf8()).object();
}

void ScriptedTransport::script(const QString &route, const QList<SendResult> &replies)
{
    // Scripting a known route again swaps its replies but keeps its place in the search order.
    for (auto &entry : _routes) {
        if (entry.first == route) {
            entry.second = replies;
            return;
        }
    }
    _routes.append({route, replies});
}

Transport ScriptedTransport::transport()
{
    return [this](QString method, QString url, QStringList headers, QString body) -> QCoro::Task<SendResult> {
        if (on_send)
            on_send(url);
        // The answer is looked up first, because the next line moves url away.
        const SendResult answer = _next(url);
        _sent.append({std::move(method), std::move(url), std::move(headers), std::move(body)});
        co_return answer;
    };
}

QList<ScriptedTransport::Request> ScriptedTransport::sent_to(const QString &fragment) const
{
    QList<Request> found;
    for (const Request &request : _sent)
        if (request.url.contains(fragment))
            found.append(request);
    return found;
}

SendResult ScriptedTransport::_next(const QString &url)
{
    for (auto &entry : _routes) {
        // A route with no replies is passed over, so that a later match can still answer.
        if (!url.contains(entry.first) || entry.second.isEmpty())
            continue;
        // With replies A and B, the first call takes A out and B answers from then on.
        return entry.second.size() > 1 ? entry.second.takeFirst() : entry.second.first();
    }
    return {};
}

SendResult ScriptedTransport::json(int code, const QJsonObject &body)
{
    return {code, QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact))};
}

SendResult ScriptedTransport::tokens(const QString &access, const QString &refresh, const QString &user_id,
                                     int expires_in)
{
    return json(200, {{u"access_token"_s, access},
                      {u"refresh_token"_s, refresh},
                      {u"expires_in"_s, expires_in},
                      {u"token_type"_s, u"bearer"_s},
                      {u"user"_s, QJsonObject{{u"id"_s, user_id}}}});
}
