// The local gateway: serves the hosted service's auth and REST surface over a PostgreSQL that
// holds the game's migrations. Binds 127.0.0.1 unless told otherwise.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <cstdio>
#include <sys/resource.h>

#include "GatewayLog.h"
#include "GatewayServer.h"
#include "Jwt.h"

namespace {

// Compared with the size of a QByteArray, so it counts bytes.
constexpr qsizetype MIN_SECRET = 32;
// Files the process needs besides its clients: the listener, logs, libraries, and a database
// connection per worker.
constexpr int FILES_OF_OUR_OWN = 64;

// The most client connections the open-file limit leaves room for.
int connections_the_files_allow(int workers)
{
    // The soft limit, rlim_cur, is the one the system enforces. When it cannot be read or is
    // unlimited, 65536 stands in for it.
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY)
        return 1 << 16;
    // With a soft limit of 1024 and 20 workers this gives 1024 - 64 - 20 = 940. Capping the limit
    // at 1 << 20 first keeps the conversion to int in range, and a limit too small for the
    // gateway's own files still gives 1.
    return qMax(1, int(qMin<rlim_t>(files.rlim_cur, 1 << 20)) - FILES_OF_OUR_OWN - workers);
}

} // namespace

// Reads the options, checks them, starts the server and hands over to the event loop. The exit
// code is 2 for an unusable secret or host, 1 when the database lacks room or the port cannot be
// bound, and 0 after printing a key.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("zentorra-gateway");

    QCommandLineParser parser;
    parser.setApplicationDescription("Local auth and REST gateway. The JWT secret is read from "
                                     "the environment variable ZENTORRA_JWT_SECRET.");
    parser.addHelpOption();
    const QCommandLineOption host(QString("host"), "Address to bind (default 127.0.0.1).", "address",
                                  "127.0.0.1");
    const QCommandLineOption port(QString("port"), "Port to bind; 0 picks a free one.", "port", "54321");
    const QCommandLineOption port_file(QString("port-file"), "Write the bound port to this file.", "file");
    const QCommandLineOption pg_host(QString("pg-host"), "Database host or socket folder.", "host",
                                     "/var/run/postgresql");
    const QCommandLineOption pg_port(QString("pg-port"), "Database port.", "port", "5432");
    const QCommandLineOption pg_database(QString("pg-database"), "Database name.", "name", "postgres");
    const QCommandLineOption expiry(QString("jwt-expiry"), "Access token lifetime in seconds.", "seconds",
                                    "3600");
    const QCommandLineOption signups(QString("signup-limit"), "Anonymous sign-ups per address and hour.",
                                     "count", "30");
    const QCommandLineOption reuse(QString("refresh-reuse"), "Seconds a rotated refresh token stays usable.",
                                   "seconds", "10");
    const QCommandLineOption workers(
        QString("workers"), "Worker threads for REST calls, one database connection each.", "count", "16");
    const QCommandLineOption auth_workers(
        QString("auth-workers"), "Worker threads for sign-ups and refreshes, one database connection each.",
        "count", "4");
    const QCommandLineOption request_timeout(QString("request-timeout"),
                                             "Seconds a connection may take to send a whole request.",
                                             "seconds", "30");
    const QCommandLineOption connection_limit(QString("connection-limit"),
                                              "Connections open at once per client address.", "count", "256");
    const QCommandLineOption total_limit(QString("total-connection-limit"),
                                         "Connections open at once in all (at most what the open-file limit "
                                         "allows; the longest idle ones are closed to make room).",
                                         "count", "4096");
    const QCommandLineOption statement_timeout(QString("statement-timeout"),
                                               "Milliseconds a call's database work may take before it is "
                                               "answered 503.",
                                               "ms", "5000");
    const QCommandLineOption faults(QString("faults"), "Offer the fault switch (loopback only).");
    const QCommandLineOption anon_key(QString("print-anon-key"), "Print the project's public key and exit.");
    const QCommandLineOption service_key(QString("print-service-role-key"),
                                         "Print the project's secret key for the author's tools and exit.");
    parser.addOptions({host, port, port_file, pg_host, pg_port, pg_database, expiry, signups, reuse, workers,
                       auth_workers, request_timeout, connection_limit, total_limit, statement_timeout,
                       faults, anon_key, service_key});
    // Ends the process itself on --help or an unknown option, so nothing below runs then.
    parser.process(app);

    GatewayOptions options;
    options.jwt_secret = qgetenv("ZENTORRA_JWT_SECRET");
    // Comes before the key switches because both keys are made with this secret.
    if (options.jwt_secret.size() < MIN_SECRET) {
        std::fprintf(stderr, "zentorra-gateway: ZENTORRA_JWT_SECRET must hold at least %d characters\n",
                     int(MIN_SECRET));
        return 2;
    }
    // The key switches return before any database or port is touched. If both are given, only the
    // public key is printed.
    if (parser.isSet(anon_key)) {
        std::printf("%s\n", Jwt(options.jwt_secret).anon_key().constData());
        return 0;
    }
    if (parser.isSet(service_key)) {
        std::printf("%s\n", Jwt(options.jwt_secret).service_role_key().constData());
        return 0;
    }
    // Takes a literal IP address only; a host name is not resolved, leaves the address null and is
    // turned down below.
    options.host = QHostAddress(parser.value(host));
    options.port = quint16(parser.value(port).toUInt());
    options.port_file = parser.value(port_file);
    options.pg_host = parser.value(pg_host);
    options.pg_port = parser.value(pg_port).toInt();
    options.pg_database = parser.value(pg_database);
    // Text that is not a number reads as 0 and so ends at the lower bound, not at the default:
    // --jwt-expiry abc gives 1 second, not 3600.
    options.jwt_expiry_s = qMax(1, parser.value(expiry).toInt());
    options.signup_limit_per_hour = qMax(0, parser.value(signups).toInt());
    options.refresh_reuse_s = qMax(0, parser.value(reuse).toInt());
    options.workers = qBound(1, parser.value(workers).toInt(), 512);
    options.auth_workers = qBound(1, parser.value(auth_workers).toInt(), 64);
    // Bounded in seconds before the multiplication, so the result is at most 3,600,000 and cannot
    // overflow an int.
    options.request_timeout_ms = qBound(1, parser.value(request_timeout).toInt(), 3600) * 1000;
    options.connections_per_address = qMax(1, parser.value(connection_limit).toInt());
    // Must follow the two worker counts, which reduce the files left for clients. With a soft
    // limit of 1024 and the default 16 + 4 workers, the default of 4096 comes down to 940. The
    // upper bound is never below 1, as qBound needs.
    options.total_connections = qBound(1, parser.value(total_limit).toInt(),
                                       connections_the_files_allow(options.workers + options.auth_workers));
    // Between a tenth of a second and ten minutes.
    options.statement_timeout_ms = qBound(100, parser.value(statement_timeout).toInt(), 600000);
    options.faults = parser.isSet(faults);
    if (options.host.isNull()) {
        std::fprintf(stderr, "zentorra-gateway: bad --host\n");
        return 2;
    }
    // This only warns: options.faults is still set in what the server receives.
    if (options.faults && !options.host.isLoopback())
        qCWarning(GATEWAY_LOG) << "the fault switch is only offered on a loopback address; ignored";

    // An empty text means there is room; otherwise it is the reason to print, and the gateway
    // stops before it listens.
    if (const QString lacking = Database::lacks_room(options); !lacking.isEmpty()) {
        std::fprintf(stderr, "zentorra-gateway: %s\n", qPrintable(lacking));
        return 1;
    }
    GatewayServer server(options);
    const quint16 bound = server.start();
    // Port 0 is what start() returns on failure. On success the bound port can differ from
    // options.port, which may be 0 to ask for a free one.
    if (bound == 0) {
        std::fprintf(stderr, "zentorra-gateway: cannot listen on %s:%s\n", qPrintable(parser.value(host)),
                     qPrintable(parser.value(port)));
        return 1;
    }
    if (!options.port_file.isEmpty()) {
        // QSaveFile writes to a temporary file and renames it on commit(), so a process waiting
        // for the port file does not read half a line. It is written after start(), when the port
        // is already bound.
        QSaveFile file(options.port_file);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(QByteArray::number(bound) + '\n');
            file.commit();
        }
    }
    qCInfo(GATEWAY_LOG) << "listening on" << options.host.toString() << bound;
    // The server is declared after the application object and so is destroyed before it.
    return app.exec();
}
