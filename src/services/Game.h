#pragma once

#include "core/AnswerResult.h"
#include "core/Hints.h"
#include "core/RoundSession.h"
#include "core/RoundSummary.h"
#include "services/Cancellation.h"

#include <QCoroTask>
#include <QDate>
#include <QJsonObject>
#include <QObject>
#include <QSet>

#include <memory>

class Backend;
class Player;
class Settings;

// The one way screens change the game: offline it works on the player, the question bank and the round
// itself; when the online service is configured it asks the server instead and copies the answers into
// the player. Configuration alone decides the mode: a configured game that cannot reach the service
// reports the connection lost rather than playing locally. Screens only ever see translation keys.
class Game : public QObject {
    Q_OBJECT
public:
    struct StartResult {
        std::shared_ptr<RoundSession> session; // null when refused
        QString error;
    };
    struct AnswerOutcome {
        AnswerResult result; // meaningful when error is empty
        QString error;
    };

    Game(Backend &backend, Player &player, Settings &settings, QObject *parent = nullptr);

    bool remote() const;

    QCoro::Task<QString> sync_profile();
    QCoro::Task<QString> create_profile(QString nickname);
    // Sends the preferences to the service without waiting; failures are not reported.
    void save_settings();
    QCoro::Task<bool> set_companion(QString id);
    // The player's rest days for the daily streak (at most two weekdays); sent to the service
    // without waiting, like the preferences. False, and nothing changes, for a choice not allowed.
    bool set_rest_days(const QSet<int> &weekdays);

    // The round's calls (its start, answers and hints) end together when its cancellation is cancelled:
    // by the screen that plays it when the player leaves, by the start of another round, or by a switch
    // to another profile. A call so ended shows nothing and gives the error "cancelled". Finishing is
    // not among them: a finished round is kept whatever the player does next.
    QCoro::Task<StartResult> start_round(QString section_id, int stage, CancelToken round = {});
    // Today's daily round (the player's local date), which ends the calls of a round before it as any
    // start does. Refused with "DAILY_DONE" once today is played, "DAILY_EARLIER_DATE" when today lies
    // before the last played day, "DAILY_NOT_READY" when the content holds no round.
    QCoro::Task<StartResult> start_daily_round(CancelToken round = {});
    // The player's calendar day, by the device's clock and time zone.
    QDate today() const;
    // Sessions are shared so that a round dropped by its screen mid-call stays valid until the call ends.
    QCoro::Task<AnswerOutcome> answer(std::shared_ptr<RoundSession> session, QJsonValue response,
                                      double seconds, bool timed_out = false, CancelToken round = {});
    QCoro::Task<RoundSummary> finish(std::shared_ptr<RoundSession> session);

    QCoro::Task<QString> buy_hint();
    // One cosmetic item of the rules' catalogue, for its price in points.
    QCoro::Task<QString> buy_item(QString item);
    // An empty record when no hint is given.
    QCoro::Task<HintData> use_hint(std::shared_ptr<RoundSession> session, int step, HintState state,
                                   CancelToken round = {});
    static HintData local_hint(const Question &question, const HintState &state, const QString &lang);

    QCoro::Task<QJsonObject> create_recovery_code();
    QCoro::Task<QJsonObject> preview_recovery(QString code);
    QCoro::Task<QJsonObject> restore(QString code, bool overwrite);
    QCoro::Task<QString> delete_everything();
    // The player's data on the service and their session on this device; local files stay.
    QCoro::Task<QString> delete_online_data();
    // Ends the calls of the round started last, if it still runs (another player takes over).
    void end_round();

    // The translation key shown for a machine code of the service.
    static QString error_key(const QString &code);
    // 36 characters in the layout of a version-4 UUID, from cryptographically random bytes.
    static QString purchase_id();

Q_SIGNALS:
    // A message for the player; the shell shows it as a toast.
    void toast(const QString &key);
    // The service's profile was copied into the player: what else the service keeps may be read now.
    void profile_synced();
    // Every piece of the player's data on this device and at the service is gone.
    void everything_deleted();

private:
    // What a purchase's call gave: the mapped error, or the service's totals (an empty record when
    // its answer was none).
    struct Bought {
        QString error;
        QJsonObject totals;
    };
    // A purchase's call; the backend's attempts are its only retries, each with the same purchase id.
    QCoro::Task<Bought> purchase(QString function, QJsonObject args);
    // Starts the round the service's function serves, from its answer.
    QCoro::Task<StartResult> start_remote(QString function, QJsonObject args, QString section_id, int stage,
                                          bool untimed, CancelToken round);
    void begin_round(const CancelToken &round);
    // Sends the service the days played here that its profile lacks, without waiting: the days are a
    // union of both copies. A day it never gets is handed over again at the next sync.
    void hand_over_daily_days(const QJsonObject &known);

    Backend &_backend;
    Player &_player;
    Settings &_settings;
    std::weak_ptr<Cancellation> _round;
};
