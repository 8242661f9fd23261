#include "shell/HouseAd.h"

#include "core/SectionCatalog.h"
#include "services/Ads.h"
#include "services/Settings.h"
#include "shell/HouseAdCard.h"
#include "shell/Router.h"

#include <QRandomGenerator>

using namespace Qt::StringLiterals;

HouseAd::HouseAd(Ads &ads, Router &router, Settings &settings, Clock &clock, bool allowed, QObject *parent)
    : QObject(parent), _ads(ads), _router(router), _settings(settings), _clock(clock), _allowed(allowed)
{
    connect(&ads, &Ads::interstitial_requested, this, &HouseAd::show_card);
    connect(&settings, &Settings::changed, this, [this](const QString &key) {
        if (key == SETTING)
            update_enabled();
    });
    update_enabled();
}

HouseAdCard *HouseAd::card() const
{
    return _card;
}

void HouseAd::update_enabled()
{
    const QVariant setting = _settings.get_value(SETTING);
    _ads.enabled = _allowed && (!setting.isValid() || setting.toBool());
}

void HouseAd::show_card()
{
    // A round in play is never covered, and one card at a time is enough.
    if (!_ads.enabled || _card || _router.current() == u"question"_s)
        return;
    const QList<Section> sections = SectionCatalog::all();
    if (sections.isEmpty())
        return;
    const Section &pick = sections.at(QRandomGenerator::global()->bounded(int(sections.size())));
    auto *card = new HouseAdCard(pick.id(), pick.name_key(), _clock);
    // In place of the screen beneath (the result screen): in the history it would be built again on
    // the way back, replaying its sounds and counting one more finished round.
    connect(card, &HouseAdCard::play, this, [this, id = pick.id()] {
        _router.replace(u"stage_select"_s, {{u"section"_s, id}});
    });
    connect(card, &HouseAdCard::closed, card, &QObject::deleteLater);
    _router.show_cover(card);
    _card = card;
}
