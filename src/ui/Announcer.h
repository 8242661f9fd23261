#pragma once

#include <QObject>
#include <QString>

// Where live announcements (verdicts, toasts, the time warning) pass on their way to the screen
// reader, through the live region of the element's window; anything else that wants to follow them
// (captions, tests) listens here.
class Announcer : public QObject {
    Q_OBJECT
public:
    static Announcer &instance();

    // Says the element's spoken name and description now.
    void announce(QObject *element, const QString &text);

Q_SIGNALS:
    void announced(QObject *element, const QString &text);
};
