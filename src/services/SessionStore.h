#pragma once

#include "services/Session.h"

#include <QString>

#include <optional>

// The encrypted session file. Every failure (absent, sealed on another device, damaged, not a JSON
// object) reads as "no stored session"; a failed write leaves the session in memory only.
class SessionStore {
public:
    SessionStore(QString path, QString passphrase);

    std::optional<Session> load() const;
    bool save(const Session &session) const;
    void remove() const;
    const QString &path() const { return _path; }

private:
    QString _path;
    QString _passphrase;
};
