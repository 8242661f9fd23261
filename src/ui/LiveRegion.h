#pragma once

#include <QWidget>

// The window's one place for spoken news (verdicts, toasts, the time warning): an element with the
// alert role whose name is the latest message. Screen readers on Linux hear an alert as it comes
// into view, so every message hides and shows the region again; Qt's own alert event is sent as
// well for bridges that pass it on. It is a single pixel, draws nothing and takes no input.
class LiveRegion : public QWidget {
    Q_OBJECT
public:
    // The region of the element's window, made on first use.
    static LiveRegion *of(QWidget *element);

    void say(const QString &text);

private:
    explicit LiveRegion(QWidget *window);
};
