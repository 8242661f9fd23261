/*
 * Renders the element to an image, multiplies each pixel by the tint and draws the result back in
 * the same place.
 */
#include "ui/components/TintEffect.h"

#include <QImage>
#include <QPainter>

TintEffect::TintEffect(const QColor &tint, QObject *parent) : QGraphicsEffect(parent), _tint(tint) {}

void TintEffect::apply(QImage &image, const QColor &tint)
{
    // The loop below reads each row as 32-bit premultiplied pixels.
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    // Premultiplied channels already carry the alpha, so every channel takes the tint's alpha too.
    const float alpha = tint.alphaF();
    // A red of 0.5 at alpha 0.5 gives r = 0.25, so an opaque pixel's red of 200 becomes 50 and its
    // alpha 128.
    const float r = tint.redF() * alpha, g = tint.greenF() * alpha, b = tint.blueF() * alpha;
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgba(qRound(qRed(p) * r), qRound(qGreen(p) * g), qRound(qBlue(p) * b),
                            qRound(qAlpha(p) * alpha));
        }
    }
}

void TintEffect::draw(QPainter *painter)
{
    QPoint offset;
    QImage image = sourcePixmap(Qt::DeviceCoordinates, &offset).toImage();
    apply(image, _tint);
    painter->save();
    // The pixmap is already in device coordinates; the painter's transform would otherwise be
    // applied twice.
    painter->setWorldTransform(QTransform());
    painter->drawImage(offset, image);
    painter->restore();
}
