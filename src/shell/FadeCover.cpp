#include "shell/FadeCover.h"

#include <QMouseEvent>
#include <QPainter>

FadeCover::FadeCover(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Fade"));
    set_catching(false);
}

void FadeCover::set_opacity(qreal opacity)
{
    _opacity = std::clamp<qreal>(opacity, 0, 1);
    update();
    show_while_needed();
}

void FadeCover::set_catching(bool catching)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, !catching);
    show_while_needed();
}

void FadeCover::show_while_needed()
{
    // A clear sheet left lying over the screen would still stop the screen from scrolling by
    // shifting its pixels, so at rest it is hidden.
    setVisible(_opacity > 0 || catching());
}

void FadeCover::paintEvent(QPaintEvent *)
{
    if (_opacity <= 0)
        return;
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgbF(1, 1, 1, _opacity));
}

void FadeCover::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void FadeCover::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}
