#pragma once

#include <QObject>

class QKeyEvent;
class Sfx;

// Gives every button of the application, whenever it is made, the press bounce and the click sound
// on press-down. A disabled button never goes down, so it gets neither. Enter presses the focused
// button as Space does.
class ButtonHook : public QObject {
    Q_OBJECT
public:
    // Watches the whole application from now on.
    explicit ButtonHook(Sfx &sfx, QObject *parent = nullptr);
    ~ButtonHook() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool enter_as_space(QObject *watched, QKeyEvent *key);

    Sfx &_sfx;
};
