/*
 * Drives the splash from two sources started in the constructor: a timer that asks for repaints,
 * and a clock that says which moment to paint. A late tick therefore skips part of the motion
 * instead of slowing it down.
 */
#include "ui/components/SplashAnimation.h"

#include "ui/components/SplashScene.h"

#include <QPainter>

SplashAnimation::SplashAnimation(QWidget *parent) : QWidget(parent)
{
    _frames.setInterval(FRAME_MS);
    connect(&_frames, &QTimer::timeout, this, &SplashAnimation::tick);
    _clock.start();
    _frames.start();
}

void SplashAnimation::tick()
{
    // Comes before the end check, so the tick that stops the timer still requests the closing
    // picture.
    update();
    if (_clock.elapsed() < SplashScene::SECONDS * 1000)
        return;
    _frames.stop();
    Q_EMIT finished();
}

void SplashAnimation::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The whole scene, as large as fits, centred; the sides show what stands beneath.
    const QSizeF shown = QSizeF(SplashScene::WIDTH, SplashScene::HEIGHT).scaled(size(), Qt::KeepAspectRatio);
    painter.translate((width() - shown.width()) / 2, (height() - shown.height()) / 2);
    painter.scale(shown.width() / SplashScene::WIDTH, shown.height() / SplashScene::HEIGHT);
    painter.setClipRect(QRectF(0, 0, SplashScene::WIDTH, SplashScene::HEIGHT));
    SplashScene::paint(painter, _clock.elapsed() / 1000.0);
}
