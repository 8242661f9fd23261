#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// The button icons: white glyphs on transparency, which the theme tints with each button's text
// colour. Drawn at twice the 34 px the buttons show, so they stay crisp on high-density screens.
class IconArt {
public:
    static const QStringList NAMES;
    static constexpr int SIZE = 68;

    static QImage render(const QString &name, int size = SIZE);
};
