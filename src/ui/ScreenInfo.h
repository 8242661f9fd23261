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
    // At least TALL_HEIGHT canvas pixels high, in either orientation: questions enlarge their
    // elements. Every portrait window is (its canvas is 1280 high); a landscape one is when it is
    // nearly square.
    bool is_tall() const;

    static bool portrait(const QSize &size) { return size.height() >= size.width(); }

    // The player's text size as a factor (1.25 for 125 %): every text on the area is set again.
    void set_text_factor(double factor);

    static constexpr int TALL_HEIGHT = 1150;

Q_SIGNALS:
    void orientation_changed(bool is_portrait);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void update_area();

    QPointer<QWidget> _viewport;
    bool _portrait = true;
    double _scale = 1;
};
