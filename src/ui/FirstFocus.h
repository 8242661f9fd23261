#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Where a player on the keyboard starts on a screen: the element takes the focus once the screen is
// first shown, unless something on the screen has it already (the screen itself counts). One per screen.
class FirstFocus : public QObject {
    Q_OBJECT
public:
    using Pick = std::function<QWidget *()>;

    static void set(QWidget *screen, QWidget *element);
    // The element is picked when the screen is shown, for one that exists or can take input only then.
    static void set(QWidget *screen, Pick pick);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FirstFocus(QWidget *screen, Pick pick);

    QWidget *_screen;
    Pick _pick;
};
