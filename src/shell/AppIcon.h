#pragma once

#include <QIcon>

// The application's icon for the window and the task switcher, from the sizes zentorra-art draws
// into assets/appicon/ of the content root (the same pictures the desktop's icon theme installs).
class AppIcon {
public:
    // Every readable assets/appicon/zentorra_<size>.png; an empty icon when there is none.
    static QIcon load();
};
