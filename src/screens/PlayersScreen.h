#pragma once

#include "shell/Screen.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QSize>

class QGridLayout;
class QPushButton;

// "Who is playing": one big card per player of the device (their companion, nickname and stars so
// far) and one to add a player. Choosing a card hands the game to that player and goes on to their
// first-run steps or their main menu.
class PlayersScreen : public Screen {
    Q_OBJECT
public:
    PlayersScreen(Services &services, QVariantMap params, QWidget *parent = nullptr);

    static constexpr int GAP = 14;
    static constexpr QSize VIEW_MIN{150, 160};

    // The stars a player earned over every stage.
    static int stars_so_far(const QVariantMap &stars);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPushButton *build_card(int number, const QString &id);
    QPushButton *build_add_card();
    void place_cards();
    QCoro::Task<> choose(QString id);
    void add();

    QGridLayout *_grid = nullptr;
    QList<QPointer<QPushButton>> _cards;
    int _columns = 2;
    bool _choosing = false;
};
