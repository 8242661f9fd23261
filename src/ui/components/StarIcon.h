#pragma once

#include <QWidget>

// A single gold (or faint, when empty) star, as in the points pill and the result screen.
class StarIcon : public QWidget {
    Q_OBJECT
public:
    explicit StarIcon(QWidget *parent = nullptr, bool filled = true);

    bool filled() const { return _filled; }
    void set_filled(bool filled);

    QSize sizeHint() const override { return QSize(MIN_SIZE, MIN_SIZE); }
    QSize minimumSizeHint() const override { return sizeHint(); }

    static constexpr int MIN_SIZE = 36;
    static constexpr qreal RADIUS_RATIO = 0.46;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void speak();

    bool _filled = true;
};
