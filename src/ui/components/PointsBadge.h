#pragma once

#include <QFrame>
#include <QPointer>

class Player;
class QLabel;

// The pill with a star and the player's points, kept up to date as the points change.
class PointsBadge : public QFrame {
    Q_OBJECT
public:
    explicit PointsBadge(Player &player, QWidget *parent = nullptr);

    QLabel *label() const { return _label; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refresh();

    QPointer<Player> _player;
    QLabel *_label;
};
