/*
 * Builds the widgets once and leaves what they say to refresh(), which reads the player, the day
 * and the language and writes all that can change. The constructor runs it after the last widget
 * is made, and later the player's changes and a change of language run it again. It therefore sets
 * each label and the visibility of Play and of the countdown on every run, relying on nothing from
 * the run before. The streak gives both the two numbers on the card and the marks in the
 * calendars.
 */
#include "screens/DailyScreen.h"

#include "core/DailyRound.h"
#include "core/Locale.h"
#include "services/Clock.h"
#include "services/Game.h"
#include "services/LocaleManager.h"
#include "services/Player.h"
#include "services/Translations.h"
#include "shell/Router.h"
#include "shell/Services.h"
#include "ui/AutoText.h"
#include "ui/FirstFocus.h"
#include "ui/Scaled.h"
#include "ui/ScreenKit.h"
#include "ui/Spoken.h"
#include "ui/Variation.h"
#include "ui/components/DailyCalendar.h"
#include "ui/components/ScreenHeader.h"

#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Built anew at each call, so a refresh after a change of language gets the new language's names
// and first day of the week.
QLocale language_locale()
{
    return QLocale(Locale::current());
}

// A mark's shape in its colour before its name, for the calendar's key.
QString key_entry(DailyStreak::Mark mark, const QString &key)
{
    // The name is escaped because the legend reads its text as markup, where a "<" or "&" in a
    // translation would be taken for a tag or an entity. The hard space keeps a mark on one line
    // with its name when the legend wraps.
    return u"<span style=\"color:%1\">%2</span>&nbsp;%3"_s.arg(DailyCalendar::colour_of(mark).name(),
                                                               QString(DailyCalendar::glyph_of(mark)),
                                                               Translations::text(key).toHtmlEscaped());
}

} // namespace

// The order matters at the end: refresh() writes to the labels, the button and the calendars
// without checking for null, so all of them have to exist before it is first called.
DailyScreen::DailyScreen(Services &services, const QVariantMap &params, QWidget *parent)
    : Screen(services, params, parent)
{
    QWidget *main = ScreenKit::frame(this, QColor(0xE6, 0xF1, 0xFF), QColor(0xD8, 0xCC, 0xFF), MAX_WIDTH,
                                     BUBBLE_SEED, u"map:logic"_s);
    auto *header = new ScreenHeader;
    header->set_title_key(u"DAILY_TITLE"_s);
    use_header(*header);
    main->layout()->addWidget(header);

    QVBoxLayout *column = ScreenKit::scrolled_column(main, GAP);

    auto *card = new QFrame;
    card->setObjectName(u"Card"_s);
    Variation::set(card, u"Card"_s);
    auto *inside = new QVBoxLayout(card);
    Scaled::set_spacing(inside, GAP);
    _state = ScreenKit::label(QString(), u"SubtitleLabel"_s, false);
    _state->setObjectName(u"DailyState"_s);
    _state->setWordWrap(true);
    inside->addWidget(_state);
    _next_in = ScreenKit::label(QString(), u"SmallLabel"_s, false);
    _next_in->setObjectName(u"NextIn"_s);
    inside->addWidget(_next_in);
    _play = ScreenKit::button(u"Play"_s, u"DAILY_PLAY"_s, u"SuccessButton"_s, u"next"_s);
    // Written with this-> because the constructor's parameter hides the method of the same name.
    connect(_play, &QPushButton::clicked, this, [this] {
        this->services().router.go(u"question"_s, {{u"daily"_s, true}});
    });
    inside->addWidget(_play);
    _streak = ScreenKit::label(QString(), QString(), false);
    _streak->setObjectName(u"Streak"_s);
    _savers = ScreenKit::label(QString(), QString(), false);
    _savers->setObjectName(u"Savers"_s);
    for (QLabel *label : {_streak, _savers}) {
        label->setWordWrap(true);
        inside->addWidget(label);
    }
    column->addWidget(card);

    // Last month comes first, in the order months_shown() returns, since refresh() pairs calendars
    // and months by their index.
    for (const QString &name : {u"LastMonth"_s, u"ThisMonth"_s}) {
        auto *month = new DailyCalendar;
        month->setObjectName(name);
        column->addWidget(month);
        _months.append(month);
    }
    _legend = ScreenKit::label(QString(), u"SmallLabel"_s, false);
    _legend->setObjectName(u"Legend"_s);
    _legend->setTextFormat(Qt::RichText);
    _legend->setWordWrap(true);
    _legend->setAlignment(Qt::AlignCenter);
    column->addWidget(_legend);
    column->addStretch(1);

    refresh();
    connect(&services.player, &Player::changed, this, &DailyScreen::refresh);
    // The months' and weekdays' names are the language's own, not keys.
    connect(&services.locale, &LocaleManager::language_changed, this, &DailyScreen::refresh);
    // Given as a function, so that the choice is made when the focus is needed: Play comes and
    // goes with the day's state. A widget is not visible before its window is shown, so asking
    // here in the constructor would choose the back button even on a day still to be played.
    FirstFocus::set(this, [this, header]() -> QWidget * {
        return _play->isVisible() ? static_cast<QWidget *>(_play)
                                  : header->findChild<QPushButton *>(u"Back"_s);
    });
}

// Both dates are the first of their month, older first: 15 January gives 1 December of the year
// before and 1 January. Stepping back from the first also keeps clear of short months, where a
// 31st would be moved to another day.
QList<QDate> DailyScreen::months_shown(const QDate &today)
{
    const QDate first(today.year(), today.month(), 1);
    return {first.addMonths(-1), first};
}

// Sorts the day into one of three states, with a score tested first: played shows the result and
// the countdown, refused shows the reason alone, and otherwise the puzzle is open and Play shows.
// The streak, the savers and the calendars are filled in the same way for all three.
void DailyScreen::refresh()
{
    const Player &player = services().player;
    // Asked once, so that score, refusal, streak and months all speak of the same day even if
    // midnight passes meanwhile.
    const QDate today = services().game.today();
    const DailyStreak streak = player.daily_streak(today);
    const std::optional<int> score = player.daily_score(today);
    const QString refused = player.daily_refusal(today);
    const QVariantMap total{{u"total"_s, Locale::format_number(DailyRound::QUESTIONS)}};
    // Tests whether there is a score, not its value: a round played with 0 right is still a played
    // one.
    if (score) {
        QVariantMap args = total;
        args.insert(u"n"_s, Locale::format_number(*score));
        AutoText::set(_state, u"DAILY_STATE_DONE"_s, args);
        AutoText::set(
            _next_in, u"DAILY_NEXT_IN"_s,
            {{u"n"_s, Locale::format_number(DailyRound::hours_to_next_day(services().clock.local_time()))}});
    } else if (!refused.isEmpty()) {
        // The clock reads a day before the last one played: nothing to play until it catches up.
        AutoText::set(_state, refused);
        AutoText::set_final(_next_in, QString());
    } else {
        AutoText::set(_state, u"DAILY_STATE_NEW"_s);
        AutoText::set_final(_next_in, QString());
    }
    // With a refusal both are hidden: there is no score to count down from and nothing to play.
    _next_in->setVisible(bool(score));
    _play->setVisible(!score && refused.isEmpty());
    AutoText::set(_streak, u"DAILY_STREAK"_s, {{u"n"_s, Locale::format_number(streak.length())}});
    AutoText::set(_savers, u"DAILY_SAVERS"_s, {{u"n"_s, Locale::format_number(streak.savers())}});

    const QLocale locale = language_locale();
    QStringList weekdays;
    // The names run from Monday (1) to Sunday (7) in every language; the day a week begins with
    // goes to the calendar as an argument of its own.
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        weekdays << locale.dayName(day, QLocale::NarrowFormat);
    const QList<QDate> months = months_shown(today);
    for (int i = 0; i < _months.size(); ++i) {
        const QDate first = months.at(i);
        QMap<QDate, DailyStreak::Mark> marks;
        // Ends when the month changes, so each day of the month gets a mark, those after today
        // included: a February of 28 days gives 28 entries.
        for (QDate day = first; day.month() == first.month(); day = day.addDays(1))
            marks.insert(day, streak.mark(day));
        const QString title =
            Translations::text(u"CALENDAR_MONTH"_s, {{u"month"_s, locale.standaloneMonthName(first.month())},
                                                     {u"year"_s, Locale::format_number(first.year())}});
        _months.at(i)->set_month(first, marks, title, weekdays, locale.firstDayOfWeek());
        // A screen reader hears the month as counts, not as dots.
        const QVariantMap counts{
            {u"month"_s, title},
            {u"played"_s, Locale::format_number(marks.values().count(DailyStreak::Mark::Played))},
            {u"rest"_s, Locale::format_number(marks.values().count(DailyStreak::Mark::Rest))},
            {u"saved"_s, Locale::format_number(marks.values().count(DailyStreak::Mark::Saved))},
            {u"missed"_s, Locale::format_number(marks.values().count(DailyStreak::Mark::Missed))}};
        // The counts are captured by value, since the map is gone when this pass of the loop ends.
        // Days marked Open are in none of the four numbers.
        Spoken::name(_months.at(i),
                     [counts] { return Translations::text(u"A11Y_CALENDAR_MONTH"_s, counts); });
    }
    // The entries are already translated and hold markup, so the joined text is set as final. The
    // plain spaces around the separator let the line break between two entries.
    AutoText::set_final(_legend, QStringList{key_entry(DailyStreak::Mark::Played, u"CALENDAR_PLAYED"_s),
                                             key_entry(DailyStreak::Mark::Rest, u"CALENDAR_REST"_s),
                                             key_entry(DailyStreak::Mark::Saved, u"CALENDAR_SAVED"_s),
                                             key_entry(DailyStreak::Mark::Missed, u"CALENDAR_MISSED"_s),
                                             key_entry(DailyStreak::Mark::Open, u"CALENDAR_TODAY"_s)}
                                     .join(u" &nbsp; "_s));
}
