/*
 * Draws a tall scrolling map of stages and places a button on each. The section's setup starts
 * decoding the pictures on other threads, creates the buttons and the avatar, and calls lay_out,
 * which computes the stage points, the road and its dashes. Landscape, road and button shadows are
 * painted into cached bands of 512 rows, each built when first exposed, and paintEvent copies from
 * them. Whatever changes their content must clear the bands, as lay_out and set_tint do. Resizing
 * recomputes height and layout.
 */
#include "ui/components/SagaMap.h"

#include "ui/LayoutScale.h"
#include "ui/Scaled.h"

#include "core/ContentRoot.h"
#include "core/SectionCatalog.h"
#include "services/Player.h"
#include "ui/PictureFile.h"
#include "ui/components/CharacterView.h"
#include "ui/components/RoadCurve.h"
#include "ui/components/StageButton.h"

#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QColor ROAD_EDGE = QColor::fromRgbF(0.36f, 0.2f, 0.08f, 0.85f);
const QColor ROAD_SAND{0xF3, 0xE2, 0xB8};
const QColor ROAD_LINE{0xE3, 0xC9, 0x8E};
constexpr double ROAD_EDGE_WIDTH = 52;
constexpr double ROAD_SAND_WIDTH = 40;
constexpr double ROAD_LINE_WIDTH = 0.18 * ROAD_SAND_WIDTH;
constexpr double DASH_WIDTH = 6;

QString map_file(const QString &set, int n)
{
    return ContentRoot::file(u"assets/maps/%1_%2.jpg"_s.arg(set).arg(n));
}

} // namespace

SagaMap::SagaMap(Player &player, QWidget *parent) : QWidget(parent), _player(player)
{
    setObjectName(u"Map"_s);
    // Qt then does not clear the background first, so painting has to cover every exposed pixel;
    // each band starts from a full fill for this.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QStringList SagaMap::images_for(const QString &set)
{
    QStringList images;
    // A missing number is skipped and does not end the search, so pictures 1 and 3 alone give a
    // list of two.
    for (int n = 1; n <= 5; ++n) {
        const QString path = map_file(set, n);
        if (PictureFile::readable(path))
            images << path;
    }
    if (images.isEmpty() && PictureFile::readable(map_file(u"general"_s, 1)))
        images << map_file(u"general"_s, 1);
    return images;
}

void SagaMap::set_top_room(int room)
{
    _top_room = room;
    update_height();
}

void SagaMap::update_height()
{
    // The last stage stands below whatever the screen keeps over the map's top.
    const double top = std::max(LayoutScale::pxf(MARGIN_TOP), double(_top_room));
    // At scale 1 with a small top room, 30 stages give 190 + 260 + 150 * 29 = 4800. The top room
    // is already in the map's pixels and is therefore not scaled.
    setMinimumHeight(int(std::lround(LayoutScale::pxf(MARGIN_BOTTOM) + top +
                                     LayoutScale::pxf(STEP) * std::max(_stages - 1, 0))));
}

void SagaMap::setup(const Section &section, const QStringList &images)
{
    _section = section;
    _backgrounds = images;
    _picture_sizes.clear();
    // Dropping the last hold on a future from std::async waits for its task, so this returns once
    // decodes still running from an earlier setup have ended.
    _decoding.clear();
    for (const QString &path : images) {
        _picture_sizes << PictureFile::size(path);
        // A future cannot be copied; the shared pointer makes the list's elements copyable. The
        // path is captured by value because the task outlives this loop.
        _decoding << std::make_shared<std::future<QImage>>(
            std::async(std::launch::async, [path] { return PictureFile::read(path); }));
    }
    // One empty tile for each picture: sizes, futures and tiles share the same index.
    _tiles = QList<Tile>(images.size());
    const QString id = section.id();
    _stages = SectionCatalog::stages_of(id);
    _current_stage = _player.current_stage(id, _stages);
    update_height();

    // The buttons are deleted but their pointers stay in the list, so it must be cleared before
    // the new ones go in.
    qDeleteAll(_buttons);
    _buttons.clear();
    const QColor color(section.color());
    for (int s = 1; s <= _stages; ++s) {
        auto *button = new StageButton(this);
        button->setup(s, _player.is_unlocked(id, s), _player.stars(id, s), color);
        Scaled::set_minimum_size(button, QSize(0, 0));
        Scaled::set_fixed_size(button, BUTTON_SIZE);
        button->set_corner_radius(BUTTON_RADIUS);
        connect(button, &QPushButton::clicked, this, [this, s] { Q_EMIT stage_pressed(s); });
        button->show();
        _buttons << button;
    }
    delete _avatar;
    _avatar = new CharacterView(this);
    _avatar->setObjectName(u"Avatar"_s);
    Scaled::set_minimum_size(_avatar, QSize(0, 0));
    Scaled::set_fixed_size(_avatar, QSize(AVATAR, AVATAR));
    _avatar->use_section(section);
    _avatar->set_mood(u"idle"_s);
    _avatar->setVisible(_stages > 0);
    // Raised above its siblings, so that it stays in front where it overlaps a button.
    _avatar->raise();
    // Called directly, because a resize event comes only if the size really changes, and the new
    // section may be just as tall as the last.
    lay_out();
}

void SagaMap::set_tint(const QColor &tint)
{
    // An invalid colour means no tint: it becomes white, which changes nothing when multiplied.
    _tint = tint.isValid() ? tint : QColor(Qt::white);
    // The tint is painted into the bands, so they must be built again; the prepared tiles do not
    // contain it and are kept.
    _bands.clear();
    update();
}

QImage SagaMap::faded_strip(const QImage &image, int rows)
{
    // The last rows, fading from opaque at their top to nothing at their bottom.
    QImage strip = image.copy(0, image.height() - rows, image.width(), rows)
                       .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (strip.isNull())
        return strip;
    QPainter pp(&strip);
    // This mode keeps the strip's own pixels and multiplies them by the ramp's alpha; the ramp's
    // colour has no effect.
    pp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    QLinearGradient ramp(0, 0, 0, rows);
    ramp.setColorAt(0, Qt::black);
    ramp.setColorAt(1, Qt::transparent);
    pp.fillRect(strip.rect(), ramp);
    return strip;
}

// Prepares picture n step by step and returns the kept result: decoded at its first use, fitted to
// the map's width, then given just the mirror or strip this caller needs. If decoding gave
// nothing, the tile comes back with null images, which the caller must check.
const SagaMap::Tile &SagaMap::tile(int n, bool mirrored, bool fade)
{
    Tile &tile = _tiles[n];
    // Taking the result blocks until this picture is decoded. A future gives its result once, so
    // it is dropped afterwards.
    if (_decoding[n] && _decoding[n]->valid()) {
        tile = Tile();
        tile.plain = _decoding[n]->get();
        tile.width = tile.plain.width();
        _decoding[n].reset();
    }
    if (tile.plain.isNull())
        return tile;
    // Another width than the picture's own (a landscape window) is made once per width.
    if (tile.width != width()) {
        QImage scaled = tile.plain.scaledToWidth(width(), Qt::SmoothTransformation);
        // Clears the mirror and the strips as well, since they were made for the old width. The
        // scaled picture is made before this because it reads the tile.
        tile = Tile();
        tile.plain = std::move(scaled);
        tile.width = width();
    }
    tile.fade = qRound(FADE_SHARE * tile.plain.height());
    if (mirrored && tile.mirrored.isNull())
        tile.mirrored = tile.plain.mirrored(true, false);
    if (fade && !mirrored && tile.fade_plain.isNull())
        tile.fade_plain = faded_strip(tile.plain, tile.fade);
    // The strip is cut from the mirrored picture, so the mirror has to be made first.
    if (fade && mirrored && tile.fade_mirrored.isNull())
        tile.fade_mirrored = faded_strip(tile.mirrored, tile.fade);
    return tile;
}

double SagaMap::amplitude() const
{
    // At scale 1 a map 400 wide swings 112 to each side; from a width of about 821 the limit of
    // 230 takes over.
    return std::min(AMPLITUDE_SHARE * width(), LayoutScale::pxf(AMPLITUDE_MAX));
}

QPointF SagaMap::stage_point(int stage) const
{
    // Stages count from 1 and the list from 0; a stage outside the list gives the origin, hence 0
    // for stage_y.
    return stage >= 1 && stage <= _points.size() ? _points[stage - 1] : QPointF();
}

double SagaMap::stage_y(int stage) const
{
    return stage_point(stage).y();
}

StageButton *SagaMap::button(int stage) const
{
    return stage >= 1 && stage <= _buttons.size() ? _buttons[stage - 1] : nullptr;
}

void SagaMap::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A resize is also how a change of the window's scale arrives: the map's steps follow it.
    update_height();
    lay_out();
}

// Recomputes everything that depends on the size, in order: the points first, then the buttons,
// the avatar and the road that stand on them, and the dashes cut from the road. The cached bands
// go last.
void SagaMap::lay_out()
{
    const double w = width();
    const double h = height();
    const double a = amplitude();
    _points.clear();
    // Stage 1 has a sine of 0 and stands in the middle. At scale 1 and a width of 400, stage 2 is
    // sin(0.9) * 112, about 88, to the right and 150 higher.
    for (int i = 0; i < _stages; ++i)
        _points << QPointF(w / 2 + std::sin(WAVE * i) * a,
                           h - LayoutScale::pxf(MARGIN_BOTTOM) - LayoutScale::pxf(STEP) * i);
    for (int i = 0; i < _buttons.size(); ++i) {
        const QSize size = _buttons[i]->size();
        // Centred on the real point, not on its rounding toward the top-left.
        _buttons[i]->move(qRound(_points[i].x() - size.width() / 2.0),
                          qRound(_points[i].y() - size.height() / 2.0));
        _buttons[i]->set_corner_radius(LayoutScale::pxf(BUTTON_RADIUS));
    }
    if (_avatar && _current_stage <= _points.size()) {
        const QPointF at = _points[_current_stage - 1];
        // Stage 1 stands exactly at the middle, which is not left of it: the avatar goes to its left.
        const int side = at.x() < w / 2 ? 1 : -1;
        // The sideways offset is to the avatar's centre, the upward one to its top edge: at scale
        // 1, with a height of 120, its bottom lies 30 above the stage's centre.
        _avatar->move(qRound(at.x() + LayoutScale::pxf(74) * side - _avatar->width() / 2.0),
                      qRound(at.y() - LayoutScale::pxf(150)));
    }

    _road = _points.size() >= 2 ? RoadCurve::flatten(RoadCurve::path(_points)) : QPolygonF();
    _dashes.clear();
    const double current_y = stage_y(_current_stage);
    double travelled = 0;
    for (qsizetype i = 1; i < _road.size(); ++i) {
        const QLineF segment(_road[i - 1], _road[i]);
        // Larger y is lower on the map, so dashes cover the road up to the current stage. Each
        // segment is judged whole by the distance at its start: with a scaled dash of 22, a start
        // at 10 is drawn, at 30 left out, at 50 drawn again.
        if (segment.p2().y() >= current_y && int(travelled / LayoutScale::pxf(DASH)) % 2 == 0)
            _dashes << segment;
        travelled += segment.length();
    }
    _bands.clear();
    update();
}

const QPixmap &SagaMap::band(int index)
{
    // The count is rounded up: a height of 4800 needs 10 bands, the last with just 192 rows.
    // Another count means another height, so the whole list is replaced.
    if (_bands.size() != (height() + BAND - 1) / BAND)
        _bands = QList<QPixmap>((height() + BAND - 1) / BAND);
    QPixmap &band = _bands[index];
    if (!band.isNull())
        return band;
    const QRect area(0, index * BAND, width(), std::min(BAND, height() - index * BAND));
    const qreal dpr = devicePixelRatioF();
    // The pixmap is sized in device pixels: at a ratio of 2, an area of 400 by 512 gets 800 by
    // 1024. With the ratio set, painting still uses the map's units.
    band = QPixmap((QSizeF(area.size()) * dpr).toSize());
    band.setDevicePixelRatio(dpr);
    QPainter p(&band);
    // Moves the band's top to row 0, so that the painting below can use whole-map coordinates.
    p.translate(0, -area.top());
    p.setClipRect(area);
    paint_tiles(p, area);
    if (_stages >= 2)
        paint_road(p, area);
    for (StageButton *button : _buttons) {
        // The shadow reaches past its button, so the enlarged rectangle is tested; a shadow across
        // a border is drawn in both bands, each keeping its own part.
        const QRect shadow = button->geometry().adjusted(
            -StageButton::SHADOW_SIZE, -StageButton::SHADOW_SIZE, StageButton::SHADOW_SIZE,
            StageButton::SHADOW_SIZE + StageButton::SHADOW_OFFSET_Y);
        if (shadow.intersects(area))
            StageButton::paint_shadow(p, button->geometry(), LayoutScale::pxf(BUTTON_RADIUS));
    }
    p.end();
    ++_layer_builds;
    return band;
}

void SagaMap::paint_tiles(QPainter &p, const QRectF &area)
{
    const int w = width();
    if (_backgrounds.isEmpty()) {
        const QString fill = _section.bg_bottom();
        p.fillRect(area, QColor(fill.isEmpty() ? u"#E9FBF8"_s : fill));
        return;
    }
    p.fillRect(area, Qt::white);
    // Whole pixels throughout: every piece of a tile is then a plain copy of prepared pixels.
    int bottom = height();
    // Tiles are stacked from the map's bottom upward, going through the pictures in turn until the
    // top is covered.
    for (int k = 0; bottom > 0; ++k) {
        const int n = k % _backgrounds.size();
        const QSize size = _picture_sizes[n];
        // Without a usable size the division could fail or the stack never climb, so it stops here
        // and the rest stays white.
        if (size.width() <= 0 || size.height() <= 0)
            break;
        const int h = qRound(double(size.height()) * w / size.width());
        // The lowest tile has nothing beneath it to blend into, so it gets no fade.
        const int fade = k == 0 ? 0 : qRound(FADE_SHARE * h);
        // Each tile overlaps the one below by its fade. For a map 4800 high and tiles 800 high
        // with a fade of 96, the first spans 4000 to 4800; the second starts at 3296, is solid
        // down to 4000 and fades out by 4096.
        const int top = bottom - h + fade;
        // Only the tiles this part of the map shows are drawn, and only their pictures decoded.
        if (top < area.bottom() && bottom + fade > area.top()) {
            // Every second tile is mirrored, so its edge meets the same edge of the one below when
            // a single picture repeats.
            const bool mirrored = k % 2 == 1;
            const Tile &pieces = tile(n, mirrored, fade > 0);
            const QImage &image = mirrored ? pieces.mirrored : pieces.plain;
            if (!image.isNull()) {
                p.drawImage(QPoint(0, top), image, QRect(0, 0, w, h - fade));
                if (fade > 0)
                    p.drawImage(QPoint(0, bottom), mirrored ? pieces.fade_mirrored : pieces.fade_plain);
            }
        }
        bottom = top;
    }
    // Multiplying by white would change nothing, so it is skipped. The plain fill returned earlier
    // and is never tinted.
    if (_tint != QColor(Qt::white)) {
        p.save();
        p.setCompositionMode(QPainter::CompositionMode_Multiply);
        p.fillRect(area, _tint);
        p.restore();
    }
}

void SagaMap::paint_road(QPainter &p, const QRectF &area) const
{
    // The road only climbs, so the part crossing this band is one run of its points; the run reaches
    // past the band by more than half the road's width, so that its ends never show.
    const double reach = LayoutScale::pxf(ROAD_EDGE_WIDTH);
    qsizetype first = 0;
    // Skips points while the next one is still below the band, keeping one point outside so that
    // the line enters from beyond the edge.
    while (first + 1 < _road.size() && _road[first + 1].y() > area.bottom() + reach)
        ++first;
    qsizetype last = first;
    // Tests the current point before stepping, so the run also ends one point beyond the band if
    // the road goes on.
    while (last + 1 < _road.size() && _road[last].y() >= area.top() - reach)
        ++last;
    const QPolygonF run = _road.mid(first, last - first + 1);
    QList<QLineF> dashes;
    for (const QLineF &dash : _dashes) {
        if (std::max(dash.p1().y(), dash.p2().y()) >= area.top() - LayoutScale::pxf(DASH_WIDTH) &&
            std::min(dash.p1().y(), dash.p2().y()) <= area.bottom() + LayoutScale::pxf(DASH_WIDTH))
            dashes << dash;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    const auto stroke = [&](const QColor &color, double width) {
        p.setPen(QPen(color, LayoutScale::pxf(width), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(run);
    };
    // Widest first, each stroke covering the middle of the one before: 52 under 40 leaves an edge
    // of 6 on both sides, and the centre line is 7.2 wide.
    stroke(ROAD_EDGE, ROAD_EDGE_WIDTH);
    stroke(ROAD_SAND, ROAD_SAND_WIDTH);
    stroke(ROAD_LINE, ROAD_LINE_WIDTH);
    QColor white = Qt::white;
    white.setAlphaF(0.9f);
    // Flat caps end each dash exactly at its segment; round ones would grow into the gaps.
    p.setPen(QPen(white, LayoutScale::pxf(DASH_WIDTH), Qt::SolidLine, Qt::FlatCap));
    p.drawLines(dashes);
    p.restore();
}

void SagaMap::paintEvent(QPaintEvent *event)
{
    // Adds up across paint events until reset_painted empties it.
    _painted += event->region();
    if (width() <= 0 || height() <= 0)
        return;
    QPainter p(this);
    // While scrolling, the region is the strip coming into view and what lies under the floating
    // column: copying its rectangles only keeps the work to those pixels.
    for (const QRect &exposed : event->region()) {
        // Exposed rows 600 to 1100 touch bands 1 and 2. The limits keep the index inside the list
        // that band sizes from the height.
        const int from = std::max(0, exposed.top() / BAND);
        const int to = std::min((height() - 1) / BAND, exposed.bottom() / BAND);
        for (int index = from; index <= to; ++index) {
            const QPixmap &pixels = band(index);
            const QRect area = QRect(0, index * BAND, width(), BAND).intersected(exposed);
            // The source rectangle is in the pixmap's device pixels, counted from the band's top:
            // at a ratio of 2, map row 600 is row 88 of band 1 and is read from pixel row 176.
            const qreal dpr = pixels.devicePixelRatio();
            p.drawPixmap(
                area, pixels,
                QRectF(QPointF(area.left(), area.top() - index * BAND) * dpr, QSizeF(area.size()) * dpr));
        }
    }
}
