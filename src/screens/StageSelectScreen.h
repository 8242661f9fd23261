#pragma once

#include "core/Section.h"
#include "shell/Screen.h"

#include <QCoro/QCoroTask>
#include <QPointF>
#include <QTimer>
#include <memory>
#include <tuple>

class QScrollArea;
class SagaMap;
namespace Ui {
class StageSelectScreen;
}

// One section's stage map: the map fills the screen under the header and the progress pill, and
// scrolls by dragging, flinging, the wheel and the keyboard. A tap on a stage plays it.
class StageSelectScreen : public Screen {
    Q_OBJECT
public:
    StageSelectScreen(Services &services, const QVariantMap &params, QWidget *parent = nullptr);
    ~StageSelectScreen() override;

    static constexpr double DRAG_START = 14;
    static constexpr double SMOOTHING = 0.4;
    static constexpr double MIN_SAMPLE_S = 0.004;
    static constexpr qint64 FLING_WINDOW_MS = 90;
    static constexpr double DECAY = 3.5;
    static constexpr double MIN_SPEED = 20;
    static constexpr double OPENING_SHARE = 0.55;
    static constexpr int FRAME_MS = 16;
    static constexpr int TOP_CLEARANCE = 40; // between the floating column and the topmost stage's middle

    SagaMap *map() const { return _map; }
    QScrollArea *scroll_area() const;
    const Section &section() const { return _section; }
    double speed() const { return _speed; }
    double position() const { return _pos; }
    bool dragged() const { return _dragged; }
    bool gliding() const { return _frames.isActive(); }
    // One frame of the glide, its time read from the clock since the previous frame.
    void glide_frame();
    // Where the opening puts the view: the current stage at 55 % of the visible height.
    int opening_offset() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void take_over_scroll_area();
    void fill_summary();
    void float_column();
    void place_column();
    void press(double y);
    void release();
    void motion(double y);
    void stop();
    void move_by(double d);
    void scroll_to(double pos);
    void tap(int stage);
    void update_pass_through();
    QCoro::Task<> open_at_current();

    std::unique_ptr<Ui::StageSelectScreen> _ui;
    Section _section;
    SagaMap *_map = nullptr;
    QWidget *_pill = nullptr;
    QTimer _frames;
    bool _pressing = false;
    bool _dragged = false;
    double _press_y = 0;
    double _last_y = 0;
    double _speed = 0;
    double _pos = 0;
    qint64 _last_ms = 0;
    qint64 _frame_ms = 0;
    bool _shown = false;
    std::tuple<int, quint64, QPointF, Qt::MouseButtons> _last_seen;
};
