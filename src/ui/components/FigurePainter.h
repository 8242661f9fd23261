#pragma once

#include "core/Figure.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QPolygonF>
#include <QSizeF>
#include <QString>

class QPainter;

// Everything a figure view knows, as plain data in and pixels out: the colour names, the shape
// geometry, the grid fitted into a size, the hit test and the painting. Widgets and tests share it,
// so a test can paint into a QImage and read back exactly what the view shows.
class FigurePainter {
public:
    static const QHash<QString, QColor> COLORS;
    static const QHash<QString, QColor> COLOUR_SAFE;
    static const QColor UNKNOWN_COLOR;

    // The colour-blind friendly palette in place of the usual one, for every figure drawn after.
    static void set_colour_safe(bool on) { _colour_safe = on; }
    static bool colour_safe() { return _colour_safe; }

    static QColor color_of(const QString &name);
    // Rotation in radians; shapes without corners of their own come out as a 24-corner polygon.
    static QPolygonF shape_points(const QString &shape, QPointF centre, double radius, double rotation);

    static double grid_scale(QSizeF view, const Figure &figure);
    static QPointF grid_origin(QSizeF view, const Figure &figure);
    static QPointF item_center(QSizeF view, const Figure &figure, const FigureItem &item);
    // -1 when no item lies within reach of the point.
    static int item_at(QSizeF view, const Figure &figure, QPointF point);

    static void paint(QPainter &painter, QSizeF view, const Figure &figure, bool draw_card,
                      const QMap<int, QColor> &markers, const QList<QPointF> &crosses);
    static void paint_item(QPainter &painter, const FigureItem &item, QPointF centre, double radius);

private:
    static bool has_grid(const Figure &figure);

    static inline bool _colour_safe = false;
};
