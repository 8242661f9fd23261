/*
 * Measures contrast from the luminance of two colours and searches for the smallest darkening that
 * reaches a wanted ratio. Both searches climb from zero in steps of STEP and stop at the first
 * amount that passes with the margin added.
 */
#include "ui/Contrast.h"

#include "ui/ButtonBox.h"

#include <algorithm>
#include <cmath>

namespace {

// A small margin over the ratio, so that rounding to 8-bit channels never drops a colour below it.
constexpr double SAFETY = 0.05;
constexpr double STEP = 0.01;

} // namespace

double Contrast::luminance(const QColor &c)
{
    // Undoes the sRGB curve, since the channel weights apply to linear light.
    const auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = c.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double Contrast::ratio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter: black and
    // white give 1.05 / 0.05 = 21, equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double Contrast::needed(int pixel_size, bool bold)
{
    const bool large = pixel_size >= LARGE_SIZE || (bold && pixel_size >= LARGE_BOLD_SIZE);
    return large ? LARGE_TEXT : SMALL_TEXT;
}

bool Contrast::readable(const QColor &text, const QColor &ground, int pixel_size, bool bold)
{
    return ratio(text, ground) >= needed(pixel_size, bold);
}

double Contrast::fill_darkening(const QColor &fill, const QColor &text, double wanted, double hover_lighten)
{
    for (double darken = 0; darken < 1; darken += STEP) {
        // For a text lighter than the fill, the lightened fill is the harder case, so passing here
        // covers the plain fill too.
        if (ratio(text, ButtonBox::lightened(ButtonBox::darkened(fill, darken), hover_lighten)) >=
            wanted + SAFETY)
            return darken;
    }
    return 1;
}

QColor Contrast::text_over(const QColor &text, const QColor &ground, double wanted)
{
    for (double darken = 0; darken < 1; darken += STEP) {
        const QColor candidate = ButtonBox::darkened(text, darken);
        if (ratio(candidate, ground) >= wanted + SAFETY)
            return candidate;
    }
    // No step was enough, so the answer is black, whatever ratio that gives.
    return ButtonBox::darkened(text, 1);
}
