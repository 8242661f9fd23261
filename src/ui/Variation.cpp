/*
 * Keeps a variation name and a flag as dynamic properties on the widget itself, and refreshes the
 * widget when either changes.
 */
#include "ui/Variation.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStyle>
#include <QVariant>
#include <QWidget>

void Variation::set(QWidget *widget, const QString &name)
{
    if (!widget || of(widget) == name)
        return;
    // Must come before the polishing below, which reads it.
    widget->setProperty(PROPERTY, name);
    // Polishing is where the style hands out fonts, palettes and margins per variation.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    // Frames work out their inner margins on a style change.
    QEvent changed(QEvent::StyleChange);
    // sendEvent delivers before it returns, so an event on the stack is enough.
    QCoreApplication::sendEvent(widget, &changed);
    widget->updateGeometry();
    widget->update();
}

QString Variation::of(const QWidget *widget)
{
    // A property that was never set reads as an empty string, the same as for a null widget.
    return widget ? widget->property(PROPERTY).toString() : QString();
}

void Variation::set_inert(QWidget *widget, bool inert)
{
    if (!widget)
        return;
    widget->setAttribute(Qt::WA_TransparentForMouseEvents, inert);
    // Turning inert off sets StrongFocus, whatever policy the widget had before.
    widget->setFocusPolicy(inert ? Qt::NoFocus : Qt::StrongFocus);
}

void Variation::set_unavailable(QWidget *widget, bool unavailable)
{
    if (!widget || is_unavailable(widget) == unavailable)
        return;
    widget->setProperty(UNAVAILABLE, unavailable);
    widget->update();
}

bool Variation::is_unavailable(const QWidget *widget)
{
    return widget && widget->property(UNAVAILABLE).toBool();
}
