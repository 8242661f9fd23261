#pragma once

#include <QString>

// What a round needs to know about the player. The player store implements it; the core never
// reaches the store itself.
class PlayerProgress {
public:
    virtual ~PlayerProgress() = default;

    // The question has paid its points before, so answering it again pays and costs nothing.
    virtual bool has_scored(const QString &question_id) const = 0;
    virtual int stars(const QString &section_id, int stage) const = 0;
};
