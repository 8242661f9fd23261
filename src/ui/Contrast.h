#pragma once

#include <QColor>

// How well a text stands out from what is behind it, as the contrast ratio of relative luminances,
// and the least darkening of a colour that makes a text readable. Text of at least 24 px, or bold
// of at least 19 px, is large enough to read at 3:1; smaller text needs 4.5:1.
class Contrast {
public:
    static double ratio(const QColor &a, const QColor &b);
    static double needed(int pixel_size, bool bold);
    static bool readable(const QColor &text, const QColor &ground, int pixel_size, bool bold);

    // The least darkening (ButtonBox::darkened's amount) of a fill that lets the text on it, and on
    // the fill lightened by `hover_lighten` under the pointer, reach the ratio.
    static double fill_darkening(const QColor &fill, const QColor &text, double ratio,
                                 double hover_lighten = 0);
    // The text colour darkened as little as possible so that it reaches the ratio on the ground.
    static QColor text_over(const QColor &text, const QColor &ground, double ratio);

    static constexpr double SMALL_TEXT = 4.5;
    static constexpr double LARGE_TEXT = 3.0;
    static constexpr int LARGE_SIZE = 24;
    static constexpr int LARGE_BOLD_SIZE = 19;

private:
    static double luminance(const QColor &c);
};
