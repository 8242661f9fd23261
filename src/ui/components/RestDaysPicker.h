#pragma once

#include <QList>
#include <QWidget>

class Game;
class LocaleManager;
class Player;
class QPushButton;

// The player's rest days for the daily streak: a title and one button a weekday ("Rest_<n>", n the
// weekday from 1 for Monday), in the language's own week, the chosen ones marked. At most two: a
// third is refused (`refused`) and nothing changes. The choice goes through the game: it is the
// player's, kept with the profile.
class RestDaysPicker : public QWidget {
    Q_OBJECT
public:
    RestDaysPicker(Game &game, Player &player, LocaleManager &locale, QWidget *parent = nullptr);

    // The buttons as the language's week runs, its first day first.
    QList<QPushButton *> in_week_order() const;

    static constexpr int GAP = 12;
    static constexpr int PER_ROW = 4;

Q_SIGNALS:
    void refused();

private:
    void toggle(int weekday);
    void refresh();

    Game &_game;
    Player &_player;
    QList<QPushButton *> _buttons; // by weekday, Monday first
};
