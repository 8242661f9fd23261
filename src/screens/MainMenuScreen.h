#pragma once

#include "shell/Screen.h"

#include <memory>

class QLabel;
class QPushButton;

namespace Ui {
class MainMenuScreen;
}

// The game's home: the title, a greeting by nickname, the companion and the ways on.
class MainMenuScreen : public Screen {
    Q_OBJECT
public:
    MainMenuScreen(Services &services, const QVariantMap &params, QWidget *parent = nullptr);
    ~MainMenuScreen() override;

    static constexpr int TITLE_SIZE = 92;
    static constexpr int TITLE_OUTLINE = 22;
    static constexpr int PLAYERS_FACE = 48;

    // Going back from the home leaves the game: asked first, since Escape is easily pressed.
    bool handle_back() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void add_daily_entry();
    void refresh_daily();
    void refresh_greeting();
    void follow_orientation(bool portrait);
    // The current player's companion with the way to the chooser of players.
    void add_players_button();

    std::unique_ptr<Ui::MainMenuScreen> _ui;
    QPushButton *_daily = nullptr;
    QLabel *_daily_streak = nullptr;
};
