#pragma once

#include "services/PendingAction.h"

#include <QList>
#include <QString>

// The actions awaiting delivery, oldest first, mirrored in full to a plain JSON file after every change.
class PendingQueue {
public:
    explicit PendingQueue(QString path);

    // A missing, unreadable or non-array file gives an empty queue; entries that are not objects
    // naming a function are skipped.
    void load();
    // False when an equal action is already waiting.
    bool add(const PendingAction &action);
    // Removes the first entry equal to the action, wherever it now stands; false when none is.
    bool remove(const PendingAction &action);
    // Replaces the first entry equal to the action by it (its bookkeeping); false when none is.
    bool update(const PendingAction &action);
    void clear();

    bool is_empty() const { return _actions.isEmpty(); }
    int count() const { return int(_actions.size()); }
    const PendingAction &first() const { return _actions.first(); }
    const QList<PendingAction> &actions() const { return _actions; }

private:
    void _save() const;

    QString _path;
    QList<PendingAction> _actions;
};
