#include "screens/CharactersScreen.h"
#include "ui/LayoutScale.h"

#include "core/Scoring.h"
#include "services/Game.h"
#include "services/Player.h"
#include "services/Sfx.h"
#include "services/Translations.h"
#include "shell/Services.h"
#include "ui/FirstFocus.h"
#include "ui/Scaled.h"
#include "ui/ScreenInfo.h"
#include "ui/ScreenKit.h"
#include "ui/Variation.h"
#include "ui/components/CardGrid.h"
#include "ui/components/CharacterView.h"
#include "ui/components/ScreenHeader.h"
#include "ui/components/TintEffect.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

using namespace Qt::StringLiterals;

CharactersScreen::CharactersScreen(Services &services, QVariantMap params, QWidget *parent)
    : Screen(services, std::move(params), parent)
{
    QWidget *main = ScreenKit::frame(this, QColor(0xC2, 0xDA, 0xFF), QColor(0xF1, 0xED, 0xFF), 1000, 23,
                                     u"map:general"_s);
    auto *header = new ScreenHeader;
    header->set_title_key(u"CHARS_TITLE"_s);
    use_header(*header);
    main->layout()->addWidget(header);

    _grid = new CardGrid(int(services.screen_info.visible_canvas().width()));
    static_cast<QVBoxLayout *>(main->layout())->addWidget(_grid, 1);
    for (const QString &id : Player::CHARACTERS) {
        _cards << build_card(id);
        _grid->add_card(_cards.last());
    }
    refresh();
    connect(&services.player, &Player::changed, this, &CharactersScreen::refresh);
    // The companion's own card first, where the player stands before choosing another. Its button
    // takes no input, so it is no Tab stop: the first Tab goes on to the others.
    FirstFocus::set(this, _grid->widget()->findChild<QPushButton *>(u"Chosen"_s));
}

int CharactersScreen::columns() const
{
    return _grid->columns();
}

void CharactersScreen::resizeEvent(QResizeEvent *event)
{
    Screen::resizeEvent(event);
    _grid->follow_width(int(services().screen_info.visible_canvas().width()));
}

void CharactersScreen::refresh()
{
    for (int i = 0; i < _cards.size(); ++i) {
        if (_cards[i])
            refresh_card(_cards[i], Player::CHARACTERS.at(i));
    }
}

QFrame *CharactersScreen::build_card(const QString &id)
{
    auto *card = new QFrame;
    card->setObjectName(u"Char_"_s + id);
    Variation::set(card, u"Card"_s);
    auto *column = new QVBoxLayout(card);

    auto *view = new CharacterView;
    view->setObjectName(u"View"_s);
    Scaled::set_minimum_size(view, VIEW_MIN);
    view->set_character_id(id);
    column->addWidget(view, 0, Qt::AlignHCenter);

    const QString key = u"CHAR_"_s + id.toUpper();
    QLabel *name = ScreenKit::label(key, u"SubtitleLabel"_s);
    name->setObjectName(u"Name"_s);
    column->addWidget(name);
    QLabel *description = ScreenKit::label(key + u"_DESC"_s, u"SmallLabel"_s);
    description->setObjectName(u"Description"_s);
    column->addWidget(description);
    column->addStretch(1);
    auto *slot = new QWidget;
    slot->setObjectName(u"Action"_s);
    auto *inside = new QVBoxLayout(slot);
    inside->setContentsMargins(0, 0, 0, 0);
    column->addWidget(slot);
    return card;
}

void CharactersScreen::refresh_card(QFrame *card, const QString &id)
{
    auto *view = card->findChild<CharacterView *>(u"View"_s);
    view->set_accessory(services().player.worn_accessory(id));
    const bool unlocked = services().player.is_character_unlocked(id);
    if (unlocked && view->graphicsEffect())
        view->setGraphicsEffect(nullptr);
    else if (!unlocked && !view->graphicsEffect())
        view->setGraphicsEffect(new TintEffect(LOCKED_TINT, view));

    auto *slot = card->findChild<QWidget *>(u"Action"_s);
    QLayout *inside = slot->layout();
    QLayoutItem *previous = inside->takeAt(0);
    QWidget *old = previous ? previous->widget() : nullptr;
    delete previous;
    QWidget *action = build_action(id);
    // A caption too wide for its card is set smaller by the style; it never widens its column.
    action->setSizePolicy(QSizePolicy::Ignored, action->sizePolicy().verticalPolicy());
    inside->addWidget(action);
    if (slot->isVisible())
        action->show();
    // The focus stays on this card: handed on by the widget going, it would wander off and scroll
    // the grid to wherever it lands.
    if (old && old->hasFocus())
        action->setFocus(Qt::OtherFocusReason);
    if (old) {
        // It may be the button whose press led here: it is deleted once that press has been handled.
        old->hide();
        old->setParent(nullptr);
        old->deleteLater();
    }
    // The slot keeps the height of the tallest button it held, so that a row never shrinks or grows
    // as the companion changes; a locked character's note wraps to whatever height it needs.
    if (qobject_cast<QAbstractButton *>(action)) {
        const double scale = LayoutScale::factor();
        Scaled::set_minimum_height(
            slot, int(std::ceil(std::max(slot->minimumHeight(), action->sizeHint().height()) / scale)));
    }
}

QWidget *CharactersScreen::build_action(const QString &id)
{
    const Player &player = services().player;
    if (player.companion() == id) {
        // Shows the success look rather than the greyed one, yet takes no input.
        QPushButton *chosen = ScreenKit::button(u"Chosen"_s, u"CHARS_CHOSEN"_s, u"SuccessButton"_s);
        Variation::set_inert(chosen, true);
        return chosen;
    }
    if (player.is_character_unlocked(id)) {
        QPushButton *button = ScreenKit::button(u"Pick_"_s + id, u"CHARS_PICK"_s);
        connect(button, &QPushButton::clicked, this, [this, id] { pick(id); });
        return button;
    }
    // A character the rules give no figure never unlocks; saying "0 stages" would be a false promise.
    const int needed = Scoring::unlock_at(id, -1);
    const QString text = needed < 0 ? Translations::text(u"CHARS_LOCKED_SHORT"_s)
                                    : Translations::text(u"CHARS_LOCKED"_s, {{u"n"_s, needed}});
    QLabel *locked = ScreenKit::label(text, u"SmallLabel"_s, false);
    locked->setObjectName(u"Locked"_s);
    // Room for the note's two lines, whatever the card beside it asks of the row.
    Scaled::set_minimum_height(locked, LOCKED_HEIGHT);
    return locked;
}

QCoro::Task<> CharactersScreen::pick(QString id)
{
    const auto on_display = this->on_display();
    const bool picked = co_await services().game.set_companion(id);
    if (!on_display || !picked)
        co_return;
    services().sfx.play(u"unlock"_s);
}
