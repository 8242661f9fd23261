#pragma once

#include "LocalStack.h"
#include "services/BackendConfig.h"

#include <QJsonObject>
#include <QString>
#include <QTemporaryDir>

// A throwaway online service for end-to-end tests: a stack of its own (a PostgreSQL database with the
// game's migrations and the given content, the gateway on a free loopback port) with the fault switch
// on. Everything is removed again when it goes.
class OnlineStack {
public:
    explicit OnlineStack(const QString &content_root);
    ~OnlineStack();

    // Empty when running, else what went wrong (for QVERIFY2).
    const QString &failure() const { return _failure; }
    bool is_running() const { return _failure.isEmpty(); }
    BackendConfig config() const;
    // The project's secret key, for the content author's tools.
    QByteArray service_role_key() const { return _stack.service_role_key(); }

    // Stops the service (requests are refused; a database of its own in a shared cluster stays up) and
    // starts it again on the same address.
    bool take_down();
    bool bring_up();

    // One statement through psql as the database owner; the rows as text.
    QString sql(const QString &statement) const { return _stack.sql(statement); }

    // Faults for the next requests whose path starts with "path" (see the gateway's fault switch).
    bool add_fault(const QJsonObject &fault) const;
    bool clear_faults() const;

private:
    bool _admin(const QByteArray &method, const QJsonObject &body) const;

    QTemporaryDir _dir;
    LocalStack _stack;
    QStringList _options;
    QString _failure;
};
