/*
 * Paints white button glyphs from code alone. render prepares a transparent square and a painter
 * scaled to 100 units a side, and draw compares the name against a chain of branches to pick the
 * shape. The branches share that painter and its pen and brush, so a new one must set the pen it
 * needs; the brush starts out white. Everything is one colour, so a hole can't be painted on top:
 * glyphs with holes are single paths filled by the odd-even rule.
 */
#include "IconArt.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

// Every name here has a branch in draw. A name without one gives a fully transparent image, not an
// error.
const QStringList IconArt::NAMES = {u"next"_qs,       u"shoppingCart"_qs, u"gear"_qs,     u"cross"_qs,
                                    u"question"_qs,   u"return"_qs,       u"menuGrid"_qs, u"arrowLeft"_qs,
                                    u"arrowRight"_qs, u"information"_qs,  u"save"_qs,     u"import"_qs,
                                    u"trashcan"_qs,   u"speaker"_qs};

namespace {

// Glyphs are drawn on a 100-unit square.
QPen stroke(double width)
{
    return QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// s mirrors the offsets about the centre: the tip is at 50 + 32 = 82 for a right arrow and at 50 -
// 32 = 18 for a left one.
void arrow(QPainter &p, bool right)
{
    p.setPen(stroke(13));
    p.setBrush(Qt::NoBrush);
    const double s = right ? 1 : -1;
    p.drawLine(QPointF(50 - s * 32, 50), QPointF(50 + s * 30, 50));
    p.drawPolyline(QPolygonF({{50 + s * 4, 22}, {50 + s * 32, 50}, {50 + s * 4, 78}}));
}

void draw(QPainter &p, const QString &name)
{
    p.setBrush(Qt::white);
    if (name == u"next") {
        p.setPen(stroke(8));
        p.drawPolygon(QPolygonF({{30, 18}, {80, 50}, {30, 82}}));
    } else if (name == u"shoppingCart") {
        p.setPen(stroke(9));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({{8, 18}, {22, 18}, {32, 64}, {80, 64}, {90, 30}, {26, 30}}));
        p.setBrush(Qt::white);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(38, 82), 8, 8);
        p.drawEllipse(QPointF(74, 82), 8, 8);
    } else if (name == u"gear") {
        QPainterPath gear;
        QPolygonF teeth;
        for (int k = 0; k < 32; ++k) {
            const double a = 2 * M_PI * k / 32;
            // k / 2 takes the points in pairs: 0 and 1 lie at radius 44, 2 and 3 at 33, 4 and 5 at
            // 44 again. The 32 points so make 8 blunt teeth.
            const double radius = (k / 2) % 2 == 0 ? 44 : 33;
            teeth << QPointF(50 + std::cos(a + M_PI / 32) * radius, 50 + std::sin(a + M_PI / 32) * radius);
        }
        gear.addPolygon(teeth);
        gear.closeSubpath();
        gear.addEllipse(QPointF(50, 50), 15, 15);
        gear.setFillRule(Qt::OddEvenFill);
        p.setPen(stroke(3));
        p.drawPath(gear);
    } else if (name == u"cross") {
        p.setPen(stroke(15));
        p.drawLine(QPointF(24, 24), QPointF(76, 76));
        p.drawLine(QPointF(76, 24), QPointF(24, 76));
    } else if (name == u"question") {
        p.setPen(stroke(13));
        // drawPath fills open paths too, so the brush is off for the hook and comes back for the
        // dot.
        p.setBrush(Qt::NoBrush);
        QPainterPath hook;
        hook.moveTo(30, 34);
        hook.cubicTo(30, 8, 72, 8, 72, 34);
        hook.cubicTo(72, 50, 50, 50, 50, 64);
        p.drawPath(hook);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(50, 86), 8, 8);
    } else if (name == u"return") {
        p.setPen(stroke(12));
        p.setBrush(Qt::NoBrush);
        QPainterPath back;
        back.moveTo(24, 40);
        back.lineTo(64, 40);
        back.cubicTo(90, 40, 90, 82, 64, 82);
        back.lineTo(40, 82);
        p.drawPath(back);
        p.drawPolyline(QPolygonF({{40, 20}, {20, 40}, {40, 60}}));
    } else if (name == u"menuGrid") {
        p.setPen(Qt::NoPen);
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                p.drawRoundedRect(QRectF(12 + col * 28, 12 + row * 28, 20, 20), 5, 5);
    } else if (name == u"arrowLeft" || name == u"arrowRight") {
        arrow(p, name == u"arrowRight");
    } else if (name == u"information") {
        QPainterPath sign;
        sign.addEllipse(QPointF(50, 50), 44, 44);
        sign.addEllipse(QPointF(50, 28), 7, 7);
        sign.addRoundedRect(QRectF(43, 42, 14, 36), 6, 6);
        // The dot and the bar lie inside the disk and apart from each other, so points in them are
        // enclosed twice and stay transparent.
        sign.setFillRule(Qt::OddEvenFill);
        p.setPen(Qt::NoPen);
        p.drawPath(sign);
    } else if (name == u"save") {
        QPainterPath disk;
        disk.addPolygon(QPolygonF({{12, 12}, {74, 12}, {88, 26}, {88, 88}, {12, 88}}));
        disk.closeSubpath();
        disk.addRect(QRectF(28, 12, 36, 22));
        disk.addRoundedRect(QRectF(26, 52, 48, 28), 4, 4);
        disk.setFillRule(Qt::OddEvenFill);
        // The pen also runs round the holes and takes 2 units off each side: the 48 by 28 label
        // opens only 44 by 24.
        p.setPen(stroke(4));
        p.drawPath(disk);
    } else if (name == u"import") {
        p.setPen(stroke(12));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(50, 10), QPointF(50, 58));
        p.drawPolyline(QPolygonF({{30, 40}, {50, 60}, {70, 40}}));
        p.drawPolyline(QPolygonF({{14, 62}, {14, 86}, {86, 86}, {86, 62}}));
    } else if (name == u"speaker") {
        p.setPen(stroke(4));
        p.drawPolygon(QPolygonF({{10, 38}, {28, 38}, {52, 16}, {52, 84}, {28, 62}, {10, 62}}));
        // Two waves of sound leaving the cone.
        p.setPen(stroke(8));
        p.setBrush(Qt::NoBrush);
        // Arc angles are in sixteenths of a degree, anticlockwise from three o'clock, so -55 with
        // a span of 110 faces right.
        p.drawArc(QRectF(46, 32, 24, 36), -55 * 16, 110 * 16);
        p.drawArc(QRectF(44, 16, 44, 68), -55 * 16, 110 * 16);
    } else if (name == u"trashcan") {
        p.setPen(stroke(8));
        p.drawLine(QPointF(14, 22), QPointF(86, 22));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({{38, 20}, {40, 10}, {60, 10}, {62, 20}}));
        QPainterPath can;
        can.addPolygon(QPolygonF({{22, 30}, {78, 30}, {72, 90}, {28, 90}}));
        can.closeSubpath();
        // The slots start at 34, 47 and 60. Of their 6 units, the 4-unit pen below leaves 2 open.
        for (int i = 0; i < 3; ++i)
            can.addRoundedRect(QRectF(34 + i * 13, 40, 6, 40), 3, 3);
        can.setFillRule(Qt::OddEvenFill);
        p.setPen(stroke(4));
        p.setBrush(Qt::white);
        p.drawPath(can);
    }
}

} // namespace

QImage IconArt::render(const QString &name, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be cleared before painting.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 100.0, size / 100.0);
    draw(p, name);
    p.end();
    // Painting uses premultiplied alpha; callers get plain ARGB32, with colour and alpha
    // independent.
    return image.convertToFormat(QImage::Format_ARGB32);
}
