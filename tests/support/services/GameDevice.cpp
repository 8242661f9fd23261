/*
 * Joins a backend device, settings, player, game and reports on one data folder, and gathers the
 * toasts of both game and reports in one list. Member order matters: the device comes first
 * because the others take their file paths, backend or clock from it.
 */
#include "GameDevice.h"

#include "core/ContentRoot.h"
#include "core/QuestionBank.h"
#include "core/Scoring.h"
#include "core/SectionCatalog.h"

#include <QDir>

namespace {

// Called from the comma expression in the constructor's first initializer, so that the content
// path is set and the catalogues are reset before any member is built.
const QString &pointed_at(const QString &content_root)
{
    ContentRoot::set_path(content_root);
    SectionCatalog::reset();
    Scoring::reset();
    QuestionBank::reset();
    return content_root;
}

} // namespace

GameDevice::GameDevice(const QString &content_root, const BackendConfig &config)
    : device((pointed_at(content_root), config)),
      settings(QDir(device.dir.path()).filePath(Settings::FILE_NAME)),
      player(QDir(device.dir.path()).filePath(Player::FILE_NAME)), game(*device.backend, player, settings),
      reports(*device.backend, game, device.clock, QDir(device.dir.path()).filePath(ReportStore::FILE_NAME))
{
    QObject::connect(&game, &Game::toast, &game, [this](const QString &key) { toasts.append(key); });
    QObject::connect(&reports, &Reports::toast, &game, [this](const QString &text) { toasts.append(text); });
}

QString GameDevice::data_file(const QString &name) const
{
    return QDir(device.dir.path()).filePath(name);
}
