#pragma once

#include "services/BackendConfig.h"
#include "services/Cancellation.h"
#include "services/PendingQueue.h"
#include "services/RpcResult.h"
#include "services/SendResult.h"
#include "services/Session.h"
#include "services/SessionStore.h"

#include <QJsonObject>
#include <QObject>

class Clock;

// The one client of the online service: anonymous sign-up and renewal, the game's server functions,
// the player's settings row. Keeps the device's session sealed in its data folder, knows whether the
// service answered last time, and keeps the calls that could not be delivered to send them again.
class Backend : public QObject {
    Q_OBJECT
public:
    static inline const QString SESSION_PATH = QStringLiteral("session.dat");
    static inline const QString PENDING_PATH = QStringLiteral("pending.json");
    // Queued calls given up after failing too long, with what the player was shown meanwhile.
    static inline const QString ABANDONED_PATH = QStringLiteral("abandoned.json");
    // A queued call the server keeps failing is given up only after this many replays that failed it,
    // the first of them at least a day before the last: a passing outage never costs a round.
    static constexpr int GIVE_UP_AFTER_FAILURES = 10;
    static constexpr qint64 GIVE_UP_AFTER_S = 24 * 3600;
    static constexpr int ATTEMPTS = 3;
    // The wait after attempt n is n times this: 0.6, 1.2 and 1.8 s.
    static constexpr int BACKOFF_STEP_MS = 600;
    // A token this close to its expiry is renewed before use.
    static constexpr qint64 EXPIRY_MARGIN_S = 60;
    static constexpr int DEFAULT_EXPIRES_IN_S = 3600;

    // Loads the session and the queue from the data folder (a player's own). The device's key, which
    // seals every session of the device, is kept in key_dir (the data folder when empty).
    Backend(const BackendConfig &config, const QString &data_dir, Clock &clock, QObject *parent = nullptr,
            const QString &key_dir = QString());
    // Ends the calls still waiting between attempts: they give up, having reached nobody.
    ~Backend() override;

    Clock &clock() const { return _clock; }
    const QString &url() const { return _url; }
    const QString &anon_key() const { return _anon_key; }
    bool online() const { return _online; }
    bool is_configured() const { return !_url.isEmpty() && !_anon_key.isEmpty(); }
    const QString &user_id() const { return _session.user_id; }
    int pending_count() const { return _pending.count(); }
    const QList<PendingAction> &pending() const { return _pending.actions(); }
    const QList<PendingAction> &abandoned() const { return _abandoned.actions(); }

    // Replaces the network, for tests that script the service's answers.
    void set_transport(Transport transport) { _transport = std::move(transport); }

    // "" when a usable session exists afterwards, else "not_configured", "offline" or "auth_failed".
    QCoro::Task<QString> ensure_session();
    // A cancelled call stops where it stands (its attempt aborted, no further attempt) and gives the
    // error "cancelled"; it says nothing about whether the service is reachable.
    QCoro::Task<RpcResult> call_rpc(QString name, QJsonObject params = {}, CancelToken cancel = {});
    // Writes the fields into the player's row; `data` stays null.
    QCoro::Task<RpcResult> update_settings(QJsonObject fields);

    // The estimate is what the player was shown instead of the server's answer; it is kept, not sent.
    void queue_action(const QString &name, const QJsonObject &params, const QJsonObject &estimate = {});
    // Takes a queued call out once it was delivered by other means.
    void unqueue_action(const QString &name, const QJsonObject &params);
    // Sends the queued calls in order; one the server fails stays for the next replay while those behind
    // it go on. Callers start it and do not wait.
    QCoro::Task<> flush_pending();
    // Forgets the account on this device: the next call signs up anew.
    void clear_session();
    // Another player's session and queue, from their folder. The calls still under way for the one
    // before end as if cancelled, and a replay of their queue stops where it stands: what it had not
    // yet sent stays in their folder.
    void use_folder(const QString &data_dir);

Q_SIGNALS:
    void online_changed(bool online);
    // A queued call reached the service and got its final answer: taken (an empty error) or refused
    // with the service's code. It has left the queue.
    void delivered(const PendingAction &action, const QString &error);
    // Ends a renewal, with what ensure_session returns; callers that found one running wait for it.
    void session_renewed(const QString &outcome);

private:
    struct Outcome {
        bool ok = false;
        int code = 0;
        QJsonValue data;
        QString error;
        // Answered 401, and no new session came to repeat it with: the service never took the call.
        bool renewal_failed = false;
    };

    QCoro::Task<QString> _renew();
    QCoro::Task<Outcome> _authenticate(QString path, QJsonObject body);
    QCoro::Task<Outcome> _call(QString name, QJsonObject params, CancelToken cancel = {});
    QCoro::Task<Outcome> _http(QString method, QString path, QJsonObject body, bool with_user,
                               CancelToken cancel = {});
    QCoro::Task<SendResult> _send(QString method, QString url, QStringList headers, QString body,
                                  CancelToken cancel);
    void _take_tokens(const QJsonObject &auth);
    void _set_online(bool online);
    void _note_failure(PendingAction action);
    bool _has_valid_token() const;

    Clock &_clock;
    QString _url;
    QString _anon_key;
    bool _online = true;
    Transport _transport;
    Session _session;
    QString _passphrase;
    SessionStore _store;
    PendingQueue _pending;
    PendingQueue _abandoned;
    QString _folder;
    int _generation = 0;
    bool _flushing = false;
    bool _renewing = false;
    // Cancelled when the backend goes or changes player; a fresh one serves the next player.
    CancelToken _gone = std::make_shared<Cancellation>();
};
