#pragma once

#include <QObject>
#include <QString>

// Where live announcements (verdicts, toasts) pass on their way to the screen reader. The platform
// hears them as accessibility alerts only while a screen reader is attached; anything else that
// wants to follow them (captions, tests) listens here.
class Announcer : public QObject {
    Q_OBJECT
public:
    static Announcer &instance();

    // Says the element's spoken name and description now.
    void announce(QObject *element, const QString &text);

Q_SIGNALS:
    void announced(QObject *element, const QString &text);
};
