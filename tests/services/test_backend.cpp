/*
 * Drives a Backend against scripted replies and a clock moved by hand, covering anonymous sign-up,
 * token renewal, function calls with repeats, settings and the queue of actions replayed later. A
 * typical test seals a session into the device's folder, restarts the device so that a new Backend
 * reads it, scripts replies by a part of the URL, makes a call and then checks the requests the
 * transport recorded. The order matters: a session sealed after the restart would not be the one
 * loaded. Scripts and recorded requests outlive a restart, and the last reply of a script goes on
 * answering, so one scripted 503 is enough for three attempts.
 */
#include "BackendDevice.h"
#include "services/Backend.h"
#include "services/DeviceSecret.h"
#include "services/SessionCrypto.h"
#include "services/SessionStore.h"

#include <QCoroTask>
#include <QCoroTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QString RPC = u"/rest/v1/rpc/"_s;
const QString SIGNUP = u"/auth/v1/signup"_s;
// Renewals are told apart by their query and not by a path; scripts and recorded requests are both
// looked up by any piece of the URL.
const QString REFRESH = u"grant_type=refresh_token"_s;
// A default-made result means that nobody answered, which the backend treats differently from an
// error status: it reports offline.
const SendResult NO_ANSWER{};

// The expiry counts from the clock passed in, so this must be the clock the Backend under test
// reads. The default of 3600 s lies well outside the 60 s renewal margin; 0 or a negative number
// makes a renewal due at the first call.
Session valid_session(const FakeClock &clock, qint64 seconds_left = 3600)
{
    return {u"access-A"_s, u"refresh-A"_s, clock.unix_seconds() + seconds_left, u"user-A"_s};
}

SendResult error_body(int code, const QJsonObject &body)
{
    return ScriptedTransport::json(code, body);
}

// A file that is missing or cannot be opened reads as empty, so a caller looking for the absence
// of some text must first check that there are bytes at all.
QByteArray read_file(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test runs the private slots in the order declared, and a slot ending in _data only fills the
// rows for its namesake. Devices and folders are local to a slot, so none depends on what an
// earlier one left behind; the log settings changed by never_logs_secrets are global and are put
// back there.
class TestBackend : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reads_configuration_data();
    void reads_configuration();
    void unconfigured_calls_send_nothing();
    void session_survives_restart_and_is_sealed();
    void session_file_opens_only_with_its_passphrase_data();
    void session_file_opens_only_with_its_passphrase();
    void foreign_session_file_means_new_account();
    void session_prefix_is_part_of_the_key();
    void device_secret_stands_in_for_a_missing_machine_id();
    void a_call_waiting_on_a_renewal_ends_with_a_switch_of_player();
    void renews_inside_expiry_margin_data();
    void renews_inside_expiry_margin();
    void token_lifetime_from_the_answer_data();
    void token_lifetime_from_the_answer();
    void refresh_refused_signs_up_anew_data();
    void refresh_refused_signs_up_anew();
    void refresh_not_refusing_the_token_keeps_it_data();
    void refresh_not_refusing_the_token_keeps_it();
    void unreachable_refresh_keeps_tokens_data();
    void unreachable_refresh_keeps_tokens();
    void signup_outcomes_data();
    void signup_outcomes();
    void repeated_401_ends_after_one_renewal();
    void a_401_renewed_once_succeeds();
    void attempts_and_waits_data();
    void attempts_and_waits();
    void error_text_precedence_data();
    void error_text_precedence();
    void bodies_of_answers_data();
    void bodies_of_answers();
    void sends_headers_and_empty_arguments();
    void online_flag_follows_responses();
    void overlapping_calls_share_one_renewal();
    void a_call_under_way_outlives_its_backend();
    void update_settings_paths();
    void queue_keeps_one_of_each();
    void queue_survives_restart_and_damage();
    void replay_stops_offline_and_drops_refusals();
    void replay_keeps_entries_a_failing_server_did_not_take_data();
    void replay_keeps_entries_a_failing_server_did_not_take();
    void replay_goes_past_an_entry_the_server_fails();
    void replay_starts_when_service_comes_back();
    void clear_session_removes_files();
    void unwritable_folder_keeps_session_in_memory();
    void first_run_makes_the_data_folder();
    void never_logs_secrets();
};

void TestBackend::reads_configuration_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("prefix");

    const QString both = u"[supabase]\nurl=\"https://a.example/\"\nanon_key=\"k1\"\n"_s;
    // Request addresses are the configured one followed by a path that begins with a slash, so a
    // slash kept at the end would be doubled.
    QTest::newRow("one trailing slash dropped")
        << both << u"https://a.example"_s << u"k1"_s << BackendConfig::DEFAULT_SESSION_PREFIX;
    QTest::newRow("only one slash dropped")
        << u"[supabase]\nurl=\"https://a.example//\"\nanon_key=\"k1\"\n"_s << u"https://a.example/"_s
        << u"k1"_s << BackendConfig::DEFAULT_SESSION_PREFIX;
    // An empty file text means that no file is written at all, so this row reads a path that does
    // not exist and expects empty values with the default prefix.
    QTest::newRow("no file") << QString() << QString() << QString() << BackendConfig::DEFAULT_SESSION_PREFIX;
    QTest::newRow("missing key") << u"[supabase]\nurl=\"https://a.example\"\n"_s << u"https://a.example"_s
                                 << QString() << BackendConfig::DEFAULT_SESSION_PREFIX;
    QTest::newRow("own session prefix")
        << u"[supabase]\nurl=\"https://a.example\"\nanon_key=\"k1\"\n[session]\nprefix=\"x9z\"\n"_s
        << u"https://a.example"_s << u"k1"_s << u"x9z"_s;
}

void TestBackend::reads_configuration()
{
    QFETCH(QString, file);
    QFETCH(QString, url);
    QFETCH(QString, key);
    QFETCH(QString, prefix);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"backend.cfg"_s);
    if (!file.isEmpty()) {
        // The file object ends with this block, which flushes and closes it before
        // BackendConfig::read opens the same path.
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file.toUtf8());
    }
    const BackendConfig config = BackendConfig::read(path);
    QCOMPARE(config.url, url);
    QCOMPARE(config.anon_key, key);
    QCOMPARE(config.session_prefix, prefix);

    BackendDevice device(config);
    // Both values are needed: the row with a url but no key must give a backend that is not
    // configured.
    QCOMPARE(device.backend->is_configured(), !url.isEmpty() && !key.isEmpty());
}

void TestBackend::unconfigured_calls_send_nothing()
{
    BackendDevice device(BackendConfig{});
    QCOMPARE(QCoro::waitFor(device.backend->ensure_session()), u"not_configured"_s);
    const RpcResult call = QCoro::waitFor(device.backend->call_rpc(u"get_profile"_s));
    QVERIFY(!call.ok);
    QCOMPARE(call.error, u"not_configured"_s);
    QVERIFY(call.data.isNull());
    // Whatever the session error, settings report "offline".
    QCOMPARE(QCoro::waitFor(device.backend->update_settings({{u"language"_s, u"en"_s}})).error, u"offline"_s);
    device.backend->queue_action(u"finish_round"_s, {{u"p_attempt"_s, u"a"_s}});
    // The flush must come back without a request and without dropping the entry, since an action
    // not yet delivered may still be once the backend is configured.
    QCoro::waitFor(device.backend->flush_pending());
    QCOMPARE(device.backend->pending_count(), 1);
    QVERIFY(device.net.sent().isEmpty());
}

void TestBackend::session_survives_restart_and_is_sealed()
{
    BackendDevice device;
    // The token texts are chosen to be easy to find, so that a search of the stored bytes below
    // shows whether any of them was written in the clear.
    device.net.script(SIGNUP, {ScriptedTransport::tokens(u"tok-secret-1"_s, u"ref-secret-1"_s, u"user-1"_s)});
    device.net.script(RPC, {{200, u"{}"_s}});
    QVERIFY(QCoro::waitFor(device.backend->call_rpc(u"get_profile"_s)).ok);
    QCOMPARE(device.backend->user_id(), u"user-1"_s);

    const QByteArray stored = read_file(device.dir.filePath(Backend::SESSION_PATH));
    // Without this check a file that was never written would pass the three searches that follow,
    // because empty bytes contain nothing.
    QVERIFY(!stored.isEmpty());
    QVERIFY(!stored.contains("tok-secret-1"));
    QVERIFY(!stored.contains("ref-secret-1"));
    QVERIFY(!stored.contains("user-1"));
    // Masks out the group and other read bits and expects neither; the owner's bits are left out
    // of the comparison.
    QCOMPARE(QFile(device.dir.filePath(Backend::SESSION_PATH)).permissions() &
                 (QFileDevice::ReadOther | QFileDevice::ReadGroup),
             QFileDevice::Permissions());

    device.restart();
    // Drops the sign-up and the first call from the record, so the count of one below proves that
    // the restarted backend used the stored token without signing up or renewing.
    device.net.forget_sent();
    QCOMPARE(device.backend->user_id(), u"user-1"_s);
    QVERIFY(QCoro::waitFor(device.backend->call_rpc(u"get_profile"_s)).ok);
    QCOMPARE(device.net.sent().size(), 1);
    QCOMPARE(device.net.sent().first().header(u"Authorization"_s), u"Bearer tok-secret-1"_s);
}

void TestBackend::session_file_opens_only_with_its_passphrase_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("intact") << QString();
    QTest::newRow("other device") << u"device"_s;
    QTest::newRow("one byte flipped in the body") << u"flip-body"_s;
    QTest::newRow("one byte flipped in the header") << u"flip-header"_s;
    QTest::newRow("truncated") << u"truncate"_s;
    QTest::newRow("empty") << u"empty"_s;
}

void TestBackend::session_file_opens_only_with_its_passphrase()
{
    QFETCH(QString, damage);
    // The passphrase depends on both arguments: the prefix, which is the configured session prefix
    // elsewhere, and the id of the device.
    const QString mine = SessionCrypto::device_passphrase(u"ztr"_s, u"device-1"_s);
    const QByteArray plain = "{\"user_id\":\"u\"}";
    QByteArray sealed = SessionCrypto::seal(plain, mine);
    QVERIFY(sealed.size() > plain.size());
    QVERIFY(SessionCrypto::seal(plain, mine) != sealed); // a fresh nonce every time
    // Starts as the right passphrase. A row then changes either the passphrase or the sealed
    // bytes, never both, so a refusal can be traced to one cause; the row with empty damage
    // changes neither and is the one that must open.
    QString passphrase = mine;
    if (damage == u"device")
        passphrase = SessionCrypto::device_passphrase(u"ztr"_s, u"device-2"_s);
    else if (damage == u"flip-body")
        sealed[sealed.size() - 20] = char(sealed[sealed.size() - 20] ^ 0x01);
    else if (damage == u"flip-header")
        sealed[6] = char(sealed[6] ^ 0x80);
    else if (damage == u"truncate")
        sealed.chop(1);
    else if (damage == u"empty")
        sealed.clear();

    // A wrong passphrase and damaged bytes look the same to the caller: an empty optional, and no
    // partly decoded text.
    const auto opened = SessionCrypto::open(sealed, passphrase);
    QCOMPARE(opened.has_value(), damage.isEmpty());
    if (opened)
        QCOMPARE(*opened, plain);
    // Whatever the length of the prefix and id, the passphrase is 64 lowercase hexadecimal digits.
    QCOMPARE(mine.size(), 64);
    QVERIFY(QRegularExpression(u"^[0-9a-f]{64}$"_s).match(mine).hasMatch());
}

void TestBackend::foreign_session_file_means_new_account()
{
    BackendDevice device;
    const QString path = device.dir.filePath(Backend::SESSION_PATH);
    // Writes a well-formed session to the very path the device reads, but sealed for another
    // device id. The restart below then makes a new Backend try to load it.
    SessionStore(path, SessionCrypto::device_passphrase(u"ztr"_s, u"someone-elses-device"_s))
        .save(valid_session(device.clock));
    device.restart();
    // A file that will not open counts as no session, not as an error, so the next ensure_session
    // signs up.
    QCOMPARE(device.backend->user_id(), QString());
    device.net.script(SIGNUP, {ScriptedTransport::tokens(u"t2"_s, u"r2"_s, u"user-2"_s)});
    QCOMPARE(QCoro::waitFor(device.backend->ensure_session()), QString());
    QCOMPARE(device.backend->user_id(), u"user-2"_s);
    QCOMPARE(device.net.sent_to(SIGNUP).size(), 1);
    // An anonymous sign-up sends an empty data object and nothing else; an additional field would
    // make this comparison fail.
    QCOMPARE(device.net.sent_to(SIGNUP).first().json(), (QJsonObject{{u"data"_s, QJsonObject()}}));
}

void TestBackend::session_prefix_is_part_of_the_key()
{
    BackendDevice device;
    device.seal_session(valid_session(device.clock));
    BackendConfig other = BackendDevice::configured();
    other.session_prefix = u"x9z"_s;
    // The device id stays the same and only the prefix changes, which is enough to give another
    // passphrase and leave the stored session closed.
    device.restart(other);
    QCOMPARE(device.backend->user_id(), QString());
    // Back with the usual prefix the session opens again, so the failed attempt in between neither
    // deleted nor overwrote the file.
    device.restart();
    QCOMPARE(device.backend->user_id(), u"user-A"_s);
}

void TestBackend::device_secret_stands_in_for_a_missing_machine_id()
{
    QTemporaryDir mine;
    QTemporaryDir other;
    // An empty first argument stands for a machine without an id; the id then comes from a secret
    // kept in the given folder, which this first call creates.
    const QString id = DeviceSecret::device_id(QString(), mine.path());
    QCOMPARE(id.size(), 64);
    QCOMPARE(DeviceSecret::device_id(QString(), mine.path()), id); // made once, then kept
    const QFile secret(mine.filePath(DeviceSecret::FILE_NAME));
    QVERIFY(secret.exists());
    // Takes away the read and write bits of the owner and of the current user, which Qt reports
    // separately, and expects nothing to remain: no group or other access and no execute bit.
    QCOMPARE(secret.permissions() & ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ReadUser | QFileDevice::WriteUser),
             QFileDevice::Permissions());
    // Besides comparing the ids, this call creates a secret file in the other folder, which has to
    // be removed further down.
    QVERIFY(DeviceSecret::device_id(QString(), other.path()) != id);
    // A machine id that is present wins and is returned unchanged, even though the folder already
    // holds a secret.
    QCOMPARE(DeviceSecret::device_id(u"machine-7"_s, mine.path()), u"machine-7"_s);

    // A session sealed on one device, copied into another data folder, opens there only with the secret.
    auto store_in = [](const QTemporaryDir &dir) {
        // The passphrase is worked out anew from the folder at every call, so swapping the secret
        // file between two calls changes what the store can open.
        return SessionStore(
            dir.filePath(Backend::SESSION_PATH),
            SessionCrypto::device_passphrase(u"ztr"_s, DeviceSecret::device_id(QString(), dir.path())));
    };
    FakeClock clock;
    QVERIFY(store_in(mine).save(valid_session(clock)));
    QVERIFY(QFile::copy(mine.filePath(Backend::SESSION_PATH), other.filePath(Backend::SESSION_PATH)));
    QVERIFY(!store_in(other).load().has_value());
    // QFile::copy does not overwrite an existing file, so the secret made for this folder earlier
    // must go before the first device's secret can take its place.
    QVERIFY(QFile::remove(other.filePath(DeviceSecret::FILE_NAME)));
    QVERIFY(QFile::copy(mine.filePath(DeviceSecret::FILE_NAME), other.filePath(DeviceSecret::FILE_NAME)));
    const auto opened = store_in(other).load();
    QVERIFY(opened.has_value());
    QCOMPARE(opened->user_id, u"user-A"_s);
}

void TestBackend::renews_inside_expiry_margin_data()
{
    QTest::addColumn<qint64>("seconds_left");
    QTest::addColumn<bool>("renews");
    // The margin is 60 s and includes its end: 61 s left still uses the stored token, 60 s left
    // renews first.
    QTest::newRow("61 s left") << qint64(61) << false;
    QTest::newRow("exactly 60 s left") << qint64(60) << true;
    QTest::newRow("expired") << qint64(-5) << true;
}

void TestBackend::renews_inside_expiry_margin()
{
    QFETCH(qint64, seconds_left);
    QFETCH(bool, renews);
    BackendDevice device;
    device.seal_session(valid_session(device.clock, seconds_left));
    device.restart();
    // The renewed token lives 1800 s instead of the usual hour, which shows that the lifetime is
    // taken from the answer; the arithmetic further down rests on this number.
    device.net.script(REFRESH, {ScriptedTransport::tokens(u"access-B"_s, u"refresh-B"_s, u"user-A"_s, 1800)});
    device.net.script(RPC, {{200, u"1"_s}});

    QVERIFY(QCoro::waitFor(device.backend->call_rpc(u"get_profile"_s)).ok);
    QCOMPARE(device.net.sent_to(REFRESH).size(), renews ? 1 : 0);
    const auto calls = device.net.sent_to(RPC);
    QCOMPARE(calls.size(), 1);
    // The call must carry the new token at once when a renewal went before it; sending the old one
    // would mean the renewed session was stored too late.
    QCOMPARE(calls.first().header(u"Authorization"_s), renews ? u"Bearer access-B"_s : u"Bearer access-A"_s);
    if (renews) {
        QCOMPARE(device.net.sent_to(REFRESH).first().json(),
                 (QJsonObject{{u"refresh_token"_s, u"refresh-A"_s}}));
        // A renewal authorises itself with the project's key, since the access token it replaces
        // may already have expired.
        QCOMPARE(device.net.sent_to(REFRESH).first().header(u"Authorization"_s),
                 u"Bearer "_s + BackendDevice::KEY);
        // The new expiry counts from now: 1800 s later a renewal is due again, 1739 s later not yet.
        device.clock.advance(1739);
        device.net.forget_sent();
        QVERIFY(QCoro::waitFor(device.backend->call_rpc(u"get_profile"_s)).ok);
        QCOMPARE(device.net.sent_to(REFRESH).size(), 0);
        // After 1739 s the token has 61 s left and is used as it is; this further second leaves
        // 1800 - 1740 = 60 s, which is inside the margin and brings the renewal.
        device.clock.advance(1);
        QVERIFY(QCoro::waitFor(device.backend->call_rpc(u"get_profile"_s)).ok);
        QCOMPARE(device.net.sent_to(REFRESH).size(), 1);
    }
}

void TestBackend::token_lifetime_from_the_answer_data()
{
    QTest::addColumn<QJsonValue>("expires_in");
    QTest::addColumn<qint64>("valid_for"); // seconds until the token is due again
    // 120.9 counts as 120 s, and the 60 s margin makes the token due after 60.
    QTest::newRow("fraction dropped") << QJsonValue(120.9) << qint64(60);
    // Without a usable number the lifetime is taken as an hour: 3600 - 60 = 3540. The row below
    // shows that digits sent as text are not converted but treated as missing.
    QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << qint64(3540);
    QTest::newRow("text is absent") << QJsonValue(u"7200"_s) << qint64(3540);
    // A value this large would overflow when turned into whole seconds, so it has to be bounded
    // first. The row asks only that the token still serves one second short of ten years.
    QTest::newRow("beyond any clock") << QJsonValue(1e300) << qint64(10LL * 365 * 24 * 3600);
    // The same bound is needed downwards: a hugely negative lifetime must mean due at once and not
    // wrap round to a distant expiry.
    QTest::newRow("far in the past") << QJsonValue(-1e300) << qint64(0);
}

void TestBackend::token_lifetime_from_the_answer()
{
    QFETCH(QJsonValue, expires_in);
    QFETCH(qint64, valid_for);
    BackendDevice device;
    QJsonObject answer{{u"access_token"_s, u"access-1"_s},
                       {u"refresh_token"_s, u"refresh-1"_s},
                       {u"user"_s, QJsonObject{{u"id"_s, u"user-1"_s}}}};
    // An undefined value stands for a missing field, so the key is left out of the answer
    // altogether.
    if (!expires_in.isUndefined())
        answer.insert(u"expires_in"_s, expires_in);
    device.net.script(SIGNUP, {ScriptedTransport::json(200, answer)});
    device.net.script(REFRESH, {ScriptedTransport::tokens(u"access-2"_s, u"refresh-2"_s, u"user-1"_s)});
    QCOMPARE(QCoro::waitFor(device.backend->ensure_session()), QString());

    // Steps to one second before the token is due, where no renewal may happen, and then onto the
    // second itself. A row of 0 skips this, because its token is due as soon as it arrives.
    if (valid_for > 0) {
        device.clock.advance(double(valid_for - 1));
        QCOMPARE(QCoro::waitFor(device.backend->ensure_session()), QString());
        QVERIFY(device.net.sent_to(REFRESH).isEmpty());
        device.clock.advance(1);
    }
    // Leaves out the ten-year row, whose exact due moment is not laid down; the other rows must
    // renew exactly once here.
    if (valid_for < 3600L * 24 * 365) {
        QCOMPARE(QCoro::waitFor(device.backend->ensure_session()), QString());
        QCOMPARE(device.net.sent_to(REFRESH).size(), 1);
    }
}

void TestBackend::refresh_refused_signs_up_anew_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QJsonObject>("body");
    // The service names a refused refresh token in several ways: in error_code, as text in code,
    // or as error with error_description. Each must be recognised as final for the token, because
    // otherwise the player would stay offline with a token that can never work again.
    QTest::newRow("400 not found") << 400
                                   << QJsonObject{
                                          {u"code"_s, 400},
                                          {u"error_code"_s, u"refresh_token_not_found"_s},
                                          {u"msg"_s, u"Invalid Refresh Token: Refresh Token Not Found"_s}};
    QTest::newRow("400 already used") << 400
                                      << QJsonObject{{u"code"_s, 400},
                                                     {u"error_code"_s, u"refresh_token_already_used"_s},
                                                     {u"msg"_s, u"Invalid Refresh Token: Already Used"_s}};
    QTest::newRow("400 session expired")
        << 400 << QJsonObject{{u"error_code"_s, u"session_expired"_s}, {u"msg"_s, u"Session Expired"_s}};
    QTest::newRow("401 versioned shape")
        << 401 << QJsonObject{{u"code"_s, u"refresh_token_not_found"_s}, {u"message"_s, u"Invalid"_s}};
    QTest::newRow("400 old shape") << 400
                                   << QJsonObject{{u"error"_s, u"invalid_grant"_s},
                                                  {u"error_description"_s,
                                                   u"Invalid Refresh Token: Refresh Token Not Found"_s}};
}

void TestBackend::refresh_refused_signs_up_anew()
{
    QFETCH(int, status);
    QFETCH(QJsonObject, body);
    BackendDevice device;
    // With no time left the first ensure_session has to renew, and so meets the scripted refusal.
    device.seal_session(valid_session(device.clock, 0));
    device.restart();
    device.net.script(REFRESH, {error_body(status, body)});
    device.net.script(SIGNUP, {ScriptedTransport::tokens(u"access-N"_s, u"refresh-N"_s, u"user-N"_s)});

    QCOMPARE(QCoro::waitFor(device.backend->ensure_session()), QString());
    QCOMPARE(device.backend->user_id(), u"user-N"_s);
    QCOMPARE(device.net.sent_to(REFRESH).size(), 1); // refusals are never repeated
    QCOMPARE(device.net.sent_to(SIGNUP).size(), 1);
    // A refusal leads straight to the sign-up; pauses belong to attempts that may still succeed.
    QVERIFY(device.clock.waits().isEmpty());

    // Loading from disk again shows that the new account replaced the old one in the session file
    // and not only in memory.
    device.restart();
    QCOMPARE(device.backend->user_id(), u"user-N"_s);
}

void TestBackend::unreachable_refresh_keeps_tokens_data()
{
    QTest::addColumn<int>("status");
    QTest::newRow("no response") << 0;
    QTest::newRow("503 three times") << 503;
}

void TestBackend::unreachable_refresh_keeps_tokens()
{
    QFETCH(int, status);
    BackendDevice device;
    // Ten seconds left means the access token has not expired but lies inside the 60 s margin, so
    // a renewal is due.
    const Session before = valid_session(device.clock, 10);
    device.seal_session(before);
    device.restart();
    device.net.script(REFRESH, {{status, QString()}});

    QCOMPARE(QCoro::waitFor(device.backend->ensure_session()), u"offline"_s);
    // The single scripted reply answers all three attempts, and the sign-up must stay untouched: a
    // service out of reach says nothing against the token, and a new account would lose the
    // player's old one.
    QCOMPARE(device.net.sent_to(REFRESH).size(), 3);
    QVERIFY(device.net.sent_to(SIGNUP).isEmpty());
    QCOMPARE(device.backend->user_id(), u"user-A"_s);
    const RpcResult call = QCoro::waitFor(device.backend->call_rpc(u"get_profile"_s));
    QCOMPARE(call.error, u"offline"_s);
    // The access token still has its ten seconds, yet the call is not sent with it: when the
    // renewal that was due fails, the call ends as offline before reaching the service.
    QVERIFY(device.net.sent_to(RPC).isEmpty());

    // Once the service answers again the same refresh token is used.
    device.net.script(REFRESH, {ScriptedTransport::tokens(u"access-B"_s, u"refresh-B"_s, u"user-A"_s)});
    // Clears the failed renewals from the record, so that first() below is the renewal made after
    // the service came back.
    device.net.forget_sent();
    QCOMPARE(QCoro::waitFor(device.backend->ensure_session()), QString());
    QCOMPARE(device.net.sent_to(REFRESH).first().json().value(u"refresh_token"_s).toString(), u"refresh-A"_s);
}

void TestBackend::refresh_not_refusing_the_token_keeps_it_data()
{
    // The counterpart to the refusals above: none of these replies says that the refresh token
    // itself is dead. Taking one of them for a refusal would replace the player's account for the
    // sake of a passing fault.
    QTest::addColumn<SendResult>("reply");
    QTest::newRow("429 rate limited") << error_body(429, {{u"code"_s, 429},
                                                          {u"error_code"_s, u"over_request_rate_limit"_s},
                                                          {u"msg"_s, u"Request rate limit reached"_s}});
    QTest::newRow("408 request time-out") << SendResult{408, QString()};
    QTest::newRow("404 from a proxy") << SendResult{404, u"<html>Not Found</html>"_s};
    QTest::newRow("302 redirect") << SendResult{302, QString()};
    // The status is one that a refusal can have, but the error code speaks of the request; status
    // 400 alone must not cost the account.
    QTest::newRow("400 about the request, not the token")
        << error_body(400, {{u"error_code"_s, u"validation_failed"_s}, {u"msg"_s, u"Bad request"_s}});
    // Here it is the other way round: the code names the token, but the status is neither 400 nor
    // 401, so the session is kept.
    QTest::newRow("403 naming the token")
        << error_body(403, {{u"error_code"_s, u"refresh_token_not_found"_s}});
    // A status of 200 is not enough for a renewal to count; without tokens in the body the old
    // ones have to stay.
    QTest::newRow("success without a token")
        << ScriptedTransport::json(200, {{u"token_type"_s, u"bearer"_s}});
}

void TestBackend::refresh_not_refusing_the_token_keeps_it()
{
    QFETCH(SendResult, reply);
    BackendDevice device;
    device.seal_session(valid_session(device.clock, 0));
    device.restart();
    device.net.script(REFRESH, {reply});
    // The sign-up is scripted to succeed on purpose: if the backend wrongly fell back to it,
    // user-N would appear below instead of the call merely failing.
    device.net.script(SIGNUP, {ScriptedTransport::tokens(u"access-N"_s, u"refresh-N"_s, u"user-N"_s)});

    QCOMPARE(QCoro::waitFor(device.backend->ensure_session()), u"offline"_s);
    QCOMPARE(QCoro::waitFor(device.backend->call_rpc(u"get_profile"_s)).error, u"offline"_s);
    QVERIFY(device.net.sent_to(SIGNUP).isEmpty());
    QVERIFY(device.net.sent_to(RPC).isEmpty());
    QCOMPARE(device.backend->user_id(), u"user-A"_s);
    // The user id is checked once more after a restart, because the session file must have been
    // left in place as well as the copy in memory.
    device.restart();
    QCOMPARE(device.backend->user_id(), u"user-A"_s);

    // Later the service takes the same refresh token again: the same account goes on.
    device.net.forget_sent();
    device.net.script(REFRESH, {ScriptedTransport::tokens(u"access-B"_s, u"refresh-B"_s, u"user-A"_s)});
    QCOMPARE(QCoro::waitFor(device.backend->ensure_session()), QString());
    QCOMPARE(device.net.sent_to(REFRESH).first().json().value(u"refresh_token"_s).toString(), u"refresh-A"_s);
    QCOMPARE(device.backend->user_id(), u"user-A"_s);
    QVERIFY(device.net.sent_to(SIGNUP).isEmpty());
}

void TestBackend::signup_outcomes_data()
{
    QTest::addColumn<SendResult>("reply");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("requests");
    QTest::newRow("success") << ScriptedTransport::tokens(u"a"_s, u"r"_s, u"u"_s) << QString() << 1;
    // An answer that refuses ends the matter after one request, and so does the 429 in the next
    // row; both give auth_failed.
    QTest::newRow("refused 422") << error_body(422, {{u"msg"_s, u"Anonymous sign-ins are disabled"_s}})
                                 << u"auth_failed"_s << 1;
    QTest::newRow("rate limited") << error_body(429, {}) << u"auth_failed"_s << 1;
    QTest::newRow("no response") << SendResult{} << u"offline"_s << 3;
    // A failing server is asked three times like a silent one, but it did answer, so the error is
    // auth_failed and not offline.
    QTest::newRow("server failing") << SendResult{503, QString()} << u"auth_failed"_s << 3;
    // The user's id alone makes no session: without tokens the sign-up fails, the id is not taken
    // over and no file is written.
    QTest::newRow("success without a token")
        << ScriptedTransport::json(200, {{u"user"_s, QJsonObject{{u"id"_s, u"u"_s}}}}) << u"auth_failed"_s
        << 1;
}

void TestBackend::signup_outcomes()
{
    QFETCH(SendResult, reply);
    QFETCH(QString, expected);
    QFETCH(int, requests);
    BackendDevice device;
    device.net.script(SIGNUP, {reply});
    QCOMPARE(QCoro::waitFor(device.backend->ensure_session()), expected);
    QCOMPARE(device.net.sent_to(SIGNUP).size(), requests);
    QCOMPARE(device.backend->user_id(), expected.isEmpty() ? u"u"_s : QString());
    // The file appears only after a successful sign-up, so a failed one cannot leave a half-filled
    // session for the next start.
    QCOMPARE(QFile::exists(device.dir.filePath(Backend::SESSION_PATH)), expected.isEmpty());
}

void TestBackend::repeated_401_ends_after_one_renewal()
{
    BackendDevice device;
    device.seal_session(valid_session(device.clock));
    device.restart();
    // The two texts differ so that the error checked below shows which answer was reported: the
    // one to the repeated call, not the first.
    device.net.script(RPC, {error_body(401, {{u"message"_s, u"JWT expired"_s}}),
                            error_body(401, {{u"message"_s, u"JWT invalid"_s}})});
    device.net.script(REFRESH, {ScriptedTransport::tokens(u"access-B"_s, u"refresh-B"_s, u"user-A"_s)});

    const RpcResult call = QCoro::waitFor(device.backend->call_rpc(u"get_profile"_s));
    QVERIFY(!call.ok);
    QCOMPARE(call.error, u"JWT invalid"_s);
    const auto calls = device.net.sent_to(RPC);
    // One call before the renewal and one after it is the limit. A second 401 under a fresh token
    // ends the call, since renewing again would go round without end.
    QCOMPARE(calls.size(), 2);
    QCOMPARE(calls[0].header(u"Authorization"_s), u"Bearer access-A"_s);
    QCOMPARE(calls[1].header(u"Authorization"_s), u"Bearer access-B"_s);
    QCOMPARE(device.net.sent_to(REFRESH).size(), 1);
}

void TestBackend::a_401_renewed_once_succeeds()
{
    BackendDevice device;
    device.seal_session(valid_session(device.clock));
    device.restart();
    device.net.script(
        RPC, {error_body(401, {{u"message"_s, u"JWT expired"_s}}), {200, u"{\"nickname\":\"Ada\"}"_s}});
    // The refresh token was revoked on the server: a new account takes over.
    device.net.script(REFRESH, {error_body(400, {{u"error_code"_s, u"refresh_token_not_found"_s}})});
    device.net.script(SIGNUP, {ScriptedTransport::tokens(u"access-N"_s, u"refresh-N"_s, u"user-N"_s)});

    const RpcResult call = QCoro::waitFor(device.backend->call_rpc(u"get_profile"_s, {{u"p_x"_s, 1}}));
    QVERIFY(call.ok);
    QCOMPARE(call.data.toObject().value(u"nickname"_s).toString(), u"Ada"_s);
    QCOMPARE(device.backend->user_id(), u"user-N"_s);
    const auto calls = device.net.sent_to(RPC);
    QCOMPARE(calls.size(), 2);
    // The repeat under the new account sends the same arguments, so they must still be at hand
    // after the first request has used them.
    QCOMPARE(calls[1].body, calls[0].body);
}

void TestBackend::attempts_and_waits_data()
{
    QTest::addColumn<QList<SendResult>>("replies");
    QTest::addColumn<int>("attempts");
    // The pause grows by 0.6 s with the attempt: 0.6, 1.2, 1.8. It follows every failed attempt
    // that may be repeated, the third included, which is why three attempts go with three pauses.
    QTest::addColumn<QList<double>>("waits");
    QTest::addColumn<QString>("error");

    // An answer in the 400s is the service's verdict on the call, so it is neither repeated nor
    // followed by a pause.
    QTest::newRow("404 once") << QList<SendResult>{error_body(404, {{u"message"_s, u"Could not find"_s}})}
                              << 1 << QList<double>{} << u"Could not find"_s;
    QTest::newRow("409 once") << QList<SendResult>{{409, QString()}} << 1 << QList<double>{}
                              << u"error 409"_s;
    // Three different texts show that the caller is given the message of the last attempt.
    QTest::newRow("503 three times") << QList<SendResult>{error_body(503, {{u"message"_s, u"first"_s}}),
                                                          error_body(503, {{u"message"_s, u"second"_s}}),
                                                          error_body(503, {{u"message"_s, u"third"_s}})}
                                     << 3 << QList<double>{0.6, 1.2, 1.8} << u"third"_s;
    QTest::newRow("no response") << QList<SendResult>{{0, QString()}} << 3 << QList<double>{0.6, 1.2, 1.8}
                                 << u"offline"_s;
    QTest::newRow("500 then success")
        << QList<SendResult>{{500, QString()}, {200, u"true"_s}} << 2 << QList<double>{0.6} << QString();
    // The 400 ends the series on the third attempt without a pause after it, and its status, not
    // the earlier silence, becomes the error.
    QTest::newRow("dropped then refused")
        << QList<SendResult>{{0, QString()}, {0, QString()}, {400, QString()}} << 3 << QList<double>{0.6, 1.2}
        << u"error 400"_s;
}

void TestBackend::attempts_and_waits()
{
    QFETCH(QList<SendResult>, replies);
    QFETCH(int, attempts);
    QFETCH(QList<double>, waits);
    QFETCH(QString, error);
    BackendDevice device;
    device.seal_session(valid_session(device.clock));
    device.restart();
    device.net.script(RPC, replies);

    const RpcResult call = QCoro::waitFor(device.backend->call_rpc(u"start_round"_s));
    QCOMPARE(call.ok, error.isEmpty());
    QCOMPARE(call.error, error);
    QCOMPARE(device.net.sent_to(RPC).size(), attempts);
    // The pauses go through the fake clock, which only records them here, so the rows can ask for
    // exact lengths.
    QCOMPARE(device.clock.waits(), waits);
}

void TestBackend::error_text_precedence_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("error");
    // The rows fix the order in which fields are tried: message, then error_description, then msg.
    // When none gives a text, the error is built from the status, such as error 400.
    QTest::newRow("message before msg")
        << 400 << u"{\"message\":\"no_player\",\"msg\":\"other\"}"_s << u"no_player"_s;
    QTest::newRow("error_description before msg")
        << 400 << u"{\"error_description\":\"bad grant\",\"msg\":\"other\"}"_s << u"bad grant"_s;
    QTest::newRow("msg alone") << 422 << u"{\"code\":422,\"msg\":\"Signups not allowed\"}"_s
                               << u"Signups not allowed"_s;
    // Neither code nor hint serves as the text, even when nothing better is there.
    QTest::newRow("none of them") << 400 << u"{\"code\":\"PGRST202\",\"hint\":null}"_s << u"error 400"_s;
    QTest::newRow("array body") << 400 << u"[\"message\"]"_s << u"error 400"_s;
    QTest::newRow("not JSON") << 502 << u"<html>Bad Gateway</html>"_s << u"error 502"_s;
    // A number is not turned into the text 17; a field of the wrong type is passed over as if it
    // were missing.
    QTest::newRow("message not text") << 400 << u"{\"message\":17}"_s << u"error 400"_s;
}

void TestBackend::error_text_precedence()
{
    QFETCH(int, status);
    QFETCH(QString, body);
    QFETCH(QString, error);
    BackendDevice device;
    device.seal_session(valid_session(device.clock));
    device.restart();
    device.net.script(RPC, {{status, body}});
    const RpcResult call = QCoro::waitFor(device.backend->call_rpc(u"get_profile"_s));
    QVERIFY(!call.ok);
    QCOMPARE(call.error, error);
}

void TestBackend::bodies_of_answers_data()
{
    QTest::addColumn<SendResult>("reply");
    QTest::addColumn<QJsonValue>("data");
    QTest::newRow("204 empty") << SendResult{204, QString()} << QJsonValue(QJsonValue::Null);
    // Success depends on the status and not on the body, so an empty or unreadable body still
    // gives ok, with null as its data.
    QTest::newRow("200 empty") << SendResult{200, QString()} << QJsonValue(QJsonValue::Null);
    QTest::newRow("bare string") << SendResult{200, u"\"ABCD-1234\""_s} << QJsonValue(u"ABCD-1234"_s);
    QTest::newRow("bare number") << SendResult{200, u"42"_s} << QJsonValue(42);
    QTest::newRow("bare null") << SendResult{200, u"null"_s} << QJsonValue(QJsonValue::Null);
    QTest::newRow("array") << SendResult{200, u"[1,2]"_s} << QJsonValue(QJsonArray{1, 2});
    QTest::newRow("not JSON") << SendResult{200, u"ok"_s} << QJsonValue(QJsonValue::Null);
    // Put between brackets to be parsed as an array, this text would be valid JSON; the row makes
    // sure that it is not taken for a single value, nor for a list of two.
    QTest::newRow("two values") << SendResult{200, u"1,2"_s} << QJsonValue(QJsonValue::Null);
}

void TestBackend::bodies_of_answers()
{
    QFETCH(SendResult, reply);
    QFETCH(QJsonValue, data);
    BackendDevice device;
    device.seal_session(valid_session(device.clock));
    device.restart();
    device.net.script(RPC, {reply});
    const RpcResult call = QCoro::waitFor(device.backend->call_rpc(u"create_recovery_code"_s));
    QVERIFY(call.ok);
    QCOMPARE(call.error, QString());
    QCOMPARE(call.data, data);
}

void TestBackend::sends_headers_and_empty_arguments()
{
    BackendDevice device;
    // No session is sealed in this test, so the call has to sign up first, and the headers of both
    // requests can be compared.
    device.net.script(SIGNUP, {ScriptedTransport::tokens(u"access-1"_s, u"refresh-1"_s, u"user-1"_s)});
    device.net.script(RPC, {{204, QString()}});
    QVERIFY(QCoro::waitFor(device.backend->call_rpc(u"delete_my_data"_s)).ok);

    const auto signup = device.net.sent_to(SIGNUP);
    QCOMPARE(signup.size(), 1);
    QCOMPARE(signup[0].method, u"POST"_s);
    QCOMPARE(signup[0].url, BackendDevice::URL + SIGNUP);
    // The whole list is compared, order included. Before there is a session the project's key
    // appears twice, as apikey and as the bearer; the call further down keeps the apikey but
    // carries the player's own token as bearer.
    QCOMPARE(signup[0].headers,
             (QStringList{u"apikey: "_s + BackendDevice::KEY, u"Content-Type: application/json"_s,
                          u"Authorization: Bearer "_s + BackendDevice::KEY}));
    const auto call = device.net.sent_to(RPC);
    QCOMPARE(call.size(), 1);
    QCOMPARE(call[0].url, BackendDevice::URL + u"/rest/v1/rpc/delete_my_data"_s);
    // A call without arguments still sends an empty object, not an empty body.
    QCOMPARE(call[0].body, u"{}"_s);
    QCOMPARE(call[0].header(u"Authorization"_s), u"Bearer access-1"_s);
    QCOMPARE(call[0].header(u"apikey"_s), BackendDevice::KEY);

    // A name that would leave the functions' path is never sent.
    QCOMPARE(QCoro::waitFor(device.backend->call_rpc(u"../players"_s)).ok, false);
    // The count is still one, so the odd name was turned away before the transport and not by an
    // answer.
    QCOMPARE(device.net.sent_to(RPC).size(), 1);
}

void TestBackend::online_flag_follows_responses()
{
    BackendDevice device;
    device.seal_session(valid_session(device.clock));
    device.restart();
    QSignalSpy changes(device.backend.get(), &Backend::online_changed);
    // A new backend counts as online before it has sent anything, so the first unanswered call is
    // a change and is announced.
    QVERIFY(device.backend->online());

    // Nine replies serve three calls of three attempts each: silence, then 500s, then silence. The
    // fourth call finds the script used up and gets the last reply, silence, again.
    device.net.script(RPC, {{0, QString()},
                            {0, QString()},
                            {0, QString()},
                            error_body(500, {}),
                            {500, QString()},
                            {500, QString()},
                            {0, QString()},
                            {0, QString()},
                            {0, QString()}});
    QCoro::waitFor(device.backend->call_rpc(u"a"_s));
    QVERIFY(!device.backend->online());
    QCoro::waitFor(device.backend->call_rpc(u"a"_s)); // an error status is still an answer
    QVERIFY(device.backend->online());
    QCoro::waitFor(device.backend->call_rpc(u"a"_s));
    QCoro::waitFor(device.backend->call_rpc(u"a"_s)); // still offline: no second announcement
    // Four calls, three signals: offline, online, offline. The signal goes with a change of state
    // and not with each call.
    QCOMPARE(changes.size(), 3);
    QCOMPARE(changes[0][0].toBool(), false);
    QCOMPARE(changes[1][0].toBool(), true);
    QCOMPARE(changes[2][0].toBool(), false);
}

void TestBackend::overlapping_calls_share_one_renewal()
{
    BackendDevice device;
    device.seal_session(valid_session(device.clock, 0));
    device.restart();
    // Deliver answers only after a turn of the event loop, so that both calls are under way together.
    const Transport scripted = device.net.transport();
    // Wraps the scripted transport in place of the device's own; requests still pass through it
    // and are recorded as before.
    device.backend->set_transport(
        [scripted](QString m, QString u, QStringList h, QString b) -> QCoro::Task<SendResult> {
            QTimer timer;
            timer.setSingleShot(true);
            timer.start(5);
            co_await timer;
            co_return co_await scripted(std::move(m), std::move(u), std::move(h), std::move(b));
        });
    device.net.script(REFRESH, {ScriptedTransport::tokens(u"access-B"_s, u"refresh-B"_s, u"user-A"_s)});
    device.net.script(RPC, {{200, u"1"_s}});

    // QCoro starts a task when it is called and not when it is awaited, so both calls reach the
    // renewal before either is waited for.
    auto first = device.backend->call_rpc(u"one"_s);
    auto second = device.backend->call_rpc(u"two"_s);
    QVERIFY(QCoro::waitFor(first).ok);
    QVERIFY(QCoro::waitFor(second).ok);
    // The second call must join the renewal under way. A second one with the same refresh token
    // would risk a refusal, as one already used, and with it the loss of the account.
    QCOMPARE(device.net.sent_to(REFRESH).size(), 1);
    const auto calls = device.net.sent_to(RPC);
    QCOMPARE(calls.size(), 2);
    for (const auto &call : calls)
        QCOMPARE(call.header(u"Authorization"_s), u"Bearer access-B"_s);
}

void TestBackend::a_call_under_way_outlives_its_backend()
{
    BackendDevice device;
    device.seal_session(valid_session(device.clock));
    device.restart();
    // A transport with state of its own that answers only after a turn of the event loop: by then the
    // game has shut its backend down, and with it the backend's copy of the transport.
    const Transport scripted = device.net.transport();
    // What a lambda captures lives in the lambda object and not in the coroutine's frame, so the
    // code after the pause reads scripted through that object. The call under way must therefore
    // hold a copy of the transport that outlasts the backend.
    device.backend->set_transport(
        [scripted](QString m, QString u, QStringList h, QString b) -> QCoro::Task<SendResult> {
            QTimer turn;
            turn.setSingleShot(true);
            turn.start(0);
            co_await turn;
            co_return co_await scripted(std::move(m), std::move(u), std::move(h), std::move(b));
        });
    device.net.script(RPC, {{200, u"1"_s}});

    auto call = device.backend->call_rpc(u"late"_s, {{u"p_n"_s, 7}});
    // Destroys the backend while the call is suspended in the transport. When it resumes it may no
    // longer touch any member of the backend.
    device.backend.reset();
    QVERIFY(!QCoro::waitFor(call).ok); // nobody is left to take the answer
    const auto sent = device.net.sent_to(RPC + u"late"_s);
    // The request goes out once with its arguments whole, although the backend that built it has
    // gone.
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent[0].json(), (QJsonObject{{u"p_n"_s, 7}}));
}

void TestBackend::update_settings_paths()
{
    BackendDevice device;
    device.seal_session(valid_session(device.clock));
    device.restart();
    // This script answers with the 401 that would make call_rpc renew and repeat, and no renewal
    // is scripted.
    device.net.script(u"/rest/v1/players"_s, {error_body(401, {{u"message"_s, u"JWT expired"_s}})});
    const QJsonObject fields{{u"language"_s, u"ar"_s}, {u"sfx_enabled"_s, false}};
    const RpcResult refused = QCoro::waitFor(device.backend->update_settings(fields));
    QVERIFY(!refused.ok);
    QCOMPARE(refused.error, u"JWT expired"_s);
    const auto patches = device.net.sent_to(u"/rest/v1/players"_s);
    QCOMPARE(patches.size(), 1); // no renewal and repeat for settings
    QCOMPARE(patches[0].method, u"PATCH"_s);
    // The filter limits the change to the row of the signed-in player; its id comes from the
    // session and not from the caller.
    QCOMPARE(patches[0].url, BackendDevice::URL + u"/rest/v1/players?id=eq.user-A"_s);
    QCOMPARE(patches[0].json(), fields);

    // A new script for the same piece of the URL takes the place of the 401.
    device.net.script(u"/rest/v1/players"_s, {{204, QString()}});
    const RpcResult saved = QCoro::waitFor(device.backend->update_settings(fields));
    QVERIFY(saved.ok);
    QCOMPARE(saved.error, QString());

    BackendDevice offline;
    // This device has no session and its sign-up is refused. ensure_session would call that
    // auth_failed, but update_settings reports offline and sends no change.
    offline.net.script(SIGNUP, {error_body(422, {})});
    QCOMPARE(QCoro::waitFor(offline.backend->update_settings(fields)).error, u"offline"_s);
    QVERIFY(offline.net.sent_to(u"/rest/v1/players"_s).isEmpty());
}

void TestBackend::queue_keeps_one_of_each()
{
    BackendDevice device;
    const QJsonObject params{{u"p_attempt"_s, u"a1"_s},
                             {u"p_state"_s, QJsonObject{{u"found"_s, QJsonArray{1, 2}}}}};
    // Queuing needs neither a session nor a network: the entry is only compared with those already
    // waiting and stored.
    device.backend->queue_action(u"finish_round"_s, params);
    device.backend->queue_action(u"finish_round"_s, params);
    // QJsonObject keeps its keys sorted, so the same content inserted in another order is equal
    // and must not become a second entry.
    QJsonObject same_reordered;
    same_reordered.insert(u"p_state"_s, QJsonObject{{u"found"_s, QJsonArray{1, 2}}});
    same_reordered.insert(u"p_attempt"_s, u"a1"_s);
    device.backend->queue_action(u"finish_round"_s, same_reordered);
    QCOMPARE(device.backend->pending_count(), 1);

    device.backend->queue_action(u"finish_round"_s, {{u"p_attempt"_s, u"a2"_s}});
    // The order within an array does count: [2,1] is not [1,2], so this is an entry of its own.
    device.backend->queue_action(
        u"finish_round"_s,
        {{u"p_attempt"_s, u"a1"_s}, {u"p_state"_s, QJsonObject{{u"found"_s, QJsonArray{2, 1}}}}});
    device.backend->queue_action(u"other"_s, params);
    // The four are a1, a2, a1 with the array turned round, and the same arguments under another
    // name. Both name and arguments must match for an entry to be a duplicate.
    QCOMPARE(device.backend->pending_count(), 4);
}

void TestBackend::queue_survives_restart_and_damage()
{
    BackendDevice device;
    device.backend->queue_action(u"finish_round"_s, {{u"p_attempt"_s, u"a1"_s}});
    device.backend->queue_action(u"finish_round"_s, {{u"p_attempt"_s, u"a2"_s}});
    const QString path = device.dir.filePath(Backend::PENDING_PATH);
    const QJsonArray stored = QJsonDocument::fromJson(read_file(path)).array();
    QCOMPARE(stored.size(), 2);
    // An entry without estimate and without failures is stored as its name and params alone. Files
    // in the player's folder have this form, so changing it affects queues already waiting there.
    QCOMPARE(stored[0].toObject(), (QJsonObject{{u"name"_s, u"finish_round"_s},
                                                {u"params"_s, QJsonObject{{u"p_attempt"_s, u"a1"_s}}}}));
    device.restart();
    QCOMPARE(device.backend->pending_count(), 2);
    // Entries come back in the order they were queued, which is also the order of replay.
    QCOMPARE(device.backend->pending().first().params.value(u"p_attempt"_s).toString(), u"a1"_s);

    // In turn: an object where an array belongs, an array cut short, bytes that are not UTF-8, and
    // a valid array whose elements are a number, a text, an empty name and a missing name. Each
    // must give an empty queue and leave the backend able to start.
    for (const QByteArray &damaged :
         {QByteArray("{\"name\":\"x\"}"), QByteArray("[{\"name\":"), QByteArray("\xff\xfe"),
          QByteArray("[1, \"x\", {\"name\": \"\"}, {\"params\": {}}]")}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damaged);
        // Closing writes the buffered bytes out before the restarted backend reads the file.
        file.close();
        device.restart();
        QCOMPARE(device.backend->pending_count(), 0);
    }
}

void TestBackend::replay_stops_offline_and_drops_refusals()
{
    BackendDevice device;
    device.seal_session(valid_session(device.clock));
    device.restart();
    for (const QString &id : {u"a1"_s, u"a2"_s, u"a3"_s, u"a4"_s})
        device.backend->queue_action(u"finish_round"_s, {{u"p_attempt"_s, id}});
    // a1 delivered, a2 refused (dropped), a3 finds the service gone: a3 and a4 stay.
    device.net.script(RPC,
                      {{200, u"{}"_s}, error_body(400, {{u"message"_s, u"no_attempt"_s}}), {0, QString()}});
    // The last scripted reply also serves the second and third attempts at a3, which makes 1 + 1 +
    // 3 = 5 requests. a4 is not tried, because silence for one entry means silence for the next.
    QCoro::waitFor(device.backend->flush_pending());

    QCOMPARE(device.backend->pending_count(), 2);
    QCOMPARE(device.backend->pending()[0].params.value(u"p_attempt"_s).toString(), u"a3"_s);
    QCOMPARE(device.backend->pending()[1].params.value(u"p_attempt"_s).toString(), u"a4"_s);
    const auto calls = device.net.sent_to(RPC);
    QCOMPARE(calls.size(), 5); // a1, a2, three attempts at a3
    QCOMPARE(calls[1].json(), (QJsonObject{{u"p_attempt"_s, u"a2"_s}}));
    // What is left was written back after the replay; otherwise a1 and a2 would return here and
    // the count would be 4.
    device.restart();
    QCOMPARE(device.backend->pending_count(), 2);
}

void TestBackend::replay_keeps_entries_a_failing_server_did_not_take_data()
{
    QTest::addColumn<SendResult>("call_reply");
    QTest::addColumn<int>("calls");
    QTest::addColumn<int>("renewals");
    QTest::addColumn<QString>("token_after");
    // The call is tried three times, and as a 503 says nothing about the token, the next replay
    // goes out with the same one.
    QTest::newRow("server failing") << error_body(503, {{u"message"_s, u"unavailable"_s}}) << 3 << 0
                                    << u"Bearer access-A"_s;
    // The server no longer takes the token, and the renewal finds no one answering.
    QTest::newRow("401 and no renewal")
        << error_body(401, {{u"message"_s, u"JWT expired"_s}}) << 1 << 3 << u"Bearer access-B"_s;
}

void TestBackend::replay_keeps_entries_a_failing_server_did_not_take()
{
    QFETCH(SendResult, call_reply);
    QFETCH(int, calls);
    QFETCH(int, renewals);
    QFETCH(QString, token_after);
    BackendDevice device;
    device.seal_session(valid_session(device.clock));
    device.restart();
    device.backend->queue_action(u"finish_round"_s, {{u"p_attempt"_s, u"a1"_s}});
    device.net.script(RPC, {call_reply});
    device.net.script(REFRESH, {NO_ANSWER});
    // Both rows end with the entry still queued, since neither a failing server nor an
    // unsuccessful renewal is a verdict on the action itself.
    QCoro::waitFor(device.backend->flush_pending());
    QCOMPARE(device.backend->pending_count(), 1);
    QCOMPARE(device.net.sent_to(RPC).size(), calls);
    QCOMPARE(device.net.sent_to(REFRESH).size(), renewals);

    device.net.script(REFRESH, {ScriptedTransport::tokens(u"access-B"_s, u"refresh-B"_s, u"user-A"_s)});
    device.net.script(RPC, {{200, u"{}"_s}});
    QCoro::waitFor(device.backend->flush_pending());
    QCOMPARE(device.backend->pending_count(), 0);
    // In the 401 row the old token was not due by the clock, yet the second replay renews before
    // calling: once refused, it is not tried again, even though this script would have accepted
    // it.
    QCOMPARE(device.net.sent_to(RPC).last().header(u"Authorization"_s), token_after);
}

void TestBackend::replay_goes_past_an_entry_the_server_fails()
{
    BackendDevice device;
    // Thirty days, so that moving the clock by more than a day below brings no renewal into the
    // count of requests.
    device.seal_session(valid_session(device.clock, 30L * 24 * 3600));
    const QJsonObject a1{{u"p_attempt"_s, u"a1"_s}};
    const QJsonObject a2{{u"p_attempt"_s, u"a2"_s}};
    const QJsonObject estimate{{u"attempt_id"_s, u"a1"_s}, {u"total_points"_s, 23}, {u"pending"_s, true}};
    // The server fails every call for a1, whatever else it does.
    auto restart = [&device] {
        // Each restart makes a new Backend, so the wrapper has to be installed again after it; the
        // first use of this lambda also loads the session sealed above.
        device.restart();
        const Transport scripted = device.net.transport();
        device.backend->set_transport([scripted](const QString &m, const QString &u, const QStringList &h,
                                                 const QString &b) -> QCoro::Task<SendResult> {
            // The scripted transport is asked first, so that the request is recorded even when its
            // reply is then replaced by the 500.
            const SendResult reply = co_await scripted(m, u, h, b);
            if (b.contains(u"\"a1\""_s))
                co_return error_body(500, {{u"message"_s, u"boom"_s}});
            co_return reply;
        });
    };
    restart();
    // The estimate travels with the entry and is not sent; it must still be there when the entry
    // is given up.
    device.backend->queue_action(u"finish_round"_s, a1, estimate);
    device.backend->queue_action(u"finish_round"_s, a2);
    device.net.script(RPC, {{200, u"{}"_s}});

    QCoro::waitFor(device.backend->flush_pending());
    const auto calls = device.net.sent_to(RPC);
    // A failing server answers, so unlike silence it does not stop the replay: an entry that
    // always fails must not hold up those behind it.
    QCOMPARE(calls.size(), 4); // three attempts at a1, then a2
    QCOMPARE(calls.last().json(), a2);
    QCOMPARE(device.backend->pending_count(), 1);
    const qint64 first_failure = device.clock.unix_seconds();
    restart();
    QCOMPARE(device.backend->pending_count(), 1);
    QCOMPARE(device.backend->pending().first().params, a1);
    // The three attempts of one replay count as one failure. The number and the time of the first
    // failure are read back from the file, so a restart does not start the count afresh.
    QCOMPARE(device.backend->pending().first().failures, 1);
    QCOMPARE(device.backend->pending().first().first_failed_at, first_failure);

    // Many failed replays within a day keep it; one more a day after the first gives it up, with its
    // estimate.
    for (int replay = 2; replay <= Backend::GIVE_UP_AFTER_FAILURES; ++replay) {
        device.clock.advance(3600);
        QCoro::waitFor(device.backend->flush_pending());
        QCOMPARE(device.backend->pending_count(), 1);
    }
    QCOMPARE(device.backend->pending().first().failures, Backend::GIVE_UP_AFTER_FAILURES);
    // Moves the clock to exactly GIVE_UP_AFTER_S after the first failure, less what the hours in
    // the loop already used. The next failure then meets both conditions.
    device.clock.advance(double(first_failure + Backend::GIVE_UP_AFTER_S - device.clock.unix_seconds()));
    // Must stand before the flush that logs the warning. It also makes the warning a requirement,
    // as Qt Test fails the slot if the message does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"giving up queued .*finish_round"_s));
    QCoro::waitFor(device.backend->flush_pending());
    QCOMPARE(device.backend->pending_count(), 0);
    restart();
    QCOMPARE(device.backend->pending_count(), 0);
    // The entry moves from the queue to the abandoned list with its arguments and estimate, and
    // that list outlasts a restart too.
    QCOMPARE(device.backend->abandoned().size(), 1);
    QCOMPARE(device.backend->abandoned().first().params, a1);
    QCOMPARE(device.backend->abandoned().first().estimate, estimate);
    QCOMPARE(device.backend->abandoned().first().failures, Backend::GIVE_UP_AFTER_FAILURES + 1);

    device.backend->clear_session();
    QVERIFY(device.backend->abandoned().isEmpty());
    // The list has to be empty on disk as well, or the next start would show one player's given-up
    // actions again after the session was cleared.
    restart();
    QVERIFY(device.backend->abandoned().isEmpty());
}

void TestBackend::replay_starts_when_service_comes_back()
{
    BackendDevice device;
    device.seal_session(valid_session(device.clock));
    device.restart();
    device.net.script(RPC, {{0, QString()}});
    QCOMPARE(QCoro::waitFor(device.backend->call_rpc(u"finish_round"_s, {{u"p_attempt"_s, u"a1"_s}})).error,
             u"offline"_s);
    // The failed call does not queue itself; the caller does this after seeing offline.
    device.backend->queue_action(u"finish_round"_s, {{u"p_attempt"_s, u"a1"_s}});
    QVERIFY(!device.backend->online());

    device.net.forget_sent();
    device.net.script(RPC, {{200, u"{\"points\":1}"_s}});
    QVERIFY(QCoro::waitFor(device.backend->call_rpc(u"get_profile"_s)).ok);
    // Nothing here calls flush_pending. The answer to get_profile turns the backend online, which
    // starts the replay, and that runs on after the call has ended, so the check has to let the
    // event loop turn.
    QTRY_COMPARE(device.backend->pending_count(), 0);
    const auto calls = device.net.sent_to(u"/rpc/finish_round"_s);
    // One delivery only: coming back online must not start two replays of the same entry.
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls[0].json(), (QJsonObject{{u"p_attempt"_s, u"a1"_s}}));
}

void TestBackend::clear_session_removes_files()
{
    BackendDevice device;
    // Two different accounts, so the user id further down shows whether the second sign-up really
    // took place.
    device.net.script(SIGNUP, {ScriptedTransport::tokens(u"a"_s, u"r"_s, u"user-1"_s),
                               ScriptedTransport::tokens(u"b"_s, u"s"_s, u"user-2"_s)});
    QCOMPARE(QCoro::waitFor(device.backend->ensure_session()), QString());
    device.backend->queue_action(u"finish_round"_s, {{u"p_attempt"_s, u"a1"_s}});
    QVERIFY(QFile::exists(device.dir.filePath(Backend::SESSION_PATH)));

    device.backend->clear_session();
    QCOMPARE(device.backend->user_id(), QString());
    QCOMPARE(device.backend->pending_count(), 0);
    QVERIFY(!QFile::exists(device.dir.filePath(Backend::SESSION_PATH)));
    // The session file is deleted, but the queue file stays as a valid empty array, so both its
    // presence and its content are checked.
    const QJsonDocument queue =
        QJsonDocument::fromJson(read_file(device.dir.filePath(Backend::PENDING_PATH)));
    QVERIFY(queue.isArray());
    QVERIFY(queue.array().isEmpty());

    QCOMPARE(QCoro::waitFor(device.backend->ensure_session()), QString());
    QCOMPARE(device.backend->user_id(), u"user-2"_s);
    // The cleared session's refresh token must not be used again; the second account comes from a
    // sign-up alone.
    QVERIFY(device.net.sent_to(REFRESH).isEmpty());
}

void TestBackend::unwritable_folder_keeps_session_in_memory()
{
    QTemporaryDir dir;
    FakeClock clock;
    ScriptedTransport net;
    // A folder that cannot be made: a plain file stands where it would go.
    QFile blocker(dir.filePath(u"blocker"_s));
    // Opening for writing creates the empty file, and a folder cannot be made beneath a plain
    // file, whatever the rights of the user running this.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString missing = dir.filePath(u"blocker/data"_s);
    Backend backend(BackendDevice::configured(), missing, clock);
    backend.set_transport(net.transport());
    net.script(SIGNUP, {ScriptedTransport::tokens(u"access-1"_s, u"refresh-1"_s, u"user-1"_s)});
    // The three silent replies use up the attempts of the first call; the fourth is left for the
    // replay of the queued action.
    net.script(RPC, {{0, QString()}, {0, QString()}, {0, QString()}, {200, u"{}"_s}});
    QCOMPARE(QCoro::waitFor(backend.call_rpc(u"finish_round"_s, {{u"p_attempt"_s, u"a"_s}})).error,
             u"offline"_s);
    backend.queue_action(u"finish_round"_s, {{u"p_attempt"_s, u"a"_s}});
    QCOMPARE(backend.user_id(), u"user-1"_s);
    // Neither the session nor the queue could be saved, yet both go on in memory, so the player
    // loses them only when the program ends.
    QCOMPARE(backend.pending_count(), 1);
    QVERIFY(!QFile::exists(missing));
    QCoro::waitFor(backend.flush_pending());
    QCOMPARE(backend.pending_count(), 0);
    QCOMPARE(net.sent_to(SIGNUP).size(), 1); // the token in memory served every call
    QCOMPARE(net.sent_to(RPC).last().header(u"Authorization"_s), u"Bearer access-1"_s);
}

void TestBackend::first_run_makes_the_data_folder()
{
    QTemporaryDir dir;
    FakeClock clock;
    ScriptedTransport net;
    // Three levels are missing, so making only the last one would not be enough.
    const QString fresh = dir.filePath(u"not/yet/there"_s);
    {
        // This backend ends with the block, so the second one below can know the account and the
        // action only from the files.
        Backend backend(BackendDevice::configured(), fresh, clock);
        backend.set_transport(net.transport());
        net.script(SIGNUP, {ScriptedTransport::tokens(u"access-1"_s, u"refresh-1"_s, u"user-1"_s)});
        QCOMPARE(QCoro::waitFor(backend.ensure_session()), QString());
        backend.queue_action(u"finish_round"_s, {{u"p_attempt"_s, u"a"_s}});
    }
    Backend again(BackendDevice::configured(), fresh, clock);
    QCOMPARE(again.user_id(), u"user-1"_s);
    QCOMPARE(again.pending_count(), 1);
}

namespace {
// Lives outside the test because qInstallMessageHandler takes a plain function, which cannot
// capture a local list.
QStringList captured_log;
void capture(QtMsgType, const QMessageLogContext &, const QString &message)
{
    captured_log.append(message);
}
} // namespace

void TestBackend::never_logs_secrets()
{
    // Switches on all levels of the matching categories, debug included, so that messages normally
    // hidden are searched as well.
    QLoggingCategory::setFilterRules(u"zentorra.*=true"_s);
    captured_log.clear();
    // Between here and the restoring call there is no QVERIFY or QCOMPARE: they return on failure
    // and would leave this handler in place for the slots that follow.
    const auto previous = qInstallMessageHandler(capture);
    {
        // The block ends the device while the handler is still installed, so messages logged on
        // shutdown are captured too.
        BackendDevice device;
        // An expiry of 0 lies far in the past, so the first call must renew and thereby handles
        // the refresh token.
        device.seal_session({u"secret-access"_s, u"secret-refresh"_s, 0, u"user-A"_s});
        device.restart();
        // The server's own message repeats the refresh token, so logging its text unfiltered would
        // be enough to fail the search below.
        device.net.script(REFRESH,
                          {error_body(400, {{u"error_code"_s, u"refresh_token_not_found"_s},
                                            {u"msg"_s, u"Invalid Refresh Token: secret-refresh"_s}})});
        device.net.script(
            SIGNUP, {{503, QString()}, ScriptedTransport::tokens(u"secret-new"_s, u"secret-r2"_s, u"u"_s)});
        // The replies lead the first call through silence, a 500 and a refusal, and the queued
        // action into the same refusal, so the paths that have something to log are all taken.
        device.net.script(
            RPC, {{0, QString()}, {500, QString()}, error_body(400, {{u"message"_s, u"no_player"_s}})});
        QCoro::waitFor(device.backend->call_rpc(u"get_profile"_s));
        device.backend->queue_action(u"finish_round"_s, {{u"p_attempt"_s, u"x"_s}});
        QCoro::waitFor(device.backend->flush_pending());
    }
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    // An empty log would pass the search without proving anything.
    QVERIFY(!captured_log.isEmpty());
    const QString all = captured_log.join(u'\n');
    // The word secret is part of all four token texts, so one search covers them; the project's
    // key is looked for separately.
    for (const QString &secret : {u"secret"_s, BackendDevice::KEY})
        QVERIFY2(!all.contains(secret), qPrintable(all));
}

QTEST_MAIN(TestBackend)
// A call that finds the player's renewal under way waits for it; when the player changes meanwhile it
// ends with that renewal, and never goes out later under the next player's account.
void TestBackend::a_call_waiting_on_a_renewal_ends_with_a_switch_of_player()
{
    BackendDevice device;
    device.seal_session(valid_session(device.clock, -10));
    device.restart();
    QTemporaryDir next_player;
    // Stays empty until the waiting call ends, which lets the test tell a call still waiting from
    // one that failed.
    std::optional<RpcResult> waiting;
    bool switched = false;
    // The lambda is kept in a variable because its coroutine reads the captured references after
    // being suspended, and they live in the lambda object.
    const auto wait_for_the_renewal = [&device, &waiting]() -> QCoro::Task<> {
        waiting = co_await device.backend->call_rpc(u"waiting_call"_s);
    };
    // Runs while the first call's renewal is being sent, the one moment when a second call finds
    // it under way. The flag is set before anything else happens, so that requests sent from
    // within the hook do not start the switch again.
    device.net.on_send = [&](const QString &url) {
        if (switched || !url.contains(REFRESH))
            return;
        switched = true;
        // The returned task is dropped on purpose: the coroutine has already run up to its wait
        // and goes on without it, leaving its result in waiting.
        wait_for_the_renewal();
        // The new folder holds no session, so from here on the backend belongs to a player who has
        // yet to sign up.
        device.backend->use_folder(next_player.path());
    };
    device.net.script(RPC + u"get_profile"_s, {ScriptedTransport::json(200, QJsonObject())});
    QVERIFY(!QCoro::waitFor(device.backend->call_rpc(u"get_profile"_s)).ok);
    QVERIFY(switched);
    // The waiting call may need more turns of the event loop than the first one, so its end is
    // polled for and not expected at once.
    QTRY_VERIFY(waiting.has_value());
    QVERIFY(!waiting->ok);
    // The next player's own renewal comes and goes; the call of the one before stays unsent.
    device.net.script(SIGNUP, {ScriptedTransport::tokens(u"access-B"_s, u"refresh-B"_s, u"user-B"_s)});
    QVERIFY(QCoro::waitFor(device.backend->call_rpc(u"get_profile"_s)).ok);
    // The record was never cleared in this test, so this covers the time before the switch as well
    // as after it.
    QVERIFY(device.net.sent_to(RPC + u"waiting_call"_s).isEmpty());
}

#include "test_backend.moc"
