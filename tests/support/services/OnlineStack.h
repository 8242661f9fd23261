#pragma once

#include "BackendConfig.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A throwaway online service for end-to-end tests: its own PostgreSQL cluster with the game's
// migrations and the given content, and the gateway in front of it on a free loopback port, with its
// fault switch on. Everything is removed again when the stack goes.
class OnlineStack {
public:
    // The gateway is the one built in build_dir.
    OnlineStack(const QString &content_root, const QString &build_dir);
    ~OnlineStack();

    // Empty when running, else what went wrong (for QVERIFY2).
    const QString &failure() const { return _failure; }
    bool is_running() const { return _failure.isEmpty(); }
    BackendConfig config() const;

    // Stops the whole service (requests are refused) and starts it again on the same address.
    bool take_down() const;
    bool bring_up() const;

    // One statement through psql as the database owner; the rows as text, fields split by '|'.
    QString sql(const QString &statement) const;

    // Faults for the next requests whose path starts with "path" (see the gateway's fault switch).
    bool add_fault(const QJsonObject &fault) const;
    bool clear_faults() const;

private:
    bool _run(const QStringList &arguments, QString *output = nullptr, int timeout_ms = 180000) const;
    bool _admin(const QByteArray &method, const QJsonObject &body) const;

    QStringList _start_arguments() const;

    QString _content_root;
    QString _build_dir;
    QTemporaryDir _dir;
    QString _url;
    QString _port = QStringLiteral("0");
    QString _anon_key;
    QString _failure;
};
