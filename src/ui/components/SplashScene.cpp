/*
 * Paints the splash as a function of time alone: each layer works out its positions from `t`, and
 * no animation state is kept between calls. Moments can thus be painted in any order. The layers
 * go from back to front: sky and rays, meadow, companions, title, twinkles. Coordinates are those
 * of the fixed canvas, so a caller that wants another size scales the painter first.
 */
#include "ui/components/SplashScene.h"

#include "services/Player.h"
#include "ui/GameFonts.h"
#include "ui/UIDraw.h"
#include "ui/UITokens.h"
#include "ui/components/CharacterPictures.h"

#include <QEasingCurve>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr double W = SplashScene::WIDTH;
constexpr double H = SplashScene::HEIGHT;
// The moment the companions stop landing and start to celebrate.
constexpr double CELEBRATE_AT = 2.0;

// 0 before start, 1 after start + length, eased between.
double phase(double t, double start, double length)
{
    const double x = qBound(0.0, (t - start) / length, 1.0);
    // OutBack runs past 1 before it settles there, so a companion rises a little above its ground
    // and the title swells slightly before coming to rest.
    return QEasingCurve(QEasingCurve::OutBack).valueForProgress(x);
}

void sky_and_rays(QPainter &p, double t)
{
    QLinearGradient sky(0, 0, 0, H);
    sky.setColorAt(0, QColor(0x9C, 0xD8, 0xFF));
    sky.setColorAt(1, QColor(0xE8, 0xF8, 0xFF));
    p.fillRect(QRectF(0, 0, W, H), sky);
    // Soft rays turning slowly behind the title.
    p.save();
    p.translate(W / 2, H * 0.36);
    p.rotate(t * 12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    // Twelve rays 30 degrees apart fill the circle. The painter turns between them, so each is the
    // same triangle pointing up.
    for (int i = 0; i < 12; ++i) {
        p.drawPolygon(QPolygonF({{0, 0}, {-60, -700}, {60, -700}}));
        p.rotate(30);
    }
    p.restore();
}

void meadow(QPainter &p)
{
    QPainterPath hill;
    hill.moveTo(0, H * 0.78);
    hill.cubicTo(W * 0.3, H * 0.72, W * 0.7, H * 0.74, W, H * 0.77);
    hill.lineTo(W, H);
    hill.lineTo(0, H);
    hill.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9A, 0xDC, 0x6A));
    p.drawPath(hill);
}

void companions(QPainter &p, double t)
{
    const QStringList &ids = Player::CHARACTERS;
    for (int i = 0; i < ids.size(); ++i) {
        // Companions start 0.18 seconds apart: the third, i = 2, sets off at 0.51 and lands at
        // 0.96.
        const double start = 0.15 + i * 0.18;
        if (t < start)
            continue;
        const double hop = phase(t, start, 0.45);
        const bool celebrating = t > CELEBRATE_AT;
        // The absolute sine keeps the bounce upwards, at most 18 high, and adding `i` puts
        // neighbours out of step.
        const double bounce = celebrating ? std::abs(std::sin((t - CELEBRATE_AT) * 6 + i)) * 18 : 0;
        const double x = W * (0.14 + i * 0.24);
        const double ground = H * 0.86 + (i % 2) * 22;
        // `y` is the picture's bottom edge. At hop 0 it is 420 below the ground, so even on the
        // higher ground of 825.6 the picture's top is at 1065.6, under the canvas's 960.
        const double y = ground + (1 - hop) * 420 - bounce;
        const QImage picture =
            CharacterPictures::picture(ids[i], celebrating ? u"celebrate"_s : u"welcome"_s);
        if (!picture.isNull())
            p.drawImage(QRectF(x - 81, y - 180, 162, 180), picture);
    }
}

// The title's outline is the same at every moment: laid out once per run.
const QPainterPath &title_path()
{
    static const QPainterPath path = [] {
        QPainterPath text;
        text.addText(0, 0, GameFonts::bold(120), u"Zentorra"_s);
        return text;
    }();
    return path;
}

void title(QPainter &p, double scale)
{
    const QPainterPath &text = title_path();
    const QRectF box = text.boundingRect();
    // Whatever the font's widths, the title keeps a margin on both sides.
    const double fit = 0.82 * W / (box.width() + 26);
    p.save();
    p.translate(W / 2, H * 0.36);
    p.scale(scale * fit, scale * fit);
    p.translate(-box.center());
    p.setPen(QPen(UITokens::INK, 26, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(UITokens::INK);
    // The copy 8 lower thickens the bottom of the dark outline; the gold fill comes last and
    // covers the inner half of the stroke.
    p.drawPath(text.translated(0, 8));
    p.drawPath(text);
    QLinearGradient gold(0, box.top(), 0, box.bottom());
    gold.setColorAt(0, QColor(0xFF, 0xE0, 0x66));
    gold.setColorAt(1, QColor(0xFF, 0xA8, 0x1E));
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawPath(text);
    p.restore();
}

void twinkles(QPainter &p, double t)
{
    // A fixed seed: every start twinkles in the same places.
    QRandomGenerator random(7);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 14; ++i) {
        const QPointF centre(random.bounded(int(W)), random.bounded(int(H * 0.65)));
        const double when = 1.0 + random.generateDouble() * 2.0;
        // A twinkle peaks at `when` and is gone 0.4 seconds either side; at 0.2 seconds away it
        // has half its size and opacity. The random values are drawn before the skip below, so
        // hidden twinkles do not shift the later ones.
        const double glow = qMax(0.0, 1.0 - qAbs(t - when) * 2.5);
        if (glow <= 0)
            continue;
        p.setBrush(QColor(0xFF, 0xFF, 0xFF, int(230 * glow)));
        p.drawPath(UIDraw::twinkle(centre, 22 * glow));
    }
}

} // namespace

void SplashScene::paint(QPainter &p, double seconds)
{
    const double t = qBound(0.0, seconds, SECONDS);
    p.save();
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    sky_and_rays(p, t);
    meadow(p);
    companions(p, t);
    if (const double pop = phase(t, 0.7, 0.7); pop > 0)
        title(p, pop);
    twinkles(p, t);
    p.restore();
}
