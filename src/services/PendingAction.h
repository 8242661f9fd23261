#pragma once

#include <QJsonObject>
#include <QString>

// A server call whose delivery failed, kept to be sent again exactly as it would have been sent.
struct PendingAction {
    QString name;
    QJsonObject params;
    // Replays in which the server failed the call (answered 500 or above), and when the first was.
    int failures = 0;
    qint64 first_failed_at = 0; // Unix seconds; 0 while it never failed
    // What the player was shown in the meantime (a round's local estimate), kept with the call so that
    // giving the call up never loses it.
    QJsonObject estimate;

    // The same call: equal names and params equal key by key, recursively. The bookkeeping is no part of it.
    bool operator==(const PendingAction &other) const { return name == other.name && params == other.params; }

    // The bookkeeping keys are written only once they carry something.
    QJsonObject to_json() const;
    static PendingAction from_json(const QJsonObject &object);
};
