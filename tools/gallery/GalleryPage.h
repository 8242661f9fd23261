#pragma once

#include "shell/Screen.h"

class QVBoxLayout;

// Every theme variation in every state, the chrome widgets, stars and padlocks, and buttons that
// play each motion, open the dialog and show a toast.
class GalleryPage : public Screen {
    Q_OBJECT
public:
    GalleryPage(Services &services, const QVariantMap &params);

private:
    void add_buttons(QVBoxLayout *column);
    void add_labels(QVBoxLayout *column);
    void add_panels(QVBoxLayout *column);
    void add_drawings(QVBoxLayout *column);
    void add_chrome(QVBoxLayout *column);
    void add_motion(QVBoxLayout *column);
};
