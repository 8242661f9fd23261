#pragma once

#include <QFont>

#include <array>

// The text sizes a player can choose, in percent of the game's own, and the one in force: the
// player's choice, or until they choose, the nearest to the desktop's own font size.
class TextSize {
public:
    static constexpr std::array<int, 4> CHOICES{100, 125, 150, 200};
    // The desktop's usual font at 100 %: ten points (KDE's and most others' default).
    static constexpr double DESKTOP_POINTS = 10;
    // From this size on, the question screen may scroll and choices stand in one column.
    static constexpr int LARGE = 150;

    static int nearest(double percent);
    static int from_desktop(const QFont &desktop);
    // chosen: the setting (0 or anything that is not a choice: none made).
    static int in_force(int chosen, const QFont &desktop);
};
