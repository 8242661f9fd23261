/*
 * Turns a percentage, a desktop font or a stored setting into one of the offered text sizes.
 */
#include "ui/TextSize.h"

#include <algorithm>
#include <cmath>

int TextSize::nearest(double percent)
{
    return *std::min_element(CHOICES.begin(), CHOICES.end(), [percent](int a, int b) {
        return std::abs(a - percent) < std::abs(b - percent);
    });
}

int TextSize::from_desktop(const QFont &desktop)
{
    const double points = desktop.pointSizeF();
    // pointSizeF is -1 for a font set in pixels; 13 points give 130, nearest to 125.
    return points > 0 ? nearest(100 * points / DESKTOP_POINTS) : CHOICES.front();
}

int TextSize::in_force(int chosen, const QFont &desktop)
{
    if (std::find(CHOICES.begin(), CHOICES.end(), chosen) != CHOICES.end())
        return chosen;
    return from_desktop(desktop);
}
