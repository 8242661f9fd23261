/*
 * Plays whole rounds on a real service by blocking on Game's coroutines, and compares the local
 * player with the server's profile. play() starts a round, answer_all() works through its
 * questions with right_response() or a wrong text, and the round is then finished if no answer
 * failed. What server_profile() fetches can be handed to differences().
 */
#include "OnlinePlay.h"

#include "core/AnswerChecker.h"
#include "core/Locale.h"
#include "core/QuestionBank.h"

#include <QCoroTask>
#include <QJsonArray>

using namespace Qt::StringLiterals;

std::unique_ptr<GameDevice> OnlinePlay::device(const OnlineStack &stack)
{
    auto g = std::make_unique<GameDevice>(QStringLiteral(ZENTORRA_SOURCE_ROOT), stack.config());
    // The fake clock begins at a fixed 1'800'000'000; this puts it on the system's time, as a real
    // service would be.
    g->device.clock.set_unix_seconds(QDateTime::currentSecsSinceEpoch());
    // Takes out the scripted transport that BackendDevice installed, so that calls go over the
    // network.
    g->device.backend->set_transport(nullptr);
    return g;
}

QJsonValue OnlinePlay::right_response(const Question &question)
{
    // The answer is read from the local bank's question with the same id, not from the one handed
    // in. An id that the bank does not have leaves this one default-constructed.
    Question local;
    for (const Question &candidate : QuestionBank::all_questions()) {
        if (candidate.id() == question.id()) {
            local = candidate;
            break;
        }
    }
    const QString type = local.type();
    // These two types are answered with text for the current locale, the others with the stored
    // answer value.
    if (type == u"input" || type == u"letters")
        return AnswerChecker::correct_text(local, Locale::current());
    return local.answer();
}

QString OnlinePlay::answer_all(GameDevice &g, const std::shared_ptr<RoundSession> &session, bool right,
                               int *answered)
{
    return answer_all(g.game, session, right, answered);
}

QString OnlinePlay::answer_all(Game &game, const std::shared_ptr<RoundSession> &session, bool right,
                               int *answered)
{
    while (!session->is_finished()) {
        const QJsonValue response =
            right ? right_response(session->current()) : QJsonValue(u"surely not this"_s);
        const Game::AnswerOutcome outcome = QCoro::waitFor(game.answer(session, response, 2.5));
        // Stops at the first failure and leaves the round unfinished; the count then covers only
        // the answers that went through.
        if (!outcome.error.isEmpty())
            return outcome.error;
        if (answered)
            ++*answered;
    }
    return {};
}

OnlinePlay::Round OnlinePlay::play(GameDevice &g, const QString &section, int stage, bool right)
{
    return play(g.game, section, stage, right);
}

OnlinePlay::Round OnlinePlay::play(Game &game, const QString &section, int stage, bool right)
{
    Round round;
    const Game::StartResult start = QCoro::waitFor(game.start_round(section, stage));
    if (!start.session) {
        round.error = start.error;
        return round;
    }
    round.error = answer_all(game, start.session, right, &round.answers);
    // After a failed answer the summary stays as constructed, so look at error before reading it.
    if (round.error.isEmpty())
        round.summary = QCoro::waitFor(game.finish(start.session));
    return round;
}

QJsonObject OnlinePlay::server_profile(GameDevice &g)
{
    // Data that is not an object becomes an empty one, which differences() reads as empty texts
    // and zeros.
    return QCoro::waitFor(g.device.backend->call_rpc(u"get_profile"_s)).data.toObject();
}

QStringList OnlinePlay::differences(const GameDevice &g, const QJsonObject &profile)
{
    QStringList found;
    auto differ = [&found](const QString &what, const QVariant &local, const QVariant &server) {
        if (local != server)
            found.append(u"%1: local %2, server %3"_s.arg(what, local.toString(), server.toString()));
    };
    differ(u"nickname"_s, g.player.nickname(), profile.value(u"nickname"_s).toString());
    differ(u"points"_s, g.player.points(), profile.value(u"points"_s).toInt());
    differ(u"hints"_s, g.player.hints(), profile.value(u"hints"_s).toInt());
    differ(u"companion"_s, g.player.companion(), profile.value(u"companion"_s).toString());
    // Both star maps are rebuilt with plain int values, so that only the numbers decide and not
    // how each side stores them. An entry of 0 on one side and no entry on the other still count
    // as a difference.
    QVariantMap server_stars;
    const QJsonObject stars = profile.value(u"stars"_s).toObject();
    for (auto it = stars.begin(); it != stars.end(); ++it)
        server_stars.insert(it.key(), it.value().toInt());
    QVariantMap local_stars;
    const QVariantMap mine = g.player.stars_map();
    for (auto it = mine.begin(); it != mine.end(); ++it)
        local_stars.insert(it.key(), it.value().toInt());
    if (local_stars != server_stars)
        found.append(u"stars differ"_s);
    QStringList server_scored;
    for (const QJsonValue &id : profile.value(u"scored"_s).toArray())
        server_scored.append(id.toString());
    QStringList local_scored = g.player.scored_ids();
    // Sorting makes the order irrelevant: "b,a" and "a,b" end up as the same text. Duplicates
    // still show, as "a,a" differs from "a".
    server_scored.sort();
    local_scored.sort();
    differ(u"scored"_s, local_scored.join(u','), server_scored.join(u','));
    return found;
}
