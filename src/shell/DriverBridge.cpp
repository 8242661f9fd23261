/*
 * Carries requests from a driver's socket to the running game and writes the answers back. read()
 * cuts the bytes into lines and queues them, serve() takes them one at a time, handle() picks the
 * method that does the work, and finish() writes the answer and lets the next line go. _answering
 * holds the queue while a request is open, which for "wait" and "drag" lasts over many turns of
 * the event loop. _session ties an answer to the client that asked. A new request answered at once
 * belongs in answer(); one answered later must end in a single finish() with the session it
 * started with.
 */
#include "shell/DriverBridge.h"

#include "services/Clock.h"
#include "shell/DeveloperOptions.h"
#include "shell/DriverInput.h"
#include "shell/DriverRequest.h"
#include "shell/DriverWait.h"
#include "shell/Router.h"
#include "shell/Services.h"
#include "shell/ShellLog.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QTextStream>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

QJsonObject ok(QJsonObject fields = {})
{
    fields.insert(u"ok"_s, true);
    return fields;
}

QJsonObject fail(const QString &error)
{
    return {{u"ok"_s, false}, {u"error"_s, error}};
}

// Compact JSON holds no raw line break, since one inside a string is written as an escape, so the
// added one marks the end of the answer.
QByteArray line_of(const QJsonObject &answer)
{
    return QJsonDocument(answer).toJson(QJsonDocument::Compact) + '\n';
}

} // namespace

DriverBridge::DriverBridge(Services &services, Quit quit, QObject *parent)
    : QObject(parent), _services(services), _router(services.router), _elements(services.router),
      _quit(std::move(quit))
{
    // Takes effect only when set before the server listens.
    _server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&_server, &QLocalServer::newConnection, this, &DriverBridge::accept);
}

DriverBridge::~DriverBridge()
{
    // The server and its sockets go after the bridge's other members: their last signals, such as a
    // client's disconnection, must not reach a bridge half taken down.
    _server.disconnect(this);
    // Sockets handed out by nextPendingConnection() are children of the server, so this reaches
    // the client and also a refused one that is still closing.
    for (QLocalSocket *socket : _server.findChildren<QLocalSocket *>())
        socket->disconnect(this);
}

QString DriverBridge::asked_path(const Services &services)
{
    if (!services.developer().wants_driver())
        return {};
    return services.options().developer.value(u"driver"_s);
}

std::unique_ptr<DriverBridge> DriverBridge::start(Services &services, Quit quit)
{
    const QString path = asked_path(services);
    if (path.isEmpty())
        return nullptr;
    // quit is copied, not moved, because the failure path below still calls it.
    auto bridge = std::make_unique<DriverBridge>(services, quit);
    const QString error = bridge->listen(path);
    if (error.isEmpty()) {
        qCInfo(lc_shell).noquote() << "Driver bridge listening at" << bridge->path();
        return bridge;
    }
    QTextStream(stderr) << "zentorra: cannot serve the driver at " << path << ": " << error << Qt::endl;
    // Asked for before the event loop runs, where an exit would go unheard.
    QTimer::singleShot(0, qApp, [quit] { quit(1); });
    return nullptr;
}

QString DriverBridge::listen(const QString &path)
{
    const QFileInfo where(path);
    const QString full = where.absoluteFilePath();
    // Only a socket is taken for one a finished run left behind; a file or folder given by mistake
    // stays as it is.
    if (where.isFile() || where.isDir())
        return full + u" exists and is not a socket"_s;
    // On Unix the socket's file outlives a process that ended abruptly, and listen() would then
    // fail because the address is in use.
    QLocalServer::removeServer(full);
    if (!_server.listen(full))
        return _server.errorString();
    return {};
}

void DriverBridge::accept()
{
    // One newConnection signal may stand for several waiting sockets, so the loop runs until none
    // is left.
    while (QLocalSocket *socket = _server.nextPendingConnection()) {
        if (_client) {
            refuse(socket);
            continue;
        }
        _client = socket;
        ++_session;
        connect(socket, &QLocalSocket::readyRead, this, &DriverBridge::read);
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            if (socket == _client)
                drop_client();
            socket->deleteLater();
        });
        // Bytes that came in before readyRead was connected give no further signal, so they are
        // read here.
        if (socket->bytesAvailable() > 0)
            read();
    }
}

void DriverBridge::refuse(QLocalSocket *socket)
{
    socket->write(line_of(fail(u"another driver is connected; one at a time"_s)));
    // Connected before the close below, which may complete at once. The socket does not become
    // _client, so drop_client() is not involved.
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // Closes once the answer is written.
    socket->disconnectFromServer();
}

// Leaves nothing of the old client for the next one: half a line, queued requests and a pending
// wait all go. The new session number makes a drag still under way end without an answer. _serving
// stays as it is, because a serve() loop still on the stack clears it itself.
void DriverBridge::drop_client()
{
    _client = nullptr;
    ++_session;
    _buffer.clear();
    _queue.clear();
    _skipping_long_line = false;
    _answering = false;
    if (_wait)
        _wait->deleteLater();
}

// Bytes arrive in arbitrary pieces, so what follows the last line break stays in _buffer for the
// next call: of "A\nB" the line A is queued and B waits for its end.
void DriverBridge::read()
{
    if (!_client)
        return;
    _buffer += _client->readAll();
    qsizetype end;
    while ((end = _buffer.indexOf('\n')) >= 0) {
        QByteArray line = _buffer.left(end);
        _buffer.remove(0, end + 1);
        if (_skipping_long_line) {
            // The end of a line already answered as too long.
            _skipping_long_line = false;
            continue;
        }
        if (line.endsWith('\r'))
            line.chop(1);
        // The empty entry keeps the error in its place in the queue, so answers still match
        // requests by order.
        if (line.size() > MAX_LINE)
            _queue.append(std::nullopt);
        else
            _queue.append(line);
    }
    // Keeps a line without an end from growing the buffer without bound. A line of 3 MiB passes
    // the limit of 1 MiB more than once, but the flag is set the first time, so it gets one error;
    // the rest is thrown away up to its line break.
    if (_buffer.size() > MAX_LINE) {
        if (!_skipping_long_line)
            _queue.append(std::nullopt);
        _skipping_long_line = true;
        _buffer.clear();
    }
    serve();
}

// Runs until the queue is empty or a request stays open. _answering is set before the request is
// handled and cleared by finish(), so after a "wait" it is still set and the loop ends; the later
// finish() calls here again to go on.
void DriverBridge::serve()
{
    // An answer given at once returns here; the loop, not a deeper call, takes the next line.
    if (_serving)
        return;
    _serving = true;
    while (_client && !_answering && !_quitting && !_queue.isEmpty()) {
        _answering = true;
        const std::optional<QByteArray> line = _queue.takeFirst();
        if (line)
            handle(*line);
        else
            finish(_session, fail(u"request too long"_s));
    }
    _serving = false;
}

void DriverBridge::finish(quint64 session, const QJsonObject &answer)
{
    // A late answer returns before it touches _answering, which by now belongs to another client's
    // request.
    if (session != _session || !_client)
        return;
    _client->write(line_of(answer));
    // Sends the bytes now instead of on a later turn of the loop; after "quit" the exit is already
    // scheduled.
    _client->flush();
    _answering = false;
    serve();
}

void DriverBridge::handle(const QByteArray &line)
{
    DriverRequest request(line);
    // Taken before the request acts, so that an answer cannot go to a client that connected in the
    // meantime.
    const quint64 session = _session;
    if (!request.error().isEmpty())
        finish(session, fail(request.error()));
    else if (request.cmd() == u"wait"_s)
        wait(request, session);
    else if (request.cmd() == u"drag"_s)
        drag(request, session);
    else
        finish(session, answer(request));
}

QJsonObject DriverBridge::answer(DriverRequest &request)
{
    const QString cmd = request.cmd();
    if (cmd == u"screen"_s)
        return ok(
            {{u"screen"_s, _router.current()}, {u"params"_s, QJsonObject::fromVariantMap(_router.params())}});
    if (cmd == u"find"_s)
        return find(request);
    if (cmd == u"list"_s)
        return list(request);
    if (cmd == u"click"_s || cmd == u"tap"_s || cmd == u"type"_s || cmd == u"key"_s)
        return input(request);
    if (cmd == u"back"_s) {
        DriverInput::back(_router.view()->window());
        return ok();
    }
    if (cmd == u"toast"_s)
        return ok({{u"text"_s, _elements.toast()}});
    if (cmd == u"dialog"_s)
        return ok(_elements.dialog());
    if (cmd == u"shot"_s)
        return shot(request);
    if (cmd == u"quit"_s)
        return quit();
    return fail(u"unknown request: "_s + cmd);
}

// A missing element is a successful answer with "exists" false, and a hidden one is described too;
// look_up() treats both as errors.
QJsonObject DriverBridge::find(DriverRequest &request)
{
    const QString name = request.text(u"name"_s);
    if (!request.error().isEmpty())
        return fail(request.error());
    const QWidget *element = _elements.find(name);
    if (!element)
        return ok({{u"exists"_s, false}});
    QJsonObject found = DriverElements::describe(element);
    found.insert(u"exists"_s, true);
    return ok(found);
}

QJsonObject DriverBridge::list(DriverRequest &request)
{
    // Without a prefix the empty string is used, which every name begins with.
    const QString prefix = request.has(u"prefix"_s) ? request.text(u"prefix"_s) : QString();
    if (!request.error().isEmpty())
        return fail(request.error());
    return ok({{u"names"_s, QJsonArray::fromStringList(_elements.names(prefix))}});
}

// element may be used only when the returned error is empty: for a hidden element it is set all
// the same.
QString DriverBridge::look_up(DriverRequest &request, QWidget *&element) const
{
    const QString name = request.text(u"name"_s);
    if (!request.error().isEmpty())
        return request.error();
    element = _elements.find(name);
    if (!element)
        return u"no element named "_s + name;
    // A player cannot touch what is not on display.
    if (!element->isVisible())
        return u"element not visible: "_s + name;
    return {};
}

QJsonObject DriverBridge::input(DriverRequest &request)
{
    // The command's own values are read before look_up(), whose check of request.error() then
    // covers them too, so a request that failed to read sends no input.
    const QString cmd = request.cmd();
    QPointF at;
    QString text;
    if (cmd == u"tap"_s)
        at = QPointF(request.number(u"x"_s, -MAX_DISTANCE, MAX_DISTANCE),
                     request.number(u"y"_s, -MAX_DISTANCE, MAX_DISTANCE));
    else if (cmd == u"type"_s)
        text = request.text(u"text"_s);
    else if (cmd == u"key"_s)
        text = request.text(u"key"_s);
    QWidget *element = nullptr;
    if (const QString error = look_up(request, element); !error.isEmpty())
        return fail(error);
    if (cmd == u"click"_s)
        DriverInput::click(element);
    else if (cmd == u"tap"_s)
        DriverInput::tap(element, at);
    else if (cmd == u"type"_s)
        DriverInput::type(element, text);
    else if (!DriverInput::key(element, text))
        return fail(u"unknown key: "_s + text);
    return ok();
}

// The picture is written as PNG whatever the ending of the path.
QJsonObject DriverBridge::shot(DriverRequest &request)
{
    const QString path = request.text(u"path"_s);
    if (!request.error().isEmpty())
        return fail(request.error());
    // grab() draws the window afresh, so the picture is what the next frame shows.
    QImageWriter writer(path, "png");
    if (!writer.write(_router.view()->window()->grab().toImage()))
        return fail(u"cannot write "_s + path + u": "_s + writer.errorString());
    return ok();
}

QJsonObject DriverBridge::quit()
{
    // Stops serve() from taking another line, so requests queued behind this one get no answer.
    _quitting = true;
    // Once this answer has gone out.
    QTimer::singleShot(0, this, [this] { _quit(0); });
    return ok();
}

void DriverBridge::wait(DriverRequest &request, quint64 session)
{
    const bool by_screen = request.has(u"screen"_s);
    // Equal means both are given or neither is, and both cases are refused.
    if (by_screen == request.has(u"name"_s)) {
        finish(session, fail(u"wait takes either \"screen\" or \"name\""_s));
        return;
    }
    const QString target = request.text(by_screen ? u"screen"_s : u"name"_s);
    const int timeout_ms = int(request.number(u"timeout_ms"_s, 0, MAX_TIMEOUT_MS, DEFAULT_TIMEOUT_MS));
    if (!request.error().isEmpty()) {
        finish(session, fail(request.error()));
        return;
    }
    std::function<bool()> reached;
    if (by_screen) {
        // Reached once the change is complete, when the screen takes input.
        reached = [this, target] { return _router.current() == target && !_router.is_busy(); };
    } else {
        // Looks the element up anew at each check, since it may not exist yet when the wait begins
        // or may be replaced while it lasts.
        reached = [this, target] {
            const QWidget *element = _elements.find(target);
            return element && element->isVisible();
        };
    }
    auto *wait = new DriverWait(std::move(reached), _services.clock, this);
    // Kept so that drop_client() can end the wait when its client leaves.
    _wait = wait;
    connect(wait, &DriverWait::finished, this, [this, wait, session](bool reached) {
        wait->deleteLater();
        finish(session, reached ? ok() : fail(u"timeout"_s));
    });
    // Started after the connection is made, so that a wait finished at once would still be
    // answered.
    wait->start(timeout_ms);
}

// The request is taken by value because the coroutine outlives the one in handle(), which ends at
// the first suspension.
QCoro::Task<> DriverBridge::drag(DriverRequest request, quint64 session)
{
    const double dy = request.number(u"dy"_s, -MAX_DISTANCE, MAX_DISTANCE);
    const int ms = int(request.number(u"ms"_s, 0, MAX_DRAG_MS, DEFAULT_DRAG_MS));
    QWidget *element = nullptr;
    if (const QString error = look_up(request, element); !error.isEmpty()) {
        finish(session, fail(error));
        co_return;
    }
    // The bridge may be destroyed while the gesture runs, so no member may be touched after the
    // wait until this is checked.
    QPointer<DriverBridge> alive(this);
    const bool released = co_await DriverInput::drag(_services.clock, element, dy, ms);
    if (!alive)
        co_return;
    finish(session, released ? ok() : fail(u"the element went away during the drag"_s));
}
