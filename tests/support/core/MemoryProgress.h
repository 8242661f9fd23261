#pragma once

#include "core/PlayerProgress.h"

#include <QHash>
#include <QSet>
#include <QString>

// A player kept in memory only, for tests of rounds: which questions paid, and the stars per stage.
class MemoryProgress : public PlayerProgress {
public:
    bool has_scored(const QString &question_id) const override { return _scored.contains(question_id); }
    int stars(const QString &section_id, int stage) const override;
    bool is_completed(const QString &section_id, int stage) const override;

    void add_scored(const QString &question_id) { _scored.insert(question_id); }
    void set_stars(const QString &section_id, int stage, int stars);

private:
    QSet<QString> _scored;
    QHash<QString, int> _stars; // by stage key
};
