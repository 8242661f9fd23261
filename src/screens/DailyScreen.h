#pragma once

#include "shell/Screen.h"

class DailyCalendar;
class QLabel;
class QPushButton;

// Today's puzzle: whether it waits or was played (and when the next one opens), the streak and its
// savers, and the calendar of this month and the last. Playing opens the question screen on the day's
// round; once today is played the way to play is gone, so a second try only shows the day's result.
class DailyScreen : public Screen {
    Q_OBJECT
public:
    DailyScreen(Services &services, const QVariantMap &params, QWidget *parent = nullptr);

    static constexpr double MAX_WIDTH = 640;
    static constexpr int GAP = 14;
    static constexpr int BUBBLE_SEED = 23;

    // The month that holds the day and the one before it.
    static QList<QDate> months_shown(const QDate &today);

private:
    void refresh();

    QLabel *_state = nullptr;
    QLabel *_next_in = nullptr;
    QPushButton *_play = nullptr;
    QLabel *_streak = nullptr;
    QLabel *_savers = nullptr;
    QList<DailyCalendar *> _months;
    QLabel *_legend = nullptr;
};
