/*
 * Carries out the player's actions, either on the local player and question bank or, once the
 * backend is configured, through calls to the service. A remote method typically packs its
 * arguments, awaits the call, checks that this object still exists and that the answer is usable,
 * and only then changes the player. A round goes from start_round through answer and use_hint to
 * finish, sharing one RoundSession, while _round remembers its cancel token so that a new start, a
 * restore or a deletion can end calls still waiting. Tasks that return a QString give a
 * translation key on failure and an empty string on success.
 */
#include "services/Game.h"

#include "core/JsonValues.h"
#include "core/Locale.h"
#include "core/QuestionBank.h"
#include "core/SectionCatalog.h"
#include "services/Backend.h"
#include "services/BackendLog.h"
#include "services/Player.h"
#include "services/Settings.h"

#include <QHash>
#include <QJsonArray>
#include <QPointer>
#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace {

const QString CONNECTION_LOST = u"CONNECTION_LOST"_s;
const QString SERVER_ERROR = u"SERVER_ERROR"_s;
const QString ONLINE_ONLY = u"ONLINE_ONLY"_s;
// Returned as it stands and not through error_key, which does not list it and would turn it into
// SERVER_ERROR.
const QString CANCELLED = u"cancelled"_s;

// The recovery calls return a record either way, so a failure is one whose "error" field holds the
// translation key.
QJsonObject error_record(const QString &key)
{
    return {{u"error"_s, key}};
}

} // namespace

// The three references are kept but not owned: backend, player and settings must outlive this
// object.
Game::Game(Backend &backend, Player &player, Settings &settings, QObject *parent)
    : QObject(parent), _backend(backend), _player(player), _settings(settings)
{
}

bool Game::remote() const
{
    return _backend.is_configured();
}

QString Game::error_key(const QString &code)
{
    static const QHash<QString, QString> keys{
        {u"offline"_s, CONNECTION_LOST},
        {u"not_configured"_s, CONNECTION_LOST},
        {u"not_enough_points"_s, u"SHOP_NOT_ENOUGH"_s},
        {u"stage_not_ready"_s, u"STAGE_NOT_READY"_s},
        {u"stage_locked"_s, u"STAGE_LOCKED"_s},
        {u"bad_nickname"_s, u"NICK_ERR_CHARS"_s},
        {u"too_many_attempts"_s, u"RESTORE_TOO_MANY"_s},
        {u"bad_code"_s, u"RESTORE_BAD_CODE"_s},
        {u"locked"_s, u"CHARS_LOCKED_SHORT"_s},
        {u"no_hints"_s, u"HINT_NONE"_s},
        {u"already_owned"_s, u"SHOP_OWNED_ALREADY"_s},
        {u"unknown_item"_s, u"SHOP_NOT_FOR_SALE"_s},
    };
    // A code not listed above, an empty one included, becomes SERVER_ERROR, so a new service code
    // shows a general message until it gets a line here.
    return keys.value(code, SERVER_ERROR);
}

QString Game::purchase_id()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    const QString d =
        QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(words), sizeof words).toHex());
    // The 16 random bytes give 32 hex digits. Digits 12 and 16 are skipped and replaced by the
    // fixed 4 (version) and a (variant): 00112233445566778899aabbccddeeff becomes
    // 00112233-4455-4677-a899-aabbccddeeff.
    return u"%1-%2-4%3-a%4-%5"_s.arg(d.mid(0, 8), d.mid(8, 4), d.mid(13, 3), d.mid(17, 3), d.mid(20, 12));
}

HintData Game::local_hint(const Question &question, const HintState &state, const QString &lang)
{
    return Hints::local_hint(question, state, lang);
}

QCoro::Task<QString> Game::sync_profile()
{
    if (!remote())
        co_return QString();
    // This object may be destroyed while the coroutine waits. The pointer is taken before the wait
    // and turns null in that case, so no member may be touched after a co_await until it has been
    // checked. The other remote methods follow the same pattern.
    QPointer<Game> alive(this);
    const RpcResult result = co_await _backend.call_rpc(u"get_profile"_s);
    if (!alive)
        co_return CONNECTION_LOST;
    if (result.ok) {
        // The local profile is a copy of the server's: never replace it by an answer that holds none.
        if (!result.data.isObject())
            co_return SERVER_ERROR;
        _player.apply_server_profile(result.data.toObject());
        _backend.flush_pending();
        co_return QString();
    }
    // The service knows no such player, so the local copy is emptied too. This counts as a
    // successful sync and returns no error.
    if (result.error == u"no_player") {
        _player.reset_all();
        co_return QString();
    }
    co_return error_key(result.error);
}

QCoro::Task<QString> Game::create_profile(QString nickname)
{
    // The check runs before the mode is looked at, so a bad nickname is refused with the same key
    // offline and online, without a call.
    const QString invalid = _player.validate_nickname(nickname);
    if (!invalid.isEmpty())
        co_return invalid;
    if (!remote()) {
        _player.set_nickname(nickname);
        co_return QString();
    }
    QPointer<Game> alive(this);
    QJsonObject args;
    args.insert(u"p_nickname"_s, Player::trimmed_nickname(nickname));
    args.insert(u"p_language"_s, Locale::current());
    const RpcResult result = co_await _backend.call_rpc(u"ensure_player"_s, args);
    if (!alive)
        co_return CONNECTION_LOST;
    if (!result.ok)
        co_return error_key(result.error);
    if (!result.data.isObject())
        co_return SERVER_ERROR;
    // The player is filled from the server's answer and not from the nickname typed, so both sides
    // hold the same profile.
    _player.apply_server_profile(result.data.toObject());
    co_return QString();
}

void Game::save_settings()
{
    if (!remote())
        return;
    QJsonObject fields;
    fields.insert(u"language"_s, Locale::current());
    fields.insert(u"sfx_enabled"_s, _settings.sfx_enabled());
    fields.insert(u"notifications_enabled"_s, _settings.notifications_enabled());
    _backend.update_settings(fields);
}

QCoro::Task<bool> Game::set_companion(QString id)
{
    // A locked character is refused here without a toast; only a refusal by the service shows one.
    if (!_player.is_character_unlocked(id))
        co_return false;
    // The service is asked first and the local choice follows only on success, so a failed call
    // leaves the companion as it was.
    if (remote()) {
        QPointer<Game> alive(this);
        QJsonObject args;
        args.insert(u"p_id"_s, id);
        const RpcResult result = co_await _backend.call_rpc(u"set_companion"_s, args);
        if (!alive)
            co_return false;
        if (!result.ok) {
            Q_EMIT toast(error_key(result.error));
            co_return false;
        }
    }
    co_return _player.set_companion(id);
}

void Game::_end_round()
{
    // The token is held weakly: when nobody keeps the round's token any more, lock() gives null
    // and there is nothing to end.
    if (const CancelToken running = _round.lock())
        running->cancel();
}

QCoro::Task<Game::StartResult> Game::start_round(QString section_id, int stage, CancelToken round)
{
    // A start with another token ends the round before it. A start that brings the same token
    // again, such as a second try after an error, must not cancel itself.
    if (round != _round.lock())
        _end_round();
    _round = round;
    // Read once, before the wait, so that the call sent and the session built from its answer
    // agree even if the setting changes meanwhile.
    const bool untimed = !_settings.time_limits_enabled();
    if (!remote()) {
        const int wanted = SectionCatalog::questions_per_stage();
        const QList<Question> playable = QuestionBank::stage_questions(section_id, stage);
        // A stage is played in full or not at all: if 10 questions were wanted, 9 would refuse the
        // stage and 12 would give the first 10.
        if (playable.size() < wanted)
            co_return StartResult{nullptr, u"STAGE_NOT_READY"_s};
        auto session = std::make_shared<RoundSession>(section_id, stage, playable.mid(0, wanted), _player);
        session->set_untimed(untimed);
        co_return StartResult{session, QString()};
    }
    QPointer<Game> alive(this);
    QJsonObject args;
    args.insert(u"p_section"_s, section_id);
    args.insert(u"p_stage"_s, stage);
    // An untimed round has a start of its own, which prices its answers without speed.
    const RpcResult result =
        co_await _backend.call_rpc(untimed ? u"start_untimed_round"_s : u"start_round"_s, args, round);
    if (!alive)
        co_return StartResult{nullptr, CONNECTION_LOST};
    // Checked before result.ok, so that a cancelled call gives "cancelled" and not a mapped error
    // that a screen would show.
    if (round && round->is_cancelled())
        co_return StartResult{nullptr, CANCELLED};
    if (!result.ok)
        co_return StartResult{nullptr, error_key(result.error)};

    const QJsonObject data = result.data.toObject();
    QList<Question> questions;
    for (const QJsonValue &record : data.value(u"questions"_s).toArray()) {
        // Entries that are not objects are dropped; the round is refused below only if no question
        // remains.
        if (record.isObject())
            questions.append(Question(record.toObject()));
    }
    // Going through QVariant accepts an attempt id sent as a number as well as one sent as a
    // string; toString() on the JSON value alone would give an empty string for a number.
    const QString attempt = data.value(u"attempt_id"_s).toVariant().toString();
    // A round without questions or without an attempt could never be finished.
    if (questions.isEmpty() || attempt.isEmpty()) {
        qCWarning(lc_backend) << "start_round answered without questions or attempt";
        co_return StartResult{nullptr, SERVER_ERROR};
    }
    auto session = std::make_shared<RoundSession>(section_id, stage, questions, _player);
    session->set_remote(true);
    session->set_untimed(untimed);
    // answer, use_hint and finish send this id back to name the round, so it must be set before
    // the session is handed out.
    session->set_attempt_id(attempt);
    co_return StartResult{session, QString()};
}

QCoro::Task<Game::AnswerOutcome> Game::answer(std::shared_ptr<RoundSession> session, QJsonValue response,
                                              double seconds, bool timed_out, CancelToken round)
{
    // A finished session has no question left to answer, so this must come before current() is
    // read below.
    if (!session || session->is_finished())
        co_return AnswerOutcome{{}, SERVER_ERROR};
    if (!remote())
        co_return AnswerOutcome{session->submit(response, seconds, timed_out), QString()};

    QJsonObject args;
    args.insert(u"p_attempt"_s, session->attempt_id());
    args.insert(u"p_question"_s, session->current().id());
    // After a time-out the service gets null, whatever the player had entered by then.
    args.insert(u"p_response"_s, timed_out ? QJsonValue(QJsonValue::Null) : response);
    args.insert(u"p_client_seconds"_s, RoundSession::recorded_seconds(seconds));
    args.insert(u"p_lang"_s, Locale::current());

    // The backend's attempts are the only retries: an answer the service never got is a lost round.
    QPointer<Game> alive(this);
    const RpcResult result = co_await _backend.call_rpc(u"submit_answer"_s, args, round);
    if (!alive)
        co_return AnswerOutcome{{}, CONNECTION_LOST};
    if (round && round->is_cancelled())
        co_return AnswerOutcome{{}, CANCELLED};
    if (!result.ok)
        co_return AnswerOutcome{{}, error_key(result.error)};
    // The session records the answer only here, after the checks above, so a failed or cancelled
    // call leaves it on the same question.
    co_return AnswerOutcome{session->record_remote(result.data.toObject(), seconds, timed_out), QString()};
}

QCoro::Task<RoundSummary> Game::finish(std::shared_ptr<RoundSession> session)
{
    if (!session)
        co_return RoundSummary();
    if (!remote()) {
        // Offline the session's own summary is final and goes straight into the player.
        const RoundSummary summary = session->summary();
        _player.apply_round(summary);
        co_return summary;
    }
    QJsonObject args;
    args.insert(u"p_attempt"_s, session->attempt_id());
    // Queued before it is sent, so that a finish whose answer never comes back (the game closed, the
    // connection dropped) still reaches the server, which applies a finish once however often it comes.
    // The estimate is only shown, never applied, and travels with the call so that it outlives a call
    // the server never takes.
    RoundSummary estimate = session->summary();
    estimate.pending = true;
    _backend.queue_action(u"finish_round"_s, args, estimate.to_json());
    QPointer<Game> alive(this);
    const RpcResult result = co_await _backend.call_rpc(u"finish_round"_s, args);
    if (!alive)
        co_return estimate;
    if (result.ok && result.data.isObject()) {
        // Only a usable answer takes the call off the queue. The arguments must be the same as
        // those queued above, as they tell which entry is meant.
        _backend.unqueue_action(u"finish_round"_s, args);
        _player.apply_server_summary(result.data.toObject());
        RoundSummary summary = RoundSummary::from_json(result.data.toObject());
        summary.count_points(session->results());
        co_return summary;
    }
    // Reached when the call failed or its answer was no object: the queued call stays, and pending
    // marks the summary as an estimate.
    co_return estimate;
}

QCoro::Task<QString> Game::buy_hint()
{
    const QString id = purchase_id();
    if (!remote())
        co_return _player.buy_hint(id);
    QJsonObject args;
    args.insert(u"p_purchase"_s, id);
    QPointer<Game> alive(this);
    const Bought bought = co_await purchase(u"buy_hint"_s, args);
    // The object is checked first, and its loss is reported as a lost connection even if the
    // purchase itself went through.
    if (!alive || !bought.error.isEmpty())
        co_return alive ? bought.error : CONNECTION_LOST;
    const QJsonObject &totals = bought.totals;
    const QJsonValue points = totals.value(u"points"_s);
    const QJsonValue hints = totals.value(u"hints"_s);
    // The totals replace the local ones: an answer without them would zero the profile.
    if (!points.isDouble() || !hints.isDouble())
        co_return SERVER_ERROR;
    // The server's totals are set as they are, with no price subtracted here, so applying the same
    // answer twice changes nothing.
    _player.set_points(JsonValues::whole(points));
    _player.set_hints(JsonValues::whole(hints));
    co_return QString();
}

QCoro::Task<QString> Game::buy_item(QString item)
{
    const QString id = purchase_id();
    if (!remote())
        co_return _player.buy_item(item, id);
    QJsonObject args;
    args.insert(u"p_item"_s, item);
    args.insert(u"p_purchase"_s, id);
    QPointer<Game> alive(this);
    const Bought bought = co_await purchase(u"buy_item"_s, args);
    if (!alive || !bought.error.isEmpty())
        co_return alive ? bought.error : CONNECTION_LOST;
    const QJsonObject &totals = bought.totals;
    const QJsonValue points = totals.value(u"points"_s);
    const QJsonValue items = totals.value(u"items"_s);
    // Both totals are checked before either is stored, so a malformed answer cannot change the
    // points and leave the items behind.
    if (!points.isDouble() || !items.isArray())
        co_return SERVER_ERROR;
    QStringList owned;
    for (const QJsonValue &each : items.toArray()) {
        if (each.isString())
            owned << each.toString();
    }
    _player.set_points(JsonValues::whole(points));
    _player.set_items(owned);
    co_return QString();
}

QCoro::Task<Game::Bought> Game::purchase(QString function, QJsonObject args)
{
    // No member is used after this wait, so this coroutine needs no guard of its own; buy_hint and
    // buy_item check theirs.
    const RpcResult result = co_await _backend.call_rpc(function, args);
    if (!result.ok)
        co_return Bought{error_key(result.error), {}};
    // An answer that is no object becomes an empty record, which the callers refuse because its
    // points are missing.
    co_return Bought{QString(), result.data.toObject()};
}

QCoro::Task<HintData> Game::use_hint(std::shared_ptr<RoundSession> session, int step, HintState state,
                                     CancelToken round)
{
    if (!session || session->is_finished())
        co_return HintData();
    if (!remote()) {
        // Offline the hint is taken from the player first; with none left, the result is the empty
        // record and the session counts nothing.
        if (!_player.use_hint())
            co_return HintData();
        session->add_hint_used();
        co_return local_hint(session->current(), state, Locale::current());
    }
    QJsonObject args;
    args.insert(u"p_attempt"_s, session->attempt_id());
    args.insert(u"p_question"_s, session->current().id());
    args.insert(u"p_step"_s, step);
    args.insert(u"p_lang"_s, Locale::current());
    args.insert(u"p_state"_s, state);
    QPointer<Game> alive(this);
    const RpcResult result = co_await _backend.call_rpc(u"use_hint"_s, args, round);
    // A player who has left the round sees no toast and gets no hint, so this comes before the
    // error is looked at.
    if (!alive || (round && round->is_cancelled()))
        co_return HintData();
    if (!result.ok) {
        Q_EMIT toast(error_key(result.error));
        co_return HintData();
    }
    // The count is lowered here and not read from the answer; the lower bound keeps a local count
    // already at 0 from becoming -1.
    _player.set_hints(std::max(0, _player.hints() - 1));
    session->add_hint_used();
    co_return result.data.toObject();
}

QCoro::Task<QJsonObject> Game::create_recovery_code()
{
    if (!remote())
        co_return error_record(ONLINE_ONLY);
    QPointer<Game> alive(this);
    const RpcResult result = co_await _backend.call_rpc(u"create_recovery_code"_s);
    if (!alive || !result.ok)
        co_return error_record(error_key(result.error));
    const QString code = result.data.toString();
    // A successful call without a code is still a failure for the player, who would otherwise be
    // shown an empty one.
    if (code.isEmpty())
        co_return error_record(SERVER_ERROR);
    co_return QJsonObject{{u"code"_s, code}};
}

QCoro::Task<QJsonObject> Game::preview_recovery(QString code)
{
    if (!remote())
        co_return error_record(ONLINE_ONLY);
    QPointer<Game> alive(this);
    QJsonObject args;
    args.insert(u"p_code"_s, code);
    const RpcResult result = co_await _backend.call_rpc(u"preview_recovery"_s, args);
    if (!alive || !result.ok)
        co_return error_record(error_key(result.error));
    co_return result.data.toObject();
}

QCoro::Task<QJsonObject> Game::restore(QString code, bool overwrite)
{
    QPointer<Game> alive(this);
    QJsonObject args;
    args.insert(u"p_code"_s, code);
    args.insert(u"p_overwrite"_s, overwrite);
    const RpcResult result = co_await _backend.call_rpc(u"restore_with_code"_s, args);
    if (!alive || !result.ok)
        co_return error_record(error_key(result.error));
    const QJsonObject data = result.data.toObject();
    // An answer whose "ok" is not true changes nothing here and goes back to the caller as it
    // came.
    if (data.value(u"ok"_s).toBool()) {
        if (!data.value(u"profile"_s).isObject())
            co_return error_record(SERVER_ERROR);
        // Another profile: nothing of a round of the one before may reach it.
        _end_round();
        _player.apply_server_profile(data.value(u"profile"_s).toObject());
    }
    co_return data;
}

QCoro::Task<QString> Game::delete_everything()
{
    // The service comes first: if it refuses or cannot be reached, the method returns before
    // anything local is erased, and the player can try again.
    if (remote()) {
        QPointer<Game> alive(this);
        const RpcResult result = co_await _backend.call_rpc(u"delete_my_data"_s);
        if (!alive)
            co_return CONNECTION_LOST;
        if (!result.ok)
            co_return error_key(result.error);
        // The session is cleared only after the deletion succeeded, as a repeated try would still
        // need it.
        _backend.clear_session();
    }
    // The round is ended before the reset, so that a late answer to one of its calls cannot write
    // into the emptied player.
    _end_round();
    _player.reset_all();
    _settings.reset();
    co_return QString();
}
