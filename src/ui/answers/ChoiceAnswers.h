#pragma once

#include "ui/answers/AnswerWidget.h"

#include <QList>

class QGridLayout;
class QKeyEvent;
class QPushButton;
class ScreenInfo;

// Multiple choice, and the widget for any question of a kind the other widgets do not take: one
// button per option (a text or a drawn figure) in a grid of one or two columns. Pressing an option
// answers with its index; number keys 1-9 (in Western or Arabic-Indic digits) press options 1-9.
class ChoiceAnswers : public AnswerWidget {
    Q_OBJECT
public:
    explicit ChoiceAnswers(ScreenInfo &info, QWidget *parent = nullptr);

    void setup(const Question &question) override;
    void disable() override;
    void show_feedback(bool correct, const QJsonValue &response) override;
    bool can_hint() const override;
    HintState hint_state() const override { return {}; }
    bool apply_hint_data(const HintData &data) override;

    // Two columns when every text option is this short; figure options never break it.
    static constexpr int SHORT_TEXT = 14;
    static constexpr int GAP = 14;
    static constexpr int FIGURE_LEAST = 150; // a drawn option's height, and its least in a tall window
    static constexpr int FIGURE_TALL = 250;  // what it asks for in a tall window

    int columns() const { return _columns; }
    const QList<QPushButton *> &option_buttons() const { return _options; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPushButton *make_option(int index, const QJsonValue &option);
    void size_options(bool tall, bool short_layout);
    void pick(int index);

    ScreenInfo &_info;
    QGridLayout *_grid;
    Question _question; // the screen's own record: its answer may change before feedback
    QList<QPushButton *> _options;
    QList<bool> _is_figure;
    int _columns = 1;
    bool _hinted = false;
    bool _done = false;
};
