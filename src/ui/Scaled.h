#pragma once

#include <QFont>
#include <QMargins>
#include <QSize>

class QLayout;
class QWidget;

// Sizes an element keeps in canvas pixels. Each call applies the size at the window's layout scale
// now and records it on the element, so that a change of scale (a resize below the canvas) sets it
// again: no screen has to be built anew, and whatever it shows (an open question, its clock, an
// answer half typed) stays as it is.
class Scaled {
public:
    static void set_minimum_size(QWidget *widget, const QSize &canvas);
    static void set_minimum_width(QWidget *widget, int canvas);
    static void set_minimum_height(QWidget *widget, int canvas);
    static void set_maximum_width(QWidget *widget, int canvas);
    static void set_fixed_size(QWidget *widget, const QSize &canvas);
    static void set_fixed_width(QWidget *widget, int canvas);
    static void set_fixed_height(QWidget *widget, int canvas);
    static void set_spacing(QLayout *layout, int canvas);
    static void set_margins(QLayout *layout, const QMargins &canvas);
    // The element's own font at this pixel size; its face and weight stay.
    static void set_font_size(QWidget *widget, int canvas);
    // This font, its pixel size read as canvas pixels.
    static void set_font(QWidget *widget, const QFont &canvas);

    // Layout files are drawn in canvas pixels too: their gaps, margins and least sizes are taken
    // over as such once the file has been set up.
    static void adopt_layout_file(QWidget *root);

    // Sets every recorded size under root again, gives the theme's fonts and metrics their new size
    // and lays everything out anew. Called when the scale changes.
    static void reapply(QWidget &root);

private:
    static void record(QObject *object, const char *key, int canvas);
    static void apply(QObject *object);
};
