#pragma once

#include <QIcon>
#include <QImage>
#include <QList>

// The application's icon for the window and the task switcher, from the sizes zentorra-art draws
// into assets/appicon/ of the content root (the same pictures the desktop's icon theme installs).
class AppIcon {
public:
    // Every readable assets/appicon/zentorra_<size>.png; an empty icon when there is none.
    static QIcon load();
    // The same in two steps: the pictures read on any thread, the icon made from them on the
    // window's, so that decoding them need not hold up the window's first frame.
    static QList<QImage> read_pictures();
    static QIcon from_pictures(const QList<QImage> &pictures);
};
