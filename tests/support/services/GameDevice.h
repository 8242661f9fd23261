#pragma once

#include "BackendDevice.h"
#include "services/Game.h"
#include "services/Player.h"
#include "services/Reports.h"
#include "services/Settings.h"

#include <QStringList>

// One device for facade tests: a backend device (its data folder, fake clock and scripted service)
// with the player store, the settings, the game and the reports on the same folder, over the given content.
struct GameDevice {
    explicit GameDevice(const QString &content_root,
                        const BackendConfig &config = BackendDevice::configured());

    QString data_file(const QString &name) const;

    BackendDevice device;
    Settings settings;
    Player player;
    Game game;
    Reports reports;
    QStringList toasts;
};
