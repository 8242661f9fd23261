// The gateway over HTTP against a throwaway stack: sessions, tokens, isolation between players,
// hostile arguments and the fault switch.
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>
#include <QtTest>

#include <functional>
#include <libpq-fe.h>

#include "GatewayCalls.h"
#include "Jwt.h"
#include "LocalStack.h"

namespace {

// The part of a Reply these tests look at. json() also reads bare strings and numbers, because the
// body is parsed inside brackets; an empty or broken body gives an undefined value, whose fields
// then read as empty strings and zeros.
struct Answer {
    int status = 0;
    QByteArray body;
    QJsonValue json() const { return QJsonDocument::fromJson("[" + body + "]").array().at(0); }
};

// A throwaway stack with the server fixture's content, by default with the fault switch on.
class Stack {
public:
    // own_cluster is passed as true by the tests that stop or restart PostgreSQL or count
    // sign-ups. The folder member is declared before the stack, so its path exists when the stack
    // is constructed.
    explicit Stack(QStringList options, bool faults = true, bool own_cluster = false)
        : _options(std::move(options)), _faults(faults), _stack(_dir.path() + "/stack", own_cluster)
    {
    }
    // Resets the stack while its temporary folder still exists: members are destroyed only after
    // this body, the stack before the folder.
    ~Stack() { _stack.reset(); }

    bool start()
    {
        if (!_stack.start(QStringList{"--ephemeral", "--content", ZENTORRA_FIXTURES "/content"} +
                          (_faults ? QStringList{"--faults"} : QStringList{}) + _options))
            return false;
        // These three are empty until start() has succeeded, so a test checks start() before it
        // builds a request from them.
        url = _stack.url();
        anon_key = _stack.anon_key();
        secret = _stack.jwt_secret();
        return true;
    }
    QString failure() const { return _stack.failure(); }
    LocalStack &local() { return _stack; }

    QString url;
    QByteArray anon_key;
    QByteArray secret;

private:
    QStringList _options;
    bool _faults;
    QTemporaryDir _dir;
    LocalStack _stack;
};

// A blocking exchange through http(), with its 15 second transfer timeout. Status 0 means that no
// HTTP answer came, which is what the dropped-connection row expects.
Answer send(const QString &url, const QByteArray &method, const QByteArray &body,
            const QList<QPair<QByteArray, QByteArray>> &headers)
{
    const Reply reply = http(url, method, body, headers);
    return {reply.status, reply.body};
}

// What a raw connection received until it closed or a whole answer head arrived.
QByteArray read_head(QTcpSocket &socket)
{
    // Ten seconds without new data also end the loop. The last readAll() collects what was
    // buffered when the connection closed. The body may be cut off or missing, so callers compare
    // just the start of the status line.
    QByteArray received;
    while (!received.contains("\r\n\r\n") && socket.state() == QAbstractSocket::ConnectedState &&
           socket.waitForReadyRead(10000))
        received += socket.readAll();
    return received + socket.readAll();
}

// Passing the anon key as the token as well makes a signed-out request, as the settings test does.
QList<QPair<QByteArray, QByteArray>> as_player(const QByteArray &key, const QByteArray &token)
{
    return {{"apikey", key}, {"Content-Type", "application/json"}, {"Authorization", "Bearer " + token}};
}

// The id comes from the token's sub claim, which the sign-up test shows to be equal to the user's
// id in the session.
QString user_id(const QByteArray &secret, const QByteArray &token)
{
    QJsonObject claims;
    Jwt(secret).verify(token, QDateTime::currentSecsSinceEpoch(), &claims);
    return claims.value("sub").toString();
}

// Requests sent all at once, each on a connection of its own; their answers once all are in.
QList<Answer> send_together(const QList<std::pair<QNetworkRequest, QByteArray>> &requests)
{
    // One QNetworkAccessManager keeps to a handful of parallel connections per host and would
    // queue the rest, so each request gets its own manager. The managers own the replies and have
    // to live until the answers have been read.
    std::vector<std::unique_ptr<QNetworkAccessManager>> managers;
    QList<QNetworkReply *> replies;
    for (const auto &[request, body] : requests) {
        managers.push_back(std::make_unique<QNetworkAccessManager>());
        replies.append(managers.back()->post(request, body));
    }
    qsizetype pending = replies.size();
    QEventLoop loop;
    for (QNetworkReply *reply : replies) {
        // The loop is the context object of the connection, so the lambda runs on this thread and
        // the counter needs no lock. It also drops the connection when the loop is destroyed,
        // before the counter goes out of scope.
        QObject::connect(reply, &QNetworkReply::finished, &loop, [&] {
            if (--pending == 0)
                loop.quit();
        });
    }
    // Ends the wait after a minute even if some replies are outstanding; such a reply is then read
    // as it is, without a finished answer. For an empty list the loop is not entered at all, since
    // no reply would ever end it.
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    if (pending > 0)
        loop.exec();
    QList<Answer> answers;
    for (QNetworkReply *reply : replies) {
        // Walks the replies in the order of the requests, not of their finishing, so answer i
        // belongs to request i.
        answers.append(
            {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()});
        reply->deleteLater();
    }
    return answers;
}

// Builds a request for send_together(), with 30 seconds of transfer timeout, twice what http()
// allows.
QNetworkRequest request_to(const QString &url, const QList<QPair<QByteArray, QByteArray>> &headers)
{
    QNetworkRequest request{QUrl(url)};
    request.setTransferTimeout(30000);
    for (const auto &[key, value] : headers)
        request.setRawHeader(key, value);
    return request;
}

} // namespace

// Qt Test runs the slots in declaration order, with initTestCase() first and a _data slot before
// the test of the same name. Most tests share one stack and keep apart by signing up players of
// their own. What they do share is the fault switch, so a test that arms it has to leave it spent
// or cleared. Tests that need other options or a database they can stop start a Stack of their
// own.
class TestGateway : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void signup_gives_an_anonymous_session();
    void signup_refusals_data();
    void signup_refusals();
    void refresh_rotates_and_refuses_reuse();
    void refresh_reuse_within_the_interval_gets_the_active_token();
    void bad_tokens_are_refused_data();
    void bad_tokens_are_refused();
    void a_second_player_cannot_reach_the_first();
    void hostile_arguments_get_clean_errors_data();
    void hostile_arguments_get_clean_errors();
    void void_functions_answer_204();
    void faults_are_injected_data();
    void faults_are_injected();
    void signups_are_limited_per_address();
    void pipelined_requests_are_answered_in_order();
    void recovery_guesses_at_once_are_limited();
    void rounds_of_one_stage_side_by_side_pay_once();
    void huge_bodies_are_refused_unread_data();
    void huge_bodies_are_refused_unread();
    void malformed_heads_are_refused_data();
    void malformed_heads_are_refused();
    void a_client_asking_before_its_body_is_told_to_go_on();
    void ever_new_filters_are_each_answered();
    void a_burst_of_refused_requests_is_answered();
    void settings_changes_are_held_to_the_game_data();
    void settings_changes_are_held_to_the_game();
    void database_details_stay_in_the_log();
    void a_failed_restore_leaves_no_code_in_the_log();
    void a_restore_that_lost_the_race_is_a_bad_code();
    void every_call_succeeds_after_a_database_restart();
    void signups_failed_inside_the_gateway_are_not_counted();
    void idle_connections_are_closed();
    void connections_per_address_are_capped();
    void only_throwaway_clusters_may_lose_commits();

private:
    // A null key stands for the stack's anon key; an empty but non-null one is sent as it is.
    Answer auth(const QString &path, const QByteArray &body, const QByteArray &key = {});
    // The token goes out as the bearer and the anon key as the apikey. Passing the anon key as
    // token calls the function signed out.
    Answer rpc(const QString &name, const QByteArray &body, const QByteArray &token);
    QJsonObject signup();
    // Signs up a user, creates the profile and returns the access token.
    QByteArray player(const QString &nickname);

    std::unique_ptr<Stack> _stack;
};

void TestGateway::initTestCase()
{
    // A reuse interval of 0 makes a second use of a rotated refresh token count as reuse at once.
    // The fault switch is on by the constructor's default, which the fault, pipelining and other
    // tests of the shared stack build on.
    _stack = std::make_unique<Stack>(QStringList{"--refresh-reuse", "0"});
    QVERIFY2(_stack->start(), qPrintable(_stack->failure()));
}

Answer TestGateway::auth(const QString &path, const QByteArray &body, const QByteArray &key)
{
    // isNull() and not isEmpty(): QByteArray("") is empty but not null, so the "no api key" row
    // really sends an empty key, while QByteArray() picks the anon key.
    return send(_stack->url + path, "POST", body,
                {{"apikey", key.isNull() ? _stack->anon_key : key}, {"Content-Type", "application/json"}});
}

Answer TestGateway::rpc(const QString &name, const QByteArray &body, const QByteArray &token)
{
    return send(_stack->url + "/rest/v1/rpc/" + name, "POST", body,
                {{"apikey", _stack->anon_key},
                 {"Content-Type", "application/json"},
                 {"Authorization", "Bearer " + token}});
}

QJsonObject TestGateway::signup()
{
    return auth("/auth/v1/signup", R"({"data":{}})").json().toObject();
}

QByteArray TestGateway::player(const QString &nickname)
{
    // The profile is made in English, the value later tests compare with to see that a settings
    // change did not get through.
    const QByteArray token = signup().value("access_token").toString().toUtf8();
    const Answer made =
        rpc("ensure_player",
            QJsonDocument(QJsonObject{{"p_nickname", nickname}, {"p_language", "en"}}).toJson(), token);
    // QVERIFY cannot be used here, as it returns without a value. A failure is logged, and the
    // token without a profile makes the caller's own checks fail.
    if (made.status != 200)
        qWarning() << "ensure_player:" << made.status << made.body;
    return token;
}

void TestGateway::signup_gives_an_anonymous_session()
{
    const QJsonObject session = signup();
    QCOMPARE(session.value("token_type").toString(), QString("bearer"));
    QCOMPARE(session.value("expires_in").toInt(), 3600);
    QVERIFY(!session.value("refresh_token").toString().isEmpty());
    const QJsonObject user = session.value("user").toObject();
    QVERIFY(user.value("is_anonymous").toBool());
    QCOMPARE(user.value("role").toString(), QString("authenticated"));
    QJsonObject claims;
    // Verified with the stack's own secret, so this covers the signature and the times as well as
    // the claims read below.
    QCOMPARE(Jwt(_stack->secret)
                 .verify(session.value("access_token").toString().toUtf8(),
                         QDateTime::currentSecsSinceEpoch(), &claims),
             Jwt::Check::VALID);
    QCOMPARE(claims.value("sub").toString(), user.value("id").toString());
    QCOMPARE(claims.value("aud").toString(), QString("authenticated"));
    QVERIFY(!claims.value("session_id").toString().isEmpty());
    // Two sign-ups are two users.
    QVERIFY(signup().value("user").toObject().value("id") != user.value("id"));
}

void TestGateway::signup_refusals_data()
{
    // A null key column means the stack's own key. An empty error_code marks the rows refused for
    // their key, which are answered in another shape than the rest.
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error_code");
    QTest::newRow("no api key") << QByteArray("{}") << QByteArray("") << 401 << "";
    // A well-formed anon key, but signed with a different secret: it has to be refused for its
    // signature.
    QTest::newRow("a key of another project")
        << QByteArray("{}") << Jwt("another-secret-of-at-least-32-characters").anon_key() << 401 << "";
    QTest::newRow("empty body") << QByteArray() << QByteArray() << 400 << "bad_json";
    QTest::newRow("not json") << QByteArray("{'data'") << QByteArray() << 400 << "bad_json";
    QTest::newRow("data not an object")
        << QByteArray(R"({"data": 5})") << QByteArray() << 400 << "validation_failed";
    // Valid JSON with fields of the right type, so it gets past the 400 rows above and is refused
    // for what it asks.
    QTest::newRow("email sign-up") << QByteArray(R"({"email":"a@b.c","password":"x"})") << QByteArray() << 422
                                   << "signup_disabled";
}

void TestGateway::signup_refusals()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, key);
    QFETCH(int, status);
    QFETCH(QString, error_code);
    const Answer answer = auth("/auth/v1/signup", body, key);
    QCOMPARE(answer.status, status);
    // Two shapes of error: the sign-up's own refusals carry error_code, the status again as code,
    // and msg; a refused key is answered with message alone being checked.
    if (!error_code.isEmpty()) {
        QCOMPARE(answer.json()["error_code"].toString(), error_code);
        QCOMPARE(answer.json()["code"].toInt(), status);
        QVERIFY(!answer.json()["msg"].toString().isEmpty());
    } else {
        QVERIFY(!answer.json()["message"].toString().isEmpty());
    }
}

// Follows one chain of tokens, t0 to t1 to t2, then uses t1 a second time. That reuse has to end
// the session, so t2, unused until then, stops working too.
void TestGateway::refresh_rotates_and_refuses_reuse()
{
    const QString path = "/auth/v1/token?grant_type=refresh_token";
    auto refresh = [&](const QString &token) {
        return auth(path, QJsonDocument(QJsonObject{{"refresh_token", token}}).toJson());
    };
    const QJsonObject first = signup();
    const QString t0 = first.value("refresh_token").toString();
    const Answer a1 = refresh(t0);
    QCOMPARE(a1.status, 200);
    const QString t1 = a1.json()["refresh_token"].toString();
    QVERIFY(t1 != t0);
    QCOMPARE(a1.json()["user"]["id"], first.value("user").toObject().value("id"));
    // signup() makes no profile, so "no_player" comes from the game function itself: it shows that
    // the refreshed access token was accepted.
    QCOMPARE(
        rpc("get_profile", "{}", a1.json()["access_token"].toString().toUtf8()).json()["message"].toString(),
        QString("no_player"));

    const QString t2 = refresh(t1).json()["refresh_token"].toString();
    QVERIFY(!t2.isEmpty() && t2 != t1);
    // Past the reuse interval (none here), even the parent of the active token used again ends
    // the whole session, and the access tokens of that session with it.
    const Answer reused = refresh(t1);
    QCOMPARE(reused.status, 400);
    QCOMPARE(reused.json()["error_code"].toString(), QString("refresh_token_already_used"));
    // t2 was the active token until the line before; "not found" instead of "already used" shows
    // that the session's tokens are gone, not just marked.
    QCOMPARE(refresh(t2).json()["error_code"].toString(), QString("refresh_token_not_found"));
    // This token was issued moments ago for an hour, so the 401 is due to the ended session and
    // not to its expiry.
    QCOMPARE(rpc("get_profile", "{}", a1.json()["access_token"].toString().toUtf8()).status, 401);

    // An unknown token gets the same code as one of an ended session, and a grant type other than
    // refresh_token is refused with 400.
    QCOMPARE(refresh("no-such-token").json()["error_code"].toString(), QString("refresh_token_not_found"));
    QCOMPARE(auth("/auth/v1/token?grant_type=password", "{}").status, 400);
}

void TestGateway::refresh_reuse_within_the_interval_gets_the_active_token()
{
    // The shared stack runs with an interval of 0, so this case needs a gateway of its own, with
    // 10 seconds.
    Stack tolerant({"--refresh-reuse", "10"});
    QVERIFY2(tolerant.start(), qPrintable(tolerant.failure()));
    auto refresh = [&](const QString &token) {
        return send(tolerant.url + "/auth/v1/token?grant_type=refresh_token", "POST",
                    QJsonDocument(QJsonObject{{"refresh_token", token}}).toJson(),
                    {{"apikey", tolerant.anon_key}, {"Content-Type", "application/json"}});
    };
    const Answer session = send(tolerant.url + "/auth/v1/signup", "POST", "{}",
                                {{"apikey", tolerant.anon_key}, {"Content-Type", "application/json"}});
    const QString t0 = session.json()["refresh_token"].toString();
    const QString t1 = refresh(t0).json()["refresh_token"].toString();
    const QString t2 = refresh(t1).json()["refresh_token"].toString();
    QVERIFY(!t2.isEmpty() && t2 != t1 && t1 != t0);
    // t0 is no parent of the active token, but it was rotated a moment ago.
    const Answer late = refresh(t0);
    // The late use of t0 gets t2 back, the token already active, and not a fourth one. Otherwise
    // two devices holding t0 would drift apart.
    QCOMPARE(late.status, 200);
    QCOMPARE(late.json()["refresh_token"].toString(), t2);
    // t2 still refreshes, so the late use of t0 did not end the session.
    QCOMPARE(refresh(t2).status, 200);
}

void TestGateway::bad_tokens_are_refused_data()
{
    QTest::addColumn<QByteArray>("token");
    QTest::addColumn<QString>("code");
    // The rows derive from one set of good claims, each with a single thing changed, so that a
    // refusal can be traced to that change. The expected code tells claims that do not hold
    // (PGRST303: expired, wrong or missing audience) from tokens that are not accepted as such
    // (PGRST301).
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const QJsonObject claims{{"sub", "6f1c2a0e-0000-4000-a000-000000000001"},
                             {"role", "authenticated"},
                             {"aud", "authenticated"},
                             {"exp", double(now + 600)}};
    QJsonObject expired = claims;
    // Two minutes in the past, and not just a second, leaves room for some tolerance of clock
    // differences.
    expired.insert("exp", double(now - 120));
    QJsonObject service = claims;
    service.insert("role", "postgres");
    const QByteArray forged = Jwt("a-guessed-secret-that-is-long-enough-0000").sign(claims);
    // The payload of a properly signed token is reused under the "none" header, so only the header
    // and the empty signature after the last dot differ.
    QList<QByteArray> parts = Jwt(_stack->secret).sign(claims).split('.');
    // JWT parts are base64url without padding; the plain alphabet or trailing equals signs would
    // make the token malformed, and the row would test something else.
    const QByteArray none_header =
        QByteArray(R"({"alg":"none","typ":"JWT"})")
            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    QTest::newRow("expired") << Jwt(_stack->secret).sign(expired) << "PGRST303";
    QTest::newRow("forged") << forged << "PGRST301";
    QTest::newRow("alg none") << none_header + '.' + parts[1] + '.' << "PGRST301";
    QTest::newRow("garbage") << QByteArray("not.a.token") << "PGRST301";
    // Signed with the right secret and not expired: what is refused is the database role it names.
    QTest::newRow("role it may not take") << Jwt(_stack->secret).sign(service) << "PGRST301";
    QJsonObject elsewhere = claims;
    elsewhere.insert("aud", "another-service");
    QTest::newRow("another audience") << Jwt(_stack->secret).sign(elsewhere) << "PGRST303";
    QJsonObject nowhere = claims;
    nowhere.remove("aud");
    QTest::newRow("a player's token without audience") << Jwt(_stack->secret).sign(nowhere) << "PGRST303";
}

void TestGateway::bad_tokens_are_refused()
{
    QFETCH(QByteArray, token);
    QFETCH(QString, code);
    // get_profile takes no arguments, so an empty object is a complete call and the token alone
    // decides.
    const Answer answer = rpc("get_profile", "{}", token);
    QCOMPARE(answer.status, 401);
    QCOMPARE(answer.json()["code"].toString(), code);
}

void TestGateway::a_second_player_cannot_reach_the_first()
{
    // The whole test runs with real, signed-in players, so each refusal comes from the rules
    // between players and not from a missing token.
    const QByteArray first = player("First");
    const QByteArray second = player("Second");
    QJsonObject claims;
    Jwt(_stack->secret).verify(first, QDateTime::currentSecsSinceEpoch(), &claims);
    const QString first_id = claims.value("sub").toString();
    const QList<QPair<QByteArray, QByteArray>> as_second{{"apikey", _stack->anon_key},
                                                         {"Content-Type", "application/json"},
                                                         {"Authorization", "Bearer " + second}};

    // A settings change aimed at the first player's row is silently skipped.
    const Answer patched =
        send(_stack->url + "/rest/v1/players?id=eq." + first_id, "PATCH", R"({"language":"tr"})", as_second);
    // 204 does not say whether a row was changed, so the first player's profile is read back:
    // still "en", as player() made it.
    QCOMPARE(patched.status, 204);
    QCOMPARE(rpc("get_profile", "{}", first).json()["language"].toString(), QString("en"));
    // The same change again, but asking for the changed rows back. The empty array shows directly
    // that no row was matched.
    const Answer shown =
        send(_stack->url + "/rest/v1/players?id=eq." + first_id, "PATCH", R"({"language":"tr"})",
             {{"apikey", _stack->anon_key},
              {"Content-Type", "application/json"},
              {"Authorization", "Bearer " + second},
              {"Prefer", "return=representation"}});
    QCOMPARE(shown.json(), QJsonValue(QJsonArray{}));

    // The player's own settings do change, but nothing else of the row.
    const QList<QPair<QByteArray, QByteArray>> as_first{{"apikey", _stack->anon_key},
                                                        {"Content-Type", "application/json"},
                                                        {"Authorization", "Bearer " + first}};
    // Two granted columns in one request. The language is read back as proof that the change took,
    // which also shows that the 204 above was not merely a PATCH that does nothing.
    QCOMPARE(send(_stack->url + "/rest/v1/players?id=eq." + first_id, "PATCH",
                  R"({"language":"ar","sfx_enabled":false})", as_first)
                 .status,
             204);
    QCOMPARE(rpc("get_profile", "{}", first).json()["language"].toString(), QString("ar"));
    // Three different refusals: points is a real column without a grant for players (403), coins
    // is no column at all (PGRST204), and attempts is a table players may not change (403).
    QCOMPARE(
        send(_stack->url + "/rest/v1/players?id=eq." + first_id, "PATCH", R"({"points":99999})", as_first)
            .status,
        403);
    QCOMPARE(send(_stack->url + "/rest/v1/players?id=eq." + first_id, "PATCH", R"({"coins":1})", as_first)
                 .json()["code"]
                 .toString(),
             QString("PGRST204"));
    QCOMPARE(send(_stack->url + "/rest/v1/attempts?id=eq." + first_id, "PATCH", R"({"streak":1})", as_first)
                 .status,
             403);

    // Rounds of the first player are out of the second one's reach.
    const QString attempt =
        rpc("start_round", R"({"p_section":"logic","p_stage":1})", first).json()["attempt_id"].toString();
    QVERIFY(!attempt.isEmpty());
    // The attempt id is genuine and its round is still open, so "bad_attempt" can be put down to
    // the caller not being its owner.
    const Answer stolen = rpc("submit_answer",
                              QJsonDocument(QJsonObject{{"p_attempt", attempt},
                                                        {"p_question", "l1-choice3"},
                                                        {"p_response", 0},
                                                        {"p_client_seconds", 1.0},
                                                        {"p_lang", "en"}})
                                  .toJson(),
                              second);
    QCOMPARE(stolen.status, 400);
    QCOMPARE(stolen.json()["message"].toString(), QString("bad_attempt"));
    QCOMPARE(rpc("get_profile", "{}", second).json()["nickname"].toString(), QString("Second"));
    // Signed out, the game functions are closed.
    QCOMPARE(rpc("get_profile", "{}", _stack->anon_key).status, 401);
}

void TestGateway::hostile_arguments_get_clean_errors_data()
{
    // The code column tells where a call stops. PGRST102 is a body that is no JSON object,
    // PGRST202 a function or argument set that is not offered, 22P02 a value PostgreSQL cannot
    // convert to the parameter's type, and P0001 an error the function raises itself, with its
    // name as the message. An empty message is not compared.
    QTest::addColumn<QString>("function");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");
    // 200,000 characters: large enough to be absurd as a nickname, yet it has to reach the
    // function and get its own error, not one about the size.
    const QByteArray huge = QByteArray(200000, 'a');
    QTest::newRow("quote in a nickname")
        << "ensure_player"
        << QByteArray(R"({"p_nickname":"x'); drop table public.players; --","p_language":"en"})") << 400
        << "P0001"
        << "bad_nickname";
    QTest::newRow("huge nickname") << "ensure_player"
                                   << "{\"p_nickname\":\"" + huge + "\",\"p_language\":\"en\"}" << 400
                                   << "P0001"
                                   << "bad_nickname";
    QTest::newRow("SQL as a stage") << "start_round"
                                    << QByteArray(R"({"p_section":"logic","p_stage":"1; select 1"})") << 400
                                    << "22P02"
                                    << "";
    QTest::newRow("object as a stage")
        << "start_round" << QByteArray(R"({"p_section":"logic","p_stage":{"a":1}})") << 400 << "22P02"
        << "";
    // Text is a valid type for a section, so this gets as far as the function and is refused as an
    // unknown stage; in p_stage the same kind of text already fails in the conversion.
    QTest::newRow("SQL as a section")
        << "start_round" << QByteArray(R"({"p_section":"logic' or '1'='1","p_stage":1})") << 400 << "P0001"
        << "bad_stage";
    // A function is looked up by its name together with its argument names, so one argument too
    // many or too few reads as a function that does not exist.
    QTest::newRow("unknown argument")
        << "start_round" << QByteArray(R"({"p_section":"logic","p_stage":1,"p_cheat":true})") << 404
        << "PGRST202"
        << "";
    QTest::newRow("missing argument")
        << "start_round" << QByteArray(R"({"p_section":"logic"})") << 404 << "PGRST202"
        << "";
    QTest::newRow("quoted function name") << "get_profile\"();--" << QByteArray("{}") << 404 << "PGRST202"
                                          << "";
    QTest::newRow("helper outside the API")
        << "normalize" << QByteArray(R"({"p_text":"x"})") << 404 << "PGRST202"
        << "";
    QTest::newRow("not json") << "get_profile" << QByteArray("{nope") << 400 << "PGRST102"
                              << "";
    QTest::newRow("array body") << "get_profile" << QByteArray("[1,2]") << 400 << "PGRST102"
                                << "";
    // Unlike p_stage above, an id that is no id gives the function's own "bad_attempt" and not a
    // conversion error.
    QTest::newRow("bad attempt id") << "finish_round" << QByteArray(R"({"p_attempt":"' or 1=1 --"})") << 400
                                    << "P0001"
                                    << "bad_attempt";
    // In the raw string the escape stays six plain characters, so the JSON itself is valid.
    // PostgreSQL text cannot hold a NUL, and that is what 22P05 reports.
    QTest::newRow("NUL in a code") << "preview_recovery" << QByteArray(R"({"p_code":"ABCD\u0000EFGH"})")
                                   << 400 << "22P05"
                                   << "";
    QTest::newRow("text as a purchase flag")
        << "restore_with_code" << QByteArray(R"({"p_code":"x","p_overwrite":"maybe"})") << 400 << "22P02"
        << "";
}

void TestGateway::hostile_arguments_get_clean_errors()
{
    QFETCH(QString, function);
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(QString, code);
    QFETCH(QString, message);
    // Static, so the player is signed up by the first row and serves the others too. Damage done
    // by one row would then show in the profile check at the end of that row or a later one.
    static const QByteArray token = player("Hostile");
    const Answer answer = rpc(function, body, token);
    QCOMPARE(answer.status, status);
    QCOMPARE(answer.json()["code"].toString(), code);
    if (!message.isEmpty())
        QCOMPARE(answer.json()["message"].toString(), message);
    // Both keys have to be there even when their values are null, so that a client can read the
    // same four fields of any error here.
    QVERIFY(answer.json().toObject().contains("details") && answer.json().toObject().contains("hint"));
    // Whatever was sent, the player's data is still there.
    QCOMPARE(rpc("get_profile", "{}", token).json()["nickname"].toString(), QString("Hostile"));
}

void TestGateway::void_functions_answer_204()
{
    const QByteArray token = player("Quiet");
    const Answer answer = rpc("set_companion", R"({"p_id":"bilo"})", token);
    QCOMPARE(answer.status, 204);
    QVERIFY(answer.body.isEmpty());
    // An empty body counts as a call without arguments. The answer is a bare JSON string, not an
    // object, which json() can read because of its added brackets.
    const Answer code = rpc("create_recovery_code", "", token);
    QCOMPARE(code.status, 200);
    QVERIFY(code.json().isString());
    QCOMPARE(rpc("delete_my_data", "{}", token).status, 204);
    // The token's session went with its user.
    QCOMPARE(rpc("get_profile", "{}", token).json()["code"].toString(), QString("PGRST303"));
}

void TestGateway::faults_are_injected_data()
{
    // Status 0 in a row means that the client gets no HTTP answer at all, and min_ms is the least
    // time the call has to take. Without a count a fault applies once, as the second call of the
    // test shows.
    QTest::addColumn<QJsonObject>("fault");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("min_ms");
    QTest::newRow("a given 5xx") << QJsonObject{{"path", "/rest/v1/rpc/get_profile"}, {"status", 503}} << 503
                                 << 0;
    // A fault without a path hits whatever request comes next, so nothing else may be sent between
    // arming it and the call under test.
    QTest::newRow("a 500 for every path") << QJsonObject{{"status", 500}} << 500 << 0;
    // Qt's HTTP client sends a request again once when the connection closes under it.
    QTest::newRow("dropped connection")
        << QJsonObject{{"path", "/rest/v1/"}, {"drop", true}, {"count", 2}} << 0 << 0;
    // A delay without a status leaves the answer itself alone: the call is late but still gets its
    // 200.
    QTest::newRow("delay") << QJsonObject{{"delay_ms", 400}} << 200 << 400;
    QTest::newRow("delay then status") << QJsonObject{{"delay_ms", 200}, {"status", 502}} << 502 << 200;
}

void TestGateway::faults_are_injected()
{
    QFETCH(QJsonObject, fault);
    QFETCH(int, status);
    QFETCH(int, min_ms);
    // Static, so that the sign-up happens once, before the first fault is armed. A sign-up in
    // between could use up a fault that names no path.
    static const QByteArray token = player("Faulty");
    const QString admin = _stack->url + "/_gateway/faults";
    // The admin path is called without an API key; it exists because the shared stack was started
    // with the fault switch.
    QCOMPARE(
        send(admin, "POST", QJsonDocument(fault).toJson(), {{"Content-Type", "application/json"}}).status,
        204);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(rpc("get_profile", "{}", token).status, status);
    QVERIFY(timer.elapsed() >= min_ms);
    // A fault applies to as many requests as it was armed for.
    QCOMPARE(rpc("get_profile", "{}", token).status, 200);

    // A count of -1 does not run out: both following calls fail, where a plain fault would have
    // spared the second.
    QCOMPARE(
        send(admin, "POST", R"({"status":503,"count":-1})", {{"Content-Type", "application/json"}}).status,
        204);
    QCOMPARE(rpc("get_profile", "{}", token).status, 503);
    QCOMPARE(rpc("get_profile", "{}", token).status, 503);
    // Clears the lasting fault. Later tests use the same gateway, and their calls would otherwise
    // keep getting 503.
    QCOMPARE(send(admin, "DELETE", {}, {}).status, 204);
    QCOMPARE(rpc("get_profile", "{}", token).status, 200);
    // 200 is not accepted as an injected status, so this arms nothing and leaves the gateway as
    // the next test needs it.
    QCOMPARE(send(admin, "POST", R"({"status":200})", {{"Content-Type", "application/json"}}).status, 400);
}

void TestGateway::signups_are_limited_per_address()
{
    // The limit is 2, the fault switch is off and the cluster is its own. The third sign-up below
    // is therefore the first one over the limit.
    Stack limited({"--signup-limit", "2"}, false, true);
    QVERIFY2(limited.start(), qPrintable(limited.failure()));
    auto attempt = [&] {
        return send(limited.url + "/auth/v1/signup", "POST", "{}",
                    {{"apikey", limited.anon_key}, {"Content-Type", "application/json"}});
    };
    QCOMPARE(attempt().status, 200);
    QCOMPARE(attempt().status, 200);
    const Answer refused = attempt();
    QCOMPARE(refused.status, 429);
    QCOMPARE(refused.json()["error_code"].toString(), QString("over_request_rate_limit"));
    // Only sign-ups are limited: a refresh from the same address is still answered on its merits.
    QCOMPARE(send(limited.url + "/auth/v1/token?grant_type=refresh_token", "POST", R"({"refresh_token":"x"})",
                  {{"apikey", limited.anon_key}, {"Content-Type", "application/json"}})
                 .json()["error_code"]
                 .toString(),
             QString("refresh_token_not_found"));

    // Started without the switch, the gateway offers no faults: the path is an ordinary, unknown one.
    const Answer armed = send(limited.url + "/_gateway/faults", "POST", R"({"status":503})",
                              {{"apikey", limited.anon_key}, {"Content-Type", "application/json"}});
    QCOMPARE(armed.status, 404);
}

void TestGateway::pipelined_requests_are_answered_in_order()
{
    const QByteArray token = player("Piper");
    // The first request is held back; the second would be ready long before it.
    QCOMPARE(send(_stack->url + "/_gateway/faults", "POST",
                  R"({"path":"/rest/v1/rpc/get_profile","delay_ms":300})",
                  {{"Content-Type", "application/json"}})
                 .status,
             204);
    const QUrl url(_stack->url);
    QTcpSocket socket;
    socket.connectToHost(url.host(), quint16(url.port()));
    QVERIFY(socket.waitForConnected(5000));
    // Content-Length is 2 for the "{}" at the end. It has to match exactly, because the next
    // request starts right behind the body on the same connection.
    auto request = [&](const QByteArray &function) -> QByteArray {
        return "POST /rest/v1/rpc/" + function + " HTTP/1.1\r\nHost: " + url.authority().toUtf8() +
               "\r\napikey: " + _stack->anon_key + "\r\nAuthorization: Bearer " + token +
               "\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n{}";
    };
    // Both requests go out in one write, so the second is already waiting while the first is held
    // back for 300 ms.
    socket.write(request("get_profile") + request("no_such_function"));
    QByteArray received;
    QElapsedTimer timer;
    timer.start();
    // Stops once two status lines have been seen. An answer can arrive in several pieces, so the
    // pieces are collected and counted as a whole, for up to ten seconds.
    while (received.count("HTTP/1.1 ") < 2 && timer.elapsed() < 10000) {
        if (socket.waitForReadyRead(200))
            received += socket.readAll();
    }
    // The function that exists gives 200 and the unknown one 404, so the status tells which
    // request an answer belongs to. indexOf() gives -1 for a missing answer, which is checked
    // before the positions are compared.
    const qsizetype first = received.indexOf("HTTP/1.1 200");
    const qsizetype second = received.indexOf("HTTP/1.1 404");
    QVERIFY2(first >= 0 && second >= 0, received.constData());
    QVERIFY2(first < second, received.constData());
}

void TestGateway::recovery_guesses_at_once_are_limited()
{
    // Sent all at once, so that every guess is checked against the limit while the others are
    // still in flight; one connection each, as many as the gateway has workers.
    const QByteArray token = signup().value("access_token").toString().toUtf8();
    constexpr int GUESSES = 16;
    std::vector<std::unique_ptr<QNetworkAccessManager>> managers;
    QList<QNetworkReply *> replies;
    for (int i = 0; i < GUESSES; ++i) {
        // A manager for each guess, since a single one would hold back requests beyond its few
        // parallel connections and the guesses would arrive in turns.
        managers.push_back(std::make_unique<QNetworkAccessManager>());
        QNetworkRequest request{QUrl(_stack->url + "/rest/v1/rpc/preview_recovery")};
        request.setTransferTimeout(15000);
        request.setRawHeader("apikey", _stack->anon_key);
        request.setRawHeader("Content-Type", "application/json");
        request.setRawHeader("Authorization", "Bearer " + token);
        replies.append(managers.back()->post(request, QByteArray(R"({"p_code":"ZZZZ-ZZZZ-ZZZZ"})")));
    }
    int pending = GUESSES;
    QEventLoop loop;
    for (QNetworkReply *reply : replies) {
        // The loop as context object ends the connection when it is destroyed, so a reply
        // finishing after an early return cannot touch the counter.
        connect(reply, &QNetworkReply::finished, &loop, [&] {
            if (--pending == 0)
                loop.quit();
        });
    }
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    // Rules out that the 20 second timer ended the loop; without this check an unfinished reply
    // would just be missing from both counts.
    QCOMPARE(pending, 0);
    int answered = 0;
    int refused = 0;
    for (QNetworkReply *reply : replies) {
        const QJsonObject body = QJsonDocument::fromJson(reply->readAll()).object();
        // The code is a made-up one, so "found" is there to show that the guess was looked up,
        // whatever its value. A guess turned away by the limit has the message instead.
        if (body.contains("found"))
            ++answered;
        else if (body.value("message").toString() == "too_many_attempts")
            ++refused;
        reply->deleteLater();
    }
    // Exactly 5 of the 16 may be looked up and 11 must be refused. If the guesses were counted
    // only after their lookup, more than 5 could slip through together.
    QCOMPARE(answered, 5);
    QCOMPARE(refused, GUESSES - 5);
}

void TestGateway::rounds_of_one_stage_side_by_side_pay_once()
{
    const QByteArray token = player("Farmer");
    // The answers in the order of the stage's questions, one for each kind of response: a choice,
    // texts, a list and a number. They are matched by position alone, hence the size check below.
    const QJsonArray responses{0, "Paris", "MOON", QJsonArray{1, 4}, 2};
    QStringList attempts;
    QStringList questions;
    // The three rounds are opened before any is finished. The question ids are cleared on each
    // pass, so those of the last round are used to answer all three.
    for (int i = 0; i < 3; ++i) {
        const QJsonValue round = rpc("start_round", R"({"p_section":"logic","p_stage":1})", token).json();
        attempts.append(round["attempt_id"].toString());
        questions.clear();
        for (const QJsonValue &question : round["questions"].toArray())
            questions.append(question["id"].toString());
    }
    QCOMPARE(questions.size(), responses.size());
    // Question by question across the rounds, so they progress side by side. With five questions
    // that is fifteen submissions, and each has to be accepted.
    for (qsizetype q = 0; q < questions.size(); ++q) {
        for (const QString &attempt : attempts) {
            const QJsonObject answer{{"p_attempt", attempt},
                                     {"p_question", questions[q]},
                                     {"p_response", responses[q]},
                                     {"p_client_seconds", 2.0},
                                     {"p_lang", "en"}};
            QCOMPARE(rpc("submit_answer", QJsonDocument(answer).toJson(), token).status, 200);
        }
    }
    // The finishes arrive together, as queues replayed from several devices would send them.
    QList<std::pair<QNetworkRequest, QByteArray>> finishes;
    for (const QString &attempt : attempts)
        finishes.append(
            {request_to(_stack->url + "/rest/v1/rpc/finish_round", as_player(_stack->anon_key, token)),
             QJsonDocument(QJsonObject{{"p_attempt", attempt}}).toJson()});
    int answer_points = 0;
    int stage_bonus = 0;
    // The sums do not depend on which finish comes first or how the points are split between them;
    // all three have to be answered with 200, including those that earn nothing more.
    for (const Answer &finished : send_together(finishes)) {
        QCOMPARE(finished.status, 200);
        answer_points += finished.json()["answer_points"].toInt();
        stage_bonus += finished.json()["stage_bonus"].toInt();
    }
    // One round's worth in total: 50 for the answers and 15 for the stage make the 65 points in
    // the profile. Were each finish paid in full, it would be 195.
    QCOMPARE(answer_points, 50);
    QCOMPARE(stage_bonus, 15);
    QCOMPARE(rpc("get_profile", "{}", token).json()["points"].toInt(), 65);
}

void TestGateway::huge_bodies_are_refused_unread_data()
{
    QTest::addColumn<bool>("chunked");
    QTest::newRow("declared length") << false;
    QTest::newRow("chunked") << true;
}

void TestGateway::huge_bodies_are_refused_unread()
{
#ifdef __SANITIZE_ADDRESS__
    QSKIP("Under AddressSanitizer the gateway's freed memory stays quarantined: its size says nothing");
#endif
    QFETCH(bool, chunked);
    // 96 MiB, sent in pieces of 64 KiB, so 1536 pieces if nothing stops the loop earlier.
    constexpr qint64 BODY = 96LL << 20;
    const QUrl url(_stack->url);
    QTcpSocket socket;
    socket.connectToHost(url.host(), quint16(url.port()));
    QVERIFY(socket.waitForConnected(5000));
    // No key at all: nothing but the size is looked at.
    socket.write("POST /rest/v1/rpc/get_profile HTTP/1.1\r\nHost: " + url.authority().toUtf8() +
                 "\r\nContent-Type: application/json\r\n" +
                 (chunked ? QByteArray("Transfer-Encoding: chunked\r\n")
                          : "Content-Length: " + QByteArray::number(BODY) + "\r\n") +
                 "\r\n");
    QByteArray received;
    // With a declared length the refusal has to come now, before a single byte of the body has
    // been sent.
    if (!chunked) {
        received = read_head(socket);
        QVERIFY2(received.startsWith("HTTP/1.1 413"), received.constData());
    }
    const QByteArray piece(1 << 16, 'x');
    // A chunk is its size in hexadecimal, the data and a line end. For 65,536 bytes the size line
    // reads 10000.
    const QByteArray chunk = QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
    // Both rows send the body, the declared one even after its refusal, as a client that does not
    // look at answers would. The count covers the data alone and not the chunk framing, and a
    // closed connection ends the loop.
    for (qint64 sent = 0; sent < BODY && socket.state() == QAbstractSocket::ConnectedState;
         sent += piece.size()) {
        socket.write(chunked ? chunk : piece);
        // False when the gateway has closed the connection or stopped reading for five seconds;
        // going on would merely fill the socket's buffer here.
        if (!socket.waitForBytesWritten(5000))
            break;
        // The answer has arrived while the body was still going out. No final chunk is ever sent,
        // so the refusal cannot have waited for the end of the body.
        if (chunked && socket.bytesAvailable() > 0)
            break;
    }
    if (chunked) {
        received = read_head(socket);
        QVERIFY2(received.startsWith("HTTP/1.1 413"), received.constData());
    }
    // The gateway goes on serving (what the refused body costs it in memory: bench_server_memory).
    QCOMPARE(auth("/auth/v1/signup", "{}").status, 200);
}

void TestGateway::malformed_heads_are_refused_data()
{
    // Each head is a set of complete lines with their own line ends; the test adds the blank line
    // that closes the block.
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<int>("status");
    QTest::newRow("a header too large") << "X-Filler: " + QByteArray(20000, 'a') + "\r\n" << 431;
    QByteArray many;
    // 150 short lines come to little more than 2 KB, far less than the single header above, so it
    // is their number that has to trigger the 431.
    for (int i = 0; i < 150; ++i)
        many += "X-Field-" + QByteArray::number(i) + ": 1\r\n";
    QTest::newRow("too many headers") << many << 431;
    // Two statements about where the body ends. Taking either one could leave bytes that are then
    // read as a next request, so the request is refused as a whole.
    QTest::newRow("two framings") << QByteArray("Content-Length: 2\r\nTransfer-Encoding: chunked\r\n") << 400;
    QTest::newRow("a length that is no number") << QByteArray("Content-Length: 2x\r\n") << 400;
    QTest::newRow("a broken header line") << QByteArray("no colon here\r\n") << 400;
}

void TestGateway::malformed_heads_are_refused()
{
    QFETCH(QByteArray, head);
    QFETCH(int, status);
    const QUrl url(_stack->url);
    QTcpSocket socket;
    socket.connectToHost(url.host(), quint16(url.port()));
    QVERIFY(socket.waitForConnected(5000));
    // The key is valid and the path exists, so the extra head lines are all that can be refused.
    socket.write("POST /auth/v1/signup HTTP/1.1\r\nHost: " + url.authority().toUtf8() +
                 "\r\napikey: " + _stack->anon_key + "\r\n" + head + "\r\n{}");
    const QByteArray received = read_head(socket);
    QVERIFY2(received.startsWith(QByteArray("HTTP/1.1 " + QByteArray::number(status))),
             received.left(200).constData());
    // After such a head there is no telling where a next request would begin, so the connection
    // has to end. The state is checked first because waitForDisconnected() returns false on a
    // socket that is already closed.
    QVERIFY(socket.state() != QAbstractSocket::ConnectedState || socket.waitForDisconnected(10000));
}

void TestGateway::a_client_asking_before_its_body_is_told_to_go_on()
{
    const QUrl url(_stack->url);
    QTcpSocket socket;
    socket.connectToHost(url.host(), quint16(url.port()));
    QVERIFY(socket.waitForConnected(5000));
    // The head announces two bytes of body and holds them back; a gateway that just waited for
    // them would leave both sides waiting.
    socket.write("POST /auth/v1/signup HTTP/1.1\r\nHost: " + url.authority().toUtf8() +
                 "\r\napikey: " + _stack->anon_key + "\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\n");
    const QByteArray welcome = read_head(socket);
    QVERIFY2(welcome.startsWith("HTTP/1.1 100 Continue\r\n\r\n"), welcome.constData());
    socket.write("{}");
    // The interim answer is 25 bytes long, line ends included. Anything that came in behind it is
    // kept and put in front of the final answer.
    const QByteArray answer = welcome.mid(25) + read_head(socket);
    QVERIFY2(answer.startsWith("HTTP/1.1 200"), answer.constData());
}

void TestGateway::ever_new_filters_are_each_answered()
{
#ifdef __SANITIZE_ADDRESS__
    QSKIP("Under AddressSanitizer the gateway's freed memory stays quarantined: its size says nothing");
#endif
    const QByteArray token = player("Filters");
    const QString own = user_id(_stack->secret, token);
    const QUrl url(_stack->url);
    // Warm-up: the statements every PATCH of a player needs.
    QCOMPARE(send(_stack->url + "/rest/v1/players?id=eq." + own, "PATCH", R"({"sfx_enabled":true})",
                  as_player(_stack->anon_key, token))
                 .status,
             204);
    // 4 connections with 3000 requests each, 12,000 in all. The number c * PER_CONNECTION + i is
    // different for each of them.
    constexpr int CONNECTIONS = 4;
    constexpr int PER_CONNECTION = 3000;
    const QByteArrayList COLUMNS{"id", "nickname", "points", "hints", "language", "companion"};
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    for (int c = 0; c < CONNECTIONS; ++c) {
        sockets.push_back(std::make_unique<QTcpSocket>());
        sockets.back()->connectToHost(url.host(), quint16(url.port()));
        QVERIFY(sockets.back()->waitForConnected(5000));
        QByteArray requests;
        for (int i = 0; i < PER_CONNECTION; ++i) {
            const QByteArray n = QByteArray::number(c * PER_CONNECTION + i);
            // Signed out, a player with a filter of their own making, and a player naming rows
            // that are not theirs.
            QByteArray target = "/rest/v1/players?id=eq.";
            // The remainder picks the kind of request: 0 is sent without a bearer token, 1 as the
            // player with filters on the own row, 2 as the player naming a foreign id. Kinds 0 and
            // 1 share the target built in the else branch.
            if (i % 3 == 2) {
                // The number fills the last group of the id with zeros in front, so 2 becomes
                // 000000000002 and the id stays well formed.
                target += "00000000-0000-4000-a000-" + n.rightJustified(12, '0');
            } else {
                // Each number its own list of filters on real columns.
                target += own.toUtf8();
                // Writes the number in base 6, lowest digit first, with a column for each digit.
                // 10 is 4 and then 1, so it adds language=eq.1 and nickname=eq.1; 0 adds nothing.
                // No two numbers give the same list.
                for (int rest = c * PER_CONNECTION + i; rest > 0; rest /= 6)
                    target += "&" + COLUMNS[rest % 6] + "=eq.1";
            }
            // Content-Length 20 is the exact length of the body at the end. Changing one without
            // the other would shift the start of the requests behind it.
            requests += "PATCH " + target + " HTTP/1.1\r\nHost: " + url.authority().toUtf8() +
                        "\r\napikey: " + _stack->anon_key + "\r\n" +
                        (i % 3 == 0 ? QByteArray() : QByteArray("Authorization: Bearer " + token + "\r\n")) +
                        "Content-Type: application/json\r\nContent-Length: 20\r\n\r\n{\"sfx_enabled\":true}";
        }
        sockets.back()->write(requests);
    }
    QMap<int, int> statuses;
    for (const auto &socket : sockets) {
        int answers = 0;
        QByteArray pending;
        // No event loop runs here, so waitForReadyRead() both sends what is still buffered and
        // receives answers. Twenty seconds of silence end the loop, and the count below then
        // fails.
        while (answers < PER_CONNECTION && socket->waitForReadyRead(20000)) {
            pending += socket->readAll();
            qsizetype at = 0;
            // Twelve bytes are needed, nine for "HTTP/1.1 " and three for the status. If the end
            // of the buffer cuts that short, the rest stays in pending until more data comes.
            while ((at = pending.indexOf("HTTP/1.1 ")) >= 0 && pending.size() >= at + 12) {
                ++statuses[pending.mid(at + 9, 3).toInt()];
                ++answers;
                pending.remove(0, at + 12);
            }
        }
        QCOMPARE(answers, PER_CONNECTION);
    }
    // Every one answered (what they cost in memory: bench_server_memory): refused by the grants,
    // by a value that is no id, or run (and matching no row of another).
    QCOMPARE(statuses.value(401) + statuses.value(400) + statuses.value(204), CONNECTIONS * PER_CONNECTION);
    // The requests naming a foreign id are a third, 4000 of the 12,000, and these run without an
    // error while matching nothing. Fewer 204s would mean that valid filters were refused.
    QVERIFY(statuses.value(204) >= CONNECTIONS * PER_CONNECTION / 3);
}

void TestGateway::a_burst_of_refused_requests_is_answered()
{
    // Refused at once, without a key, each answer comes back while the requests behind it are
    // still being read.
    constexpr int REQUESTS = 50000;
    const QUrl url(_stack->url);
    QTcpSocket socket;
    socket.connectToHost(url.host(), quint16(url.port()));
    QVERIFY(socket.waitForConnected(5000));
    QByteArray burst;
    // Without an API key each request is refused with 401. The declared length of 0 lets the next
    // one follow directly behind the head.
    for (int i = 0; i < REQUESTS; ++i)
        burst += "POST /rest/v1/rpc/get_profile HTTP/1.1\r\nHost: " + url.authority().toUtf8() +
                 "\r\nContent-Length: 0\r\n\r\n";
    socket.write(burst);
    int refused = 0;
    QByteArray pending;
    // waitForReadyRead() also pushes out the rest of the burst, so requests are sent and answers
    // collected in the same loop. This has to go on until the last answer: a client that stopped
    // reading would block the gateway's writes.
    while (refused < REQUESTS && socket.waitForReadyRead(20000)) {
        pending += socket.readAll();
        qsizetype at = 0;
        // The twelve characters of the status line's start are searched and removed together, so
        // an answer split between two reads is counted once, when its start is complete.
        while ((at = pending.indexOf("HTTP/1.1 401")) >= 0) {
            ++refused;
            pending.remove(0, at + 12);
        }
    }
    QCOMPARE(refused, REQUESTS);
    QCOMPARE(auth("/auth/v1/signup", "{}").status, 200);
}

void TestGateway::settings_changes_are_held_to_the_game_data()
{
    // The code column holds PostgreSQL's own codes: 23514 for a broken check constraint, 42501 for
    // a missing privilege. A 204 has no body, which reads as an empty code.
    QTest::addColumn<QString>("query"); // %1 is the player's own id
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("signed_in");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("code");
    QTest::newRow("a language the game lacks")
        << "id=eq.%1" << QByteArray(R"({"language":"xx"})") << true << 400 << "23514";
    // Filters add up: the id matches, the nickname does not, so no row is changed and the answer
    // is 204 like that of a change that worked.
    QTest::newRow("a second filter that matches nothing")
        << "id=eq.%1&nickname=eq.x" << QByteArray(R"({"language":"tr"})") << true << 204 << "";
    QTest::newRow("every row but the player's own")
        << "id=neq.%1" << QByteArray(R"({"language":"tr"})") << true << 204 << "";
    QTest::newRow("a column that is not granted")
        << "id=eq.%1" << QByteArray(R"({"points":99999})") << true << 403 << "42501";
    // The request has no condition at all, which is refused outright instead of being narrowed to
    // the player's own row.
    QTest::newRow("no filter") << "" << QByteArray(R"({"language":"tr"})") << true << 400 << "21000";
    QTest::newRow("signed out") << "id=eq.%1" << QByteArray(R"({"language":"tr"})") << false << 401
                                << "42501";
}

void TestGateway::settings_changes_are_held_to_the_game()
{
    QFETCH(QString, query);
    QFETCH(QByteArray, body);
    QFETCH(bool, signed_in);
    QFETCH(int, status);
    QFETCH(QString, code);
    // One player for all the rows, so a change let through by one row would still be seen by the
    // rows after it.
    static const QByteArray token = player("Settled");
    const QString own = user_id(_stack->secret, token);
    // Signed out means that the anon key takes the place of the player's token as bearer.
    const Answer answer = send(_stack->url + "/rest/v1/players?" + QString(query).replace("%1", own), "PATCH",
                               body, as_player(_stack->anon_key, signed_in ? token : _stack->anon_key));
    QCOMPARE(answer.status, status);
    QCOMPARE(answer.json()["code"].toString(), code);
    // Holds for each row, the 204 ones included: none of these requests may change the player's
    // language.
    QCOMPARE(rpc("get_profile", "{}", token).json()["language"].toString(), QString("en"));
}

void TestGateway::database_details_stay_in_the_log()
{
    // A token of the project's own making, of no session, for a user that does not exist: the new
    // profile has no user to belong to.
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The token verifies and names the right role and audience, so the call gets as far as the
    // insert and fails there on the foreign key (23503).
    const QByteArray token =
        Jwt(_stack->secret)
            .sign(QJsonObject{{"sub", id},
                              {"role", "authenticated"},
                              {"aud", "authenticated"},
                              {"exp", double(QDateTime::currentSecsSinceEpoch() + 600)}});
    const Answer orphan = rpc("ensure_player", R"({"p_nickname":"Again","p_language":"en"})", token);
    QCOMPARE(orphan.status, 409);
    QCOMPARE(orphan.json()["code"].toString(), QString("23503"));
    // PostgreSQL's detail text for such an error names the key value and the table, so the field
    // has to be null and neither the id nor the table's name may turn up elsewhere in the body.
    QVERIFY(orphan.json()["details"].isNull());
    QVERIFY2(!orphan.body.contains(id.toUtf8()) && !orphan.body.contains("users"), orphan.body.constData());
    QFile log(_stack->local().gateway_log());
    QVERIFY(log.open(QIODevice::ReadOnly));
    // The other half of the rule: the id does have to be in the gateway's log, or the failure
    // could not be looked into.
    QVERIFY(log.readAll().contains(id.toUtf8()));
}

void TestGateway::a_failed_restore_leaves_no_code_in_the_log()
{
    const QByteArray owner = player("Keeper");
    const QString code = rpc("create_recovery_code", "{}", owner).json().toString();
    // Three groups of four characters and two dashes make 14. The check also makes sure that the
    // searches below look for a real code and not for the empty string an error would give.
    QCOMPARE(code.size(), 14);
    const QByteArray thief = player("Thief");
    // Not previewed first: refused, and the statement fails inside PostgreSQL.
    const Answer refused =
        rpc("restore_with_code", QJsonDocument(QJsonObject{{"p_code", code}, {"p_overwrite", true}}).toJson(),
            thief);
    QCOMPARE(refused.json()["message"].toString(), QString("bad_code"));
    QFile log(_stack->local().database_log());
    QVERIFY2(log.open(QIODevice::ReadOnly), qPrintable(log.fileName()));
    const QByteArray text = log.readAll();
    // Shows that the failed statement was logged at all; without that, not finding the code in the
    // log would prove nothing.
    QVERIFY(text.contains("bad_code"));
    QVERIFY(!text.contains(code.toUtf8()));
    // The code without its dashes is looked for too, since a normalized form would give it away
    // just as well.
    QVERIFY(!text.contains(code.toUtf8().replace("-", "")));
}

void TestGateway::a_restore_that_lost_the_race_is_a_bad_code()
{
    const QByteArray owner = player("Source");
    const QString owner_id = user_id(_stack->secret, owner);
    const QString code = rpc("create_recovery_code", "{}", owner).json().toString();
    const QByteArray late = signup().value("access_token").toString().toUtf8();
    // The preview has to come first: a restore that was not previewed is refused with the same
    // "bad_code", and the test would then pass without any race.
    QCOMPARE(rpc("preview_recovery", QJsonDocument(QJsonObject{{"p_code", code}}).toJson(), late)
                 .json()["found"]
                 .toBool(),
             true);
    // Another device's restore of the same code holds the source player and then closes the
    // account; this one waits for it meanwhile.
    const QByteArray conninfo = "host=" + _stack->local().socket_folder().toUtf8() +
                                " port=5432 user=postgres dbname=" + _stack->local().database_name().toUtf8();
    // A direct connection to the stack's database through its socket folder, past the gateway,
    // because the transaction has to stay open over several steps.
    PGconn *winner = PQconnectdb(conninfo.constData());
    QCOMPARE(PQstatus(winner), CONNECTION_OK);
    // Each PGresult has to be released with PQclear(). Both outcomes count as success: commands
    // such as begin, and queries that return rows.
    auto exec = [&](const QByteArray &sql) {
        PGresult *result = PQexec(winner, sql.constData());
        const ExecStatusType status = PQresultStatus(result);
        PQclear(result);
        return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
    };
    QVERIFY(exec("begin"));
    // Locks the source player's row until the commit below, so that the restore has to wait at it.
    QVERIFY(exec("select 1 from public.players where id = '" + owner_id.toUtf8() + "' for update"));
    QNetworkAccessManager manager;
    // Posted without waiting for the answer. A blocking send() would sit here until its timeout,
    // because the lock is released further down on this same thread.
    QNetworkReply *reply = manager.post(
        request_to(_stack->url + "/rest/v1/rpc/restore_with_code", as_player(_stack->anon_key, late)),
        QJsonDocument(QJsonObject{{"p_code", code}, {"p_overwrite", true}}).toJson());
    // qWaitFor() runs the event loop between checks, which is also what gets the request sent. The
    // account may be deleted only after the restore is seen waiting for a lock; deleted sooner,
    // there would be no race.
    QVERIFY(QTest::qWaitFor(
        [&] {
            // Inside a transaction PostgreSQL may keep showing the first snapshot of its activity
            // view, so it is cleared before each count. PQexec() returns the result of the last
            // statement, here the count.
            PGresult *result = PQexec(winner, "select pg_stat_clear_snapshot(); select count(*) from "
                                              "pg_stat_activity where wait_event_type = 'Lock'"
                                              " and query like '%restore_with_code%'");
            const bool waiting = QByteArray(PQgetvalue(result, 0, 0)) == "1";
            PQclear(result);
            return waiting;
        },
        10000));
    // The deletion and the commit release the row, and the waiting restore goes on to find the
    // player gone.
    QVERIFY(exec("delete from auth.users where id = '" + owner_id.toUtf8() + "'"));
    QVERIFY(exec("commit"));
    PQfinish(winner);
    QVERIFY(QTest::qWaitFor([&] { return reply->isFinished(); }, 10000));
    // Losing the race has to look like an ordinary wrong code, not like an internal error of the
    // gateway.
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 400);
    QCOMPARE(QJsonDocument::fromJson(reply->readAll()).object().value("message").toString(),
             QString("bad_code"));
    reply->deleteLater();
}

void TestGateway::every_call_succeeds_after_a_database_restart()
{
    Stack restarted({}, true, true); // PostgreSQL goes down: a cluster no other test shares
    QVERIFY2(restarted.start(), qPrintable(restarted.failure()));
    // 48 profile calls and 8 sign-ups, 56 requests with a connection each, so that both the game
    // functions and the sign-up path meet the restarted database.
    auto profile_calls = [&](const QByteArray &token) {
        QList<std::pair<QNetworkRequest, QByteArray>> calls;
        for (int i = 0; i < 48; ++i)
            calls.append(
                {request_to(restarted.url + "/rest/v1/rpc/get_profile", as_player(restarted.anon_key, token)),
                 "{}"});
        for (int i = 0; i < 8; ++i)
            calls.append({request_to(restarted.url + "/auth/v1/signup",
                                     {{"apikey", restarted.anon_key}, {"Content-Type", "application/json"}}),
                          "{}"});
        return calls;
    };
    const Answer session = send(restarted.url + "/auth/v1/signup", "POST", "{}",
                                {{"apikey", restarted.anon_key}, {"Content-Type", "application/json"}});
    const QByteArray token = session.json()["access_token"].toString().toUtf8();
    QCOMPARE(send(restarted.url + "/rest/v1/rpc/ensure_player", "POST",
                  R"({"p_nickname":"Phoenix","p_language":"en"})", as_player(restarted.anon_key, token))
                 .status,
             200);
    // Every worker has its connections open when PostgreSQL goes away under them.
    for (const Answer &answer : send_together(profile_calls(token)))
        QCOMPARE(answer.status, 200);
    // The restart has come back before the second batch is sent, so the database is there but the
    // gateway's old connections are dead. No call may pay for that with an error: each answer has
    // to be 200 again.
    QVERIFY2(restarted.local().database("restart"), qPrintable(restarted.failure()));
    for (const Answer &answer : send_together(profile_calls(token)))
        QCOMPARE(answer.status, 200);
}

void TestGateway::signups_failed_inside_the_gateway_are_not_counted()
{
    // A cluster of its own, because PostgreSQL is stopped below and other tests must not lose
    // theirs.
    Stack limited({"--signup-limit", "2"}, false, true);
    QVERIFY2(limited.start(), qPrintable(limited.failure()));
    auto attempt = [&] {
        return send(limited.url + "/auth/v1/signup", "POST", "{}",
                    {{"apikey", limited.anon_key}, {"Content-Type", "application/json"}})
            .status;
    };
    QVERIFY(limited.local().database("stop"));
    // Three failures, one more than the limit of 2. Were they counted, the first sign-up after the
    // start would already get 429.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(attempt(), 503);
    QVERIFY(limited.local().database("start"));
    // The full allowance is still there: two succeed and the third is refused, which also shows
    // that the limit itself is working.
    QCOMPARE(attempt(), 200);
    QCOMPARE(attempt(), 200);
    QCOMPARE(attempt(), 429);
}

void TestGateway::idle_connections_are_closed()
{
    // One second as the deadline, with the fault switch on by default, which the delayed request
    // further down needs.
    Stack impatient({"--request-timeout", "1"});
    QVERIFY2(impatient.start(), qPrintable(impatient.failure()));
    const QUrl url(impatient.url);
    const QByteArray request = "POST /rest/v1/rpc/get_profile HTTP/1.1\r\nHost: " + url.authority().toUtf8() +
                               "\r\napikey: " + impatient.anon_key + "\r\nContent-Length: 2\r\n\r\n{}";
    // Gives a null pointer when the connection fails. QVERIFY cannot be used inside, as it returns
    // without a value, so the callers check the pointer.
    auto connected = [&] {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(url.host(), quint16(url.port()));
        return socket->waitForConnected(5000) ? std::move(socket) : nullptr;
    };
    // Silent from the start, and stopped half-way through a request.
    const std::unique_ptr<QTcpSocket> silent = connected();
    const std::unique_ptr<QTcpSocket> halfway = connected();
    QVERIFY(silent && halfway);
    // The first 40 bytes are exactly the request line with its line end, so the gateway has begun
    // a request but sees no end of its head.
    halfway->write(request.left(40));
    QVERIFY(silent->waitForDisconnected(15000));
    QVERIFY(halfway->waitForDisconnected(15000));
    // An unfinished request is dropped without an answer, not refused with an error status.
    QVERIFY(halfway->readAll().isEmpty());

    // A request that takes longer than the deadline to answer is answered, and the connection
    // then idles out as well.
    QCOMPARE(send(impatient.url + "/_gateway/faults", "POST",
                  R"({"path":"/rest/v1/rpc/get_profile","delay_ms":1500})",
                  {{"Content-Type", "application/json"}})
                 .status,
             204);
    const std::unique_ptr<QTcpSocket> patient = connected();
    QVERIFY(patient);
    patient->write(request);
    const QByteArray answered = read_head(*patient);
    // The request carries a key but no player's token, so 401 is its proper answer; what matters
    // is that it comes at all.
    QVERIFY2(answered.startsWith("HTTP/1.1 401"), answered.constData());
    QVERIFY(patient->waitForDisconnected(15000));
}

void TestGateway::connections_per_address_are_capped()
{
    Stack capped({"--connection-limit", "3"}, false);
    QVERIFY2(capped.start(), qPrintable(capped.failure()));
    const QUrl url(capped.url);
    // Sent without a key, so the answer from a connection that is being served is 401, and 429
    // means that it was turned away. Without the close header the connection stays open and keeps
    // its place.
    auto ask = [&](QTcpSocket &socket, bool close) {
        socket.write("POST /auth/v1/token HTTP/1.1\r\nHost: " + url.authority().toUtf8() +
                     (close ? "\r\nConnection: close" : "") + "\r\nContent-Length: 0\r\n\r\n");
        return read_head(socket);
    };
    std::vector<std::unique_ptr<QTcpSocket>> open;
    // Each connection is used once before the next is opened, so the gateway is known to have
    // taken in all three when the extra one arrives.
    for (int i = 0; i < 3; ++i) {
        open.push_back(std::make_unique<QTcpSocket>());
        open.back()->connectToHost(url.host(), quint16(url.port()));
        QVERIFY(open.back()->waitForConnected(5000));
        QVERIFY(ask(*open.back(), false).startsWith("HTTP/1.1 401"));
    }
    QTcpSocket extra;
    extra.connectToHost(url.host(), quint16(url.port()));
    QVERIFY(extra.waitForConnected(5000));
    // Nothing is written on this connection: the 429 has to come for the connection itself, not
    // for a request.
    const QByteArray refused = read_head(extra);
    QVERIFY2(refused.startsWith("HTTP/1.1 429"), refused.constData());

    // A connection that ends gives its place back.
    QVERIFY(ask(*open.front(), true).startsWith("HTTP/1.1 401"));
    // The state is looked at first, since waitForDisconnected() returns false when the socket had
    // already closed while the answer was read.
    QVERIFY(open.front()->state() == QAbstractSocket::UnconnectedState ||
            open.front()->waitForDisconnected(5000));
    QByteArray answered;
    // The client can see the close a little before the gateway has given the place back, so a
    // refusal here is tried again, up to 50 times. Each failed attempt closes its socket at the
    // end of the pass.
    for (int tries = 0; tries < 50 && !answered.startsWith("HTTP/1.1 401"); ++tries) {
        QTcpSocket again;
        again.connectToHost(url.host(), quint16(url.port()));
        QVERIFY(again.waitForConnected(5000));
        answered = ask(again, false);
    }
    QVERIFY2(answered.startsWith("HTTP/1.1 401"), answered.constData());
}

void TestGateway::only_throwaway_clusters_may_lose_commits()
{
    // The shared stack is started with --ephemeral, so its commits need not reach the disk before
    // they are confirmed.
    QCOMPARE(_stack->local().sql("show synchronous_commit"), QString("off"));
    QTemporaryDir dir;
    // Started without --ephemeral and on a cluster of its own, so the setting read below comes
    // from this start and not from a shared throwaway one.
    LocalStack durable(dir.path() + "/stack", true);
    QVERIFY2(durable.start({"--content", ZENTORRA_FIXTURES "/content"}), qPrintable(durable.failure()));
    const QString setting = durable.sql("show synchronous_commit");
    // Reset before the comparison, because a failing QCOMPARE returns at once and would skip it.
    durable.reset();
    QCOMPARE(setting, QString("on"));
}

// Without a GUI application object: sockets, timers and the network classes need an event loop,
// but no display.
QTEST_GUILESS_MAIN(TestGateway)
#include "test_gateway.moc"
