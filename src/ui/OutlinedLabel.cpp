#include "ui/OutlinedLabel.h"

#include <QCache>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>
#include <cmath>

namespace {
const char *WIDTH_PROPERTY = "outline_width";
const char *COLOR_PROPERTY = "outline_color";
} // namespace

OutlinedLabel::OutlinedLabel(QWidget *parent) : QLabel(parent) {}

void OutlinedLabel::set_outline(QWidget *label, qreal width, const QColor &color)
{
    if (!label)
        return;
    label->setProperty(WIDTH_PROPERTY, width);
    label->setProperty(COLOR_PROPERTY, color);
    label->update();
}

std::optional<qreal> OutlinedLabel::explicit_outline(const QWidget *label)
{
    const QVariant v = label ? label->property(WIDTH_PROPERTY) : QVariant();
    return v.isValid() ? std::optional<qreal>(v.toReal()) : std::nullopt;
}

QColor OutlinedLabel::outline_color(const QWidget *label)
{
    const QVariant v = label ? label->property(COLOR_PROPERTY) : QVariant();
    return v.isValid() ? v.value<QColor>() : QColor(Qt::white);
}

void OutlinedLabel::set_one_line(bool one_line)
{
    _one_line = one_line;
    setWordWrap(!one_line && wordWrap());
    updateGeometry();
    update();
}

QSize OutlinedLabel::minimumSizeHint() const
{
    if (!_one_line)
        return QLabel::minimumSizeHint();
    // A one-line label may give up width: its text is set smaller; only its line height is required.
    return QSize(0, QLabel::minimumSizeHint().height());
}

namespace {

// The text's picture, relative to the rectangle's corner and reaching the outline's width beyond it.
// Laying the glyphs out and filling the stroked curves costs milliseconds, and a label repaints the
// same text many times (every frame of a pop-in, every scroll, every visit to a screen): the
// picture is kept, keyed by everything that shapes it. The picture is handed out by value (it shares
// its pixels): the cache may drop any entry, the one just made included, on its next insert.
QImage picture_for(const QSizeF &size, int flags, const QString &text, const QFont &font, const QColor &fill,
                   const QColor &outline, qreal width, qreal dpr, int margin)
{
    constexpr qsizetype KEPT_KIB = 16 * 1024;
    static QCache<QString, QImage> kept(KEPT_KIB);
    const QChar sep(0x1F);
    const QString key = text + sep + font.key() + sep + QString::number(size.width()) + u'x' +
                        QString::number(size.height()) + sep + QString::number(flags) + sep +
                        QString::number(width) + sep + QString::number(fill.rgba()) + sep +
                        QString::number(outline.rgba()) + sep + QString::number(dpr);
    if (const QImage *found = kept.object(key))
        return *found;
    const QRectF rect(QPointF(), size);

    // Lay the text out as the label would, then turn each line into a path: the outline is that path
    // stroked, drawn under the fill so that it grows outward only.
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode((flags & Qt::TextWordWrap) ? QTextOption::WordWrap : QTextOption::NoWrap);
    if (flags & Qt::TextForceRightToLeft)
        option.setTextDirection(Qt::RightToLeft);
    else if (flags & Qt::TextForceLeftToRight)
        option.setTextDirection(Qt::LeftToRight);
    // Lines start at x = 0 whatever the direction; the alignment is applied below per line.
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    QList<QTextLine> lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(rect.width());
        line.setPosition(QPointF(0, height));
        height += line.height();
        lines.append(line);
    }
    layout.endLayout();

    qreal top = rect.top();
    if (flags & Qt::AlignVCenter)
        top += (rect.height() - height) / 2;
    else if (flags & Qt::AlignBottom)
        top += rect.height() - height;

    // Joined letters overlap each other; only the winding rule fills an overlap instead of cutting a
    // hole through which the outline shows.
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const QTextLine &line : lines) {
        const qreal w = line.naturalTextWidth();
        qreal left = rect.left();
        if (flags & Qt::AlignHCenter)
            left += (rect.width() - w) / 2;
        else if (flags & Qt::AlignRight)
            left += rect.width() - w;
        for (const QGlyphRun &run : line.glyphRuns()) {
            const QRawFont raw = run.rawFont();
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype i = 0; i < glyphs.size(); ++i) {
                QPainterPath glyph = raw.pathForGlyph(glyphs[i]);
                glyph.translate(left + positions[i].x(), top + positions[i].y());
                path.addPath(glyph);
            }
        }
    }

    QImage made((QSizeF(size.width() + 2 * margin, size.height() + 2 * margin) * dpr).toSize(),
                QImage::Format_ARGB32_Premultiplied);
    made.setDevicePixelRatio(dpr);
    made.fill(Qt::transparent);
    QPainter p(&made);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(margin, margin);
    if (width > 0 && outline.alpha() > 0) {
        QPen pen(outline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.strokePath(path, pen);
    }
    p.fillPath(path, fill);
    p.end();
    // A picture over the whole cache would only push everything else out and then be dropped itself.
    const qsizetype cost = std::max<qsizetype>(1, made.sizeInBytes() / 1024);
    if (cost <= KEPT_KIB)
        kept.insert(key, new QImage(made), cost);
    return made;
}

} // namespace

void OutlinedLabel::draw(QPainter &p, const QRectF &rect, int flags, const QString &text, const QFont &font,
                         const QColor &fill, const QColor &outline, qreal width)
{
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1;
    const int margin = int(std::ceil(width));
    const QImage picture = picture_for(rect.size(), flags, text, font, fill, outline, width, dpr, margin);
    p.drawImage(rect.topLeft() - QPointF(margin, margin), picture);
}
