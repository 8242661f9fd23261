#include "services/Profiles.h"

#include "core/JsonFile.h"
#include "services/ProfileUpgrade.h"
#include "services/StateLog.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

constexpr int ID_WORDS = 2; // 64 bits: no two players of one device ever meet

const auto PLAYERS = u"players"_s;
const auto LAST = u"last"_s;

} // namespace

Profiles::Profiles(QString data_dir, QString device_settings_path, ProfileUpgrade::Step last)
    : _data_dir(std::move(data_dir)), _device_settings_path(std::move(device_settings_path))
{
    load(last);
}

bool Profiles::is_id(const QString &text)
{
    static const QRegularExpression pattern(u"^[0-9a-f]{16}$"_s);
    return pattern.match(text).hasMatch();
}

QString Profiles::fresh_id()
{
    quint32 words[ID_WORDS];
    QRandomGenerator::system()->fillRange(words);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(words), sizeof words).toHex());
}

QString Profiles::folder(const QString &id) const
{
    const QString path = QDir(_data_dir).filePath(FOLDER + u'/' + id);
    QDir().mkpath(path);
    return path;
}

void Profiles::load(ProfileUpgrade::Step last)
{
    // A list longer than MAX (edited by hand) keeps every player: only adding is refused.
    const JsonFile file = JsonFile::read(QDir(_data_dir).filePath(FILE_NAME));
    for (const QJsonValue &entry : file.object().value(PLAYERS).toArray()) {
        const QString id = entry.toString();
        if (is_id(id) && !_ids.contains(id))
            _ids.append(id);
    }
    const bool listed = file.ok() && !_ids.isEmpty();
    if (!listed) {
        // No list, or one that cannot be read: every player's folder is still there to list again.
        const QStringList folders =
            QDir(QDir(_data_dir).filePath(FOLDER)).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString &name : folders) {
            if (is_id(name))
                _ids.append(name);
        }
        if (!_ids.isEmpty() && file.status() != JsonFile::Status::Missing)
            qCWarning(lc_state) << "The list of players was lost; listed again from their folders";
    }
    _current = file.object().value(LAST).toString();

    const ProfileUpgrade upgrade(_data_dir, _device_settings_path);
    const bool upgrading = upgrade.needed() && _ids.size() < MAX;
    if (upgrading) {
        QString id = upgrade.noted_id();
        if (id.isEmpty())
            id = fresh_id();
        if (!upgrade.note_id(id)) {
            // Nothing moves without the note: the player stays where they are, and plays there.
            qCWarning(lc_state).noquote() << "Could not start the upgrade of" << _data_dir;
            return;
        }
        if (last == ProfileUpgrade::Step::NoteId)
            return;
        upgrade.move_files(folder(id));
        if (last == ProfileUpgrade::Step::MoveFiles)
            return;
        upgrade.copy_preferences(folder(id));
        if (last == ProfileUpgrade::Step::CopyPreferences)
            return;
        if (!_ids.contains(id))
            _ids.prepend(id);
        if (!listed)
            _current = id;
        if (!save())
            return;
        if (last == ProfileUpgrade::Step::WriteList)
            return;
        upgrade.forget_note();
    }
    if (_ids.isEmpty()) {
        _ids.append(fresh_id());
        folder(_ids.first());
        save();
    }
    if (!_ids.contains(_current))
        _current = _ids.first();
    if (listed && !upgrading)
        drop_unlisted_folders();
}

bool Profiles::save() const
{
    QJsonArray players;
    for (const QString &id : _ids)
        players.append(id);
    const QJsonObject root{{PLAYERS, players}, {LAST, _current}};
    QDir().mkpath(_data_dir);
    QSaveFile file(QDir(_data_dir).filePath(FILE_NAME));
    if (file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(root).toJson()) >= 0 && file.commit())
        return true;
    qCWarning(lc_state).noquote() << "Could not write" << file.fileName();
    return false;
}

void Profiles::drop_unlisted_folders() const
{
    QDir folders(QDir(_data_dir).filePath(FOLDER));
    for (const QString &name : folders.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (is_id(name) && !_ids.contains(name)) {
            qCInfo(lc_state).noquote() << "Finishing the removal of player" << name;
            QDir(folders.filePath(name)).removeRecursively();
        }
    }
}

QString Profiles::add()
{
    if (_ids.size() >= MAX)
        return {};
    const QString id = fresh_id();
    _ids.append(id);
    // Listed before its folder exists: an add cut short leaves a player without a name, never a
    // folder the next start would take for a removal.
    if (!save()) {
        _ids.removeLast();
        return {};
    }
    folder(id);
    return id;
}

bool Profiles::remove(const QString &id)
{
    if (_ids.size() <= 1 || !_ids.contains(id))
        return false;
    const QStringList before = _ids;
    const QString was_current = _current;
    _ids.removeOne(id);
    if (_current == id)
        _current = _ids.first();
    // The folder goes only once the list no longer names it: a removal cut short is finished by the
    // next start, never half undone.
    if (!save()) {
        _ids = before;
        _current = was_current;
        return false;
    }
    QDir(folder(id)).removeRecursively();
    return true;
}

void Profiles::set_current(const QString &id)
{
    if (!_ids.contains(id) || id == _current)
        return;
    _current = id;
    save();
}
