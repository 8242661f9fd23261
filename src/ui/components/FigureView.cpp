/*
 * Holds a figure with its markers and crosses and hands them, with the widget's current size, to
 * FigurePainter for painting, geometry and hit tests. No scale or position is stored, so a resize
 * needs no recalculation. Each setter stores its value and asks for a repaint.
 */
#include "ui/components/FigureView.h"

#include "services/Translations.h"
#include "ui/AccessibleRoles.h"
#include "ui/FigureDescription.h"
#include "ui/Scaled.h"
#include "ui/Spoken.h"
#include "ui/components/FigurePainter.h"

#include <QPainter>

FigureView::FigureView(QWidget *parent) : QWidget(parent)
{
    // Taps are wanted only where a user asks for them (the difference halves).
    setAttribute(Qt::WA_TransparentForMouseEvents);
    Scaled::set_minimum_height(this, 180);
    AccessibleRoles::set("FigureView", QAccessible::Graphic);
}

QColor FigureView::color_of(const QString &name)
{
    return FigurePainter::color_of(name);
}

void FigureView::set_draw_card(bool on)
{
    _draw_card = on;
    update();
}

// Markers and crosses stay as they were; a caller that changes the figure must replace them itself
// if they no longer apply.
void FigureView::set_figure(const Figure &figure)
{
    _figure = figure;
    // The function holds its own copy of the figure, so it does not depend on the argument
    // outliving this call.
    Spoken::name(this, [figure] { return FigureDescription::figure(figure, Translations::installed()); });
    update();
}

void FigureView::set_markers(const QMap<int, QColor> &markers)
{
    _markers = markers;
    update();
}

void FigureView::set_crosses(const QList<QPointF> &crosses)
{
    _crosses = crosses;
    update();
}

double FigureView::grid_scale() const
{
    return FigurePainter::grid_scale(size(), _figure);
}

QPointF FigureView::grid_origin() const
{
    return FigurePainter::grid_origin(size(), _figure);
}

QPointF FigureView::item_center(const FigureItem &item) const
{
    return FigurePainter::item_center(size(), _figure, item);
}

int FigureView::item_at(QPointF point) const
{
    return FigurePainter::item_at(size(), _figure, point);
}

void FigureView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    FigurePainter::paint(painter, size(), _figure, _draw_card, _markers, _crosses);
}
