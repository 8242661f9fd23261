#include "services/Backend.h"

#include "core/JsonValues.h"
#include "services/BackendLog.h"
#include "services/Clock.h"
#include "services/DeviceSecret.h"
#include "services/HttpTransport.h"
#include "services/SessionCrypto.h"
#include "services/SignalWait.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QRegularExpression>
#include <QUrl>
#include <utility>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString AUTH_REFRESH = u"/auth/v1/token?grant_type=refresh_token"_s;
const QString AUTH_SIGNUP = u"/auth/v1/signup"_s;
const QString RPC_PREFIX = u"/rest/v1/rpc/"_s;
const QString PLAYERS_PREFIX = u"/rest/v1/players?id=eq."_s;
const QString CANCELLED = u"cancelled"_s;

bool is_cancelled(const CancelToken &cancel)
{
    return cancel && cancel->is_cancelled();
}

// Any JSON text, scalars included; null for an empty or invalid body.
QJsonValue parse_body(const QString &body)
{
    if (body.isEmpty())
        return QJsonValue::Null;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray("[") + body.toUtf8() + ']', &error);
    if (error.error != QJsonParseError::NoError || doc.array().size() != 1)
        return QJsonValue::Null;
    return doc.array().first();
}

QString error_text(int code, const QJsonValue &data)
{
    if (code == 0)
        return u"offline"_s;
    if (data.isObject()) {
        const QJsonObject object = data.toObject();
        for (const QLatin1StringView key : {"message"_L1, "error_description"_L1, "msg"_L1}) {
            const QString text = object.value(key).toString();
            if (!text.isEmpty())
                return text;
        }
    }
    return u"error %1"_s.arg(code);
}

bool is_final(int code)
{
    return code >= 1 && code <= 499;
}

// Whether the service said that the refresh token itself is dead: unknown, reused outside its grace,
// or its session ended. Auth answers name the reason in "error_code" (or "code" in the versioned shape,
// "error" in the old one). Any other answer (a rate limit, a time-out, a proxy's page) says nothing
// about the token, and replacing the account on it would cost the player their profile.
bool refuses_the_token(int code, const QJsonValue &data)
{
    if (code != 400 && code != 401)
        return false;
    static const QStringList DEAD{u"refresh_token_not_found"_s, u"refresh_token_already_used"_s,
                                  u"session_not_found"_s, u"session_expired"_s};
    const QJsonObject body = data.toObject();
    return DEAD.contains(body.value(u"error_code"_s).toString()) ||
           DEAD.contains(body.value(u"code"_s).toString()) ||
           body.value(u"error"_s).toString() == u"invalid_grant"_s;
}

// A function name becomes part of the address; the queue file can be edited by hand.
bool is_function_name(const QString &name)
{
    static const QRegularExpression pattern(u"^[A-Za-z0-9_]+$"_s);
    return pattern.match(name).hasMatch();
}

} // namespace

Backend::Backend(const BackendConfig &config, const QString &data_dir, Clock &clock, QObject *parent,
                 const QString &key_dir)
    : QObject(parent), _clock(clock), _url(config.url), _anon_key(config.anon_key),
      _passphrase(SessionCrypto::device_passphrase(
          config.session_prefix,
          DeviceSecret::device_id(SessionCrypto::this_device_id(), key_dir.isEmpty() ? data_dir : key_dir))),
      _store(QString(), _passphrase), _pending(QString()), _abandoned(QString())
{
    use_folder(data_dir);
}

void Backend::use_folder(const QString &data_dir)
{
    if (!_folder.isEmpty()) {
        _gone->cancel();
        _gone = std::make_shared<Cancellation>();
    }
    ++_generation;
    _flushing = false;
    const bool renewing = std::exchange(_renewing, false);
    _folder = data_dir;
    _store = SessionStore(QDir(data_dir).filePath(SESSION_PATH), _passphrase);
    _pending = PendingQueue(QDir(data_dir).filePath(PENDING_PATH));
    _abandoned = PendingQueue(QDir(data_dir).filePath(ABANDONED_PATH));
    _session = _store.load().value_or(Session{});
    _pending.load();
    _abandoned.load();
    // The calls waiting for the renewal of the player before end with it, before any renewal of this
    // one could wake them with a session that is not theirs.
    if (renewing)
        Q_EMIT session_renewed(u"offline"_s);
}

Backend::~Backend()
{
    _gone->cancel();
}

bool Backend::_has_valid_token() const
{
    return !_session.access_token.isEmpty() && _clock.unix_seconds() < _session.expires_at - EXPIRY_MARGIN_S;
}

QCoro::Task<QString> Backend::ensure_session()
{
    if (!is_configured())
        co_return u"not_configured"_s;
    if (_has_valid_token())
        co_return QString();
    if (_renewing) {
        // Renewal tokens are single-use: a second renewal with the same one could revoke the session.
        const int generation = _generation;
        const auto renewed = co_await next_signal(this, &Backend::session_renewed);
        // A change of player ends the wait: the renewal was the player's before.
        if (!renewed || generation != _generation)
            co_return u"offline"_s;
        co_return std::get<0>(*renewed);
    }
    QPointer<Backend> alive(this);
    const int generation = _generation;
    _renewing = true;
    const QString outcome = co_await _renew();
    // A renewal for the player before a change is theirs alone; the one now playing starts afresh.
    if (!alive || generation != _generation)
        co_return outcome;
    _renewing = false;
    Q_EMIT session_renewed(outcome);
    co_return outcome;
}

QCoro::Task<QString> Backend::_renew()
{
    QPointer<Backend> alive(this);
    if (!_session.refresh_token.isEmpty()) {
        QJsonObject body;
        body.insert(u"refresh_token"_s, _session.refresh_token);
        const Outcome refresh = co_await _authenticate(AUTH_REFRESH, body);
        if (!alive)
            co_return u"offline"_s;
        if (refresh.ok)
            co_return QString();
        if (!refuses_the_token(refresh.code, refresh.data)) {
            if (is_final(refresh.code))
                qCInfo(lc_backend) << "session renewal answered" << refresh.code << "- keeping the session";
            co_return u"offline"_s;
        }
        qCInfo(lc_backend) << "refresh token refused with status" << refresh.code << "- signing up anew";
    }
    QJsonObject body;
    body.insert(u"data"_s, QJsonObject());
    const Outcome signup = co_await _authenticate(AUTH_SIGNUP, body);
    if (!alive)
        co_return u"offline"_s;
    if (signup.ok)
        co_return QString();
    if (signup.code == 0)
        co_return u"offline"_s;
    qCWarning(lc_backend) << "anonymous sign-up refused with status" << signup.code;
    co_return u"auth_failed"_s;
}

QCoro::Task<Backend::Outcome> Backend::_authenticate(QString path, QJsonObject body)
{
    QPointer<Backend> alive(this);
    Outcome outcome = co_await _http(u"POST"_s, path, body, false);
    if (!alive || !outcome.ok)
        co_return outcome;
    // A success that carries no token would leave the device signed in as nobody: count it as refused.
    const QJsonObject auth = outcome.data.toObject();
    if (auth.value(u"access_token"_s).toString().isEmpty()) {
        outcome.ok = false;
        co_return outcome;
    }
    _take_tokens(auth);
    co_return outcome;
}

void Backend::_take_tokens(const QJsonObject &auth)
{
    _session.access_token = auth.value(u"access_token"_s).toString();
    if (auth.contains(u"refresh_token"_s))
        _session.refresh_token = auth.value(u"refresh_token"_s).toString();
    // Read within int range, so that no lifetime the service names can overflow the expiry.
    _session.expires_at =
        _clock.unix_seconds() + JsonValues::whole(auth.value(u"expires_in"_s), DEFAULT_EXPIRES_IN_S);
    const QJsonObject user = auth.value(u"user"_s).toObject();
    if (user.contains(u"id"_s))
        _session.user_id = user.value(u"id"_s).toString();
    _store.save(_session);
}

QCoro::Task<RpcResult> Backend::call_rpc(QString name, QJsonObject params, CancelToken cancel)
{
    const Outcome outcome = co_await _call(std::move(name), std::move(params), std::move(cancel));
    co_return RpcResult{outcome.ok, outcome.data, outcome.error};
}

QCoro::Task<Backend::Outcome> Backend::_call(QString name, QJsonObject params, CancelToken cancel)
{
    if (!is_function_name(name))
        co_return Outcome{false, 0, QJsonValue::Null, u"bad_function"_s};
    QPointer<Backend> alive(this);
    // A renewal is shared by every call waiting for it: a cancelled call lets it finish.
    const QString session_error = co_await ensure_session();
    if (is_cancelled(cancel))
        co_return Outcome{false, 0, QJsonValue::Null, CANCELLED};
    if (!session_error.isEmpty() || !alive)
        co_return Outcome{false, 0, QJsonValue::Null, session_error.isEmpty() ? u"offline"_s : session_error};
    Outcome outcome = co_await _http(u"POST"_s, RPC_PREFIX + name, params, true, cancel);
    if (outcome.code == 401 && alive) {
        _session.expires_at = 0;
        const QString renewal = co_await ensure_session();
        if (!alive)
            co_return outcome;
        if (is_cancelled(cancel))
            co_return Outcome{false, 0, QJsonValue::Null, CANCELLED};
        if (renewal.isEmpty())
            outcome = co_await _http(u"POST"_s, RPC_PREFIX + name, params, true, cancel);
        else
            outcome.renewal_failed = true;
    }
    co_return outcome;
}

QCoro::Task<RpcResult> Backend::update_settings(QJsonObject fields)
{
    QPointer<Backend> alive(this);
    const QString session_error = co_await ensure_session();
    if (!session_error.isEmpty() || !alive)
        co_return RpcResult{false, QJsonValue::Null, u"offline"_s};
    const QString user = QString::fromLatin1(QUrl::toPercentEncoding(_session.user_id));
    const Outcome outcome = co_await _http(u"PATCH"_s, PLAYERS_PREFIX + user, fields, true);
    co_return RpcResult{outcome.ok, QJsonValue::Null, outcome.error};
}

QCoro::Task<Backend::Outcome> Backend::_http(QString method, QString path, QJsonObject body, bool with_user,
                                             CancelToken cancel)
{
    const QString bearer = with_user && !_session.access_token.isEmpty() ? _session.access_token : _anon_key;
    QStringList headers;
    headers << u"apikey: "_s + _anon_key << u"Content-Type: application/json"_s
            << u"Authorization: Bearer "_s + bearer;
    const QString payload = QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact));
    const QString address = _url + path;

    QPointer<Backend> alive(this);
    SendResult reply;
    const Outcome cancelled{false, 0, QJsonValue::Null, CANCELLED};
    // Ended by the call's own cancellation, or by the backend's going (resumed from its destructor,
    // where `alive` still holds: this frame's copy says it).
    const CancelToken gone = _gone;
    const CancelToken pause = Cancellation::any_of(cancel, gone);
    for (int attempt = 1; attempt <= ATTEMPTS; ++attempt) {
        if (is_cancelled(cancel))
            co_return cancelled;
        reply = co_await _send(method, address, headers, payload, cancel);
        if (!alive || gone->is_cancelled())
            co_return Outcome{};
        if (is_cancelled(cancel))
            co_return cancelled;
        if (is_final(reply.code))
            break;
        qCInfo(lc_backend).nospace().noquote()
            << method << ' ' << path.section(u'?', 0, 0) << " attempt " << attempt << " got "
            << (reply.code == 0 ? u"no response"_s : QString::number(reply.code));
        co_await _clock.sleep(BACKOFF_STEP_MS * attempt / 1000.0, pause);
        if (!alive || gone->is_cancelled())
            co_return Outcome{};
    }
    if (is_cancelled(cancel))
        co_return cancelled;

    _set_online(reply.code != 0);
    Outcome outcome;
    outcome.code = reply.code;
    outcome.data = parse_body(reply.body);
    outcome.ok = reply.code >= 200 && reply.code <= 299;
    if (!outcome.ok)
        outcome.error = error_text(reply.code, outcome.data);
    co_return outcome;
}

QCoro::Task<SendResult> Backend::_send(QString method, QString url, QStringList headers, QString body,
                                       CancelToken cancel)
{
    if (_transport) {
        // A coroutine object keeps referring to the object it was called on: this frame holds that
        // object, so the call survives the backend (and a replaced transport) while it waits.
        const Transport transport = _transport;
        co_return co_await transport(std::move(method), std::move(url), std::move(headers), std::move(body));
    }
    co_return co_await HttpTransport::send(std::move(method), std::move(url), std::move(headers),
                                           std::move(body), std::move(cancel));
}

void Backend::_set_online(bool online)
{
    if (online == _online)
        return;
    _online = online;
    Q_EMIT online_changed(online);
    if (online)
        flush_pending();
}

void Backend::queue_action(const QString &name, const QJsonObject &params, const QJsonObject &estimate)
{
    PendingAction action;
    action.name = name;
    action.params = params;
    action.estimate = estimate;
    if (_pending.add(action))
        qCInfo(lc_backend) << "queued" << name << "- now" << _pending.count() << "waiting";
}

void Backend::unqueue_action(const QString &name, const QJsonObject &params)
{
    PendingAction action;
    action.name = name;
    action.params = params;
    _pending.remove(action);
}

QCoro::Task<> Backend::flush_pending()
{
    if (_flushing || _pending.is_empty() || !is_configured())
        co_return;
    QPointer<Backend> alive(this);
    const int generation = _generation;
    _flushing = true;
    // Each entry is tried once per replay, in queue order, those queued meanwhile included.
    QList<PendingAction> tried;
    for (;;) {
        const QList<PendingAction> &queue = _pending.actions();
        const auto next = std::find_if(queue.begin(), queue.end(),
                                       [&tried](const PendingAction &a) { return !tried.contains(a); });
        if (next == queue.end())
            break;
        const PendingAction action = *next;
        tried.append(action);
        if (!is_function_name(action.name)) {
            _pending.remove(action);
            continue;
        }
        const Outcome outcome = co_await _call(action.name, action.params);
        // The queue is another player's now: theirs stays in their folder for their next replay.
        if (!alive || generation != _generation)
            co_return;
        // Not delivered for want of an answer or a session: nothing behind it would fare better.
        if (outcome.code == 0 || outcome.renewal_failed)
            break;
        // A server that failed rather than refused may take it later; those behind it go now.
        if (!is_final(outcome.code)) {
            _note_failure(action);
            continue;
        }
        if (!outcome.ok)
            qCInfo(lc_backend) << "queued" << action.name << "refused:" << outcome.error;
        _pending.remove(action);
        Q_EMIT delivered(action, outcome.ok ? QString() : outcome.error);
        if (!alive)
            co_return;
    }
    _flushing = false;
}

void Backend::_note_failure(PendingAction action)
{
    const qint64 now = _clock.unix_seconds();
    if (action.failures == 0)
        action.first_failed_at = now;
    action.failures += 1;
    if (action.failures < GIVE_UP_AFTER_FAILURES || now - action.first_failed_at < GIVE_UP_AFTER_S) {
        _pending.update(action);
        return;
    }
    qCWarning(lc_backend) << "giving up queued" << action.name << "after" << action.failures
                          << "failed replays over" << (now - action.first_failed_at) / 3600
                          << "hours; kept in" << ABANDONED_PATH;
    _abandoned.add(action);
    _pending.remove(action);
}

void Backend::clear_session()
{
    _session = Session{};
    _store.remove();
    _pending.clear();
    _abandoned.clear();
}
