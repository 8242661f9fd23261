#pragma once

#include <QPointF>
#include <QRectF>
#include <QWidget>

#include <functional>

// The keyboard's pointer on a picture of a spot-the-difference question: a crosshair laid over the
// pane, moved in steps across the picture's area and shown only once a key has moved it. Its place is
// kept as fractions of that area, so it stays on the same part of the picture when the panes are
// rearranged; it is never mirrored (a picture reads the same in every language).
class KeyCrosshair : public QWidget {
    Q_OBJECT
public:
    using Area = std::function<QRectF()>;

    // area: where on the pane the picture is drawn, in the pane's coordinates.
    KeyCrosshair(QWidget *pane, Area area);

    static constexpr int STEPS = 12;      // a step is this share of the picture's width or height
    static constexpr int FINE_STEPS = 48; // with Shift

    // Moves by whole steps (fine ones when asked), kept inside the picture, and shows the crosshair.
    void move_by(int dx, int dy, bool fine);
    bool is_shown() const { return _shown; }
    QPointF fraction() const { return _fraction; }
    // Where a tap at the crosshair lands, in the pane's coordinates.
    QPointF point() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Area _area;
    QPointF _fraction{0.5, 0.5};
    bool _shown = false;
};
