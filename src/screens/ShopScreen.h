#pragma once

#include "shell/Screen.h"

#include <QCoro/QCoroTask>
#include <QList>

class CharacterView;
class QFrame;
class ShopItemCard;
class QLabel;
class QPushButton;

// Sells hints and cosmetic items for points, and puts an owned map theme to use. Changes nothing
// itself: purchases go through the game, and the cards redraw from the player whenever the player
// announces a change.
class ShopScreen : public Screen {
    Q_OBJECT
public:
    ShopScreen(Services &services, QVariantMap params, QWidget *parent = nullptr);

    static constexpr int COLUMN_GAP = 18;
    static constexpr int CARD_GAP = 14;
    static constexpr int COMPANION_SIZE = 170;

private:
    QFrame *build_card();
    void refresh();
    QCoro::Task<> buy();
    QCoro::Task<> buy_item(QString item);
    // One purchase at a time: false while another one runs.
    bool start_purchase();
    // `done` is the toast of a success.
    void end_purchase(const QString &error, const QString &done);
    void use_theme(const QString &theme);

    QLabel *_owned = nullptr;
    QPushButton *_buy = nullptr;
    QLabel *_note = nullptr;
    CharacterView *_companion = nullptr;
    QList<ShopItemCard *> _item_cards;
    bool _buying = false; // one purchase at a time
};
