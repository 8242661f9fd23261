#pragma once

#include <QImage>
#include <QMediaPlayer>
#include <QVideoSink>
#include <QWidget>
#include <functional>

// Plays a video file into an ordinary element, painting each frame fitted into it: the player's own
// video element is a native window, which cannot be added to a window already on screen (the
// whole window turns black on X11) and never shows in a screenshot of the window.
class FrameView : public QWidget {
public:
    FrameView(const QString &file, std::function<void()> ended, QWidget *parent);
    ~FrameView() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The player goes first: it still hands a last frame to the sink while it stops.
    QVideoSink _sink;
    QMediaPlayer _player;
    QImage _frame;
};
