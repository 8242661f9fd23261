#pragma once

#include <QString>
#include <QUrl>

// Where the privacy page lives. The host is a deployment setting, read from the content's
// config/game.cfg ([links] privacy_host), so that each deployment points the game at its own site
// without a new build; the page's path is the game's own.
class PrivacyPage {
public:
    static inline const QString CONFIG = QStringLiteral("config/game.cfg");
    static inline const QString SECTION = QStringLiteral("links");
    static inline const QString HOST_KEY = QStringLiteral("privacy_host");
    static inline const QString PATH = QStringLiteral("/Zentorra/privacy.html");

    // The page in that language; invalid when no usable host is configured.
    static QUrl address(const QString &language);
    // The page on that host; invalid for an empty host or one that is not a plain host name.
    static QUrl address_on(const QString &host, const QString &language);
};
