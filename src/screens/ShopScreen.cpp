/*
 * Lays out the companion, the hint card and one card per cosmetic item, and runs the purchases
 * they ask for. What depends on the player is written by refresh, which runs at construction, on
 * the player's changed signal and at both ends of a purchase. Hints and items take the same path:
 * start_purchase, the wait for the game, then end_purchase. They share _buying, so a hint and an
 * item cannot be bought at the same time. Choosing a theme involves no wait and does not pass
 * through that gate.
 */
#include "screens/ShopScreen.h"

#include "core/Cosmetics.h"
#include "core/Scoring.h"
#include "screens/ShopItemCard.h"
#include "services/Game.h"
#include "services/Player.h"
#include "services/Sfx.h"
#include "services/Translations.h"
#include "shell/Router.h"
#include "shell/Services.h"
#include "ui/AdaptiveBox.h"
#include "ui/AutoText.h"
#include "ui/FirstFocus.h"
#include "ui/Scaled.h"
#include "ui/ScreenInfo.h"
#include "ui/ScreenKit.h"
#include "ui/UIFx.h"
#include "ui/Variation.h"
#include "ui/components/CharacterView.h"
#include "ui/components/ScreenHeader.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ShopScreen::ShopScreen(Services &services, QVariantMap params, QWidget *parent)
    : Screen(services, std::move(params), parent)
{
    QWidget *main =
        ScreenKit::frame(this, QColor(0xFF, 0xE3, 0xA3), QColor(0xFF, 0xF7, 0xE3), 640, 17, u"map:words"_s);
    auto *header = new ScreenHeader;
    header->set_title_key(u"MENU_SHOP"_s);
    use_header(*header);
    main->layout()->addWidget(header);

    // A column in portrait; in a landscape window the companion stands beside the card, which
    // would not fit below it.
    auto *body = new AdaptiveBox(services.screen_info);
    body->setObjectName(u"Body"_s);
    QBoxLayout *box = body->box_layout();
    box->setContentsMargins(0, 0, 0, 0);
    Scaled::set_spacing(box, COLUMN_GAP);
    _companion = new CharacterView;
    _companion->setObjectName(u"Companion"_s);
    Scaled::set_fixed_size(_companion, QSize(COMPANION_SIZE, COMPANION_SIZE));
    _companion->set_character_id(services.player.companion());
    _companion->set_mood(u"welcome"_s);
    box->addWidget(_companion, 0, Qt::AlignCenter);
    // The hint card, then what else points buy; the list scrolls where the window is short.
    QScrollArea *scroll = ScreenKit::vertical_scroll();
    auto *page = new QWidget;
    auto *items = new QVBoxLayout(page);
    items->setContentsMargins(0, 0, 0, 0);
    Scaled::set_spacing(items, CARD_GAP);
    QFrame *card = build_card();
    items->addWidget(card);
    QLabel *title = ScreenKit::label(u"SHOP_ITEMS_TITLE"_s, u"SubtitleLabel"_s);
    title->setObjectName(u"ItemsTitle"_s);
    items->addWidget(title);
    for (const Cosmetics::Item &item : Cosmetics::items()) {
        auto *item_card = new ShopItemCard(item);
        // The lambda drops the task that buy_item returns; a QCoro task starts at once and runs on
        // without its handle.
        connect(item_card, &ShopItemCard::buy_asked, this, [this](const QString &id) { buy_item(id); });
        connect(item_card, &ShopItemCard::use_asked, this, &ShopScreen::use_theme);
        items->addWidget(item_card);
        _item_cards << item_card;
    }
    items->addStretch(1);
    scroll->setWidget(page);
    page->setAutoFillBackground(false); // the scroll area turned it on; the backdrop shows through
    box->addWidget(scroll, 1);
    // The cast is unchecked and relies on the frame having a box layout; it is needed because the
    // stretch argument is not part of QLayout's own addWidget.
    auto *column = static_cast<QBoxLayout *>(main->layout());
    column->addWidget(body, 1);

    // Has to come after build_card and the loop above, since it writes to the labels, the buy
    // button, the companion and the item cards they create.
    refresh();
    connect(&services.player, &Player::changed, this, &ShopScreen::refresh);
    // Buy is what the shop is for; without the points for it, the way back is the one thing to do.
    FirstFocus::set(this, [this, header]() -> QWidget * {
        return _buy->isEnabled() ? static_cast<QWidget *>(_buy) : header->findChild<QPushButton *>(u"Back"_s);
    });
    // Runs once control is back in the event loop, after the constructor has finished. With the
    // card as context, the call is dropped if the card is gone by then.
    QTimer::singleShot(0, card, [card] { UIFx::pop_in(card); });
}

// Besides returning the card, this sets _owned, _buy and _note, which refresh uses without a null
// check.
QFrame *ShopScreen::build_card()
{
    auto *card = new QFrame;
    card->setObjectName(u"Card"_s);
    Variation::set(card, u"Card"_s);
    auto *inside = new QVBoxLayout(card);
    Scaled::set_spacing(inside, CARD_GAP);
    inside->addWidget(ScreenKit::label(u"SHOP_HINT_TITLE"_s, u"SubtitleLabel"_s));
    inside->addWidget(ScreenKit::label(u"SHOP_HINT_DESC"_s));
    _owned = ScreenKit::label(QString(), u"SubtitleLabel"_s, false);
    _owned->setObjectName(u"Owned"_s);
    inside->addWidget(_owned);
    _buy = ScreenKit::button(u"Buy"_s, QString(), u"AccentButton"_s, u"shoppingCart"_s);
    AutoText::set_enabled(_buy, false);
    connect(_buy, &QPushButton::clicked, this, [this] { buy(); });
    inside->addWidget(_buy);
    _note = ScreenKit::label(QString(), u"SmallLabel"_s, false);
    _note->setObjectName(u"Note"_s);
    inside->addWidget(_note);
    return card;
}

void ShopScreen::refresh()
{
    // The price is read afresh each time, so a change of the rules shows without a restart.
    const int price = Scoring::hint_price();
    const Player &player = services().player;
    AutoText::set_final(_owned, Translations::text(u"SHOP_OWNED"_s, {{u"n"_s, player.hints()}}));
    AutoText::set_final(_buy, Translations::text(u"SHOP_BUY"_s, {{u"price"_s, price}}));
    const bool affordable = player.points() >= price;
    // The button depends on points and on _buying, the note on points alone. At a price of 30, a
    // player with 30 points sees no note even while a purchase holds the button; with 29 the
    // button is off and the note explains why.
    _buy->setEnabled(affordable && !_buying);
    AutoText::set_final(_note, affordable ? QString() : Translations::text(u"SHOP_NOT_ENOUGH"_s));
    for (ShopItemCard *card : std::as_const(_item_cards))
        card->refresh(player, _buying);
    _companion->set_accessory(player.worn_accessory(player.companion()));
}

QCoro::Task<> ShopScreen::buy()
{
    if (!start_purchase())
        co_return;
    // Taken before the wait and tested after it, because the player may leave the screen
    // meanwhile; only if it still holds are the screen's members touched again.
    const auto on_display = this->on_display();
    const QString error = co_await services().game.buy_hint();
    if (on_display) // else the player left; the game has applied the outcome
        end_purchase(error, u"SHOP_BOUGHT"_s);
}

// The id is taken by value so that the coroutine keeps its own copy; a reference from the signal
// could end before the purchase does.
QCoro::Task<> ShopScreen::buy_item(QString item)
{
    if (!start_purchase())
        co_return;
    const auto on_display = this->on_display();
    const QString error = co_await services().game.buy_item(item);
    if (on_display)
        end_purchase(error, u"SHOP_ITEM_BOUGHT"_s);
}

// The test and the setting of _buying have no wait between them, so a second request finds it
// already set. The refresh then disables the buy buttons, while those of owned themes stay usable.
bool ShopScreen::start_purchase()
{
    if (_buying)
        return false;
    _buying = true;
    refresh();
    return true;
}

void ShopScreen::end_purchase(const QString &error, const QString &done)
{
    // Cleared before refresh, which reads it, and on failure too; otherwise the buy buttons would
    // stay disabled after the purchase.
    _buying = false;
    refresh();
    if (!error.isEmpty()) {
        services().router.toast(error);
        return;
    }
    services().sfx.play(u"unlock"_s);
    services().router.toast(done);
}

void ShopScreen::use_theme(const QString &theme)
{
    Player &player = services().player;
    // Works as a switch: pressing the theme in use stores an empty id, pressing another replaces
    // it. There is no refresh here, as the redraw hangs on the player's changed signal.
    player.set_map_theme(player.map_theme() == theme ? QString() : theme);
}
