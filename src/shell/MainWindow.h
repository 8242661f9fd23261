#pragma once

#include <QWidget>

class Router;

// The game's window: shows the router's stage and turns the system back request and Escape into
// the router's back, quitting when there is nowhere to go back to.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(Router &router, QWidget *parent = nullptr);
    ~MainWindow() override;

    // The logical canvas the game is drawn for; the window opens at this size.
    static constexpr QSize CANVAS{720, 1280};

    // Runs the back request; false when the application should quit.
    bool request_back();

Q_SIGNALS:
    void quit_requested();
    // The window has been painted for the first time.
    void first_frame();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

private:
    Router &_router;
    bool _painted = false;
};
