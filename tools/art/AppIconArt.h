#pragma once

#include <QImage>
#include <QList>

// The application icon, drawn at the sizes desktops use.
class AppIconArt {
public:
    static const QList<int> ICON_SIZES;

    static QImage app_icon(int size);
};
