#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdlib>

#include "HttpRequestParser.h"

// What a request parser makes of bytes fed in the given pieces, for the checks that it makes the
// same of them however they are split: each request as "METHOD path body" (", close" when it asked
// to close; its fields too when asked), or the refusal's status, after which nothing more is read.
inline QStringList request_transcript(const HttpRequestParser::Limits &limits,
                                      const QList<QByteArray> &pieces, bool with_fields = false)
{
    HttpRequestParser parser(limits);
    QStringList seen;
    for (const QByteArray &piece : pieces) {
        parser.feed(piece);
        for (;;) {
            HttpCall call;
            const HttpRequestParser::Outcome outcome = parser.next(&call);
            if (outcome == HttpRequestParser::Outcome::NEED_MORE)
                break;
            if (outcome == HttpRequestParser::Outcome::REFUSED) {
                seen.append(QString::number(parser.refusal_status()));
                return seen;
            }
            // A body past the limit must have been refused, never handed on.
            if (call.body.size() > limits.max_body)
                std::abort();
            QString request = QString::fromLatin1(call.method) + ' ' + call.path + ' ' +
                              QString::fromLatin1(call.body) + (parser.close_after() ? ", close" : "");
            if (with_fields) {
                for (const auto &[name, value] : call.headers)
                    request +=
                        ' ' + QString::fromLatin1(name.toHex()) + '=' + QString::fromLatin1(value.toHex());
            }
            seen.append(request);
        }
    }
    return seen;
}
