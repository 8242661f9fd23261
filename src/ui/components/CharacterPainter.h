#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>

class QPainter;

// Paints a mascot from plain data: its picture, its body pose, its prop and its confetti. The view
// animates the numbers; tests and the art tool paint them straight into images.
class CharacterPainter {
public:
    struct Pose {
        double bob = 0.0;    // in units of the drawn picture's height, negative is up
        double tilt = 0.0;   // radians about the feet
        double squash = 1.0; // vertical scale; the horizontal one is 2 - squash
    };
    struct Piece {
        QPointF position; // in units of the drawing: x of twice the picture width, y of its height
        QPointF velocity;
        double angle = 0.0;
        double spin = 0.0;
        QColor color;
    };

    // Nothing at all when the picture is null or the area is under 8 px in either direction.
    static void paint(QPainter &painter, QSizeF area, const QImage &picture, const Pose &pose,
                      const QString &prop, const QList<Piece> &confetti);
    // The picture's size once fitted into the area: the full width and 0.9 of the height.
    static QSizeF fitted_size(QSizeF area, QSizeF picture);
    static QPointF ground_point(QSizeF area);
};
