#pragma once

#include "core/Cosmetics.h"

#include <QFrame>

class Player;
class QLabel;
class QPushButton;

// One cosmetic item in the shop: its name, whom it is for, its price or that it is owned, and the
// one thing to do with it (buy it; use an owned map theme). It asks, the shop screen acts.
class ShopItemCard : public QFrame {
    Q_OBJECT
public:
    explicit ShopItemCard(const Cosmetics::Item &item, QWidget *parent = nullptr);

    const Cosmetics::Item &item() const { return _item; }
    // Shows the player's state of the item; `buying` holds the buy button while a purchase runs.
    void refresh(const Player &player, bool buying);

Q_SIGNALS:
    void buy_asked(const QString &item);
    void use_asked(const QString &item);

private:
    Cosmetics::Item _item;
    QLabel *_state;
    QPushButton *_action;
};
