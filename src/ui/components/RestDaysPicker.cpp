#include "ui/components/RestDaysPicker.h"

#include "core/Locale.h"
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

RestDaysPicker::RestDaysPicker(Player &player, LocaleManager &locale, QWidget *parent)
    : QWidget(parent), _player(player)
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
    for (int weekday = Qt::Monday; weekday <= Qt::Sunday; ++weekday) {
        QPushButton *button = ScreenKit::button(u"Rest_%1"_s.arg(weekday), QString());
        button->setCheckable(true); // a screen reader hears which days are chosen
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        connect(button, &QPushButton::clicked, this, [this, weekday] { toggle(weekday); });
        _buttons << button;
    }
    // Placed in the language's own week; the grid mirrors by itself in right-to-left languages.
    auto place = [this, grid] {
        const int first = QLocale(Locale::current()).firstDayOfWeek();
        for (int i = 0; i < 7; ++i) {
            QPushButton *button = _buttons.at((first - 1 + i) % 7);
            grid->addWidget(button, i / PER_ROW, i % PER_ROW);
        }
        refresh();
    };
    place();
    connect(&locale, &LocaleManager::language_changed, this, place);
    connect(&player, &Player::changed, this, &RestDaysPicker::refresh);
}

void RestDaysPicker::toggle(int weekday)
{
    QSet<int> days = _player.rest_days();
    if (days.contains(weekday))
        days.remove(weekday);
    else
        days.insert(weekday);
    if (!_player.set_rest_days(days))
        Q_EMIT refused();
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
