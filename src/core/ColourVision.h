#pragma once

#include <QList>
#include <QString>
#include <optional>

// How colours look to players with the three common colour-vision deficiencies, and how far apart
// two colours then are. The simulation is Machado, Oliveira and Fernandes (2009) at full severity,
// applied to linear light; the distance is CIE76 ΔE in CIELAB (D65).
class ColourVision {
public:
    struct Rgb {
        double r = 0, g = 0, b = 0; // sRGB, 0 to 1
    };
    enum class Vision { Typical, Protanopia, Deuteranopia, Tritanopia };
    static const QList<Vision> ALL;

    // "#RRGGBB" or "RRGGBB"; nothing for anything else.
    static std::optional<Rgb> from_hex(const QString &code);
    static Rgb simulate(const Rgb &colour, Vision vision);
    static double delta_e(const Rgb &a, const Rgb &b, Vision vision);
    // The smallest distance of the two for any of the visions, typical vision included.
    static double closest(const Rgb &a, const Rgb &b);
};
