#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

// The time a question has left: a bar that runs down, the whole seconds beside it, a warning colour
// in the last fifth, and one spoken notice when the last ten seconds begin. With reduced motion the
// bar moves in whole-second steps only. It shows what it is told; the question screen keeps the time.
class CountdownBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int BAR_HEIGHT = 14;
    static constexpr int SPACING = 10;
    static constexpr double WARNING_SHARE = 0.2;
    static constexpr int SPOKEN_FROM_S = 10;

    explicit CountdownBar(QWidget *parent = nullptr);

    // A new countdown of that many seconds; `warns` false for one that only measures (a memorise
    // phase): no colour change, no notice, no seconds reported.
    void start(double total_s, bool warns = true);
    void set_remaining(double seconds);

    QProgressBar *bar() const { return _bar; }
    QLabel *seconds_label() const { return _seconds; }
    bool is_warning() const { return _warning; }
    // Whole seconds left as shown: 3.2 s reads 4, so that 0 comes only when the time is up.
    static int shown_seconds(double remaining);

Q_SIGNALS:
    // The whole seconds shown changed while a warning countdown runs (each once per countdown).
    void second_passed(int seconds_left);

private:
    QProgressBar *_bar;
    QLabel *_seconds;
    double _total = 0;
    bool _warns = true;
    bool _warning = false;
    bool _spoken = false;
    int _shown = -1;
};
