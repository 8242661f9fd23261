/*
 * Shows one card for each profile and a last one for adding a player. A press on a card switches
 * to that profile, brings it up to date when the game is remote, and then lets the router decide
 * which screen comes next; adding a player ends at the same step. The _choosing flag is shared by
 * both ways, so that a second press cannot start another switch while one is under way. The cards
 * are built once, from the profiles as they stand at that moment.
 */
#include "screens/PlayersScreen.h"

#include "services/Game.h"
#include "services/Player.h"
#include "services/Players.h"
#include "services/Profiles.h"
#include "services/Translations.h"
#include "shell/Router.h"
#include "shell/Services.h"
#include "ui/FirstFocus.h"
#include "ui/Scaled.h"
#include "ui/ScreenInfo.h"
#include "ui/ScreenKit.h"
#include "ui/Spoken.h"
#include "ui/components/CardButton.h"
#include "ui/components/CardGrid.h"
#include "ui/components/CharacterView.h"
#include "ui/components/ScreenHeader.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// An empty router history means the screen was opened at the start, and handle_back() uses the
// same test, so the header's button and the back key agree.
PlayersScreen::PlayersScreen(Services &services, QVariantMap params, QWidget *parent)
    : Screen(services, std::move(params), parent)
{
    QWidget *main = ScreenKit::frame(this, QColor(0xC2, 0xDA, 0xFF), QColor(0xF1, 0xED, 0xFF), 1000, 31,
                                     u"map:general"_s);
    auto *header = new ScreenHeader;
    header->set_title_key(u"PLAYERS_TITLE"_s);
    // Chosen at start there is nowhere to go back to; from the menu the way back leads there.
    header->set_show_back(services.router.history_size() > 0);
    use_header(*header);
    main->layout()->addWidget(header);

    _grid = new CardGrid(int(services.screen_info.visible_canvas().width()));
    // The cast is for the stretch of 1, which a plain QLayout cannot take: it gives the grid the
    // height the header leaves.
    static_cast<QVBoxLayout *>(main->layout())->addWidget(_grid, 1);
    const QStringList &ids = services.profiles.ids();
    // Kept in the order of the ids with the add card last, so that an id's index is also its
    // card's. A current player not in the list gives -1, which is raised to 0 for the first card;
    // with no profiles at all that is the add card.
    QList<QPushButton *> cards;
    for (int i = 0; i < ids.size(); ++i)
        cards << build_card(i + 1, ids.at(i));
    cards << build_add_card();
    for (QPushButton *card : cards)
        _grid->add_card(card);
    // The player who played last stands first in line.
    FirstFocus::set(this, cards.value(std::max(0, int(ids.indexOf(services.profiles.current())))));
}

// False leaves the step back to the caller; with no history there is none to take, and the player
// is asked about quitting.
bool PlayersScreen::handle_back()
{
    if (services().router.history_size() > 0)
        return false;
    services().router.confirm_quit();
    return true;
}

// A negative value counts as nothing and does not lower the sum: 3, -1 and 2 give 5.
int PlayersScreen::stars_so_far(const QVariantMap &stars)
{
    int total = 0;
    for (const QVariant &value : stars)
        total += std::max(0, value.toInt());
    return total;
}

// Measured by the visible canvas, as in the constructor, and not by the event's own size.
void PlayersScreen::resizeEvent(QResizeEvent *event)
{
    Screen::resizeEvent(event);
    _grid->follow_width(int(services().screen_info.visible_canvas().width()));
}

QPushButton *PlayersScreen::build_card(int number, const QString &id)
{
    // Another player's progress is read from their file without touching it; the current one's
    // is the game's own, unsaved changes included.
    const bool current = id == services().profiles.current();
    // Lives only until the card is built. The functions set on the card below therefore capture
    // copies of the nickname and the stars, never the player.
    std::unique_ptr<Player> other;
    if (!current)
        other = std::make_unique<Player>(Players::player_file(services().profiles.folder(id)));
    const Player &player = current ? services().player : *other;

    auto *card = new CardButton;
    card->setObjectName(u"Profile_"_s + QString::number(number));
    auto *column = new QVBoxLayout(card);
    Scaled::set_margins(column, QMargins(12, 12, 12, 12));
    auto *view = new CharacterView;
    Scaled::set_minimum_size(view, VIEW_MIN);
    view->set_character_id(player.companion());
    view->set_accessory(player.worn_accessory(player.companion()));
    column->addWidget(view, 0, Qt::AlignHCenter);

    // Empty for a profile that has no name yet; the card and its spoken name then both say so with
    // the same words.
    const QString nickname = player.nickname();
    QLabel *name = nickname.isEmpty() ? ScreenKit::label(u"PLAYERS_NEW"_s, u"SubtitleLabel"_s)
                                      : ScreenKit::label(nickname, u"SubtitleLabel"_s, false);
    name->setObjectName(u"Name"_s);
    name->setAlignment(Qt::AlignCenter);
    column->addWidget(name);
    const int stars = stars_so_far(player.stars_map());
    QLabel *count =
        ScreenKit::label(Translations::text(u"PLAYERS_STARS"_s, {{u"n"_s, stars}}), u"SmallLabel"_s, false);
    count->setObjectName(u"Stars"_s);
    count->setAlignment(Qt::AlignCenter);
    column->addWidget(count);
    // Presses on the picture or the words pass through to the card, which is the one button here.
    for (QWidget *part :
         {static_cast<QWidget *>(view), static_cast<QWidget *>(name), static_cast<QWidget *>(count)})
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
    Spoken::name(card,
                 [nickname] { return nickname.isEmpty() ? Translations::text(u"PLAYERS_NEW"_s) : nickname; });
    Spoken::description(card, [stars] { return Translations::text(u"PLAYERS_STARS"_s, {{u"n"_s, stars}}); });
    connect(card, &QPushButton::clicked, this, [this, id] { choose(id); });
    return card;
}

QPushButton *PlayersScreen::build_add_card()
{
    QPushButton *card = ScreenKit::button(u"AddProfile"_s, u"PLAYERS_ADD"_s, u"AccentButton"_s);
    // The caption's width is ignored, so a long translation cannot widen the grid's column.
    card->setSizePolicy(QSizePolicy::Ignored, card->sizePolicy().verticalPolicy());
    Scaled::set_minimum_height(card, VIEW_MIN.height());
    connect(card, &QPushButton::clicked, this, &PlayersScreen::add);
    return card;
}

// The id is taken by value, since the coroutine may outlive the caller's string. The switch comes
// before the sync, which takes no id and works on the player the game then has.
QCoro::Task<> PlayersScreen::choose(QString id)
{
    if (_choosing)
        co_return;
    _choosing = true;
    const auto on_display = this->on_display();
    services().players.switch_to(id);
    // Online the chosen player's own account has the last word on their progress.
    if (services().game.remote()) {
        // After an error the flag is cleared, so a card can be pressed again. On success it stays
        // set, as the screen is about to be left.
        const QString error = co_await services().game.sync_profile();
        if (!on_display)
            co_return;
        if (!error.isEmpty()) {
            _choosing = false;
            services().router.toast(error);
            co_return;
        }
    }
    services().router.go_root(services().router.next_for_player());
}

// Nothing is waited for here, so the flag is set only once the player has been added; after a
// failure the cards stay usable.
void PlayersScreen::add()
{
    if (_choosing)
        return;
    const QString error = services().players.add();
    if (!error.isEmpty()) {
        services().router.toast(error);
        return;
    }
    _choosing = true;
    services().router.go_root(services().router.next_for_player());
}
