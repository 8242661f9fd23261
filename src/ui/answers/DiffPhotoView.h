#pragma once

#include <QColor>
#include <QJsonArray>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QPointF>
#include <QWidget>

#include <optional>

// One photo of a spot-the-difference pair, fitted into the pane, with green or red rings around
// spots and crosses where the player missed. Spots and ignore areas are [x, y, r]: the centre as
// fractions of the photo's width and height, the radius as a fraction of its width. Crosses are kept
// as fractions of the photo too, so that they stay on their place when the panes are rearranged.
// Photos are never mirrored.
class DiffPhotoView : public QWidget {
    Q_OBJECT
public:
    struct Spot {
        double x = 0;
        double y = 0;
        double r = 0;
        // Three numbers, or nothing (a malformed spot can never be hit and draws no ring).
        static std::optional<Spot> from_json(const QJsonValue &value);
    };

    explicit DiffPhotoView(QWidget *parent = nullptr);

    static constexpr double MIN_REACH = 32;
    static constexpr QSize ASSUMED_PHOTO{600, 676}; // the geometry of a pane without its photo
    static constexpr double SPOT_SLACK = 1.2;
    static constexpr double IGNORE_SLACK = 1.1;
    static constexpr int TOP_INSET = 24;

    const QPixmap &texture() const { return _texture; }
    void set_texture(const QPixmap &texture);
    bool top_aligned() const { return _top_aligned; }
    void set_top_aligned(bool on);
    void set_spots(const QJsonArray &spots);
    void set_ignore(const QJsonArray &ignore);
    const QMap<int, QColor> &markers() const { return _markers; }
    void set_markers(const QMap<int, QColor> &markers);
    const QList<QPointF> &crosses() const { return _crosses; }

    QRectF photo_rect() const;
    QPointF spot_center(const Spot &spot) const;
    int item_at(QPointF point) const;
    bool is_ignored(QPointF point) const;
    void add_cross(QPointF point);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int nearest(const QList<std::optional<Spot>> &entries, QPointF point, double slack) const;

    QPixmap _texture;
    bool _top_aligned = false;
    QList<std::optional<Spot>> _spots;
    QList<std::optional<Spot>> _ignore;
    QMap<int, QColor> _markers;
    QList<QPointF> _crosses; // fractions of the photo rectangle
};
