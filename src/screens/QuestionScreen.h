#pragma once

#include "core/AnswerResult.h"
#include "core/Question.h"
#include "core/RoundSession.h"
#include "core/RoundSummary.h"
#include "core/Section.h"
#include "services/Cancellation.h"
#include "shell/Screen.h"
#include "ui/answers/AnswerWidget.h"

#include <QCoroTask>
#include <QJsonValue>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <optional>

class QuestionLayout;

// Plays one round of one stage: asks the game to start it, shows its questions one at a time with the
// widget of each kind, runs memorise phases and time limits, hands every answer to the game and shows
// the verdict, sells and spends hints, asks before a running round is abandoned, and puts the result
// screen in its own place at the end. The round lives exactly as long as the screen.
class QuestionScreen : public Screen {
    Q_OBJECT
public:
    // Both pauses after a verdict run RELAXED_TIME_FACTOR times as long with limits relaxed or off.
    static constexpr double FEEDBACK_RIGHT_S = 1.0;
    // The right answer after a wrong verdict stays until the player goes on, or this long without
    // input (relaxed limits off).
    static constexpr double FEEDBACK_WRONG_S = 4.0;
    // The clock ticks softly over the last seconds of a timed question.
    static constexpr int TICKING_S = 5;
    static constexpr int FRAME_MS = 16;

    QuestionScreen(Services &services, const QVariantMap &params, QWidget *parent = nullptr);
    ~QuestionScreen() override;

    bool handle_back() override;

    // The running round; null while loading, and for good after a start error.
    std::shared_ptr<RoundSession> session;

    const Section &section() const { return _section; }
    AnswerWidget *widget() const { return _widget; }
    bool is_waiting() const { return _waiting; }
    bool is_leaving() const { return _leaving; }
    bool is_holding_verdict() const { return _holding; }
    // The round stands still: a dialog covers it, or the player is away from the window.
    bool is_paused() const { return _pause_reasons != 0; }
    // How long the verdict stays before the game goes on by itself, with the player's time limits.
    double feedback_s(bool right) const;

    // One frame of the clock: the memorise bar, or the countdown of a timed question and its time-out.
    // Read from the monotonic clock each time, so a slow frame never stretches a limit.
    void tick();

    // "+7", "-2", the already-scored text, or empty for a total of 0.
    static QString points_text(const AnswerResult &result);

protected:
    // H presses the hint button. Keys the focused answer widget takes (digits, letters, typing) never
    // come this far, so H only asks for a hint where it is not an answer.
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QCoro::Task<> start(QString section_id, int stage);
    QCoro::Task<> show_question();
    QCoro::Task<> memorise(Question question);
    void open_question(const Question &question);
    QCoro::Task<> handle_answer(QJsonValue response, bool timed_out);
    void show_verdict(const AnswerResult &result, bool timed_out);
    QCoro::Task<> hold_verdict();
    // The next question, or the result after the last one.
    void move_on();
    // Records the round the moment its last answer is judged, so that nothing done in the pause
    // after the verdict can lose it.
    QCoro::Task<> record_finish(std::shared_ptr<RoundSession> round);
    // The result screen takes this one's place as soon as the finish is recorded.
    void ask_for_result();
    // The question's clock and the memorise countdown stand still while any reason holds.
    enum PauseReason { DIALOG_OPEN = 1, WINDOW_AWAY = 2 };
    void set_paused(PauseReason reason, bool paused);
    double memorise_left() const;
    // Ends the memorise phase's current wait, so that it looks again at the time and the Ready button.
    void wake_memorise();

    QCoro::Task<> press_hint();
    QCoro::Task<> buy_hint();
    QCoro::Task<> use_hint();
    void refresh_hint_text();
    // Greys the hint button, and says why, while no hint could change the question's answer.
    void refresh_hint_use();
    void refresh_frames();

    Section _section;
    QuestionLayout *_layout;
    QPointer<AnswerWidget> _widget;
    QTimer _frames;
    qint64 _started_ms = 0;
    double _time_limit = 0;
    qint64 _memorise_started_ms = 0;
    double _memorise_s = 0;
    bool _memorising = false;
    bool _waiting = false;
    bool _leaving = false;
    int _hint_step = 0;
    std::optional<RoundSummary> _summary;
    bool _result_asked = false;
    int _pause_reasons = 0;
    qint64 _paused_at_ms = -1; // while paused: since when
    bool _ready = false;       // the player ended an untimed memorise phase
    CancelToken _memorise_wake;
    int _held_verdicts = 0; // wrong verdicts held so far, so that a late wait knows it is stale
    bool _holding = false;  // a wrong verdict waits for the player to go on
    bool _touched = false;  // input came while the verdict is held
    // The round's calls and waits end when the player leaves it: nothing of it reaches a later screen.
    // A wait so ended may resume while the screen is being destroyed, so every wait checks it.
    const CancelToken _calls = std::make_shared<Cancellation>();
};
