#pragma once

#include "services/BackendConfig.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QString>

#include <memory>

class Backend;
class Clock;

// Sends the queued calls of the players who are not playing now, each from their own folder under
// their own session, so that a round one child finished offline reaches the service as theirs
// whoever plays next.
class OtherQueues : public QObject {
    Q_OBJECT
public:
    OtherQueues(BackendConfig config, QString key_dir, Clock &clock, QObject *parent = nullptr);
    ~OtherQueues() override;

    // Starts a replay of the folder's queue unless one runs already or the queue is empty.
    void replay(const QString &folder);
    // Ends the folder's replay where it stands, before the folder's player takes over the game's
    // own backend: what it had not sent stays queued in the folder.
    void stop(const QString &folder);
    bool running(const QString &folder) const { return _running.contains(folder); }

Q_SIGNALS:
    // A folder's replay came to its end (sent all it could, or found the service unreachable).
    void finished(const QString &folder);

private:
    QCoro::Task<> run(QString folder, Backend *backend);

    BackendConfig _config;
    QString _key_dir;
    Clock &_clock;
    QHash<QString, std::shared_ptr<Backend>> _running;
};
