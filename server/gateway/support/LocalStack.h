#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Drives scripts/stack for programs that need a stack of their own (tests, benchmarks): a
// PostgreSQL cluster with the migrations and content, and the gateway on a free loopback port.
// The folder is the stack's; reset() removes the cluster and the folder. With ZENTORRA_PG_CLUSTER
// in the environment (CTest sets it) the database is instead one of its own in that shared cluster,
// and reset() drops it.
//
//     LocalStack stack(dir.path() + "/stack");
//     if (!stack.start({"--ephemeral", "--faults", "--content", content_root})) fail(stack.failure());
//     use(stack.url(), stack.anon_key());
class LocalStack {
public:
    // own_cluster: a cluster of the stack's own even where one is shared, for a test that stops or
    // restarts PostgreSQL or needs a durable cluster.
    explicit LocalStack(QString folder, bool own_cluster = false);

    // Starts (or reuses) the stack with the script's start options, then reads its address.
    bool start(const QStringList &options);
    bool stop();
    bool reset();
    // Starts, stops or restarts PostgreSQL alone ("start", "stop", "restart"); the gateway stays.
    bool database(const QString &action);
    // One statement through psql as the database owner; the rows unaligned, fields split by a space.
    QString sql(const QString &statement) const;
    QString socket_folder() const;
    // The stack's database: its own in a shared cluster, else its cluster's default one.
    QString database_name() const;
    qint64 gateway_pid() const;
    QString gateway_log() const { return _folder + "/gateway.log"; }
    QString database_log() const { return socket_folder() + "/log"; }

    QString url() const { return _url; }
    QByteArray anon_key() const { return _anon_key; }
    // The project's secret key, as `stack env --author` prints it for the content author's tools;
    // empty when the stack does not run.
    QByteArray service_role_key() const;
    // The signing secret, for tests that mint their own (expired, odd) tokens.
    QByteArray jwt_secret() const;
    QString failure() const { return _failure; }

private:
    bool _own_cluster;
    bool run(const QStringList &arguments, QString *output = nullptr) const;

    QString _folder;
    QString _url;
    QByteArray _anon_key;
    mutable QString _failure;
};
