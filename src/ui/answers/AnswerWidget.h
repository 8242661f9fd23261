#pragma once

#include "core/Hints.h"
#include "core/Question.h"

#include <QJsonValue>
#include <QWidget>

// Where the player gives the answer to one question, whatever its kind. The question screen drives
// every kind the same way, in this order: setup once, then (while the question is open) any number of
// hints — can_hint, hint_state, apply_hint_data — until the widget announces `answered` or the time
// runs out and the screen calls disable(); then show_feedback once. A widget never judges: it
// collects a response and shows the verdict it is given. Widgets that hold the screen's record read
// the right answer when feedback is shown, since the online judge may have replaced it by then.
class AnswerWidget : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    virtual void setup(const Question &question) = 0;
    // From now on no input changes the answer.
    virtual void disable() = 0;
    // The response is what was announced, or undefined after a time-out.
    virtual void show_feedback(bool correct, const QJsonValue &response) = 0;
    // True while a hint would still change something.
    virtual bool can_hint() const = 0;
    virtual HintState hint_state() const = 0;
    // True only when the widget changed.
    virtual bool apply_hint_data(const HintData &data) = 0;

Q_SIGNALS:
    // At most once in a widget's life, and only after it has disabled itself.
    void answered(const QJsonValue &response);
    // The player's own play changed whether a hint could still help (a difference found by a tap).
    void hint_use_changed();
};
