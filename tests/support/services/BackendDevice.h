#pragma once

#include "FakeClock.h"
#include "ScriptedTransport.h"
#include "services/Backend.h"

#include <QTemporaryDir>

#include <memory>

// One device for backend tests: its own data folder, a fake clock and a scripted service.
struct BackendDevice {
    static inline const QString URL = QStringLiteral("https://project.example");
    static inline const QString KEY = QStringLiteral("anon-key-123");

    explicit BackendDevice(const BackendConfig &config = configured());

    static BackendConfig configured();
    // Stores a session as this device would have sealed it, before the backend starts.
    void seal_session(const Session &session) const;
    // A new backend on the same folder: what the next start of the game sees.
    void restart(const BackendConfig &config = configured());

    QTemporaryDir dir;
    FakeClock clock;
    ScriptedTransport net;
    std::unique_ptr<Backend> backend;
};
