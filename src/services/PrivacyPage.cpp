#include "services/PrivacyPage.h"

#include "core/ContentRoot.h"
#include "services/ConfigFile.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

QUrl PrivacyPage::address(const QString &language)
{
    ConfigFile config;
    config.load(ContentRoot::file(CONFIG));
    const QVariant host = config.value(SECTION, HOST_KEY);
    return address_on(host.typeId() == QMetaType::QString ? host.toString() : QString(), language);
}

QUrl PrivacyPage::address_on(const QString &host, const QString &language)
{
    // Only a host name (and an optional port): anything else in the setting would change the page
    // the player is sent to.
    static const QRegularExpression plain_host(u"^[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?(:[0-9]{1,5})?$"_s);
    if (!plain_host.match(host).hasMatch())
        return {};
    QUrl url(u"https://"_s + host + PATH);
    url.setQuery(u"lang="_s + language);
    return url.isValid() ? url : QUrl();
}
