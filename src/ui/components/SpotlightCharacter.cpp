/*
 * Paints a nearly opaque white disc, as wide as the widget is high, behind the character.
 */
#include "ui/components/SpotlightCharacter.h"

#include <QPainter>

SpotlightCharacter::SpotlightCharacter(QWidget *parent) : CharacterView(parent) {}

void SpotlightCharacter::paintEvent(QPaintEvent *event)
{
    {
        // A widget takes one active painter at a time, so the inner block ends this one before the
        // base class paints.
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        QColor light(Qt::white);
        light.setAlphaF(0.9f);
        p.setBrush(light);
        const double radius = height() / 2.0;
        p.drawEllipse(QRectF(rect()).center(), radius, radius);
    }
    CharacterView::paintEvent(event);
}
