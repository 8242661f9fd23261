/*
 * Takes the widgets of the layout file, rearranges them and adds three of its own: the daily
 * button, its streak line and the button to the players. Each way on is a press that hands a
 * screen's name to the router; the companion gets there through the event filter, the others
 * through their clicked signal. Afterwards three things follow their services: the daily entry the
 * player, the greeting the language, and the direction of the body the window's orientation. The
 * companion and its accessory are read once, while the screen is built.
 */
#include "screens/MainMenuScreen.h"

#include "core/DailyRound.h"
#include "core/Locale.h"
#include "services/Game.h"
#include "services/LocaleManager.h"
#include "services/Player.h"
#include "shell/Router.h"
#include "shell/Services.h"
#include "ui/AutoText.h"
#include "ui/FirstFocus.h"
#include "ui/GameFonts.h"
#include "ui/OutlinedLabel.h"
#include "ui/PopIn.h"
#include "ui/Scaled.h"
#include "ui/ScreenInfo.h"
#include "ui/ScreenKit.h"
#include "ui/ThemeBuilder.h"
#include "ui/UIFx.h"
#include "ui/UITokens.h"
#include "ui/Variation.h"
#include "ui/components/CharacterView.h"
#include "ui_MainMenuScreen.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

using namespace Qt::StringLiterals;

// The steps lean on each other: the daily entry needs Play in its column, and the list for the
// entrance at the end is read from the buttons' column, so whatever joins or leaves that column
// has to do so before.
MainMenuScreen::MainMenuScreen(Services &services, const QVariantMap &params, QWidget *parent)
    : Screen(services, params, parent), _ui(std::make_unique<Ui::MainMenuScreen>())
{
    _ui->setupUi(this);
    Scaled::adopt_layout_file(this);
    _ui->Margin->content_layout()->addWidget(_ui->Main);

    // One row for each button from the layout file: the button, its icon and the screen it opens.
    const struct {
        QPushButton *button;
        QString icon;
        QString screen;
    } ways[] = {{_ui->Play, u"next"_s, u"level_map"_s},
                {_ui->Shop, u"shoppingCart"_s, u"shop"_s},
                {_ui->Settings, u"gear"_s, u"settings"_s}};
    for (const auto &way : ways) {
        ScreenKit::set_icon(way.button, way.icon);
        Scaled::set_minimum_width(way.button, 360);
        // The name is copied into the lambda, because the table it stands in is gone once the
        // constructor returns.
        connect(way.button, &QPushButton::clicked, this,
                [this, screen = way.screen] { this->services().router.go(screen); });
    }

    add_daily_entry();

    // A character view ignores the pointer unless told otherwise; this one opens the characters.
    _ui->Mascot->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    // The keyboard reaches it too, pressed with Enter or Space. It stands first in reading (above
    // the buttons, or beside them at the reading start), but the focus starts on Play.
    _ui->Mascot->setFocusPolicy(Qt::StrongFocus);
    QWidget::setTabOrder(_ui->Mascot, _ui->Play);
    // Presses and keys on the companion arrive in eventFilter() below, before the view itself sees
    // them.
    _ui->Mascot->installEventFilter(this);
    _ui->Mascot->set_character_id(services.player.companion());
    _ui->Mascot->set_accessory(services.player.worn_accessory(services.player.companion()));
    // Runs on the next turn of the event loop, after the screen is built. The companion is also
    // the timer's context, so the call is dropped if it is destroyed first.
    QTimer::singleShot(0, _ui->Mascot, [mascot = _ui->Mascot] { mascot->set_mood(u"welcome"_s); });

    connect(&services.locale, &LocaleManager::language_changed, this, &MainMenuScreen::refresh_greeting);

    // The greeting stands in a pill that takes its place in the column.
    auto *pill = new QFrame(_ui->GreetingCol);
    pill->setObjectName(u"GreetingPill"_s);
    Variation::set(pill, u"Pill"_s);
    auto *pill_box = new QVBoxLayout(pill);
    Scaled::set_margins(pill_box, ThemeBuilder::canvas_panel_look(u"Pill"_s)->margins);
    // The pill has to take the place before the greeting moves into it: once the greeting is in
    // the pill's layout, the column no longer holds it and there would be nothing to replace.
    delete _ui->GreetingColumn->replaceWidget(_ui->Greeting, pill); // the caller owns the old item
    pill_box->addWidget(_ui->Greeting);
    _ui->Greeting->setWordWrap(false);
    _ui->GreetingColumn->setAlignment(pill, Qt::AlignHCenter);

    // The title leaves the buttons' column for the top, above the greeting, big and outlined.
    _ui->ButtonsColumn->removeWidget(_ui->Title);
    _ui->GreetingColumn->insertWidget(0, _ui->Title);
    Scaled::set_font(_ui->Title, GameFonts::bold(TITLE_SIZE));
    OutlinedLabel::set_outline(_ui->Title, TITLE_OUTLINE);
    refresh_greeting();

    // Called once by hand, since the signal tells only of later changes.
    follow_orientation(services.screen_info.is_portrait());
    connect(&services.screen_info, &ScreenInfo::orientation_changed, this,
            &MainMenuScreen::follow_orientation);

    // Comes before the list below is gathered, so that this button makes its entrance with the
    // others.
    add_players_button();

    // Gathered from top to bottom as the column now stands. Spacers have no widget and are passed
    // over, and the title is no longer among them.
    QList<QWidget *> buttons;
    for (int i = 0; i < _ui->ButtonsColumn->count(); ++i) {
        if (QWidget *w = _ui->ButtonsColumn->itemAt(i)->widget())
            buttons << w;
    }
    QTimer::singleShot(0, _ui->Mascot, [mascot = _ui->Mascot] { UIFx::pop_in(mascot); });
    PopIn::elements(_ui->ButtonsCol, buttons, 0.07);
    FirstFocus::set(this, _ui->Play);
}

// Defined here, where the generated class is complete: the header only declares it, and the
// unique_ptr needs the whole type to delete it.
MainMenuScreen::~MainMenuScreen() = default;

// Returns true whatever the player goes on to answer, to report the step back as dealt with here.
bool MainMenuScreen::handle_back()
{
    services().router.confirm_quit();
    return true;
}

// Both widgets start without words and get them from refresh_daily() before the method ends. That
// is also why they are made before the player's signal is connected, as the refresh writes to them
// unchecked.
void MainMenuScreen::add_daily_entry()
{
    // Under Play: today's puzzle, with the day's state on the button and the streak beneath it.
    _daily = ScreenKit::button(u"Daily"_s, QString(), u"AccentButton"_s, u"question"_s);
    Scaled::set_minimum_width(_daily, 360);
    connect(_daily, &QPushButton::clicked, this, [this] { this->services().router.go(u"daily"_s); });
    _daily_streak = ScreenKit::label(QString(), u"SmallLabel"_s, false);
    _daily_streak->setObjectName(u"DailyStreak"_s);
    // Counted from Play's place, not fixed, so the layout file may move it: with Play at 1 the
    // button goes to 2 and the streak to 3, and what stood there moves down.
    const int at = _ui->ButtonsColumn->indexOf(_ui->Play) + 1;
    _ui->ButtonsColumn->insertWidget(at, _daily);
    _ui->ButtonsColumn->insertWidget(at + 1, _daily_streak);
    _ui->ButtonsColumn->setAlignment(_daily_streak, Qt::AlignHCenter);
    QWidget::setTabOrder(_ui->Play, _daily);
    refresh_daily();
    connect(&services().player, &Player::changed, this, &MainMenuScreen::refresh_daily);
}

// The button stays usable after the round is played and changes only its caption, since the daily
// screen also shows the result. A score of 0 counts as played, because the test is whether there
// is one.
void MainMenuScreen::refresh_daily()
{
    const Player &player = services().player;
    const QDate today = services().game.today();
    if (const std::optional<int> score = player.daily_score(today)) {
        AutoText::set(_daily, u"MENU_DAILY_DONE"_s,
                      {{u"n"_s, Locale::format_number(*score)},
                       {u"total"_s, Locale::format_number(DailyRound::QUESTIONS)}});
    } else {
        AutoText::set(_daily, u"MENU_DAILY_NEW"_s);
    }
    AutoText::set(_daily_streak, u"DAILY_STREAK"_s,
                  {{u"n"_s, Locale::format_number(player.daily_streak(today).length())}});
}

// The nickname goes in as an argument, so each translation decides where in the sentence it
// stands.
void MainMenuScreen::refresh_greeting()
{
    AutoText::set(_ui->Greeting, u"MENU_HELLO"_s, {{u"name"_s, services().player.nickname()}});
}

// The button draws its own caption, and a layout inside it holds the face on top. The stretch
// takes the rest of the row and so keeps the face at its start, which is the right side in a
// right-to-left language.
void MainMenuScreen::add_players_button()
{
    QPushButton *button = ScreenKit::button(u"Players"_s, u"PLAYERS_BUTTON"_s, u"GhostButton"_s);
    Scaled::set_minimum_width(button, 360);
    // The current player's companion stands at the caption's reading start, as the chooser shows it.
    auto *row = new QHBoxLayout(button);
    Scaled::set_margins(row, QMargins(18, 0, 18, 0));
    // Left to ignore the pointer, unlike the large companion, so a press on the face reaches the
    // button beneath.
    auto *face = new CharacterView;
    face->setObjectName(u"PlayersFace"_s);
    Scaled::set_fixed_size(face, QSize(PLAYERS_FACE, PLAYERS_FACE));
    face->set_character_id(services().player.companion());
    face->set_accessory(services().player.worn_accessory(services().player.companion()));
    row->addWidget(face, 0, Qt::AlignVCenter);
    row->addStretch(1);
    connect(button, &QPushButton::clicked, this, [this] { services().router.go(u"players"_s); });
    _ui->ButtonsColumn->addWidget(button);
}

// LeftToRight follows the layout's direction: in a right-to-left language the companion stands on
// the right.
void MainMenuScreen::follow_orientation(bool portrait)
{
    // Companion above the buttons on a tall window, beside them on a wide one.
    _ui->BodyRow->setDirection(portrait ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
}

// Turns a press on the companion into the way to the characters. Events of other objects, and the
// companion's other events, go on to the base class.
bool MainMenuScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != _ui->Mascot)
        return Screen::eventFilter(watched, event);
    // Stays null for anything but a key press, so the cast is made only when the event really is
    // one. Return and Enter are two keys to Qt, the second on the number pad.
    const auto *key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent *>(event) : nullptr;
    const bool pressed_by_key =
        key && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space);
    // Acts on the press, not on the release, and returns true so that the event goes no further.
    if (event->type() == QEvent::MouseButtonPress || pressed_by_key) {
        services().router.go(u"characters"_s);
        return true;
    }
    return Screen::eventFilter(watched, event);
}
