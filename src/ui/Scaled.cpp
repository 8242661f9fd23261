/*
 * Stores canvas sizes in a map kept as a dynamic property on the widget or layout itself, and
 * derives the real sizes from that map. The setters write their keys through record() or straight
 * into the map, then call apply(), which turns the stored numbers into pixels at the current
 * LayoutScale. adopt_layout_file() fills the map from sizes already set on a tree, and reapply()
 * runs apply() over a whole tree again. The stored numbers stay in canvas pixels, so repeated
 * changes of scale add up no rounding errors.
 */
#include "ui/Scaled.h"

#include "ui/LayoutScale.h"

#include <QFont>
#include <QLayout>
#include <QStyle>
#include <QVariantMap>
#include <QWidget>

namespace {

// The dynamic property that holds the map; its mere presence marks an element as recorded.
const char *SIZES = "_canvas_sizes";

const char *MIN_W = "min_w";
const char *MIN_H = "min_h";
const char *MAX_W = "max_w";
const char *MAX_H = "max_h";
const char *SPACING = "spacing";
const char *LEFT = "left";
const char *TOP = "top";
const char *RIGHT = "right";
const char *BOTTOM = "bottom";
// Holds either a QFont to use or just true, meaning the widget's own font; FONT_SIZE carries the
// canvas size in both cases.
const char *FONT = "font";
const char *FONT_SIZE = "font_size";

// Qt's "no limit": never scaled, never recorded.
constexpr int UNBOUNDED = QWIDGETSIZE_MAX;

} // namespace

void Scaled::record(QObject *object, const char *key, int canvas)
{
    // toMap() returns a copy, so the changed map has to be written back; keys recorded earlier
    // stay in it.
    QVariantMap sizes = object->property(SIZES).toMap();
    sizes.insert(QString::fromLatin1(key), canvas);
    object->setProperty(SIZES, sizes);
}

// Sets all sizes recorded on the object, not only the one just changed. Keys that were never
// recorded are left alone, and an object without a map is not touched.
void Scaled::apply(QObject *object)
{
    const QVariant recorded = object->property(SIZES);
    if (!recorded.isValid())
        return;
    const QVariantMap sizes = recorded.toMap();
    const auto value = [&sizes](const char *key) { return sizes.value(QString::fromLatin1(key)); };
    if (auto *widget = qobject_cast<QWidget *>(object)) {
        if (const QVariant v = value(MIN_W); v.isValid())
            widget->setMinimumWidth(LayoutScale::px(v.toInt()));
        if (const QVariant v = value(MIN_H); v.isValid())
            widget->setMinimumHeight(LayoutScale::px(v.toInt()));
        if (const QVariant v = value(MAX_W); v.isValid())
            widget->setMaximumWidth(LayoutScale::px(v.toInt()));
        if (const QVariant v = value(MAX_H); v.isValid())
            widget->setMaximumHeight(LayoutScale::px(v.toInt()));
        if (const QVariant v = value(FONT); v.isValid()) {
            // Without a recorded face the widget's font is read at this moment, so whatever the
            // theme has given it by now is what gets resized.
            QFont font = v.userType() == QMetaType::QFont ? v.value<QFont>() : widget->font();
            font.setPixelSize(LayoutScale::px(value(FONT_SIZE).toInt()));
            widget->setFont(font);
        }
    } else if (auto *layout = qobject_cast<QLayout *>(object)) {
        if (const QVariant v = value(SPACING); v.isValid())
            layout->setSpacing(LayoutScale::px(v.toInt()));
        // set_margins() records the four sides together, so the left one stands for all of them.
        if (value(LEFT).isValid())
            layout->setContentsMargins(LayoutScale::margins(QMargins(
                value(LEFT).toInt(), value(TOP).toInt(), value(RIGHT).toInt(), value(BOTTOM).toInt())));
    }
}

void Scaled::set_minimum_size(QWidget *widget, const QSize &canvas)
{
    record(widget, MIN_W, canvas.width());
    record(widget, MIN_H, canvas.height());
    apply(widget);
}

void Scaled::set_minimum_width(QWidget *widget, int canvas)
{
    record(widget, MIN_W, canvas);
    apply(widget);
}

void Scaled::set_minimum_height(QWidget *widget, int canvas)
{
    record(widget, MIN_H, canvas);
    apply(widget);
}

void Scaled::set_maximum_width(QWidget *widget, int canvas)
{
    record(widget, MAX_W, canvas);
    apply(widget);
}

void Scaled::set_fixed_size(QWidget *widget, const QSize &canvas)
{
    set_fixed_width(widget, canvas.width());
    set_fixed_height(widget, canvas.height());
}

void Scaled::set_fixed_width(QWidget *widget, int canvas)
{
    // The same canvas number under both keys scales to the same pixels, which keeps the width
    // fixed at any scale.
    record(widget, MIN_W, canvas);
    record(widget, MAX_W, canvas);
    apply(widget);
}

void Scaled::set_fixed_height(QWidget *widget, int canvas)
{
    record(widget, MIN_H, canvas);
    record(widget, MAX_H, canvas);
    apply(widget);
}

void Scaled::set_spacing(QLayout *layout, int canvas)
{
    record(layout, SPACING, canvas);
    apply(layout);
}

void Scaled::set_margins(QLayout *layout, const QMargins &canvas)
{
    record(layout, LEFT, canvas.left());
    record(layout, TOP, canvas.top());
    record(layout, RIGHT, canvas.right());
    record(layout, BOTTOM, canvas.bottom());
    apply(layout);
}

void Scaled::set_font_size(QWidget *widget, int canvas)
{
    QVariantMap sizes = widget->property(SIZES).toMap();
    // A face set before keeps its face; otherwise the element's own font grows or shrinks.
    if (!sizes.contains(QString::fromLatin1(FONT)))
        sizes.insert(QString::fromLatin1(FONT), true);
    sizes.insert(QString::fromLatin1(FONT_SIZE), canvas);
    widget->setProperty(SIZES, sizes);
    apply(widget);
}

// The font must be sized in pixels: pixelSize() is -1 for one sized in points, and that would be
// recorded as its size.
void Scaled::set_font(QWidget *widget, const QFont &canvas)
{
    QVariantMap sizes = widget->property(SIZES).toMap();
    sizes.insert(QString::fromLatin1(FONT), canvas);
    sizes.insert(QString::fromLatin1(FONT_SIZE), canvas.pixelSize());
    widget->setProperty(SIZES, sizes);
    apply(widget);
}

// Must run while the tree still has the sizes the layout file gave it, since what it reads is
// recorded as canvas pixels. Elements that already carry a record are skipped whole: their current
// sizes may be scaled, and recording those would scale them twice. Of root itself only the layout
// is taken over, as findChildren() returns descendants only.
void Scaled::adopt_layout_file(QWidget *root)
{
    const auto adopt_layout = [](QLayout *layout) {
        if (!layout || layout->property(SIZES).isValid())
            return;
        // A gap of zero is the same at any scale and needs no record.
        if (layout->spacing() > 0)
            set_spacing(layout, layout->spacing());
        const QMargins m = layout->contentsMargins();
        if (!m.isNull())
            set_margins(layout, m);
    };
    adopt_layout(root->layout());
    for (QLayout *layout : root->findChildren<QLayout *>())
        adopt_layout(layout);
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        if (widget->property(SIZES).isValid())
            continue;
        // Both sides are read before the first setter runs, because that setter already replaces
        // the canvas size with the scaled one.
        const QSize least = widget->minimumSize();
        if (least.width() > 0)
            set_minimum_width(widget, least.width());
        if (least.height() > 0)
            set_minimum_height(widget, least.height());
        const QSize most = widget->maximumSize();
        if (most.width() < UNBOUNDED)
            set_maximum_width(widget, most.width());
        if (most.height() < UNBOUNDED) {
            record(widget, MAX_H, most.height());
            apply(widget);
        }
    }
}

void Scaled::reapply(QWidget &root)
{
    QList<QWidget *> widgets = root.findChildren<QWidget *>();
    // findChildren() leaves root out, yet its own font and sizes have to follow the scale too.
    widgets.prepend(&root);
    // The theme first: it gives every element without a font of its own the font of its look,
    // at the new size; sizes recorded on an element come after and win.
    for (QWidget *widget : std::as_const(widgets))
        if (widget->testAttribute(Qt::WA_WState_Polished))
            widget->style()->polish(widget);
    for (QWidget *widget : std::as_const(widgets))
        apply(widget);
    for (QLayout *layout : root.findChildren<QLayout *>()) {
        apply(layout);
        // Drops the size hints the layout has cached, which were computed from the old sizes.
        layout->invalidate();
    }
    // Comes last, so that parents ask for size hints that already rest on the new fonts and
    // limits.
    for (QWidget *widget : std::as_const(widgets)) {
        widget->updateGeometry();
        widget->update();
    }
}
