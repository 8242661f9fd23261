#pragma once

#include <QString>

// What the game's rules need to know about the player. The player store implements it; the core
// never reaches the store itself.
class PlayerProgress {
public:
    virtual ~PlayerProgress() = default;

    // The question has paid its points before, so answering it again pays and costs nothing.
    virtual bool has_scored(const QString &question_id) const = 0;
    virtual int stars(const QString &section_id, int stage) const = 0;
    // The stage was passed at least once, whatever its stars (a pass with none completes it too).
    virtual bool is_completed(const QString &section_id, int stage) const = 0;

    // Stage 1 (and anything below it) is always open; any other opens once the one before it is
    // completed.
    bool is_unlocked(const QString &section_id, int stage) const;
    // The furthest playable stage of a section with that many stages: the highest unlocked one, 1
    // when none is.
    int current_stage(const QString &section_id, int stages) const;
};
