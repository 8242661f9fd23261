/*
 * Shows a remaining time pushed in from outside. start() resets the one-time flags and sets the
 * range, then set_remaining() moves the bar on each call but touches the text, the notice and the
 * signal only when the whole second changes.
 */
#include "ui/components/CountdownBar.h"
#include "ui/Scaled.h"

#include "services/Translations.h"
#include "ui/Announcer.h"
#include "ui/AutoText.h"
#include "ui/Motion.h"
#include "ui/ScreenKit.h"
#include "ui/Variation.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The bar counts milliseconds, so that it runs down smoothly.
int bar_ms(double seconds)
{
    return int(std::llround(std::max(0.0, seconds) * 1000.0));
}

} // namespace

CountdownBar::CountdownBar(QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    Scaled::set_spacing(row, SPACING);
    _bar = new QProgressBar;
    _bar->setObjectName(u"TimerBar"_s);
    _bar->setTextVisible(false);
    Scaled::set_fixed_height(_bar, BAR_HEIGHT);
    row->addWidget(_bar, 1, Qt::AlignVCenter);
    _seconds = ScreenKit::label(QString(), u"SubtitleLabel"_s, false);
    _seconds->setObjectName(u"TimeLeft"_s);
    _seconds->setWordWrap(false);
    // The number stands at the bar's end in both directions and is read as a number.
    _seconds->setLayoutDirection(Qt::LeftToRight);
    row->addWidget(_seconds, 0, Qt::AlignVCenter);
}

int CountdownBar::shown_seconds(double remaining)
{
    // The tiny subtraction absorbs rounding noise: 5.0000000001 reads 5, not 6.
    return remaining <= 0 ? 0 : int(std::ceil(remaining - 1e-9));
}

void CountdownBar::start(double total_s, bool warns)
{
    _total = std::max(0.0, total_s);
    _warns = warns;
    _warning = false;
    _spoken = false;
    // -1 means nothing shown yet, so the call below writes the text but reports no passed second.
    _shown = -1;
    Variation::set(_bar, QString());
    _bar->setRange(0, bar_ms(_total));
    set_remaining(_total);
}

// Under reduced motion the value is capped: 2.5 s rounds up to 3000 ms, beyond the maximum of
// 2500, and QProgressBar ignores values out of range.
void CountdownBar::set_remaining(double seconds)
{
    const int whole = shown_seconds(seconds);
    // Reduced motion: the bar keeps still between whole seconds instead of gliding.
    _bar->setValue(Motion::reduced() ? std::min(_bar->maximum(), bar_ms(whole)) : bar_ms(seconds));
    // Set once per countdown: with a total of 30 s the colour changes at 6 s.
    if (_warns && !_warning && _total > 0 && seconds <= _total * WARNING_SHARE) {
        _warning = true;
        Variation::set(_bar, u"WarningProgressBar"_s);
    }
    if (whole == _shown)
        return;
    const bool first = _shown < 0;
    _shown = whole;
    AutoText::set_final(_seconds, Translations::text(u"TIMER_SECONDS"_s, {{u"n"_s, whole}}));
    const QString left = Translations::text(u"TIMER_LEFT"_s, {{u"n"_s, whole}});
    _bar->setAccessibleName(Translations::text(u"TIMER_NAME"_s));
    _bar->setAccessibleDescription(left);
    if (!_warns)
        return;
    // A countdown shorter than ten seconds is announced at its start; zero is not announced here.
    if (!_spoken && whole <= SPOKEN_FROM_S && whole > 0) {
        _spoken = true;
        Announcer::instance().announce(_bar, left);
    }
    if (!first)
        Q_EMIT second_passed(whole);
}
