#pragma once

#include <QJsonObject>
#include <QString>

// The signed-in user of the online service as the device remembers it.
struct Session {
    QString access_token;
    QString refresh_token;
    qint64 expires_at = 0; // Unix seconds; 0 when there is no token
    QString user_id;

    QJsonObject to_json() const;
    // Absent keys give the empty defaults; a non-whole expiry is cut toward zero.
    static Session from_json(const QJsonObject &object);
};
