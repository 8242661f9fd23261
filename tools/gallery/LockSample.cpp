/*
 * Shows one padlock in a square widget of fixed size, drawn from 0.8 of its width.
 */
#include "LockSample.h"

#include "ui/UIDraw.h"

#include <QPainter>

LockSample::LockSample(int size, const QColor &color, QWidget *parent) : QWidget(parent), _color(color)
{
    setFixedSize(size, size);
}

void LockSample::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    UIDraw::lock(p, QRectF(rect()).center(), width() * 0.8, _color);
}
