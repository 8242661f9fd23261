#pragma once

#include <QEvent>
#include <QObject>
#include <QTextStream>

// Reports "first-frame" on standard output at the first paint of any element, installed on the
// application: a screen that covers the whole window leaves the window nothing of its own to paint.
class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !_reported) {
            _reported = true;
            QTextStream(stdout) << "first-frame" << Qt::endl;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool _reported = false;
};
