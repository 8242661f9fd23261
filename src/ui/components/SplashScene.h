#pragma once

#include <QSize>

class QPainter;

// The splash: the companions hopping in under the bouncing game title, painted for any moment of
// its few seconds onto a canvas of WIDTH x HEIGHT. Drawn live rather than played from a video, so
// that a start loads no video decoder (and, on machines without a GPU driver, no software OpenGL).
class SplashScene {
public:
    static constexpr int WIDTH = 540;
    static constexpr int HEIGHT = 960;
    static constexpr double SECONDS = 3.5;

    // The scene at `seconds` from its start, on the canvas; past SECONDS it holds its last picture.
    static void paint(QPainter &p, double seconds);
};
