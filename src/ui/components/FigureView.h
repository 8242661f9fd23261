#pragma once

#include "core/Figure.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QWidget>

// Draws one figure scaled to fit, with optional rings around items and crosses over points, and
// says which item lies under a point. Figures are never mirrored in right-to-left layouts.
class FigureView : public QWidget {
    Q_OBJECT
public:
    explicit FigureView(QWidget *parent = nullptr);

    static QColor color_of(const QString &name);

    bool draw_card() const { return _draw_card; }
    void set_draw_card(bool on);
    const Figure &figure() const { return _figure; }
    void set_figure(const Figure &figure);
    const QMap<int, QColor> &markers() const { return _markers; }
    void set_markers(const QMap<int, QColor> &markers);
    const QList<QPointF> &crosses() const { return _crosses; }
    void set_crosses(const QList<QPointF> &crosses);

    double grid_scale() const;
    QPointF grid_origin() const;
    QPointF item_center(const FigureItem &item) const;
    int item_at(QPointF point) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool _draw_card = true;
    Figure _figure;
    QMap<int, QColor> _markers;
    QList<QPointF> _crosses;
};
