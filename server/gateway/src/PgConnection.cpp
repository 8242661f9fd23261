#include "PgConnection.h"

#include <chrono>
#include <libpq-fe.h>
#include <memory>
#include <poll.h>
#include <vector>

#include "GatewayLog.h"

namespace {

struct ResultFree {
    void operator()(PGresult *result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultFree>;

// One statement as sent: its values as UTF-8 and, when it is new, the name it is prepared under.
struct Outgoing {
    QByteArray name;
    bool prepare = false;
    std::vector<QByteArray> texts;
    std::vector<const char *> values;
};

qint64 steady_ms()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The server's own limit goes first; ours allows for the answer's way back.
constexpr int ANSWER_MARGIN_MS = 1000;

} // namespace

PgConnection::PgConnection(Settings settings)
    : _settings(std::move(settings)), _statements(_settings.statement_limit)
{
}

PgConnection::~PgConnection()
{
    drop();
}

void PgConnection::drop()
{
    if (_connection)
        PQfinish(_connection);
    _connection = nullptr;
    _statements.clear();
    _released.clear();
}

bool PgConnection::open()
{
    if (_connection && PQstatus(_connection) == CONNECTION_OK) {
        // A server that went away left its farewell and the end of the stream on the socket:
        // reading them now marks the connection bad before anything is sent that might or might
        // not have run. An idle connection in good health has nothing to read.
        pollfd socket{PQsocket(_connection), POLLIN, 0};
        while (poll(&socket, 1, 0) > 0 && PQconsumeInput(_connection) == 1) {
        }
        if (PQstatus(_connection) == CONNECTION_OK)
            return true;
    }
    return connect();
}

bool PgConnection::connect()
{
    drop();
    const QByteArray connect_timeout = QByteArray::number(qMax(2, _settings.connect_timeout_s));
    const QByteArray options = "-c statement_timeout=" + QByteArray::number(_settings.statement_timeout_ms);
    const char *keys[] = {
        "host", "port", "dbname", "user", "application_name", "client_encoding", "options", "connect_timeout",
        nullptr};
    const char *values[] = {
        _settings.host.constData(), _settings.port.constData(),  _settings.database.constData(),
        _settings.user.constData(), "zentorra-gateway",          "UTF8",
        options.constData(),        connect_timeout.constData(), nullptr};
    _connection = PQconnectdbParams(keys, values, 0);
    if (PQstatus(_connection) == CONNECTION_OK && PQsetnonblocking(_connection, 1) == 0)
        return true;
    qCWarning(GATEWAY_LOG) << "cannot connect to the database:" << PQerrorMessage(_connection);
    return false;
}

bool PgConnection::wait_readable(Deadline deadline, bool *timed_out)
{
    while (PQisBusy(_connection)) {
        const qint64 left = deadline - steady_ms();
        pollfd socket{PQsocket(_connection), POLLIN, 0};
        if (left <= 0 || poll(&socket, 1, int(left)) == 0) {
            *timed_out = true;
            return false;
        }
        if (PQconsumeInput(_connection) != 1)
            return false;
    }
    return true;
}

PGresult *PgConnection::next_result(Deadline deadline, bool *timed_out)
{
    if (!wait_readable(deadline, timed_out))
        return nullptr;
    PGresult *result = PQgetResult(_connection);
    if (result && PQresultStatus(result) != PGRES_PIPELINE_SYNC) {
        while (wait_readable(deadline, timed_out)) {
            PGresult *extra = PQgetResult(_connection);
            if (!extra)
                return result;
            PQclear(extra);
        }
        PQclear(result);
        return nullptr;
    }
    return result;
}

bool PgConnection::flush_until(Deadline deadline)
{
    for (;;) {
        const int state = PQflush(_connection);
        if (state == 0)
            return true;
        const qint64 left = deadline - steady_ms();
        pollfd socket{PQsocket(_connection), POLLIN | POLLOUT, 0};
        if (state < 0 || left <= 0 || poll(&socket, 1, int(left)) == 0)
            return false;
        // The server may be answering while we still send: its answers are taken in as they come.
        if ((socket.revents & POLLIN) && PQconsumeInput(_connection) != 1)
            return false;
    }
}

QList<SqlOutcome> PgConnection::run(const QList<Statement> &statements)
{
    auto all = [&](const SqlOutcome &outcome) { return QList<SqlOutcome>(statements.size(), outcome); };
    std::vector<Outgoing> outgoing(size_t(statements.size()));
    for (qsizetype i = 0; i < statements.size(); ++i) {
        Outgoing &out = outgoing[size_t(i)];
        out.texts.reserve(size_t(statements[i].params.size()));
        for (const QString &param : statements[i].params) {
            // A text value cannot hold a NUL character: refused as PostgreSQL refuses it.
            if (param.contains(QChar(0)))
                return all(SqlOutcome::failure("22021", "invalid byte sequence for encoding \"UTF8\": 0x00"));
            out.texts.push_back(param.toUtf8());
            out.values.push_back(param.isNull() ? nullptr : out.texts.back().constData());
        }
    }
    if (!_connection || PQenterPipelineMode(_connection) != 1)
        return all(SqlOutcome::from_result(nullptr, _connection));

    for (qsizetype i = 0; i < statements.size(); ++i) {
        Outgoing &out = outgoing[size_t(i)];
        out.name = _statements.find(statements[i].sql);
        if (out.name.isEmpty()) {
            // Named uniquely even if the same text comes twice in one call.
            out.name = _statements.next_name();
            out.prepare = true;
            PQsendPrepare(_connection, out.name.constData(), statements[i].sql.toUtf8().constData(),
                          int(out.values.size()), nullptr);
        }
        PQsendQueryPrepared(_connection, out.name.constData(), int(out.values.size()), out.values.data(),
                            nullptr, nullptr, 0);
    }
    PQpipelineSync(_connection);
    const Deadline deadline = steady_ms() + _settings.statement_timeout_ms + ANSWER_MARGIN_MS;
    bool timed_out = false;
    // Given up on, the connection is closed: the server rolls back what it had not committed.
    auto given_up = [&] {
        const SqlOutcome outcome = timed_out
                                       ? SqlOutcome::failure("57014", "the database did not answer in time")
                                       : SqlOutcome::from_result(nullptr, _connection);
        qCWarning(GATEWAY_LOG) << "database call given up:" << outcome.message;
        drop();
        return all(outcome);
    };
    if (!flush_until(deadline))
        return given_up();

    QList<SqlOutcome> outcomes;
    for (qsizetype i = 0; i < statements.size(); ++i) {
        const Outgoing &out = outgoing[size_t(i)];
        SqlOutcome prepared;
        prepared.ok = true;
        if (out.prepare) {
            const Result result(next_result(deadline, &timed_out));
            if (!result)
                return given_up();
            prepared = SqlOutcome::from_result(result.get(), _connection);
            if (prepared.ok) {
                if (const std::optional<QByteArray> pushed_out =
                        _statements.insert(statements[i].sql, out.name))
                    _released.append(*pushed_out);
            }
        }
        const Result result(next_result(deadline, &timed_out));
        if (!result)
            return given_up();
        outcomes.append(prepared.ok ? SqlOutcome::from_result(result.get(), _connection) : prepared);
        // A failure stops the pipeline: every later statement reports it.
        if (!outcomes.last().ok) {
            const SqlOutcome failed = outcomes.last();
            for (qsizetype rest = i + 1; rest < statements.size(); ++rest) {
                // Their answers are still read to keep the pipeline in step; the failure stands for them.
                if (outgoing[size_t(rest)].prepare) {
                    const Result prepare_answer(next_result(deadline, &timed_out));
                }
                const Result answer(next_result(deadline, &timed_out));
                outcomes.append(failed);
            }
            break;
        }
    }
    const Result sync(next_result(deadline, &timed_out));
    if (!sync || PQresultStatus(sync.get()) != PGRES_PIPELINE_SYNC || PQexitPipelineMode(_connection) != 1) {
        // Out of step with the server: start afresh next time rather than read stale answers.
        drop();
        return outcomes;
    }
    // Statements pushed out of the cache are released once the connection can take a command.
    while (!_released.isEmpty() && PQtransactionStatus(_connection) != PQTRANS_INERROR)
        Result(PQexec(_connection, QByteArray("deallocate " + _released.takeFirst()).constData()));
    // A statement the server no longer knows: prepared afresh next time.
    for (const SqlOutcome &outcome : outcomes) {
        if (outcome.sqlstate == "26000")
            _statements.clear();
    }
    return outcomes;
}
