#pragma once

#include <QObject>

class Sfx;

// Gives every button of the application, whenever it is made, the press bounce and the click sound
// on press-down. A disabled button never goes down, so it gets neither.
class ButtonHook : public QObject {
    Q_OBJECT
public:
    // Watches the whole application from now on.
    explicit ButtonHook(Sfx &sfx, QObject *parent = nullptr);
    ~ButtonHook() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Sfx &_sfx;
};
