#pragma once

#include "shell/Screen.h"

#include <QCoro/QCoroTask>

class QFrame;
class QLabel;
class QPushButton;

// Sells hints for points. Changes nothing itself: the purchase goes through the game, and the card
// redraws from the player whenever the player announces a change.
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

    QLabel *_owned = nullptr;
    QPushButton *_buy = nullptr;
    QLabel *_note = nullptr;
    bool _buying = false; // one purchase at a time
};
