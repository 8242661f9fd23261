/*
 * Runs a Backend on a temporary folder with a fake clock and a scripted transport, and can replace
 * it on the same folder to act out a restart. The constructor already starts a backend, so a
 * session sealed afterwards is meant for the one that the next restart() builds.
 */
#include "BackendDevice.h"

#include "services/DeviceSecret.h"
#include "services/SessionCrypto.h"
#include "services/SessionStore.h"

#include <QDir>

BackendDevice::BackendDevice(const BackendConfig &config)
{
    restart(config);
}

BackendConfig BackendDevice::configured()
{
    BackendConfig config;
    config.url = URL;
    config.anon_key = KEY;
    return config;
}

void BackendDevice::seal_session(const Session &session) const
{
    SessionStore(QDir(dir.path()).filePath(Backend::SESSION_PATH),
                 SessionCrypto::device_passphrase(
                     BackendConfig::DEFAULT_SESSION_PREFIX,
                     DeviceSecret::device_id(SessionCrypto::this_device_id(), dir.path())))
        .save(session);
}

void BackendDevice::restart(const BackendConfig &config)
{
    // The old backend is destroyed before the new one is built; the assignment alone would have
    // both alive on the same folder for a moment.
    backend.reset();
    backend = std::make_unique<Backend>(config, dir.path(), clock);
    backend->set_transport(net.transport());
}
