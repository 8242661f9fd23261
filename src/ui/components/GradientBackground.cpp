/*
 * Paints a picture that covers the whole widget or, when there is none, a gradient with optional
 * bubbles. Setting the image name loads the picture at once, and painting then goes by the kind
 * that load left behind. Colours, bubbles and seed are kept while a picture shows, but have no
 * effect until it is gone.
 */
#include "ui/components/GradientBackground.h"

#include "core/ContentRoot.h"
#include "ui/PictureFile.h"

#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>

using namespace Qt::StringLiterals;

GradientBackground::GradientBackground(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Qt does not clear the area behind this widget, so paintEvent has to cover all of it on every
    // path.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GradientBackground::set_image_name(const QString &name)
{
    _image_name = name;
    load();
    update();
}

void GradientBackground::set_top_color(const QColor &c)
{
    _top = c;
    update();
}

void GradientBackground::set_bottom_color(const QColor &c)
{
    _bottom = c;
    update();
}

void GradientBackground::set_colors(const QColor &top, const QColor &bottom)
{
    _top = top;
    _bottom = bottom;
    update();
}

void GradientBackground::set_bubbles(bool on)
{
    _bubbles = on;
    update();
}

void GradientBackground::set_bubble_seed(int seed)
{
    _seed = seed;
    update();
}

void GradientBackground::load()
{
    // Everything is reset first, so that an empty name or one without a readable picture falls
    // back to the gradient instead of keeping the previous picture.
    _image = QImage();
    _kind = Kind::None;
    _path.clear();
    if (_image_name.isEmpty())
        return;
    QStringList candidates;
    Kind kind = Kind::Plain;
    if (_image_name.startsWith(u"map:"_s)) {
        kind = Kind::Soft;
        candidates << ContentRoot::file(u"assets/maps/%1_1.jpg"_s.arg(_image_name.mid(4)));
    } else {
        candidates << ContentRoot::file(u"assets/backgrounds/%1.jpg"_s.arg(_image_name))
                   << ContentRoot::file(u"assets/backgrounds/%1.png"_s.arg(_image_name));
    }
    for (const QString &path : candidates) {
        if (!QFile::exists(path))
            continue;
        QImage image = PictureFile::read_kept(path);
        if (image.isNull())
            continue; // a damaged file shows like a missing one
        _image = std::move(image);
        _kind = kind;
        _path = path;
        return;
    }
}

QRectF GradientBackground::image_rect(const QSizeF &area, const QSizeF &image, Kind kind)
{
    if (image.isEmpty())
        return QRectF();
    // The larger ratio makes the picture cover both sides. One of 1000 by 1000 in an area of 800
    // by 400 is scaled by 0.8 to 800 by 800; of the 400 px too many, a plain picture starts at
    // -120 and a soft one at -200.
    const qreal k = std::max(area.width() / image.width(), area.height() / image.height());
    const QSizeF shown = image * k;
    const qreal down = kind == Kind::Plain ? 0.3 : 0.5;
    return QRectF(QPointF((area.width() - shown.width()) * 0.5, (area.height() - shown.height()) * down),
                  shown);
}

QList<GradientBackground::Bubble> GradientBackground::bubble_layout(int seed)
{
    // Runs again at every paint, so the generator must start from the seed each time or the
    // bubbles would jump. The order of the draws matters too: one more or one fewer moves every
    // bubble after it.
    QRandomGenerator rng{quint32(seed)};
    QList<Bubble> list;
    for (int i = 0; i < BUBBLES; ++i) {
        Bubble b;
        const qreal x = rng.generateDouble();
        const qreal y = rng.generateDouble();
        b.centre = QPointF(x, y);
        b.radius = 24 + rng.generateDouble() * (120 - 24);
        b.opacity = 0.10 + rng.generateDouble() * (0.22 - 0.10);
        list.append(b);
    }
    return list;
}

void GradientBackground::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF area = rect();
    if (_kind != Kind::None) {
        p.drawImage(image_rect(area.size(), _image.size(), _kind), _image);
        if (_kind == Kind::Soft)
            p.fillRect(area, QColor::fromRgbF(1, 1, 1, VEIL));
        return;
    }
    QLinearGradient g(area.topLeft(), area.bottomLeft());
    g.setColorAt(0, _top);
    g.setColorAt(1, _bottom);
    p.fillRect(area, g);
    if (!_bubbles)
        return;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (const Bubble &b : bubble_layout(_seed)) {
        p.setBrush(QColor::fromRgbF(1, 1, 1, b.opacity));
        // Centres follow the size of the area while radii stay in pixels, so a resize spreads the
        // bubbles without growing them.
        p.drawEllipse(QPointF(b.centre.x() * area.width(), b.centre.y() * area.height()), b.radius, b.radius);
    }
}
