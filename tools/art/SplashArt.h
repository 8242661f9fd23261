#pragma once

#include <QImage>
#include <QString>

// The splash: a few seconds of the companions hopping in under the bouncing game title, drawn
// frame by frame and encoded by ffmpeg; and the application icon, drawn at the sizes desktops use.
class SplashArt {
public:
    static constexpr int WIDTH = 540;
    static constexpr int HEIGHT = 960;
    static constexpr int FPS = 30;
    static constexpr double SECONDS = 3.5;
    static const QList<int> ICON_SIZES;

    static int frame_count();
    static QImage frame(int index);
    // Empty on success, else what went wrong.
    static QString encode(const QString &out_file);
    static QImage app_icon(int size);
};
