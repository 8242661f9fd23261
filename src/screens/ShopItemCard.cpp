/*
 * Builds the card for one cosmetic item and redraws it from the player's state. The constructor
 * sets the words that stay the same and leaves the state label and the button's caption empty, so
 * refresh has to run before the card can be used. A press changes nothing here: it goes out as a
 * signal with the item's id, and the new look comes with the next refresh.
 */
#include "screens/ShopItemCard.h"

#include "services/Player.h"
#include "services/Translations.h"
#include "ui/AutoText.h"
#include "ui/ScreenKit.h"
#include "ui/Variation.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ShopItemCard::ShopItemCard(const Cosmetics::Item &item, QWidget *parent) : QFrame(parent), _item(item)
{
    setObjectName(u"Item_"_s + item.id);
    Variation::set(this, u"Card"_s);
    auto *row = new QHBoxLayout(this);
    auto *words = new QVBoxLayout;
    words->addWidget(ScreenKit::label(u"ITEM_"_s + item.id.toUpper(), u"SubtitleLabel"_s));
    if (item.kind == Cosmetics::ACCESSORY)
        words->addWidget(ScreenKit::label(
            Translations::text(u"SHOP_ITEM_WORN_BY"_s,
                               {{u"name"_s, Translations::text(u"CHAR_"_s + item.character.toUpper())}}),
            u"SmallLabel"_s, false));
    else
        words->addWidget(ScreenKit::label(u"SHOP_ITEM_THEME"_s, u"SmallLabel"_s));
    _state = ScreenKit::label(QString(), u"SmallLabel"_s, false);
    _state->setObjectName(u"State"_s);
    words->addWidget(_state);
    row->addLayout(words, 1);
    _action = ScreenKit::button(u"ItemAction_"_s + item.id, QString(), u"AccentButton"_s);
    AutoText::set_enabled(_action, false);
    // A caption too wide for the card is set smaller by the style; it never widens the card.
    _action->setSizePolicy(QSizePolicy::Ignored, _action->sizePolicy().verticalPolicy());
    // One connection serves both roles of the button: the "buys" property is read at the moment of
    // the press, so refresh can switch the role without reconnecting anything.
    connect(_action, &QPushButton::clicked, this, [this] {
        if (_action->property("buys").toBool())
            Q_EMIT buy_asked(_item.id);
        else
            Q_EMIT use_asked(_item.id);
    });
    row->addWidget(_action, 1, Qt::AlignVCenter);
}

void ShopItemCard::refresh(const Player &player, bool buying)
{
    const bool owned = player.owns(_item.id);
    AutoText::set_final(_state, owned ? Translations::text(u"SHOP_ITEM_OWNED"_s)
                                      : Translations::text(u"COUNT_POINTS"_s, {{u"n"_s, _item.price}}));
    _action->setProperty("buys", !owned);
    Variation::set_inert(_action, false);
    if (!owned) {
        Variation::set(_action, u"AccentButton"_s);
        AutoText::set_final(_action, Translations::text(u"SHOP_BUY"_s, {{u"price"_s, _item.price}}));
        // Having exactly the price is enough: at a price of 50, 50 points enable the button and 49
        // do not. A running purchase disables it whatever the points.
        _action->setEnabled(!buying && player.points() >= _item.price);
        _action->show();
    } else if (_item.kind == Cosmetics::THEME) {
        const bool in_use = player.map_theme() == _item.id;
        // A press on the theme in use puts the plain map back.
        Variation::set(_action, in_use ? u"SuccessButton"_s : u"TealButton"_s);
        AutoText::set_final(_action, Translations::text(in_use ? u"SHOP_ITEM_IN_USE"_s : u"SHOP_ITEM_USE"_s));
        // Needed because the same button may still be disabled from its time as a buy button, for
        // instance while this very theme was being bought.
        _action->setEnabled(true);
        _action->show();
    } else {
        // An accessory is worn as soon as it is owned: nothing more to do.
        _action->hide();
    }
}
