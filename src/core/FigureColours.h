#pragma once

#include <QHash>
#include <QString>

// The colour names figure content uses and the colour each is drawn in ("#RRGGBB"). The colour-safe
// palette keeps every name's hue family but spreads the colours in lightness and hue so that they
// stay apart for players with protanopia, deuteranopia or tritanopia.
class FigureColours {
public:
    static const QHash<QString, QString> &standard();
    static const QHash<QString, QString> &colour_safe();

    // The least ΔE (ColourVision::closest) two colours of one question may have for colour-blind
    // players to tell them apart.
    static constexpr double MIN_DELTA_E = 12.0;
};
