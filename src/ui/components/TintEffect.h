#pragma once

#include <QColor>
#include <QGraphicsEffect>

class QImage;

// Multiplies its element's colours by a colour and its opacity by that colour's alpha, as a locked
// character's dim silhouette: the shape stays, the colours sink into the tint.
class TintEffect : public QGraphicsEffect {
    Q_OBJECT
public:
    explicit TintEffect(const QColor &tint, QObject *parent = nullptr);

    QColor tint() const { return _tint; }

    // The same on a picture, in place.
    static void apply(QImage &image, const QColor &tint);

protected:
    void draw(QPainter *painter) override;

private:
    QColor _tint;
};
