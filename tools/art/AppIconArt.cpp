/*
 * Paints the icon as a violet rounded tile with a pale disc and the happy bilo from CharacterArt,
 * then scales that one picture to the size asked for.
 */
#include "AppIconArt.h"

#include "CharacterArt.h"
#include "ui/UITokens.h"

#include <QLinearGradient>
#include <QPainter>

const QList<int> AppIconArt::ICON_SIZES = {16, 24, 32, 48, 64, 128, 256, 512};

QImage AppIconArt::app_icon(int size)
{
    // Drawn large once and scaled down, so small sizes keep the same look.
    constexpr int MASTER = 512;
    // Built by the first call and kept, so later calls only scale.
    static const QImage master = [] {
        QImage image(MASTER, MASTER, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        QLinearGradient face(0, 0, 0, MASTER);
        face.setColorAt(0, QColor(0x9B, 0x82, 0xFF));
        face.setColorAt(1, QColor(0x5B, 0x3E, 0xE0));
        p.setPen(QPen(UITokens::INK, 14));
        p.setBrush(face);
        // The 10 px inset leaves room for the outer 7 px of the 14 px pen.
        p.drawRoundedRect(QRectF(10, 10, MASTER - 20, MASTER - 20), 110, 110);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 60));
        p.drawEllipse(QPointF(MASTER / 2.0, MASTER * 0.62), MASTER * 0.36, MASTER * 0.36);
        // The figure's box ends at 0.945 of the tile, about 484 px, above the border's inner edge
        // at 495.
        p.drawImage(QRectF(MASTER * 0.12, MASTER * 0.1, MASTER * 0.76, MASTER * 0.845),
                    CharacterArt::render(u"bilo"_qs, u"happy"_qs));
        p.end();
        return image;
    }();
    return master.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}
