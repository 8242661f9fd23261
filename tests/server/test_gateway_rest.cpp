// The gateway's tables and functions over HTTP as PostgREST serves them: what the grants allow is
// served, the rest refused in PostgREST's shape, and JSON reaches the database as it was written.
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QtTest>

#include "GatewayCalls.h"

namespace {

const QByteArray OBJECT = "application/vnd.pgrst.object+json";

} // namespace

class TestGatewayRest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void a_player_reads_their_own_row();
    void reads_as_postgrest_serves_them_data();
    void reads_as_postgrest_serves_them();
    void refusals_in_postgrest_shape_data();
    void refusals_in_postgrest_shape();
    void a_settings_change_answers_what_was_asked_data();
    void a_settings_change_answers_what_was_asked();
    void a_change_asked_as_one_object_is_undone_unless_one_row_changed();
    void a_change_of_no_columns_is_served();
    void a_new_grant_is_served_without_the_gateway_knowing();
    void json_numbers_reach_the_database_as_written_data();
    void json_numbers_reach_the_database_as_written();
    void reading_functions_are_called_by_get();
    void a_head_is_answered_without_a_body_even_when_refused();
    void statuses_carry_their_reason_phrases_data();
    void statuses_carry_their_reason_phrases();

private:
    std::unique_ptr<FixtureStack> _stack;
    Player _player;
    QStringList _nicknames; // of the players made for the reads, in order
};

void TestGatewayRest::initTestCase()
{
    _stack = std::make_unique<FixtureStack>();
    QVERIFY2(_stack->start(), qPrintable(_stack->failure()));
    _player = _stack->sign_up("Reader");
    _nicknames = {"Reader"};
    for (const char *nickname : {"Ada", "Cem", "Bora", "Dina"}) {
        _stack->sign_up(nickname);
        _nicknames.append(nickname);
    }
    // Two players with points, so that filters over them mean something.
    _stack->local().sql("update public.players set points = 50 where nickname in ('Ada', 'Bora')");
}

void TestGatewayRest::a_player_reads_their_own_row()
{
    const Reply one = _stack->call("GET", "/rest/v1/players?select=points,language", {}, _player.access,
                                   {{"Accept", OBJECT}});
    QCOMPARE(one.status, 200);
    QCOMPARE(one.json().toObject(), (QJsonObject{{"points", 0}, {"language", "en"}}));
    QVERIFY(one.header("content-type").startsWith(OBJECT));
    // Row-level security leaves a player no other row, whatever the filter.
    const Reply all = _stack->call("GET", "/rest/v1/players?select=nickname", {}, _player.access);
    QCOMPARE(all.json().toArray(), (QJsonArray{QJsonObject{{"nickname", "Reader"}}}));
    QCOMPARE(all.header("content-range"), QByteArray("0-0/*"));
    const Reply none =
        _stack->call("GET", "/rest/v1/players?nickname=eq.Ada", {}, _player.access, {{"Accept", OBJECT}});
    QCOMPARE(none.status, 406);
    QCOMPARE(none.json()["code"].toString(), QString("PGRST116"));
    const Reply counted =
        _stack->call("HEAD", "/rest/v1/players?select=*", {}, _player.access, {{"Prefer", "count=exact"}});
    QCOMPARE(counted.status, 200);
    QVERIFY(counted.body.isEmpty());
    QCOMPARE(counted.header("content-range"), QByteArray("0-0/1"));
}

void TestGatewayRest::reads_as_postgrest_serves_them_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<Headers>("headers");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("nicknames");
    QTest::addColumn<QByteArray>("range");
    const QString order = "select=nickname&order=nickname";
    QTest::newRow("ordered") << order << Headers{} << 200
                             << QStringList{"Ada", "Bora", "Cem", "Dina", "Reader"} << QByteArray("0-4/*");
    QTest::newRow("descending") << "select=nickname&order=nickname.desc" << Headers{} << 200
                                << QStringList{"Reader", "Dina", "Cem", "Bora", "Ada"} << QByteArray("0-4/*");
    QTest::newRow("eq") << order + "&points=eq.50" << Headers{} << 200 << QStringList{"Ada", "Bora"}
                        << QByteArray("0-1/*");
    QTest::newRow("neq") << order + "&points=neq.50" << Headers{} << 200
                         << QStringList{"Cem", "Dina", "Reader"} << QByteArray("0-2/*");
    QTest::newRow("in, quoted") << order + "&nickname=in.(Cem,\"Dina\",Nobody)" << Headers{} << 200
                                << QStringList{"Cem", "Dina"} << QByteArray("0-1/*");
    QTest::newRow("not in") << order + "&nickname=not.in.(Cem,Dina)" << Headers{} << 200
                            << QStringList{"Ada", "Bora", "Reader"} << QByteArray("0-2/*");
    QTest::newRow("is") << order + "&nickname=is.null" << Headers{} << 200 << QStringList{}
                        << QByteArray("*/*");
    QTest::newRow("gt and like") << order + "&points=gt.10&nickname=like.B*" << Headers{} << 200
                                 << QStringList{"Bora"} << QByteArray("0-0/*");
    QTest::newRow("limit and offset, counted")
        << order + "&limit=2&offset=1" << Headers{{"Prefer", "count=exact"}} << 206
        << QStringList{"Bora", "Cem"} << QByteArray("1-2/5");
    QTest::newRow("a Range header") << order << Headers{{"Range", "3-10"}} << 200
                                    << QStringList{"Dina", "Reader"} << QByteArray("3-4/*");
    QTest::newRow("counted, nothing matches")
        << order + "&points=gt.1000" << Headers{{"Prefer", "count=exact"}} << 200 << QStringList{}
        << QByteArray("*/0");
    QTest::newRow("an offset past the end")
        << order + "&offset=9" << Headers{{"Prefer", "count=exact"}} << 416 << QStringList{} << QByteArray();
}

void TestGatewayRest::reads_as_postgrest_serves_them()
{
    QFETCH(QString, query);
    QFETCH(Headers, headers);
    QFETCH(int, status);
    QFETCH(QStringList, nicknames);
    QFETCH(QByteArray, range);
    const Reply read = _stack->call("GET", "/rest/v1/players?" + query, {}, _stack->service_key(), headers);
    QCOMPARE(read.status, status);
    if (status == 416) {
        QCOMPARE(read.json()["code"].toString(), QString("PGRST103"));
        return;
    }
    QStringList found;
    for (const QJsonValue &row : read.json().toArray()) {
        QCOMPARE(row.toObject().keys(), QStringList{"nickname"});
        found.append(row["nickname"].toString());
    }
    QCOMPARE(found, nicknames);
    QCOMPARE(read.header("content-range"), range);
}

void TestGatewayRest::refusals_in_postgrest_shape_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("signed_in");
    QTest::addColumn<Headers>("headers");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("code");
    const QByteArray row = R"({"id":"6f1c2a0e-0000-4000-a000-000000000001","nickname":"x"})";
    QTest::newRow("insert, not granted")
        << QByteArray("POST") << "players" << row << true << Headers{} << 403 << "42501";
    QTest::newRow("upsert, not granted")
        << QByteArray("POST") << "players" << row << true
        << Headers{{"Prefer", "resolution=merge-duplicates"}} << 403 << "42501";
    QTest::newRow("delete, not granted") << QByteArray("DELETE") << "players?id=eq." + _player.id
                                         << QByteArray() << true << Headers{} << 403 << "42501";
    QTest::newRow("insert, signed out")
        << QByteArray("POST") << "players" << row << false << Headers{} << 401 << "42501";
    QTest::newRow("read, signed out")
        << QByteArray("GET") << "players" << QByteArray() << false << Headers{} << 401 << "42501";
    QTest::newRow("a table of the game's own")
        << QByteArray("GET") << "attempts" << QByteArray() << true << Headers{} << 403 << "42501";
    QTest::newRow("a column not granted for update")
        << QByteArray("PATCH") << "players?id=eq." + _player.id << QByteArray(R"({"points":1000})") << true
        << Headers{} << 403 << "42501";
    QTest::newRow("unknown table") << QByteArray("GET") << "nothing_here" << QByteArray() << true << Headers{}
                                   << 404 << "PGRST205";
    QTest::newRow("unknown column") << QByteArray("GET") << "players?select=secret" << QByteArray() << true
                                    << Headers{} << 400 << "42703";
    QTest::newRow("a filter it cannot parse") << QByteArray("GET") << "players?points=about.5" << QByteArray()
                                              << true << Headers{} << 400 << "PGRST100";
    QTest::newRow("an unbalanced list") << QByteArray("GET") << "players?nickname=in.(\"a,b)" << QByteArray()
                                        << true << Headers{} << 400 << "PGRST100";
    QTest::newRow("a schema that is not exposed")
        << QByteArray("GET") << "players" << QByteArray() << true << Headers{{"Accept-Profile", "zentorra"}}
        << 406 << "PGRST106";
    QTest::newRow("a schema that is not exposed, writing")
        << QByteArray("PATCH") << "players?id=eq." + _player.id << QByteArray(R"({"language":"tr"})") << true
        << Headers{{"Content-Profile", "zentorra"}} << 406 << "PGRST106";
    QTest::newRow("a media type it does not serve") << QByteArray("GET") << "players" << QByteArray() << true
                                                    << Headers{{"Accept", "text/csv"}} << 406 << "PGRST107";
    QTest::newRow("an update of every row")
        << QByteArray("PATCH") << "players" << QByteArray(R"({"language":"tr"})") << true << Headers{} << 400
        << "21000";
    QTest::newRow("a body that is no object") << QByteArray("PATCH") << "players?id=eq." + _player.id
                                              << QByteArray("[1]") << true << Headers{} << 400 << "PGRST102";
    QTest::newRow("an unknown column to set")
        << QByteArray("PATCH") << "players?id=eq." + _player.id << QByteArray(R"({"colour":"red"})") << true
        << Headers{} << 400 << "PGRST204";
    QTest::newRow("a method it does not serve") << QByteArray("PUT") << "players?id=eq." + _player.id << row
                                                << true << Headers{} << 405 << "PGRST117";
    QTest::newRow("a writing function by GET")
        << QByteArray("GET") << "rpc/start_round?p_section=logic&p_stage=1" << QByteArray() << true
        << Headers{} << 405 << "25006";
    QTest::newRow("a function's result filtered")
        << QByteArray("POST") << "rpc/get_profile?points=eq.1" << QByteArray("{}") << true << Headers{} << 400
        << "PGRST100";
}

void TestGatewayRest::refusals_in_postgrest_shape()
{
    QFETCH(QByteArray, method);
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    QFETCH(bool, signed_in);
    QFETCH(Headers, headers);
    QFETCH(int, status);
    QFETCH(QString, code);
    const QString before =
        _stack->local().sql("select count(*), sum(points), string_agg(language, '') from players");
    const Reply refused =
        _stack->call(method, "/rest/v1/" + path, body, signed_in ? _player.access : QByteArray(), headers);
    QCOMPARE(refused.status, status);
    QCOMPARE(refused.json()["code"].toString(), code);
    QVERIFY(!refused.json()["message"].toString().isEmpty());
    QVERIFY(refused.json().toObject().contains("details") && refused.json().toObject().contains("hint"));
    QCOMPARE(_stack->local().sql("select count(*), sum(points), string_agg(language, '') from players"),
             before);
}

void TestGatewayRest::a_settings_change_answers_what_was_asked_data()
{
    QTest::addColumn<QString>("select");
    QTest::addColumn<Headers>("headers");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("minimal") << "" << Headers{} << 204 << QByteArray();
    QTest::newRow("headers only") << "" << Headers{{"Prefer", "return=headers-only"}} << 204 << QByteArray();
    QTest::newRow("rows") << "&select=language" << Headers{{"Prefer", "return=representation"}} << 200
                          << QByteArray(R"([{"language":"%1"}])");
    QTest::newRow("one object") << "&select=language,sfx_enabled"
                                << Headers{{"Prefer", "return=representation"}, {"Accept", OBJECT}} << 200
                                << QByteArray(R"({"language":"%1","sfx_enabled":true})");
    QTest::newRow("renamed") << "&select=lang:language" << Headers{{"Prefer", "return=representation"}} << 200
                             << QByteArray(R"([{"lang":"%1"}])");
}

void TestGatewayRest::a_settings_change_answers_what_was_asked()
{
    QFETCH(QString, select);
    QFETCH(Headers, headers);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    static int turn = 0;
    const QString language = QStringList{"ar", "tr", "en"}.at(turn++ % 3);
    const Reply changed =
        _stack->call("PATCH", "/rest/v1/players?id=eq." + _player.id + select,
                     QJsonDocument(QJsonObject{{"language", language}}).toJson(), _player.access, headers);
    QCOMPARE(changed.status, status);
    QCOMPARE(QJsonDocument::fromJson(changed.body),
             QJsonDocument::fromJson(QString(body).arg(language).toUtf8()));
    QCOMPARE(
        _stack->call("POST", "/rest/v1/rpc/get_profile", "{}", _player.access).json()["language"].toString(),
        language);
}

void TestGatewayRest::a_change_asked_as_one_object_is_undone_unless_one_row_changed()
{
    const QString before =
        _stack->local().sql("select string_agg(language, '' order by nickname) from players");
    const Reply two =
        _stack->call("PATCH", "/rest/v1/players?points=eq.50", R"({"language":"tr"})", _stack->service_key(),
                     {{"Prefer", "return=representation"}, {"Accept", OBJECT}});
    QCOMPARE(two.status, 406);
    QCOMPARE(two.json()["code"].toString(), QString("PGRST116"));
    QCOMPARE(two.json()["details"].toString(), QString("The result contains 2 rows"));
    QCOMPARE(_stack->local().sql("select string_agg(language, '' order by nickname) from players"), before);
    // The same change on the rows as an array goes through.
    QCOMPARE(_stack
                 ->call("PATCH", "/rest/v1/players?points=eq.50", R"({"sfx_enabled":false})",
                        _stack->service_key(), {{"Prefer", "return=representation,count=exact"}})
                 .json()
                 .toArray()
                 .size(),
             2);
    QCOMPARE(_stack->local().sql("select count(*) from players where not sfx_enabled"), QString("2"));
}

void TestGatewayRest::a_change_of_no_columns_is_served()
{
    // An update of nothing answers the rows as they are; an insert of nothing is a row of defaults.
    const Reply same = _stack->call("PATCH", "/rest/v1/players?select=nickname&id=eq." + _player.id, "{}",
                                    _player.access, {{"Prefer", "return=representation"}});
    QCOMPARE(same.status, 200);
    QCOMPARE(same.json().toArray(), (QJsonArray{QJsonObject{{"nickname", "Reader"}}}));
    _stack->local().sql("create table public.defaults (id bigserial primary key, made timestamptz "
                        "not null default now()); "
                        "grant select, insert on public.defaults to authenticated; "
                        "grant usage on sequence public.defaults_id_seq to authenticated");
    QCOMPARE(_stack->call("POST", "/rest/v1/defaults", "{}", _player.access).status, 201);
    QCOMPARE(_stack->local().sql("select count(*) from public.defaults"), QString("1"));
}

void TestGatewayRest::a_new_grant_is_served_without_the_gateway_knowing()
{
    _stack->local().sql("create table public.notes (id bigserial primary key, body text not null, "
                        "owner uuid not null default auth.uid()); "
                        "alter table public.notes enable row level security; "
                        "create policy notes_own on public.notes to authenticated "
                        "using (owner = (select auth.uid())) with check (owner = (select auth.uid())); "
                        "revoke all on public.notes from anon, authenticated; "
                        "grant select, insert on public.notes to authenticated; "
                        "grant usage on sequence public.notes_id_seq to authenticated");
    const Reply made =
        _stack->call("POST", "/rest/v1/notes?select=body", R"([{"body":"one"},{"body":"two"}])",
                     _player.access, {{"Prefer", "return=representation"}});
    QCOMPARE(made.status, 201);
    QCOMPARE(made.json().toArray(), (QJsonArray{QJsonObject{{"body", "one"}}, QJsonObject{{"body", "two"}}}));
    QCOMPARE(_stack->call("POST", "/rest/v1/notes", R"({"body":"three"})", _player.access).status, 201);
    const Reply mine = _stack->call("GET", "/rest/v1/notes?select=body&order=id", {}, _player.access,
                                    {{"Prefer", "count=exact"}});
    QCOMPARE(mine.json().toArray().size(), 3);
    QCOMPARE(mine.header("content-range"), QByteArray("0-2/3"));
    // Another player sees none of them; what was not granted stays refused.
    const Player other = _stack->sign_up();
    QCOMPARE(_stack->call("GET", "/rest/v1/notes", {}, other.access).json().toArray().size(), 0);
    QCOMPARE(_stack->call("DELETE", "/rest/v1/notes?id=gt.0", {}, _player.access).status, 403);
    QCOMPARE(_stack->call("PATCH", "/rest/v1/notes?id=gt.0", R"({"body":"x"})", _player.access).status, 403);
}

void TestGatewayRest::json_numbers_reach_the_database_as_written_data()
{
    QTest::addColumn<QByteArray>("response");
    QTest::newRow("a big integer") << QByteArray("12345678901234567890");
    QTest::newRow("beyond a double") << QByteArray("1e400");
    QTest::newRow("a long decimal") << QByteArray("0.1000000000000000000000000001");
    QTest::newRow("in an object") << QByteArray(R"({"n": -98765432109876543210})");
}

void TestGatewayRest::json_numbers_reach_the_database_as_written()
{
    QFETCH(QByteArray, response);
    const Player player = _stack->sign_up("Numbers");
    const Reply round = _stack->call("POST", "/rest/v1/rpc/start_round",
                                     R"({"p_section":"logic","p_stage":1})", player.access);
    QCOMPARE(round.status, 200);
    const QByteArray attempt = round.json()["attempt_id"].toString().toUtf8();
    const QByteArray question = round.json()["questions"][0]["id"].toString().toUtf8();
    const Reply answered =
        _stack->call("POST", "/rest/v1/rpc/submit_answer",
                     R"({"p_attempt":")" + attempt + R"(","p_question":")" + question + R"(","p_response":)" +
                         response + R"(,"p_client_seconds":1.5,"p_lang":"en"})",
                     player.access);
    QCOMPARE(answered.status, 200);
    const QString stored =
        _stack->local().sql(QString("select response = '%1'::jsonb from attempt_answers where attempt = '%2'")
                                .arg(QString::fromUtf8(response), QString::fromUtf8(attempt)));
    QCOMPARE(stored, QString("t"));
}

void TestGatewayRest::reading_functions_are_called_by_get()
{
    const Reply profile = _stack->call("GET", "/rest/v1/rpc/get_profile", {}, _player.access);
    QCOMPARE(profile.status, 200);
    QCOMPARE(profile.json()["nickname"].toString(), QString("Reader"));
    const Reply head = _stack->call("HEAD", "/rest/v1/rpc/get_profile", {}, _player.access);
    QCOMPARE(head.status, 200);
    QVERIFY(head.body.isEmpty());
    QCOMPARE(_stack->call("GET", "/rest/v1/rpc/get_profile?p_extra=1", {}, _player.access)
                 .json()["code"]
                 .toString(),
             QString("PGRST202"));
    // Arguments come from the query, as text PostgreSQL reads as each parameter's type.
    _stack->local().sql("create function public.halve(p_value numeric) returns numeric language sql stable "
                        "as 'select p_value / 2'");
    const Reply halved =
        _stack->call("GET", "/rest/v1/rpc/halve?p_value=24691357802469135780.2", {}, _player.access);
    QCOMPARE(halved.status, 200);
    QCOMPARE(halved.body, QByteArray("12345678901234567890.1"));
    QCOMPARE(
        _stack->call("GET", "/rest/v1/rpc/halve?p_value=many", {}, _player.access).json()["code"].toString(),
        QString("22P02"));
}

void TestGatewayRest::a_head_is_answered_without_a_body_even_when_refused()
{
    const QUrl url(_stack->url());
    QTcpSocket socket;
    socket.connectToHost(url.host(), quint16(url.port()));
    QVERIFY(socket.waitForConnected(5000));
    const QByteArray head = "Host: " + url.authority().toUtf8() + "\r\napikey: " + _stack->key() +
                            "\r\nAuthorization: Bearer " + _player.access + "\r\n";
    auto answer = [&]() -> QByteArray {
        QByteArray received;
        while (!received.contains("\r\n\r\n") && socket.waitForReadyRead(10000))
            received += socket.readAll();
        // Whatever else came is counted as the body.
        socket.waitForReadyRead(300);
        return received + socket.readAll();
    };
    for (const QByteArray target :
         {"/rest/v1/no_such_table", "/rest/v1/players?points=about.1", "/rest/v1/players?select=*"}) {
        socket.write("HEAD " + target + " HTTP/1.1\r\n" + head + "\r\n");
        const QByteArray reply = answer();
        QVERIFY2(reply.endsWith("\r\n\r\n"), reply.constData());
    }
    // Refused before the REST surface: no key, a token that is not the project's, an unknown path.
    const QByteArray host = "Host: " + url.authority().toUtf8() + "\r\n";
    const QByteArray key = "apikey: " + _stack->key() + "\r\n";
    for (const QByteArray &request : QByteArrayList{"HEAD /rest/v1/players HTTP/1.1\r\n" + host + "\r\n",
                                                    "HEAD /rest/v1/players HTTP/1.1\r\n" + host + key +
                                                        "Authorization: Bearer not.a.token\r\n\r\n",
                                                    "HEAD /elsewhere HTTP/1.1\r\n" + host + key + "\r\n"}) {
        socket.write(request);
        const QByteArray reply = answer();
        QVERIFY2(reply.startsWith("HTTP/1.1 4"), reply.constData());
        QVERIFY2(reply.endsWith("\r\n\r\n"), reply.constData());
    }
    // The connection is still in step: the next answer is the next request's.
    socket.write("GET /rest/v1/rpc/get_profile HTTP/1.1\r\n" + head + "\r\n");
    const QByteArray profile = answer();
    QVERIFY2(profile.startsWith("HTTP/1.1 200") && profile.contains("Reader"), profile.constData());
}

void TestGatewayRest::statuses_carry_their_reason_phrases_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("status_line");
    const QByteArray count = "Prefer: count=exact\r\n";
    QTest::newRow("created") << QByteArray(
                                    "POST /rest/v1/marks HTTP/1.1\r\nContent-Type: application/json\r\n"
                                    "Content-Length: 2\r\n\r\n{}")
                             << QByteArray("HTTP/1.1 201 Created\r\n");
    QTest::newRow("partial") << "GET /rest/v1/players?select=nickname&limit=1 HTTP/1.1\r\n" + count + "\r\n"
                             << QByteArray("HTTP/1.1 206 Partial Content\r\n");
    QTest::newRow("not acceptable") << QByteArray("GET /rest/v1/players HTTP/1.1\r\nAccept: text/csv\r\n\r\n")
                                    << QByteArray("HTTP/1.1 406 Not Acceptable\r\n");
    QTest::newRow("range not satisfiable")
        << "GET /rest/v1/players?select=nickname&offset=1000 HTTP/1.1\r\n" + count + "\r\n"
        << QByteArray("HTTP/1.1 416 Range Not Satisfiable\r\n");
}

void TestGatewayRest::statuses_carry_their_reason_phrases()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, status_line);
    _stack->local().sql("create table if not exists public.marks (id bigserial primary key, mark text); "
                        "grant select, insert on public.marks to service_role; "
                        "grant usage on sequence public.marks_id_seq to service_role");
    const QUrl url(_stack->url());
    QTcpSocket socket;
    socket.connectToHost(url.host(), quint16(url.port()));
    QVERIFY(socket.waitForConnected(5000));
    // The request line, then the fields every request here shares (every row seen, past row-level
    // security), then its own.
    const qsizetype line_end = request.indexOf("\r\n") + 2;
    socket.write(request.left(line_end) + "Host: " + url.authority().toUtf8() +
                 "\r\napikey: " + _stack->key() + "\r\nAuthorization: Bearer " + _stack->service_key() +
                 "\r\n" + request.mid(line_end));
    QByteArray received;
    while (!received.contains("\r\n") && socket.waitForReadyRead(10000))
        received += socket.readAll();
    QCOMPARE(received.left(received.indexOf("\r\n") + 2), status_line);
}

QTEST_GUILESS_MAIN(TestGatewayRest)
#include "test_gateway_rest.moc"
