// Calls of two players that meet on the same rows: each comes back with its own answer, never
// with a deadlock reported as a refusal.
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <vector>

#include "LocalStack.h"

namespace {

// Races a recovery-code restore against the deletion of the account that issued the code, over
// HTTP on a throwaway local stack. Conflicts builds the requests and sends them through
// together(), which waits in a nested event loop, so the test reads as straight-line code. Each
// round signs up two fresh players, has the owner create a code, checks that the device can see
// it, then posts both calls at once and accepts just the outcomes that one order or the other can
// give.
struct Answer {
    // Stays 0 when no HTTP status came, as after a failed connection, and so matches none of the
    // expected codes.
    int status = 0;
    // Kept beside the parsed body because a bare JSON string, such as the recovery code, has no
    // object form.
    QByteArray raw;
    QJsonObject body;
};

class Conflicts {
public:
    explicit Conflicts(LocalStack &stack) : _stack(stack) {}

    QNetworkRequest request(const QString &function, const QByteArray &token) const
    {
        QNetworkRequest request{QUrl(_stack.url() + "/rest/v1/rpc/" + function)};
        request.setTransferTimeout(30000);
        request.setRawHeader("apikey", _stack.anon_key());
        request.setRawHeader("Content-Type", "application/json");
        request.setRawHeader("Authorization", "Bearer " + token);
        return request;
    }

    // Calls sent at once, each on a connection of its own; their answers once all are in.
    QList<Answer> together(const QList<std::pair<QNetworkRequest, QByteArray>> &calls) const
    {
        // The managers own their replies, so they have to live until the answers are read.
        std::vector<std::unique_ptr<QNetworkAccessManager>> managers;
        QList<QNetworkReply *> replies;
        for (const auto &[request, body] : calls) {
            managers.push_back(std::make_unique<QNetworkAccessManager>());
            replies.append(managers.back()->post(request, body));
        }
        qsizetype pending = replies.size();
        QEventLoop loop;
        // With the loop as context, a reply ending after the loop is gone no longer touches
        // `pending`.
        for (QNetworkReply *reply : replies)
            QObject::connect(reply, &QNetworkReply::finished, &loop, [&] {
                if (--pending == 0)
                    loop.quit();
            });
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        // With no calls, nothing but the timer would end the loop.
        if (pending > 0)
            loop.exec();
        QList<Answer> answers;
        // Goes by the order of the calls, not of their finishing, so answers[0] belongs to
        // calls[0].
        for (QNetworkReply *reply : replies) {
            const QByteArray raw = reply->readAll();
            answers.append({reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), raw,
                            QJsonDocument::fromJson(raw).object()});
            reply->deleteLater();
        }
        return answers;
    }

    Answer call(const QString &function, const QByteArray &body, const QByteArray &token) const
    {
        return together({{request(function, token), body}}).first();
    }

    QByteArray player(const QString &nickname) const
    {
        // There is no token yet, so request(), which needs one, does not fit here.
        QNetworkRequest signup{QUrl(_stack.url() + "/auth/v1/signup")};
        signup.setRawHeader("apikey", _stack.anon_key());
        signup.setRawHeader("Content-Type", "application/json");
        const QByteArray token =
            together({{signup, "{}"}}).first().body.value("access_token").toString().toUtf8();
        call("ensure_player",
             QJsonDocument(QJsonObject{{"p_nickname", nickname}, {"p_language", "en"}}).toJson(), token);
        return token;
    }

private:
    // Held by reference: the stack has to outlive this object.
    LocalStack &_stack;
};

} // namespace

class TestGatewayConflicts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void a_restore_meeting_the_deletion_of_its_source_is_answered();
};

void TestGatewayConflicts::a_restore_meeting_the_deletion_of_its_source_is_answered()
{
    QTemporaryDir dir;
    LocalStack stack(dir.path() + "/stack");
    QVERIFY2(stack.start({"--ephemeral", "--content", ZENTORRA_FIXTURES "/content"}),
             qPrintable(stack.failure()));
    // Declared after the stack and its folder, so it runs while both still exist.
    const auto reset = qScopeGuard([&] { stack.reset(); });
    const Conflicts conflicts(stack);
    constexpr int RACES = 10;
    for (int race = 0; race < RACES; ++race) {
        // The owner of a code closes their account while another device restores from it.
        const QByteArray owner = conflicts.player("Owner");
        // The answer is a quoted JSON string: 16 characters with the quotes, 14 without.
        const QString code =
            QString::fromUtf8(conflicts.call("create_recovery_code", "{}", owner).raw).remove('"');
        QCOMPARE(code.size(), 14);
        const QByteArray device = conflicts.player("Device");
        // Shows that the code works before the race, so a later bad_code can be put down to the
        // deletion.
        QCOMPARE(
            conflicts.call("preview_recovery", QJsonDocument(QJsonObject{{"p_code", code}}).toJson(), device)
                .body.value("found")
                .toBool(),
            true);
        const QList<Answer> answers = conflicts.together(
            {{conflicts.request("restore_with_code", device),
              QJsonDocument(QJsonObject{{"p_code", code}, {"p_overwrite", true}}).toJson()},
             {conflicts.request("delete_my_data", owner), "{}"}});
        const Answer restored = answers[0];
        const Answer deleted = answers[1];
        // Whichever came first: the progress moved, or the code went with its account.
        const bool moved = restored.status == 200 && restored.body.value("ok").toBool();
        const bool gone = restored.status == 400 && restored.body.value("message").toString() == "bad_code";
        QVERIFY2(
            moved || gone,
            qPrintable(QString("race %1: restore %2 %3").arg(race).arg(restored.status).arg(restored.raw)));
        // The deletion ran, or found the owner's token no longer counting: a restore that moved the
        // progress first took the account, and its session with it.
        const bool deletion_ran = deleted.status == 204;
        // Tied to `moved`: a 401 after a restore that answered bad_code fails the round, since
        // nothing else here would have ended the owner's session.
        const bool session_went =
            moved && deleted.status == 401 && deleted.body.value("code").toString() == "PGRST303";
        QVERIFY2(
            deletion_ran || session_went,
            qPrintable(QString("race %1: deletion %2 %3").arg(race).arg(deleted.status).arg(deleted.raw)));
    }
}

QTEST_GUILESS_MAIN(TestGatewayConflicts)
#include "test_gateway_conflicts.moc"
