/*
 * Draws one photo scaled to fit its pane and tells which spot or ignore area a point falls on.
 * Spots, ignore areas and crosses are held as fractions of the photo, and photo_rect is the shared
 * basis for turning them into pane coordinates, so painting, hit tests and new crosses agree at
 * any pane size. Marker keys are positions in the spot list, the same numbers that item_at
 * returns.
 */
#include "ui/answers/DiffPhotoView.h"

#include "ui/Scaled.h"
#include "ui/UIDraw.h"
#include "ui/UITokens.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <functional>
#include <limits>

namespace {

QList<std::optional<DiffPhotoView::Spot>> parse(const QJsonArray &list)
{
    // Malformed entries stay as empty places so that positions match the JSON list: after a good
    // and a malformed spot, the next one keeps index 2. Dropping them would shift the index that
    // item_at returns.
    QList<std::optional<DiffPhotoView::Spot>> spots;
    spots.reserve(list.size());
    for (const QJsonValue &entry : list)
        spots.append(DiffPhotoView::Spot::from_json(entry));
    return spots;
}

// A stroke drawn twice: a white rim under the colour, so that it reads on any photo.
void rimmed(QPainter &p, const QColor &color, const std::function<void()> &draw)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    draw();
    p.setPen(QPen(color, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    draw();
}

QPolygonF ring(QPointF centre, double radius)
{
    // Step 48 lands on the starting angle again, so the 49 points close the circle; drawPolyline
    // does not join the ends itself.
    QPolygonF points;
    for (int k = 0; k <= 48; ++k) {
        const double a = 2 * M_PI * k / 48;
        points << centre + QPointF(std::cos(a), std::sin(a)) * radius;
    }
    return points;
}

} // namespace

std::optional<DiffPhotoView::Spot> DiffPhotoView::Spot::from_json(const QJsonValue &value)
{
    const QJsonArray numbers = value.toArray();
    if (!value.isArray() || numbers.size() != 3)
        return std::nullopt;
    for (const QJsonValue &n : numbers)
        if (!n.isDouble())
            return std::nullopt;
    return Spot{numbers.at(0).toDouble(), numbers.at(1).toDouble(), numbers.at(2).toDouble()};
}

DiffPhotoView::DiffPhotoView(QWidget *parent) : QWidget(parent)
{
    Scaled::set_minimum_height(this, 200);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void DiffPhotoView::set_texture(const QPixmap &texture)
{
    _texture = texture;
    update();
}

void DiffPhotoView::set_top_aligned(bool on)
{
    _top_aligned = on;
    update();
}

void DiffPhotoView::set_spots(const QJsonArray &spots)
{
    _spots = parse(spots);
    update();
}

void DiffPhotoView::set_ignore(const QJsonArray &ignore)
{
    _ignore = parse(ignore);
    update();
}

void DiffPhotoView::set_markers(const QMap<int, QColor> &markers)
{
    _markers = markers;
    update();
}

QRectF DiffPhotoView::photo_rect() const
{
    const QSizeF photo = _texture.isNull() ? QSizeF(ASSUMED_PHOTO) : _texture.deviceIndependentSize();
    // The smaller ratio keeps the whole photo visible. A 600 by 1000 pane with a 600 by 676 photo
    // gives k = 1 and a centred top of 162, which top alignment cuts to 24; a smaller centred top
    // is kept.
    const double k = std::min(width() / photo.width(), height() / photo.height());
    const QSizeF shown = photo * k;
    QPointF top_left((width() - shown.width()) / 2, (height() - shown.height()) / 2);
    if (_top_aligned)
        top_left.setY(std::min(top_left.y(), double(TOP_INSET)));
    return {top_left, shown};
}

QPointF DiffPhotoView::spot_center(const Spot &spot) const
{
    const QRectF photo = photo_rect();
    return photo.topLeft() + QPointF(spot.x * photo.width(), spot.y * photo.height());
}

int DiffPhotoView::nearest(const QList<std::optional<Spot>> &entries, QPointF point, double slack) const
{
    const double photo_width = photo_rect().width();
    int best = -1;
    double best_distance = std::numeric_limits<double>::max();
    for (int i = 0; i < entries.size(); ++i) {
        if (!entries.at(i))
            continue;
        const double d = QLineF(point, spot_center(*entries.at(i))).length();
        // On a photo 600 wide, r 0.05 with slack 1.2 reaches 36; r 0.04 would reach only 28.8 and
        // is raised to MIN_REACH, 32.
        const double reach = std::max(entries.at(i)->r * photo_width * slack, MIN_REACH);
        // Strictly nearer only: at equal distance the earlier entry keeps it.
        if (d <= reach && d < best_distance) {
            best = i;
            best_distance = d;
        }
    }
    return best;
}

int DiffPhotoView::item_at(QPointF point) const
{
    return nearest(_spots, point, SPOT_SLACK);
}

bool DiffPhotoView::is_ignored(QPointF point) const
{
    // The empty margin around the photo counts as ignored too.
    return !photo_rect().contains(point) || nearest(_ignore, point, IGNORE_SLACK) >= 0;
}

void DiffPhotoView::add_cross(QPointF point)
{
    const QRectF photo = photo_rect();
    _crosses.append(
        QPointF((point.x() - photo.left()) / photo.width(), (point.y() - photo.top()) / photo.height()));
    update();
}

void DiffPhotoView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setClipRect(rect());
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF photo = photo_rect();
    // The source rectangle is in the pixmap's own pixels, whereas photo_rect works from its
    // device-independent size.
    if (!_texture.isNull())
        p.drawPixmap(photo, _texture, QRectF(QPointF(), _texture.size()));
    p.setPen(QPen(Qt::white, 5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(photo);
    for (auto it = _markers.begin(); it != _markers.end(); ++it) {
        // A key without a usable spot is skipped, as there is no centre to draw around.
        if (it.key() < 0 || it.key() >= _spots.size() || !_spots.at(it.key()))
            continue;
        const Spot &spot = *_spots.at(it.key());
        // On a photo 600 wide, r 0.05 gives a ring of 33; r 0.01 would give 6.6 and is raised to
        // 20.
        const double radius = std::max(spot.r * photo.width() * 1.1, 20.0);
        const QPolygonF circle = ring(spot_center(spot), radius);
        rimmed(p, it.value(), [&] { p.drawPolyline(circle); });
        UIDraw::missed_mark(p, spot_center(spot), radius, it.value());
    }
    for (const QPointF &fraction : std::as_const(_crosses)) {
        const QPointF at =
            photo.topLeft() + QPointF(fraction.x() * photo.width(), fraction.y() * photo.height());
        rimmed(p, UITokens::DANGER, [&] {
            p.drawLine(at + QPointF(-11, -11), at + QPointF(11, 11));
            p.drawLine(at + QPointF(-11, 11), at + QPointF(11, -11));
        });
    }
}
