#pragma once

#include <QObject>
#include <QPointer>

class Ads;
class Clock;
class HouseAdCard;
class Router;
class Settings;

// The game's own interstitial provider: when pacing asks for an advertisement it shows a full-screen
// card recommending one of the game's sections. It switches advertisements on when allowed (not
// turned off on the command line or in the settings) and never covers a round in play.
class HouseAd : public QObject {
    Q_OBJECT
public:
    static inline const QString SETTING = QStringLiteral("ads_enabled");

    HouseAd(Ads &ads, Router &router, Settings &settings, Clock &clock, bool allowed,
            QObject *parent = nullptr);

    HouseAdCard *card() const;

private:
    void update_enabled();
    void show_card();

    Ads &_ads;
    Router &_router;
    Settings &_settings;
    Clock &_clock;
    bool _allowed;
    QPointer<HouseAdCard> _card;
};
