#pragma once

#include <QString>
#include <QWidget>
#include <QtPlugin>
#include <functional>

// What the media module offers the screens that show a video (see MediaModule).
class VideoBackend {
public:
    virtual ~VideoBackend() = default;
    // A new element inside `parent` playing the file at once, which calls `ended` when the video
    // has played to its end. Deleting the element stops the video.
    virtual QWidget *play(const QString &file, QWidget *parent, std::function<void()> ended) = 0;
};

#define ZENTORRA_VIDEO_BACKEND_IID "org.zentorra.VideoBackend/1"
Q_DECLARE_INTERFACE(VideoBackend, ZENTORRA_VIDEO_BACKEND_IID)
