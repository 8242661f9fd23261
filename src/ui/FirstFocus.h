#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Where a player on the keyboard starts on a screen: the element takes the focus once the screen is
// first shown, unless something on the screen has it already (the screen itself counts). One per screen.
class FirstFocus : public QObject {
    Q_OBJECT
public:
    static void set(QWidget *screen, QWidget *element);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FirstFocus(QWidget *screen, QWidget *element);

    QWidget *_screen;
    QPointer<QWidget> _element;
};
