#include "services/PendingQueue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

PendingQueue::PendingQueue(QString path) : _path(std::move(path)) {}

void PendingQueue::load()
{
    _actions.clear();
    QFile file(_path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    for (const QJsonValue &entry : doc.array()) {
        const PendingAction action = PendingAction::from_json(entry.toObject());
        if (!action.name.isEmpty())
            _actions.append(action);
    }
}

bool PendingQueue::add(const PendingAction &action)
{
    if (_actions.contains(action))
        return false;
    _actions.append(action);
    _save();
    return true;
}

bool PendingQueue::remove(const PendingAction &action)
{
    if (!_actions.removeOne(action))
        return false;
    _save();
    return true;
}

bool PendingQueue::update(const PendingAction &action)
{
    const qsizetype at = _actions.indexOf(action);
    if (at < 0)
        return false;
    _actions[at] = action;
    _save();
    return true;
}

void PendingQueue::clear()
{
    _actions.clear();
    _save();
}

void PendingQueue::_save() const
{
    QJsonArray array;
    for (const PendingAction &action : _actions)
        array.append(action.to_json());
    QDir().mkpath(QFileInfo(_path).absolutePath());
    QSaveFile file(_path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QJsonDocument(array).toJson(QJsonDocument::Compact));
        file.commit();
    }
}
