// The gateway's auth surface over HTTP as the official clients use it: the signed-in user,
// signing out, the settings, and how long a session's tokens count.
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <QtTest>

#include "GatewayCalls.h"
#include "Jwt.h"

namespace {

// Whole seconds since the epoch, the unit a token's exp claim uses, so tests add or subtract plain
// seconds to place an expiry.
qint64 now()
{
    return QDateTime::currentSecsSinceEpoch();
}

// Decodes the middle of the token's three dot-separated parts, its payload, without checking the
// signature. value(1) gives an empty array when there is no dot, so a malformed token yields an
// empty object instead of a crash.
QJsonObject claims_of(const QByteArray &token)
{
    return QJsonDocument::fromJson(
               QByteArray::fromBase64(token.split('.').value(1), QByteArray::Base64UrlEncoding))
        .object();
}

} // namespace

// QtTest runs initTestCase first, then each other slot as a test; a slot ending in _data fills the
// rows for the slot of the same name, which then runs once per row.
class TestGatewayAuth : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void the_signed_in_user_is_answered();
    void user_refusals_data();
    void user_refusals();
    void the_settings_offer_anonymous_sign_ins_only();
    void signing_out_ends_the_sessions_of_its_scope_data();
    void signing_out_ends_the_sessions_of_its_scope();
    void a_token_of_an_ended_session_is_refused_data();
    void a_token_of_an_ended_session_is_refused();
    void a_token_without_expiry_is_refused();
    void metadata_is_capped_and_kept_out_of_the_token();
    void refreshes_of_one_session_are_limited();
    void a_rotated_token_counts_only_within_the_reuse_interval();
    void clients_of_the_2024_api_get_its_error_shape();

private:
    // One running stack shared by all tests and rows. Its database keeps what earlier tests wrote,
    // so tests sign up players of their own instead of expecting an empty one.
    std::unique_ptr<FixtureStack> _stack;
};

void TestGatewayAuth::initTestCase()
{
    // Sets the refresh reuse interval to 2 seconds. The tests that sleep for 3 seconds depend on
    // this value: raise it and their late replays would fall inside the interval.
    _stack = std::make_unique<FixtureStack>(QStringList{"--refresh-reuse", "2"});
    // A failure here makes QtTest skip the remaining tests, so none of them has to check that the
    // stack is up.
    QVERIFY2(_stack->start(), qPrintable(_stack->failure()));
}

void TestGatewayAuth::the_signed_in_user_is_answered()
{
    const Player player = _stack->sign_up({}, R"({"data":{"colour":"blue"}})");
    const Reply user = _stack->call("GET", "/auth/v1/user", {}, player.access);
    QCOMPARE(user.status, 200);
    QCOMPARE(user.json()["id"].toString(), player.id);
    QVERIFY(user.json()["is_anonymous"].toBool());
    QCOMPARE(user.json()["user_metadata"]["colour"].toString(), QString("blue"));
    QCOMPARE(user.json()["app_metadata"]["provider"].toString(), QString("anonymous"));
}

void TestGatewayAuth::user_refusals_data()
{
    QTest::addColumn<QByteArray>("authorization");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error_code");
    // Claims that are well formed and unexpired, but whose sub belongs to no user. The variants
    // below change only exp, so their refusals come down to that claim.
    const QJsonObject player{{"sub", "6f1c2a0e-0000-4000-a000-000000000001"},
                             {"role", "authenticated"},
                             {"aud", "authenticated"},
                             {"exp", double(now() + 600)}};
    QJsonObject expired = player;
    expired.insert("exp", double(now() - 120));
    QJsonObject lasting = player;
    lasting.remove("exp");
    QTest::newRow("no token") << QByteArray() << 401 << "no_authorization";
    QTest::newRow("not a bearer") << QByteArray("Basic eDp5") << 401 << "no_authorization";
    QTest::newRow("the project key") << "Bearer " + _stack->key() << 403 << "bad_jwt";
    // Same claims as the last row, but signed with another secret. Getting bad_jwt here and
    // user_not_found there shows that the signature is judged before the user is looked up.
    QTest::newRow("forged") << "Bearer " + Jwt("a-guessed-secret-that-is-long-enough-0000").sign(player)
                            << 403 << "bad_jwt";
    QTest::newRow("expired") << "Bearer " + _stack->mint(expired) << 403 << "bad_jwt";
    QTest::newRow("without expiry") << "Bearer " + _stack->mint(lasting) << 403 << "bad_jwt";
    QTest::newRow("a user that does not exist")
        << "Bearer " + _stack->mint(player) << 403 << "user_not_found";
}

void TestGatewayAuth::user_refusals()
{
    QFETCH(QByteArray, authorization);
    QFETCH(int, status);
    QFETCH(QString, error_code);
    // The project key goes with every row, so a 401 is about the Authorization header and not
    // about a missing key.
    Headers headers{{"apikey", _stack->key()}};
    if (!authorization.isEmpty())
        headers.append({"Authorization", authorization});
    // Sent through http directly so that the Authorization value goes out just as the row has it,
    // including the one that isn't a bearer.
    const Reply user = http(_stack->url() + "/auth/v1/user", "GET", {}, headers);
    QCOMPARE(user.status, status);
    QCOMPARE(user.json()["error_code"].toString(), error_code);
    // In this error shape the body's code repeats the HTTP status as a number, and the reason is
    // in error_code.
    QCOMPARE(user.json()["code"].toInt(), status);
    QVERIFY(!user.json()["msg"].toString().isEmpty());
}

void TestGatewayAuth::the_settings_offer_anonymous_sign_ins_only()
{
    const Reply settings = _stack->call("GET", "/auth/v1/settings");
    QCOMPARE(settings.status, 200);
    const QJsonObject external = settings.json()["external"].toObject();
    QVERIFY(external.value("anonymous_users").toBool());
    // Every other provider must be off. toBool() is false for anything but a JSON true, and the
    // message names the provider that was on.
    for (auto it = external.begin(); it != external.end(); ++it)
        QVERIFY2(it.key() == "anonymous_users" || !it.value().toBool(), qPrintable(it.key()));
    QVERIFY(!settings.json()["disable_signup"].toBool());
}

void TestGatewayAuth::signing_out_ends_the_sessions_of_its_scope_data()
{
    QTest::addColumn<QString>("scope");
    QTest::addColumn<bool>("this_session_ends");
    QTest::addColumn<bool>("other_session_ends");
    QTest::newRow("default (global)") << "" << true << true;
    QTest::newRow("global") << "global" << true << true;
    QTest::newRow("local") << "local" << true << false;
    QTest::newRow("others") << "others" << false << true;
}

void TestGatewayAuth::signing_out_ends_the_sessions_of_its_scope()
{
    QFETCH(QString, scope);
    QFETCH(bool, this_session_ends);
    QFETCH(bool, other_session_ends);
    const Player player = _stack->sign_up("Leaving");
    // A second session of the same user, as a second device signed in would have.
    const QString other_session = _stack->local().sql(
        QString("insert into auth.sessions (user_id) values ('%1') returning id").arg(player.id));
    // Built from the session id, so each row's token is distinct in the database the rows share.
    const QString other_refresh = "other-" + other_session;
    _stack->local().sql(QString("insert into auth.refresh_tokens (token, user_id, session_id) "
                                "values ('%1', '%2', '%3')")
                            .arg(other_refresh, player.id, other_session));
    // The second session never went through a sign-up, so its access token is minted here; the
    // session_id claim is what links it to the inserted row.
    const QByteArray other_access = _stack->mint({{"sub", player.id},
                                                  {"role", "authenticated"},
                                                  {"aud", "authenticated"},
                                                  {"session_id", other_session},
                                                  {"exp", double(now() + 600)}});

    const Reply out = _stack->call(
        "POST", "/auth/v1/logout" + (scope.isEmpty() ? QString() : "?scope=" + scope), {}, player.access);
    QCOMPARE(out.status, 204);
    QVERIFY(out.body.isEmpty());
    // Both kinds of token are tried for both sessions. The access tokens are still within their
    // expiry, so a 401 must come from the ended session.
    QCOMPARE(_stack->refresh(player.refresh).status, this_session_ends ? 400 : 200);
    QCOMPARE(_stack->call("POST", "/rest/v1/rpc/get_profile", "{}", player.access).status,
             this_session_ends ? 401 : 200);
    QCOMPARE(_stack->refresh(other_refresh).status, other_session_ends ? 400 : 200);
    QCOMPARE(_stack->call("POST", "/rest/v1/rpc/get_profile", "{}", other_access).status,
             other_session_ends ? 401 : 200);
    // Signing out again from an ended session is refused as the hosted service refuses it.
    if (this_session_ends)
        QCOMPARE(_stack->call("POST", "/auth/v1/logout", {}, player.access).json()["error_code"].toString(),
                 QString("session_not_found"));
}

void TestGatewayAuth::a_token_of_an_ended_session_is_refused_data()
{
    // Picks the branch that ends the session; "replay" has no test of its own and falls to the
    // final else.
    QTest::addColumn<QString>("ending");
    QTest::newRow("signed out") << "logout";
    QTest::newRow("data deleted") << "delete";
    QTest::newRow("progress restored onto another device") << "restored";
    QTest::newRow("an old refresh token replayed") << "replay";
}

void TestGatewayAuth::a_token_of_an_ended_session_is_refused()
{
    QFETCH(QString, ending);
    const Player player = _stack->sign_up("Ending");
    // Shows that the token worked beforehand, so the 401 at the end is owed to the ending and not
    // to a token that was never good.
    QCOMPARE(_stack->call("POST", "/rest/v1/rpc/get_profile", "{}", player.access).status, 200);
    if (ending == "logout") {
        QCOMPARE(_stack->call("POST", "/auth/v1/logout", {}, player.access).status, 204);
    } else if (ending == "delete") {
        QCOMPARE(_stack->call("POST", "/rest/v1/rpc/delete_my_data", "{}", player.access).status, 204);
    } else if (ending == "restored") {
        // The body is already JSON, a quoted string, so it is spliced in without adding quotes: a
        // body of "ABC" gives {"p_code":"ABC"}.
        const QByteArray code =
            _stack->call("POST", "/rest/v1/rpc/create_recovery_code", "{}", player.access).body;
        const Player device = _stack->sign_up("Device");
        const QByteArray args = R"({"p_code":)" + code + "}";
        QCOMPARE(_stack->call("POST", "/rest/v1/rpc/preview_recovery", args, device.access).status, 200);
        // Called with the second device's token, yet it is the first player's session that must be
        // over afterwards.
        const Reply restored =
            _stack->call("POST", "/rest/v1/rpc/restore_with_code",
                         R"({"p_code":)" + code + R"(,"p_overwrite":true})", device.access);
        QVERIFY2(restored.json()["ok"].toBool(), restored.body.constData());
    } else {
        // Refreshes twice along the chain, so that player.refresh is two tokens behind the newest
        // when it is replayed.
        const QString next = _stack->refresh(player.refresh).json()["refresh_token"].toString();
        QCOMPARE(_stack->refresh(next).status, 200);
        QThread::sleep(3); // past the reuse interval
        QCOMPARE(_stack->refresh(player.refresh).json()["error_code"].toString(),
                 QString("refresh_token_already_used"));
    }
    const Reply refused = _stack->call("POST", "/rest/v1/rpc/get_profile", "{}", player.access);
    QCOMPARE(refused.status, 401);
    QCOMPARE(refused.json()["code"].toString(), QString("PGRST303"));
    // Only the start of the header is compared; whatever follows the error is left open.
    QVERIFY(refused.header("www-authenticate").startsWith("Bearer error=\"invalid_token\""));
    QCOMPARE(_stack->call("GET", "/rest/v1/players?select=id", {}, player.access).status, 401);
    // The same token gets 403 from the auth endpoint, where the data endpoints above answer 401.
    QCOMPARE(_stack->call("GET", "/auth/v1/user", {}, player.access).status, 403);
}

void TestGatewayAuth::a_token_without_expiry_is_refused()
{
    const Player player = _stack->sign_up("Lasting");
    // Starts from a real token's claims and drops only exp, so the session is live and the missing
    // expiry is the sole reason left for refusal.
    QJsonObject claims = claims_of(player.access);
    claims.remove("exp");
    const Reply refused = _stack->call("POST", "/rest/v1/rpc/get_profile", "{}", _stack->mint(claims));
    QCOMPARE(refused.status, 401);
    QCOMPARE(refused.json()["code"].toString(), QString("PGRST303"));
    // Nor does a project key without one open the door.
    const QByteArray lasting_key = _stack->mint({{"role", "anon"}, {"iss", "supabase"}});
    QCOMPARE(http(_stack->url() + "/auth/v1/signup", "POST", "{}", {{"apikey", lasting_key}}).status, 401);
}

void TestGatewayAuth::metadata_is_capped_and_kept_out_of_the_token()
{
    // The wrapping {"k":""} takes 8 bytes, so 4096 asks for 4088 x's. The argument must be at
    // least 8.
    auto body_of = [](qsizetype bytes) -> QByteArray {
        // {"data":{"k":"…"}} whose metadata {"k":"…"} takes exactly this many bytes.
        return R"({"data":{"k":")" + QByteArray(bytes - 8, 'x') + R"("}})";
    };
    const Reply fits = _stack->call("POST", "/auth/v1/signup", body_of(4096));
    QCOMPARE(fits.status, 200);
    QCOMPARE(fits.json()["user"]["user_metadata"]["k"].toString().size(), 4096 - 8);
    const QJsonObject claims = claims_of(fits.json()["access_token"].toString().toUtf8());
    QVERIFY(!claims.contains("user_metadata"));
    QVERIFY(claims.contains("session_id") && claims.contains("exp"));
    // The 4088 bytes of metadata could not fit in a token this short, under any claim name.
    QVERIFY(fits.json()["access_token"].toString().size() < 1024);

    // One byte more than the body accepted above, which pins the cap at 4096 inclusive.
    const Reply too_much = _stack->call("POST", "/auth/v1/signup", body_of(4097));
    QCOMPARE(too_much.status, 400);
    QCOMPARE(too_much.json()["error_code"].toString(), QString("validation_failed"));

    // Kept as written.
    const Player exact = _stack->sign_up({}, R"({"data":{"n":12345678901234567890}})");
    // The number is beyond what a double holds exactly, so any detour through one would change its
    // digits. It is read as text from the database because QJsonValue would round it here too.
    QCOMPARE(_stack->local().sql(
                 QString("select raw_user_meta_data ->> 'n' from auth.users where id = '%1'").arg(exact.id)),
             QString("12345678901234567890"));
}

void TestGatewayAuth::refreshes_of_one_session_are_limited()
{
    Player player = _stack->sign_up();
    QString token = player.refresh;
    int granted = 0;
    Reply last;
    // 40 is more than the 30 grants expected, so the loop normally leaves through the break; with
    // no limit in force it still ends, and the count then fails the test.
    for (int i = 0; i < 40; ++i) {
        last = _stack->refresh(token);
        if (last.status != 200)
            break;
        // Always moves on to the newest token, so the refusal can't be one for reusing an old
        // token.
        token = last.json()["refresh_token"].toString();
        ++granted;
    }
    QCOMPARE(granted, 30);
    QCOMPARE(last.status, 429);
    QCOMPARE(last.json()["error_code"].toString(), QString("over_request_rate_limit"));
    // The session itself lives on, and other sessions are not held back.
    QCOMPARE(_stack->call("POST", "/rest/v1/rpc/get_profile", "{}", player.access).status, 400);
    QCOMPARE(_stack->refresh(_stack->sign_up().refresh).status, 200);
}

void TestGatewayAuth::a_rotated_token_counts_only_within_the_reuse_interval()
{
    const Player player = _stack->sign_up();
    const Reply first = _stack->refresh(player.refresh);
    const QString next = first.json()["refresh_token"].toString();
    // A client that missed the answer and asks again at once gets that same token, not one of a
    // new line.
    const Reply again = _stack->refresh(player.refresh);
    QCOMPARE(again.status, 200);
    QCOMPARE(again.json()["refresh_token"].toString(), next);
    // The original token and its one successor; a third row would mean the repeat had made
    // another.
    QCOMPARE(
        _stack->local().sql(
            QString("select count(*) from auth.refresh_tokens where session_id = '%1'").arg(player.session)),
        QString("2"));
    QThread::sleep(3);
    const Reply late = _stack->refresh(player.refresh);
    QCOMPARE(late.status, 400);
    QCOMPARE(late.json()["error_code"].toString(), QString("refresh_token_already_used"));
    // next had not been used yet, but the late replay of its predecessor ended the whole session
    // and took it along.
    QCOMPARE(_stack->refresh(next).status, 400);
}

void TestGatewayAuth::clients_of_the_2024_api_get_its_error_shape()
{
    const Reply refused = _stack->refresh("no-such-token", {{"X-Supabase-Api-Version", "2024-01-01"}});
    QCOMPARE(refused.status, 400);
    // Here code holds the reason as a string and the text is in message, where the older shape
    // uses error_code and msg.
    QCOMPARE(refused.json()["code"].toString(), QString("refresh_token_not_found"));
    QVERIFY(!refused.json()["message"].toString().isEmpty());
    QCOMPARE(refused.header("x-supabase-api-version"), QByteArray("2024-01-01"));
    // Without it (the game's own client), the older shape.
    QCOMPARE(_stack->refresh("no-such-token").json()["code"].toInt(), 400);
}

// Runs the tests under a QCoreApplication, without needing a display. The .moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestGatewayAuth)
#include "test_gateway_auth.moc"
