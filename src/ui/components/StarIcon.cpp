#include "ui/components/StarIcon.h"

#include "ui/UIDraw.h"

#include <QPainter>

StarIcon::StarIcon(QWidget *parent, bool filled) : QWidget(parent), _filled(filled)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setMinimumSize(MIN_SIZE, MIN_SIZE);
}

void StarIcon::set_filled(bool filled)
{
    if (_filled == filled)
        return;
    _filled = filled;
    update();
}

void StarIcon::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRectF r = rect();
    UIDraw::star(p, r.center(), RADIUS_RATIO * std::min(r.width(), r.height()), _filled);
}
