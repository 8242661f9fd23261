#pragma once

#include <QObject>

class Clock;

// Decides when a full-screen advertisement may come between rounds. It counts finished rounds and
// the time since the last one and asks for an interstitial when the pacing allows; whatever shows
// advertisements listens, and sets the two switches.
class Ads : public QObject {
    Q_OBJECT
public:
    static constexpr int FIRST_AD_AFTER_ROUNDS = 4;
    static constexpr int ROUNDS_BETWEEN_ADS = 3;
    static constexpr int MIN_SECONDS_BETWEEN_ADS = 150;

    explicit Ads(Clock &clock, QObject *parent = nullptr);

    // Set by the advertisement provider, never by the game.
    bool enabled = false;
    bool ads_removed = false;

    void on_round_finished();
    bool should_show_interstitial() const;

    int rounds_total() const { return _rounds_total; }
    int rounds_since_ad() const { return _rounds_since_ad; }

Q_SIGNALS:
    void interstitial_requested();

private:
    Clock &_clock;
    int _rounds_since_ad = 0;
    int _rounds_total = 0;
    // So far back that the time rule never holds back the first advertisement.
    qint64 _last_ad_ms = -1'000'000'000;
};
