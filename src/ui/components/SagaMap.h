#pragma once

#include "core/Section.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QPolygonF>
#include <QRegion>
#include <QWidget>
#include <future>
#include <memory>

class CharacterView;
class Player;
class StageButton;

// One section's stages as buttons along a winding road over the section's landscape, stage 1 at the
// bottom. The picture behind the buttons is drawn once per layout; scrolling only moves the map.
class SagaMap : public QWidget {
    Q_OBJECT
public:
    explicit SagaMap(Player &player, QWidget *parent = nullptr);

    static constexpr int STEP = 150;
    static constexpr int NODE_R = 44;
    static constexpr int MARGIN_BOTTOM = 190;
    static constexpr int MARGIN_TOP = 260;
    static constexpr double AMPLITUDE_SHARE = 0.28;
    static constexpr double AMPLITUDE_MAX = 230;
    static constexpr double WAVE = 0.9;
    static constexpr double FADE_SHARE = 0.12;
    static constexpr double DASH = 22;
    static constexpr QSize BUTTON_SIZE{qRound(2.1 * NODE_R), qRound(2.3 * NODE_R)};
    static constexpr int BUTTON_RADIUS = int(1.2 * NODE_R);
    static constexpr int AVATAR = 120;

    // The section's map pictures: "assets/maps/<set>_1..5.jpg" that exist, else the general set's
    // first, else none.
    static QStringList images_for(const QString &set);

    // The pictures are files: they are decoded side by side in the background from here on, and
    // each is waited for only when a part of the map showing it is first painted.
    void setup(const Section &section, const QStringList &images);
    // The height the screen keeps over the map's top (its header and what floats with it), in the
    // map's pixels: the topmost stage stays below it when the map is scrolled to its top.
    void set_top_room(int room);
    void set_tint(const QColor &tint);

    const Section &section() const { return _section; }
    int stages() const { return _stages; }
    int current_stage() const { return _current_stage; }
    const QStringList &backgrounds() const { return _backgrounds; }
    QColor tint() const { return _tint; }
    // Centre of the stage's button within the map; 0 for a stage not laid out.
    double stage_y(int stage) const;
    QPointF stage_point(int stage) const;
    double amplitude() const;
    StageButton *button(int stage) const;
    CharacterView *avatar() const { return _avatar; }
    const QPolygonF &road() const { return _road; }
    // The parts of the road that carry the white dashes, as line segments.
    const QList<QLineF> &dashes() const { return _dashes; }
    // How many bands of the picture behind the buttons were drawn, and what was painted on screen
    // since that was last reset. A band is drawn the first time it shows after a layout, never
    // again while the map only scrolls.
    int layer_builds() const { return _layer_builds; }
    static constexpr int BAND = 512;
    const QRegion &painted() const { return _painted; }
    void reset_painted() { _painted = QRegion(); }

Q_SIGNALS:
    void stage_pressed(int stage);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void update_height();
    void lay_out();
    // A map picture made ready for the map's width: scaled to it, and, made when first needed, its
    // mirror and the faded strips of its last rows, so that drawing a band only copies pixels.
    struct Tile {
        int width = 0;
        int fade = 0;
        QImage plain, mirrored, fade_plain, fade_mirrored;
    };
    static QImage faded_strip(const QImage &image, int rows);
    const Tile &tile(int n, bool mirrored, bool fade);
    const QPixmap &band(int index);
    void paint_tiles(QPainter &p, const QRectF &area);
    void paint_road(QPainter &p, const QRectF &area) const;

    Player &_player;
    Section _section;
    int _top_room = 0;
    int _stages = 30;
    int _current_stage = 1;
    QStringList _backgrounds;
    QList<QSize> _picture_sizes;
    QList<std::shared_ptr<std::future<QImage>>> _decoding;
    QList<Tile> _tiles;
    QColor _tint = Qt::white;
    QList<QPointF> _points;
    QList<StageButton *> _buttons;
    CharacterView *_avatar = nullptr;
    QPolygonF _road;
    QList<QLineF> _dashes;
    QList<QPixmap> _bands;
    int _layer_builds = 0;
    QRegion _painted;
};
