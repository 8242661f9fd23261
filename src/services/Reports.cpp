/*
 * Takes a player's report on a question, stores it and sends it through Backend's queue. The store
 * comes first; send_kept then queues whatever is still KEPT, and the answer arrives later through
 * Backend::delivered, where _delivered sets the status. After each profile sync the kept reports
 * go out again and read_verdicts fetches the service's list, whose news becomes a toast. The id
 * made in report() links the stored report, the queued action and the service's entry.
 */
#include "services/Reports.h"

#include "core/JsonValues.h"
#include "core/Locale.h"
#include "services/Backend.h"
#include "services/BackendLog.h"
#include "services/Clock.h"
#include "services/Game.h"
#include "services/Translations.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QPointer>
#include <QUuid>

using namespace Qt::StringLiterals;

Reports::Reports(Backend &backend, Game &game, Clock &clock, const QString &path, QObject *parent)
    : QObject(parent), _backend(backend), _clock(clock), _store(path)
{
    // Reports made while the service was away go with the next sync, which also brings their verdicts.
    connect(&game, &Game::profile_synced, this, [this] {
        send_kept();
        read_verdicts();
    });
    connect(&game, &Game::everything_deleted, this, [this] { _store.clear(); });
    connect(&_backend, &Backend::delivered, this, [this](const PendingAction &action, const QString &error) {
        // The signal also reports other queued actions, so the name is checked first. The report's
        // id is read back from the arguments that send_args filled in.
        if (action.name == SEND)
            _delivered(JsonValues::string(action.params.value(u"p_report"_s)), error);
    });
}

QString Reports::content_version(const Question &question)
{
    // A copy, so the removals below leave the question itself as it is.
    QJsonObject record = question.record();
    // The bank writes the section at load; online the service's answer is written in after answering.
    record.remove(u"section"_s);
    record.remove(u"answer"_s);
    const QByteArray digest =
        QCryptographicHash::hash(JsonValues::compact(record).toUtf8(), QCryptographicHash::Sha256);
    // Twelve hex digits are the first 6 of the digest's 32 bytes, a short mark that changes when
    // the question's content does.
    return QString::fromLatin1(digest.toHex().left(12));
}

QString Reports::report(const Question &question, const QString &lang, const QString &reason,
                        const QString &note)
{
    if (!QuestionReport::REASONS.contains(reason))
        return u"REPORT_BAD_REASON"_s;
    if (question.id().isEmpty() || _store.find(question.id()))
        return u"REPORT_ALREADY"_s;
    QuestionReport report;
    report.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    report.question_id = question.id();
    report.question_text = Locale::text_in(question.text(), lang).trimmed();
    report.reason = reason;
    report.note = QuestionReport::clean_note(note);
    report.lang = Locale::supported_or_default(lang);
    report.content_version = content_version(question);
    report.game_version = QStringLiteral(ZENTORRA_VERSION);
    report.made_at = _clock.unix_seconds();
    if (!_store.add(report))
        return u"REPORT_ALREADY"_s;
    // The report is in the store by now, so a failed send is no error for the player: it stays
    // KEPT and goes with a later sync.
    send_kept();
    return QString();
}

QString Reports::quote(const QString &question_text)
{
    QString quoted = question_text.trimmed();
    if (quoted.size() > TOAST_QUOTE_MAX) {
        // One unit is left for the ellipsis: with a limit of 10, a text of 12 keeps 9 and ends at
        // 10 with the "…".
        qsizetype cut = TOAST_QUOTE_MAX - 1;
        if (quoted.at(cut - 1).isHighSurrogate())
            --cut;
        quoted = quoted.left(cut).trimmed() + u'…';
    }
    // U+2066 to U+2068 open a bidirectional isolate and U+2069 closes one. The cut can lose a
    // closing mark, and an isolate left open would change the direction of the toast's text after
    // the quote. If U+2067 is kept but its U+2069 cut off, open ends at 1 and one U+2069 is added.
    // A closing mark with nothing open is not counted, so the number never falls below zero.
    int open = 0;
    for (const QChar c : std::as_const(quoted)) {
        if (c.unicode() >= 0x2066 && c.unicode() <= 0x2068)
            ++open;
        else if (c.unicode() == 0x2069 && open > 0)
            --open;
    }
    return quoted + QString(open, QChar(0x2069));
}

void Reports::send_kept()
{
    if (!_backend.is_configured())
        return;
    // The status stays KEPT until the answer comes, so a report may be handed over more than once;
    // its id is the same each time.
    for (const QuestionReport &report : _store.reports())
        if (report.status == QuestionReport::KEPT)
            _backend.queue_action(SEND, report.send_args());
    _backend.flush_pending();
}

void Reports::_delivered(const QString &report_id, const QString &error)
{
    // The day's limit is the service's for today only: the report stays here for a later send.
    if (error == u"report_limit")
        return;
    // Another device of this player reported the question first: the service has it.
    const bool taken = error.isEmpty() || error == u"already_reported";
    if (!taken)
        qCInfo(lc_backend) << "report refused:" << error;
    // A refused report is not sent again, because send_kept picks only KEPT ones.
    _store.set_status(report_id, taken ? QuestionReport::SENT : QuestionReport::REFUSED);
}

QCoro::Task<> Reports::read_verdicts()
{
    if (!_backend.is_configured() || _store.reports().isEmpty())
        co_return;
    // This object may be destroyed during the call, so the pointer is checked before any member is
    // used again.
    QPointer<Reports> alive(this);
    const RpcResult result = co_await _backend.call_rpc(u"my_reports"_s);
    if (!alive || !result.ok || !result.data.isArray())
        co_return;
    // These are all marked as shown and saved by now, so the ones that get no toast below are not
    // announced later either.
    const QList<QuestionReport> fresh = _store.take_verdicts(result.data.toArray());
    if (fresh.isEmpty())
        co_return;
    // One toast: a newer one would replace it at once. The list in the settings shows every verdict.
    const QuestionReport &report = fresh.last();
    const QString quoted = quote(report.question_text);
    // take_verdicts returns only the two verdicts, so the other branch is always NOT_A_FAULT, the
    // one that gives the author's reason.
    if (report.status == QuestionReport::FIXED) {
        Q_EMIT toast(Translations::text(u"REPORT_TOAST_FIXED"_s, {{u"question"_s, quoted}}));
    } else {
        Q_EMIT toast(Translations::text(
            u"REPORT_TOAST_NOT_A_FAULT"_s,
            {{u"question"_s, quoted}, {u"reason"_s, Locale::pick(report.resolution).trimmed()}}));
    }
}
