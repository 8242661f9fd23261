#include "screens/ShopScreen.h"

#include "core/Scoring.h"
#include "services/Translations.h"
#include "shell/Services.h"
#include "ui/AdaptiveBox.h"
#include "ui/AutoText.h"
#include "ui/FirstFocus.h"
#include "ui/Scaled.h"
#include "ui/ScreenKit.h"
#include "ui/UIFx.h"
#include "ui/Variation.h"
#include "ui/components/CharacterView.h"
#include "ui/components/ScreenHeader.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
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
    auto *companion = new CharacterView;
    companion->setObjectName(u"Companion"_s);
    Scaled::set_fixed_size(companion, QSize(COMPANION_SIZE, COMPANION_SIZE));
    companion->set_character_id(services.player.companion());
    companion->set_mood(u"welcome"_s);
    box->addWidget(companion, 0, Qt::AlignCenter);
    QFrame *card = build_card();
    box->addWidget(card, 1);
    auto *column = static_cast<QBoxLayout *>(main->layout());
    column->addStretch(1);
    column->addWidget(body);
    column->addStretch(1);

    refresh();
    connect(&services.player, &Player::changed, this, &ShopScreen::refresh);
    // Buy is what the shop is for; without the points for it, the way back is the one thing to do.
    FirstFocus::set(this, [this, header]() -> QWidget * {
        return _buy->isEnabled() ? static_cast<QWidget *>(_buy) : header->findChild<QPushButton *>(u"Back"_s);
    });
    QTimer::singleShot(0, card, [card] { UIFx::pop_in(card); });
}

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
    _buy->setEnabled(affordable && !_buying);
    AutoText::set_final(_note, affordable ? QString() : Translations::text(u"SHOP_NOT_ENOUGH"_s));
}

QCoro::Task<> ShopScreen::buy()
{
    if (_buying)
        co_return;
    _buying = true;
    _buy->setEnabled(false);
    const auto on_display = this->on_display();
    const QString error = co_await services().game.buy_hint();
    if (!on_display)
        co_return; // the player left; the game has applied the outcome
    _buying = false;
    refresh();
    if (!error.isEmpty()) {
        services().router.toast(error);
        co_return;
    }
    services().sfx.play(u"unlock"_s);
    services().router.toast(u"SHOP_BOUGHT"_s);
}
