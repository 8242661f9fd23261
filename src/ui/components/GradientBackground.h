#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QWidget>

// The backdrop behind every screen: a section map under a white veil ("map:" names), a plain picture,
// or a two-colour gradient with soft bubbles that stay put for a given seed.
class GradientBackground : public QWidget {
    Q_OBJECT
public:
    explicit GradientBackground(QWidget *parent = nullptr);

    QString image_name() const { return _image_name; }
    void set_image_name(const QString &name);
    QColor top_color() const { return _top; }
    QColor bottom_color() const { return _bottom; }
    void set_top_color(const QColor &c);
    void set_bottom_color(const QColor &c);
    void set_colors(const QColor &top, const QColor &bottom);
    bool bubbles() const { return _bubbles; }
    void set_bubbles(bool on);
    int bubble_seed() const { return _seed; }
    void set_bubble_seed(int seed);

    enum class Kind { None, Soft, Plain };
    Kind image_kind() const { return _kind; }
    QString image_path() const { return _path; }

    // Where the picture goes in an area of the given size: it always covers the area; a soft one is
    // centred, a plain one centred across with 30 % of the overflow cut at the top, 70 % at the bottom.
    static QRectF image_rect(const QSizeF &area, const QSizeF &image, Kind kind);

    struct Bubble {
        QPointF centre; // as fractions of the area
        qreal radius;
        qreal opacity;
    };
    static QList<Bubble> bubble_layout(int seed);

    static constexpr int BUBBLES = 10;
    static constexpr qreal VEIL = 0.42;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void load();

    QString _image_name;
    QColor _top{0xBF, 0xE8, 0xFF};
    QColor _bottom{0xF1, 0xED, 0xFF};
    bool _bubbles = true;
    int _seed = 7;
    Kind _kind = Kind::None;
    QString _path;
    QImage _image;
};
