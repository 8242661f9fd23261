/*
 * Counts each finished round before testing the pacing, so that round can itself trigger the
 * request.
 */
#include "services/Ads.h"

#include "services/Clock.h"

Ads::Ads(Clock &clock, QObject *parent) : QObject(parent), _clock(clock) {}

void Ads::on_round_finished()
{
    ++_rounds_total;
    ++_rounds_since_ad;
    if (!should_show_interstitial())
        return;
    // Reset before emitting, so listeners already see the new pause.
    _rounds_since_ad = 0;
    _last_ad_ms = _clock.monotonic_ms();
    Q_EMIT interstitial_requested();
}

bool Ads::should_show_interstitial() const
{
    // After an advertisement at round 4, the next waits for round 7.
    return enabled && !ads_removed && _rounds_total >= FIRST_AD_AFTER_ROUNDS &&
           _rounds_since_ad >= ROUNDS_BETWEEN_ADS &&
           _clock.monotonic_ms() - _last_ad_ms >= qint64(MIN_SECONDS_BETWEEN_ADS) * 1000;
}
