#pragma once

#include "shell/DriverElements.h"

#include <QByteArray>
#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QLocalServer>
#include <QLocalSocket>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

class DriverRequest;
class DriverWait;
class Router;
class Services;

// Lets an outside program play the game: on a local socket that only the user may open, one
// client at a time sends one JSON request a line and gets one JSON answer a line, in order. A
// second client is told so and closed. Requests read the window and send input to it as a player
// would; a request that waits answers later without holding up the game, and the ones behind it
// wait their turn.
class DriverBridge : public QObject {
    Q_OBJECT
public:
    using Quit = std::function<void(int status)>;

    static constexpr qsizetype MAX_LINE = 1 << 20;
    static constexpr int DEFAULT_TIMEOUT_MS = 10'000;
    static constexpr int MAX_TIMEOUT_MS = 3'600'000;
    static constexpr int DEFAULT_DRAG_MS = 300;
    static constexpr int MAX_DRAG_MS = 60'000;
    static constexpr double MAX_DISTANCE = 100'000;

    DriverBridge(Services &services, Quit quit, QObject *parent = nullptr);
    ~DriverBridge() override;

    // The socket asked for with --driver= in a mode an outside driver takes over (a release build
    // is given no developer options); empty when none is.
    static QString asked_path(const Services &services);
    // The bridge when one was asked for and its socket opened. A socket that cannot be opened ends
    // the run with status 1 and a message on standard error: the driver would wait for it in vain.
    static std::unique_ptr<DriverBridge> start(Services &services, Quit quit);

    // Listens at path, relative to the working folder unless absolute, after removing a socket a
    // finished run left there; the error, empty on success. Anything else at path is kept.
    QString listen(const QString &path);
    QString path() const { return _server.fullServerName(); }
    // Whether a driver is connected; another is refused until it leaves.
    bool has_client() const { return _client != nullptr; }

private:
    void accept();
    void refuse(QLocalSocket *socket);
    void read();
    void drop_client();
    void serve();
    void handle(const QByteArray &line);
    void finish(quint64 session, const QJsonObject &answer);

    // The requests answered at once.
    QJsonObject answer(DriverRequest &request);
    QJsonObject find(DriverRequest &request);
    QJsonObject list(DriverRequest &request);
    QJsonObject input(DriverRequest &request);
    QJsonObject shot(DriverRequest &request);
    QJsonObject quit();
    // The requests answered later.
    void wait(DriverRequest &request, quint64 session);
    QCoro::Task<> drag(DriverRequest request, quint64 session);

    // Reads "name" and finds its element, which must be on display to take input; the error when
    // the request or the element fails.
    QString look_up(DriverRequest &request, QWidget *&element) const;

    Services &_services;
    Router &_router;
    DriverElements _elements;
    Quit _quit;
    QLocalServer _server;
    QPointer<QLocalSocket> _client;
    QPointer<DriverWait> _wait;
    // Counts clients, so an answer that comes after its client left is dropped.
    quint64 _session = 0;
    QByteArray _buffer;
    // Lines waiting for their turn; an empty entry stands for a line too long to read.
    QList<std::optional<QByteArray>> _queue;
    bool _skipping_long_line = false;
    bool _answering = false;
    bool _serving = false;
    bool _quitting = false;
};
