#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QSizeF>

class QWidget;

// Knows the visible area: whether it is portrait (a square counts as portrait), its layout scale and
// its size in canvas pixels, and announces changes. A change of scale sets every size on the area
// again before it is announced.
class ScreenInfo : public QObject {
    Q_OBJECT
public:
    explicit ScreenInfo(QWidget &viewport, QObject *parent = nullptr);

    bool is_portrait() const { return _portrait; }
    QSize viewport_size() const;
    double scale() const { return _scale; }
    // The visible area in canvas pixels: what every rule that measures the window compares.
    QSizeF visible_canvas() const;
    // Portrait and at least TALL_PORTRAIT_HEIGHT canvas pixels high: questions enlarge their elements.
    bool is_tall_portrait() const;

    static bool portrait(const QSize &size) { return size.height() >= size.width(); }

    static constexpr int TALL_PORTRAIT_HEIGHT = 1150;

Q_SIGNALS:
    void orientation_changed(bool is_portrait);
    void scale_changed(double scale);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void update_area();

    QPointer<QWidget> _viewport;
    bool _portrait = true;
    double _scale = 1;
};
