/*
 * Turns a session into a JSON object and back under the same keys; a key renamed on one side only
 * would silently read back as its empty default.
 */
#include "services/Session.h"

#include "core/JsonValues.h"

using namespace Qt::StringLiterals;

QJsonObject Session::to_json() const
{
    return {{u"access_token"_s, access_token},
            {u"refresh_token"_s, refresh_token},
            {u"expires_at"_s, expires_at},
            {u"user_id"_s, user_id}};
}

Session Session::from_json(const QJsonObject &object)
{
    Session s;
    s.access_token = object.value(u"access_token"_s).toString();
    s.refresh_token = object.value(u"refresh_token"_s).toString();
    s.expires_at = JsonValues::whole64(object.value(u"expires_at"_s));
    s.user_id = object.value(u"user_id"_s).toString();
    return s;
}
