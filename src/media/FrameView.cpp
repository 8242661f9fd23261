#include "media/FrameView.h"

#include <QPainter>
#include <QUrl>
#include <QVideoFrame>

FrameView::FrameView(const QString &file, std::function<void()> ended, QWidget *parent) : QWidget(parent)
{
    connect(&_sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame &frame) {
        _frame = frame.toImage();
        update();
    });
    connect(&_player, &QMediaPlayer::mediaStatusChanged, this,
            [ended = std::move(ended)](QMediaPlayer::MediaStatus status) {
                if (status == QMediaPlayer::EndOfMedia)
                    ended();
            });
    _player.setVideoSink(&_sink);
    _player.setSource(QUrl::fromLocalFile(file));
    _player.play();
}

FrameView::~FrameView()
{
    // Stopping, the player still reports a last frame and a status: neither may reach this element,
    // half gone by then, nor the screen around it.
    _sink.disconnect(this);
    _player.disconnect(this);
}

void FrameView::paintEvent(QPaintEvent *)
{
    if (_frame.isNull())
        return; // what stands beneath shows until the first frame
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The whole frame, as large as fits, centred; the sides show what stands beneath.
    const QSize shown = _frame.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
    painter.drawImage(target, _frame);
}
