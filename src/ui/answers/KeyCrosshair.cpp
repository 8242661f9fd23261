/*
 * Draws a crosshair over a pane and turns key steps into a point on the picture. move_by() changes
 * only the stored fraction; point() maps it through the area callback at each call, so a changed
 * area needs no update here. An event filter on the pane keeps the overlay at the pane's full
 * size.
 */
#include "ui/answers/KeyCrosshair.h"

#include "ui/UITokens.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace {
constexpr double ARM = 18;
constexpr double GAP = 5;
} // namespace

KeyCrosshair::KeyCrosshair(QWidget *pane, Area area) : QWidget(pane), _area(std::move(area))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(pane->rect());
    pane->installEventFilter(this);
    hide();
}

void KeyCrosshair::move_by(int dx, int dy, bool fine)
{
    // From the centre, six coarse steps reach an edge (0.5 + 6/12 = 1) and the clamp holds it
    // there; four fine steps make one coarse step.
    const double step = 1.0 / (fine ? FINE_STEPS : STEPS);
    _fraction = QPointF(std::clamp(_fraction.x() + dx * step, 0.0, 1.0),
                        std::clamp(_fraction.y() + dy * step, 0.0, 1.0));
    _shown = true;
    show();
    raise();
    update();
}

QPointF KeyCrosshair::point() const
{
    const QRectF area = _area();
    return area.topLeft() + QPointF(_fraction.x() * area.width(), _fraction.y() * area.height());
}

bool KeyCrosshair::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void KeyCrosshair::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF at = point();
    const auto arms = [&] {
        p.drawLine(at + QPointF(-ARM, 0), at + QPointF(-GAP, 0));
        p.drawLine(at + QPointF(GAP, 0), at + QPointF(ARM, 0));
        p.drawLine(at + QPointF(0, -ARM), at + QPointF(0, -GAP));
        p.drawLine(at + QPointF(0, GAP), at + QPointF(0, ARM));
        // The radius is 12.6, so the arms, which run from 5 to 18 out, cross the circle and leave
        // its middle open.
        p.drawEllipse(at, ARM * 0.7, ARM * 0.7);
    };
    // A white rim under the colour, so that it reads on any picture.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap));
    arms();
    p.setPen(QPen(UITokens::PRIMARY, 3, Qt::SolidLine, Qt::RoundCap));
    arms();
}
