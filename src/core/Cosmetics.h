#pragma once

#include <QList>
#include <QString>

#include <optional>

// What the shop sells for points besides hints, from the game rule "cosmetics" (the service prices
// its purchases from the same rule): an accessory one companion wears, or a theme for the stage map.
// Characters are not for sale; they still unlock by completed stages.
class Cosmetics {
public:
    static inline const QString ACCESSORY = QStringLiteral("accessory");
    static inline const QString THEME = QStringLiteral("theme");

    struct Item {
        QString id;
        QString kind;      // ACCESSORY or THEME
        QString character; // whose accessory it is; empty for a theme
        int price = 0;
        QString tint; // a theme's colour, #RRGGBB, laid over the stage map by multiplying
    };

    // In the order of their ids; an entry of another kind, without a whole price, or an accessory
    // that names no character is not for sale and left out.
    static QList<Item> items();
    static std::optional<Item> find(const QString &id);
    // The accessory made for that character, or empty when there is none.
    static QString accessory_for(const QString &character);
};
