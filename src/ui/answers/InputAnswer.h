#pragma once

#include "ui/answers/AnswerWidget.h"

class QLabel;
class QLineEdit;
class QPushButton;

// A typed answer: one field and a button that sends what was typed, exactly as typed. It refuses
// only a blank entry; normalising and comparing are the judge's.
class InputAnswer : public AnswerWidget {
    Q_OBJECT
public:
    explicit InputAnswer(QWidget *parent = nullptr);

    void setup(const Question &question) override;
    void disable() override;
    void show_feedback(bool correct, const QJsonValue &response) override;
    bool can_hint() const override { return !_done && !_hinted; }
    // Always the first letter: a typed answer gets one hint at most.
    HintState hint_state() const override { return {{QStringLiteral("letters"), 0}}; }
    bool apply_hint_data(const HintData &data) override;

    static constexpr int MAX_LENGTH = 40;
    static constexpr int GAP = 14;

private:
    void send();

    Question _question; // the screen's own record: its answer may change before feedback
    QLineEdit *_field;
    QPushButton *_submit;
    QLabel *_info;
    bool _done = false;
    bool _hinted = false;
};
