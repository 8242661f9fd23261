/*
 * Lets the player mark weekdays as rest days. The buttons are stored Monday first, while the grid
 * and the tab order follow the week of the current language and are laid anew when it changes. A
 * click asks the game to take the changed set, and refresh then redraws every button from the
 * player's own days, so the buttons hold no state of their own.
 */
#include "ui/components/RestDaysPicker.h"

#include "core/Locale.h"
#include "services/Game.h"
#include "services/LocaleManager.h"
#include "services/Player.h"
#include "ui/AutoText.h"
#include "ui/Scaled.h"
#include "ui/ScreenKit.h"
#include "ui/Variation.h"

#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

RestDaysPicker::RestDaysPicker(Game &game, Player &player, LocaleManager &locale, QWidget *parent)
    : QWidget(parent), _game(game), _player(player)
{
    setObjectName(u"RestDays"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    Scaled::set_spacing(column, GAP);
    QLabel *title = ScreenKit::label(u"SETTINGS_REST_DAYS"_s, u"SubtitleLabel"_s);
    title->setObjectName(u"RestDaysTitle"_s);
    title->setWordWrap(true);
    column->addWidget(title);
    auto *grid = new QGridLayout;
    Scaled::set_spacing(grid, GAP);
    column->addLayout(grid);
    // Qt counts weekdays from 1 for Monday to 7 for Sunday, so a day's button ends up at index
    // weekday - 1, which refresh and in_week_order depend on.
    for (int weekday = Qt::Monday; weekday <= Qt::Sunday; ++weekday) {
        QPushButton *button = ScreenKit::button(u"Rest_%1"_s.arg(weekday), QString());
        button->setCheckable(true); // a screen reader hears which days are chosen
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        connect(button, &QPushButton::clicked, this, [this, weekday] { toggle(weekday); });
        _buttons << button;
    }
    // Placed in the language's own week; the grid mirrors by itself in right-to-left languages.
    auto place = [this, grid] {
        const QList<QPushButton *> week = in_week_order();
        for (int i = 0; i < int(week.size()); ++i) {
            // With 4 in a row, the fifth day (i = 4) goes to row 1, column 0. Adding a button that
            // is already in the grid moves it, so this also serves a change of language.
            grid->addWidget(week.at(i), i / PER_ROW, i % PER_ROW);
            // Tab follows the week too, the block staying where it stands among the page's stops.
            if (i > 0)
                QWidget::setTabOrder(week.at(i - 1), week.at(i));
        }
        refresh();
    };
    place();
    connect(&locale, &LocaleManager::language_changed, this, place);
    connect(&player, &Player::changed, this, &RestDaysPicker::refresh);
}

QList<QPushButton *> RestDaysPicker::in_week_order() const
{
    const int first = QLocale(Locale::current()).firstDayOfWeek();
    QList<QPushButton *> week;
    // For a week starting on Sunday (7) the indices run 6, 0, 1 and so on to 5: Sunday, then
    // Monday to Saturday.
    for (int i = 0; i < 7; ++i)
        week << _buttons.at((first - 1 + i) % 7);
    return week;
}

void RestDaysPicker::toggle(int weekday)
{
    // A copy is changed, so a refused choice leaves the player's days as they were.
    QSet<int> days = _player.rest_days();
    if (days.contains(weekday))
        days.remove(weekday);
    else
        days.insert(weekday);
    if (!_game.set_rest_days(days))
        Q_EMIT refused();
    // Needed after a refusal too: the click has already flipped the button's check, and this sets
    // it back from the player's days.
    refresh();
}

void RestDaysPicker::refresh()
{
    const QLocale locale(Locale::current());
    for (int weekday = Qt::Monday; weekday <= Qt::Sunday; ++weekday) {
        QPushButton *button = _buttons.at(weekday - 1);
        const bool rest = _player.rest_days().contains(weekday);
        // The language's own names: no key can say a weekday better than the locale's tables.
        AutoText::set_final(button, locale.dayName(weekday, QLocale::ShortFormat));
        button->setAccessibleName(locale.dayName(weekday, QLocale::LongFormat));
        button->setChecked(rest);
        Variation::set(button, rest ? u"TealButton"_s : u"GhostButton"_s);
    }
}
