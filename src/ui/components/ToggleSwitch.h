#pragma once

#include <QAbstractButton>

// An on/off button drawn as a pill switch beside its text. The track stands at the row's trailing
// end, so it follows the reading direction; "on" is always the knob at the track's right end.
class ToggleSwitch : public QAbstractButton {
    Q_OBJECT
public:
    explicit ToggleSwitch(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Where the track is drawn for a button of the given size and direction.
    static QRectF track_rect(const QSizeF &size, Qt::LayoutDirection direction);
    static QPointF knob_centre(const QRectF &track, bool on);

    static constexpr QSize TRACK{88, 48};
    static constexpr int KNOB_RADIUS = 18;
    static constexpr int PAD_X = 4;
    static constexpr int PAD_Y = 10;

protected:
    void paintEvent(QPaintEvent *event) override;
};
