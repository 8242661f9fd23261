/*
 * Works out a container's margins from its window's size, the layout scale and the screen's
 * available area, and hands them to its single layout. The setters, the container's own show,
 * resize and parent changes, and its window's resizes seen through an event filter all end in
 * update_margins(), which computes everything afresh. margins_for() and safe_area_insets() are
 * plain arithmetic on their arguments.
 */
#include "ui/ResponsiveMargin.h"

#include "ui/LayoutScale.h"

#include <QEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>
#include <cmath>

ResponsiveMargin::ResponsiveMargin(QWidget *parent) : QWidget(parent), _layout(new QVBoxLayout(this))
{
    _layout->setSpacing(0);
    update_margins();
}

void ResponsiveMargin::set_base_margin(int margin)
{
    _base = margin;
    update_margins();
}

void ResponsiveMargin::set_max_content_width(double width)
{
    _max_width = width;
    update_margins();
}

QMargins ResponsiveMargin::margins_for(const QSizeF &visible, const QMarginsF &insets, int base,
                                       double max_width)
{
    // With max_width 1100 and base 20, a window 1300 wide gets sides of 100; one 1000 wide gets
    // 20, because (1000 - 1100) / 2 is negative.
    const double side = std::max<double>(base, (visible.width() - max_width) / 2);
    const auto cut = [](double v) { return int(std::floor(v)); };
    return QMargins(cut(side + insets.left()), cut(base + insets.top()), cut(side + insets.right()),
                    cut(base + insets.bottom()));
}

QMarginsF ResponsiveMargin::safe_area_insets(bool mobile, const QSizeF &visible, const QSize &window_device,
                                             const QRectF &safe)
{
    if (!mobile || window_device.width() <= 0)
        return QMarginsF();
    // Logical pixels per device pixel, taken from the width and used for the height too: 400
    // logical over 1200 device is 1/3, so a safe area starting 90 down gives a top inset of 30.
    const double k = visible.width() / window_device.width();
    return QMarginsF(safe.left() * k, safe.top() * k, (window_device.width() - (safe.x() + safe.width())) * k,
                     (window_device.height() - (safe.y() + safe.height())) * k);
}

QMarginsF ResponsiveMargin::device_insets() const
{
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    constexpr bool mobile = true;
#else
    constexpr bool mobile = false;
#endif
    const QWidget *top = window();
    const QScreen *screen = top->screen();
    if (!screen)
        return QMarginsF();
    const qreal dpr = top->devicePixelRatioF();
    const QSize device = (QSizeF(top->size()) * dpr).toSize();
    // Qt 6.4 reports no notch area; the available geometry is the nearest it offers.
    const QRectF safe =
        QRectF(screen->availableGeometry().translated(-top->mapToGlobal(QPoint())).topLeft() * dpr,
               QSizeF(screen->availableGeometry().size()) * dpr);
    return safe_area_insets(mobile, top->size(), device, safe);
}

bool ResponsiveMargin::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ParentChange:
    case QEvent::Show:
        follow_window();
        update_margins();
        break;
    case QEvent::Resize:
        update_margins();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool ResponsiveMargin::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _window && event->type() == QEvent::Resize)
        update_margins();
    // The window must still handle its own resize, so the event is never swallowed.
    return false;
}

void ResponsiveMargin::follow_window()
{
    QWidget *top = window();
    if (top == _window)
        return;
    // After a move to another window, the old one must no longer drive these margins.
    if (_window)
        _window->removeEventFilter(this);
    _window = top;
    // A container that is itself the window hears its resizes in event() and needs no filter.
    if (top != this)
        top->installEventFilter(this);
}

void ResponsiveMargin::update_margins()
{
    // The margin and the widest content are canvas pixels, like every other size.
    const QSizeF visible = window()->size();
    // The insets are in logical pixels already, so only the base and the widest content are
    // scaled.
    _layout->setContentsMargins(
        margins_for(visible, device_insets(), LayoutScale::px(_base), LayoutScale::pxf(_max_width)));
}
