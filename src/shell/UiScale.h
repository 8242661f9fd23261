#pragma once

#include <QSize>
#include <QStringList>
#include <algorithm>
#include <optional>

// One factor maps the game's logical canvas (720 px wide, portrait) to the screen. It is Qt's global
// scale factor, so every layout and drawing works in the canvas's pixels; it must be chosen before
// the application object exists.
class UiScale {
public:
    // The factor an --ui-scale= value asks for, when it is a sensible positive number.
    static std::optional<double> parse(const QString &value);
    // The largest factor at which the canvas fits in the available area, with a little room to spare.
    static double fit(const QSize &available, const QSize &canvas);
    // Qt 6.4 paints widgets wrongly below a factor of 1 (regions are clipped twice), so the factor
    // only ever enlarges; a screen too small for the canvas gets a smaller window instead, and the
    // layouts, which work in logical pixels, follow it.
    static double usable(double factor) { return std::max(MIN_FACTOR, factor); }
    // Decides the factor for this run (the chosen one, else one that fits the screen) and hands it
    // to Qt. Call before creating the application; argv is Qt's own command line.
    static void apply(std::optional<double> chosen, int argc, char **argv, const QSize &canvas);

    static constexpr double ROOM = 0.92;
    static constexpr double MIN_FACTOR = 1.0;
};
