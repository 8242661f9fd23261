#pragma once

#include "shell/Screen.h"

#include <QCoro/QCoroTask>
#include <memory>

namespace Ui {
class SplashScreen;
}

// The first screen of every start: the companions' short animation, then the first real screen. Online it
// first brings the profile up to date and stays until the service answers.
class SplashScreen : public Screen {
    Q_OBJECT
public:
    SplashScreen(Services &services, const QVariantMap &params, QWidget *parent = nullptr);
    ~SplashScreen() override;

    static constexpr double MAX_SECONDS = 5.0;
    static constexpr double RETRY_SECONDS = 3.0;

    // The animation has played to its end.
    void animation_finished();

Q_SIGNALS:
    // After animation_finished, whether or not the splash hands over.
    void video_ended();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void start_animation();
    QCoro::Task<> hand_over();
    // generation -1: the splash's own time limit, which always tries again.
    QCoro::Task<> hand_over_after(double seconds, int generation);

    std::unique_ptr<Ui::SplashScreen> _ui;
    bool _animation_asked = false;
    bool _done = false;
    // Only the newest retry timer may try again, so that taps during a failure do not stack timers.
    int _retry_generation = 0;
};
