/*
 * Drives a local gateway and database by running the stack script under bash, one process per
 * call, and reading what it prints. The methods that act or query go through run(), which blocks
 * and leaves the reason for a failure in _failure. start() must succeed before the address and
 * public key are known; the process id and JWT secret are read straight from files in the folder.
 */
#include "LocalStack.h"

#include <QFile>
#include <QProcess>

LocalStack::LocalStack(QString folder, bool own_cluster)
    : _own_cluster(own_cluster), _folder(std::move(folder))
{
}

// Needs at least one argument, the command. The folder goes in right after it: {"database", "x"}
// runs the script with database, the folder, x.
bool LocalStack::run(const QStringList &arguments, QString *output) const
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A value already in the environment wins over the path built in.
    if (!env.contains("ZENTORRA_GATEWAY"))
        env.insert("ZENTORRA_GATEWAY", ZENTORRA_GATEWAY_BINARY);
    if (!env.contains("ZENTORRA_CONTENT_TOOL"))
        env.insert("ZENTORRA_CONTENT_TOOL", ZENTORRA_CONTENT_TOOL_BINARY);
    // Otherwise an inherited setting would reach the script and this stack would not have a
    // cluster of its own.
    if (_own_cluster)
        env.remove("ZENTORRA_PG_CLUSTER");
    process.setProcessEnvironment(env);
    process.start("bash", QStringList{ZENTORRA_STACK_SCRIPT, arguments.first(), _folder} + arguments.mid(1));
    // Waits up to three minutes; a script that could not be started also ends here.
    if (!process.waitForFinished(180000)) {
        process.kill();
        process.waitForFinished();
        _failure = "stack " + arguments.first() + ": did not finish";
        return false;
    }
    // Filled before the exit code is checked, so output may hold text even when the call fails.
    if (output)
        *output = QString::fromUtf8(process.readAllStandardOutput());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        _failure = "stack " + arguments.first() + ": " + QString::fromUtf8(process.readAllStandardError());
        return false;
    }
    return true;
}

bool LocalStack::start(const QStringList &options)
{
    QString env;
    if (!run(QStringList{"start"} + options) || !run({"env"}, &env))
        return false;
    for (const QString &line : env.split('\n')) {
        if (line.startsWith("url="))
            _url = line.mid(4);
        else if (line.startsWith("anon_key="))
            _anon_key = line.mid(9).toUtf8();
    }
    // The script can succeed without printing an address, which still counts as a failed start.
    if (_url.isEmpty())
        _failure = "stack env: no address";
    return !_url.isEmpty();
}

QByteArray LocalStack::service_role_key() const
{
    QString env;
    if (!run({"env", "--author"}, &env))
        return {};
    for (const QString &line : env.split('\n'))
        if (line.startsWith("service_role_key="))
            return line.mid(17).toUtf8();
    return {};
}

bool LocalStack::stop()
{
    return run({"stop"});
}

bool LocalStack::reset()
{
    return run({"reset"});
}

bool LocalStack::database(const QString &action)
{
    return run({"database", action});
}

QString LocalStack::sql(const QString &statement) const
{
    // -At prints bare rows, one per line, with columns parted by a space.
    QString output;
    run({"psql", "-At", "-F", " ", "-c", statement}, &output);
    return output.trimmed();
}

QString LocalStack::socket_folder() const
{
    QString output;
    run({"socket"}, &output);
    return output.trimmed();
}

QString LocalStack::database_name() const
{
    QString output;
    run({"database"}, &output);
    return output.trimmed();
}

qint64 LocalStack::gateway_pid() const
{
    QFile file(_folder + "/gateway.pid");
    // 0 stands for a file that cannot be read or holds no number.
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
}

QByteArray LocalStack::jwt_secret() const
{
    QFile file(_folder + "/secrets.env");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = file.readAll().trimmed();
    // Cuts at the first equals sign, so later ones stay in the secret: A=b=c gives b=c.
    return line.mid(line.indexOf('=') + 1);
}
