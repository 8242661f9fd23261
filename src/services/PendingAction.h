#pragma once

#include <QJsonObject>
#include <QString>

// A server call whose delivery failed, kept to be sent again exactly as it would have been sent.
struct PendingAction {
    QString name;
    QJsonObject params;

    // Equal names and params equal key by key, recursively.
    bool operator==(const PendingAction &other) const = default;

    QJsonObject to_json() const;
    static PendingAction from_json(const QJsonObject &object);
};
