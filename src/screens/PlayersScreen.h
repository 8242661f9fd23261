#pragma once

#include "shell/Screen.h"

#include <QCoro/QCoroTask>
#include <QSize>

class CardGrid;
class QPushButton;

// "Who is playing": one big card per player of the device (their companion, nickname and stars so
// far) and one to add a player. Choosing a card hands the game to that player and goes on to their
// first-run steps or their main menu.
class PlayersScreen : public Screen {
    Q_OBJECT
public:
    PlayersScreen(Services &services, QVariantMap params, QWidget *parent = nullptr);

    static constexpr QSize VIEW_MIN{150, 160};

    // Chosen at start, going back leaves the game (asked first); from the menu it leads back there.
    bool handle_back() override;

    // The stars a player earned over every stage.
    static int stars_so_far(const QVariantMap &stars);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPushButton *build_card(int number, const QString &id);
    QPushButton *build_add_card();
    QCoro::Task<> choose(QString id);
    void add();

    CardGrid *_grid = nullptr;
    bool _choosing = false;
};
