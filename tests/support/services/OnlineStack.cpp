#include "OnlineStack.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

QString stack_script()
{
    return QStringLiteral(ZENTORRA_SOURCE_ROOT "/server/gateway/scripts/stack");
}

} // namespace

OnlineStack::OnlineStack(const QString &content_root, const QString &build_dir)
    : _content_root(content_root), _build_dir(build_dir)
{
    if (!_dir.isValid()) {
        _failure = u"no temporary folder"_s;
        return;
    }
    QString output;
    if (!_run(_start_arguments(), &output)) {
        _failure = u"stack did not start: "_s + output;
        return;
    }
    if (!_run({u"env"_s, _dir.path()}, &output)) {
        _failure = u"stack env failed: "_s + output;
        return;
    }
    for (const QString &line : output.split(u'\n')) {
        if (line.startsWith(u"url="))
            _url = line.mid(4).trimmed();
        else if (line.startsWith(u"anon_key="))
            _anon_key = line.mid(9).trimmed();
    }
    if (_url.isEmpty() || _anon_key.isEmpty())
        _failure = u"stack env gave no address or key"_s;
    _port = _url.section(u':', -1);
}

QStringList OnlineStack::_start_arguments() const
{
    return {u"start"_s,    _dir.path(),      u"--port"_s,         _port,      u"--content"_s, _content_root,
            u"--faults"_s, u"--ephemeral"_s, u"--signup-limit"_s, u"100000"_s};
}

bool OnlineStack::take_down() const
{
    return _run({u"stop"_s, _dir.path()});
}

bool OnlineStack::bring_up() const
{
    return _run(_start_arguments());
}

OnlineStack::~OnlineStack()
{
    _run({u"reset"_s, _dir.path()});
}

BackendConfig OnlineStack::config() const
{
    BackendConfig config;
    config.url = _url;
    config.anon_key = _anon_key;
    return config;
}

QString OnlineStack::sql(const QString &statement) const
{
    QString output;
    _run({u"psql"_s, _dir.path(), u"-At"_s, u"-c"_s, statement}, &output, 60000);
    return output.trimmed();
}

bool OnlineStack::add_fault(const QJsonObject &fault) const
{
    return _admin("POST", fault);
}

bool OnlineStack::clear_faults() const
{
    return _admin("DELETE", {});
}

bool OnlineStack::_run(const QStringList &arguments, QString *output, int timeout_ms) const
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"ZENTORRA_BUILD_DIR"_s, _build_dir);
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(stack_script(), arguments);
    const bool finished = process.waitForFinished(timeout_ms);
    if (output)
        *output = QString::fromUtf8(process.readAll());
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool OnlineStack::_admin(const QByteArray &method, const QJsonObject &body) const
{
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(_url + u"/_gateway/faults"_s));
    request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/json"_s);
    request.setTransferTimeout(10000);
    QNetworkReply *reply =
        network.sendCustomRequest(request, method, QJsonDocument(body).toJson(QJsonDocument::Compact));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    reply->deleteLater();
    return status >= 200 && status < 300;
}
