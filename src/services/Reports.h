#pragma once

#include "core/Question.h"
#include "services/ReportStore.h"

#include <QCoroTask>
#include <QObject>

class Backend;
class Clock;
class Game;

// The player's reports about questions: kept on the device at once, sent through the backend's queue
// of calls when a service is configured (so none is lost and none sent twice), and the author's
// verdicts read back after each sync of the profile. The hint a fixed report gives back arrives with
// the profile, as every change the service makes does.
class Reports : public QObject {
    Q_OBJECT
public:
    static inline const QString SEND = QStringLiteral("report_question");
    static constexpr int TOAST_QUOTE_MAX = 40; // characters of the question quoted in the outcome

    // Follows the game: each sync of the profile sends what waits and reads the verdicts, and deleting
    // everything deletes the reports too.
    Reports(Backend &backend, Game &game, Clock &clock, const QString &path, QObject *parent = nullptr);

    ReportStore &store() { return _store; }
    const ReportStore &store() const { return _store; }

    // Keeps a report about the question as the player saw it in the language and sends it when it can.
    // "" once kept, else a translation key ("REPORT_ALREADY" when the question has one already,
    // "REPORT_BAD_REASON").
    QString report(const Question &question, const QString &lang, const QString &reason, const QString &note);
    // Queues every report still kept on the device and starts the queue; callers do not wait.
    void send_kept();
    // Reads the service's verdicts on this player's reports; a new one is announced as a toast.
    QCoro::Task<> read_verdicts();

    // What the player saw, so that the author can tell a report about an older wording from one
    // about the current: a short digest of the record without what the game adds to it.
    static QString content_version(const Question &question);
    // The question as the outcome's message quotes it: at most TOAST_QUOTE_MAX characters, cut with
    // an ellipsis, never inside a character, and every left-to-right isolate it opens closed again,
    // so that the rest of the message keeps its own direction.
    static QString quote(const QString &question_text);

Q_SIGNALS:
    // A message for the player, already in the current language.
    void toast(const QString &text);

private:
    void _delivered(const QString &report_id, const QString &error);

    Backend &_backend;
    Clock &_clock;
    ReportStore _store;
};
