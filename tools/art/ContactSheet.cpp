/*
 * Draws one tall picture in bands from top to bottom: the characters by mood, the props, the
 * figure shapes, the icons and a difference pair, with two map tiles in a column at the right. A
 * running y carries the layout: a band draws from y and the next one starts below it, so a band
 * put in between pushes the later ones down and the total height has to grow with it. The painter
 * is shared as well, so a pen or brush left by one band is still set in the next.
 */
#include "ContactSheet.h"

#include "CharacterArt.h"
#include "DifferenceArt.h"
#include "IconArt.h"
#include "MapArt.h"
#include "ui/GameFonts.h"
#include "ui/components/CharacterPainter.h"
#include "ui/components/CharacterView.h"
#include "ui/components/FigurePainter.h"
#include "ui/components/SectionProp.h"

#include <QPainter>

namespace {

constexpr int CELL = 150;
const QColor INK(0x2B, 0x22, 0x50);

void label(QPainter &p, QPointF at, const QString &text)
{
    p.setPen(INK);
    p.setFont(GameFonts::regular(18));
    p.drawText(at, text);
}

} // namespace

QImage ContactSheet::render()
{
    const QStringList ids = CharacterArt::all_ids();
    const QStringList moods = CharacterView::MOODS;
    const int left = 90;
    const int chars_h = ids.size() * CELL + 40;
    // The left margin, then room for at least 8 cells, which the figure row needs even with few
    // moods (13 shapes take 13 * 70 + 10 = 920), then the map column, 360 wide with 20 on both
    // sides.
    const int width = left + qMax<int>(moods.size() * CELL, 8 * CELL) + 20 + 720 / 2 + 20;
    const int height = 40 + chars_h + 3 * CELL + 60 + 2 * 34 * 2 + 400;
    QImage sheet(width, height, QImage::Format_RGB32);
    // A new QImage holds uninitialised memory, so the fill must come before any drawing.
    sheet.fill(QColor(0xBF, 0xE8, 0xFF));
    QPainter p(&sheet);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);

    int y = 40;
    for (int c = 0; c < moods.size(); ++c)
        label(p, QPointF(left + c * CELL + 40, y - 12), moods[c]);
    for (int r = 0; r < ids.size(); ++r) {
        label(p, QPointF(10, y + r * CELL + CELL / 2), ids[r]);
        for (int c = 0; c < moods.size(); ++c) {
            p.save();
            p.translate(left + c * CELL, y + r * CELL);
            CharacterPainter::paint(p, QSizeF(CELL, CELL), CharacterArt::render(ids[r], moods[c]), {},
                                    QString(), {});
            p.restore();
        }
    }
    y += chars_h;

    // Props beside a stand-in, as the stage map and the question screen show them.
    label(p, QPointF(10, y + 20), QStringLiteral("props"));
    for (int i = 0; i < SectionProp::IDS.size(); ++i) {
        p.save();
        p.translate(left + i * CELL, y);
        CharacterPainter::paint(p, QSizeF(CELL, CELL), CharacterArt::render(u"bilo"_qs, u"idle"_qs), {},
                                SectionProp::IDS[i], {});
        p.restore();
        label(p, QPointF(left + i * CELL + 20, y + CELL + 14), SectionProp::IDS[i]);
    }
    y += CELL + 30;

    label(p, QPointF(10, y + 20), QStringLiteral("figures"));
    const QStringList shapes = {u"circle"_qs,   u"ring"_qs,     u"text"_qs,    u"square"_qs, u"diamond"_qs,
                                u"triangle"_qs, u"pentagon"_qs, u"hexagon"_qs, u"star"_qs,   u"heart"_qs,
                                u"plus"_qs,     u"arrow"_qs,    u"blob"_qs};
    const QStringList colors = FigurePainter::COLORS.keys();
    // label leaves its pen set, which would outline the white panel.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(left, y, shapes.size() * 70 + 10, 2 * 80), 22, 22);
    for (int i = 0; i < shapes.size(); ++i)
        for (int row = 0; row < 2; ++row) {
            FigureItem item;
            item.s = shapes[i];
            // The second row starts three colours on and is turned by 30 degrees: the circle,
            // shape 0, is red above and yellow below.
            item.c = QStringList{u"red"_qs,    u"blue"_qs,   u"green"_qs, u"yellow"_qs,
                                 u"purple"_qs, u"orange"_qs, u"pink"_qs,  u"teal"_qs}[(i + row * 3) % 8];
            item.rot = row * 30;
            item.t = u"7"_qs;
            FigurePainter::paint_item(p, item, QPointF(left + 40 + i * 70, y + 40 + row * 80), 24);
        }
    y += 2 * 80 + 30;

    label(p, QPointF(10, y + 20), QStringLiteral("icons"));
    for (int i = 0; i < IconArt::NAMES.size(); ++i) {
        const QImage icon = IconArt::render(IconArt::NAMES[i]);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x7B, 0x5C, 0xFF));
        p.drawRoundedRect(QRectF(left + i * 80, y, 72, 72), 14, 14);
        p.drawImage(QRectF(left + i * 80 + 2, y + 2, 68, 68), icon);
        p.drawImage(QRectF(left + i * 80 + 19, y + 80, 34, 34),
                    icon.scaled(34, 34, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    y += 130;

    label(p, QPointF(10, y + 20), QStringLiteral("spots"));
    const DifferenceArt::Pair pair = DifferenceArt::render(DifferenceArt::SCENES.first());
    const double k = 0.55;
    p.drawImage(QRectF(left, y, 600 * k, 676 * k), pair.a);
    p.drawImage(QRectF(left + 600 * k + 10, y, 600 * k, 676 * k), pair.b);
    p.setPen(QPen(QColor(0xFF, 0x5A, 0x6E), 3));
    p.setBrush(Qt::NoBrush);
    for (const QJsonValue &spot : pair.spots) {
        const QJsonArray s = spot.toArray();
        // A spot is [x, y, radius] in fractions. The radius is a fraction of the width, so both
        // axes of the ring use 600 and it stays round. With k = 0.55 a picture is 330 wide, so x =
        // 0.5 lands at 90 + 330 + 10 + 165 = 595.
        const QPointF c(left + 600 * k + 10 + s[0].toDouble() * 600 * k, y + s[1].toDouble() * 676 * k);
        p.drawEllipse(c, s[2].toDouble() * 600 * k, s[2].toDouble() * 600 * k);
    }

    // A map tile at half size, with the next one above it as the stage map stacks them.
    const int map_x = width - 720 / 2 - 20;
    p.drawImage(QRectF(map_x, 40, 360, 640), MapArt::tile(u"general"_qs, 1));
    p.drawImage(QRectF(map_x, 40 + 640 + 10, 360, 640), MapArt::tile(u"logic"_qs, 2));
    // Ends painting before the image is returned, since no painter may still be active on an image
    // that goes away.
    p.end();
    return sheet;
}
