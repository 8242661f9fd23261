/*
 * Derives stage access from is_completed; the search runs downwards, so a completed stage 3 opens
 * stage 4 even when stage 2 is not completed.
 */
#include "core/PlayerProgress.h"

bool PlayerProgress::is_unlocked(const QString &section_id, int stage) const
{
    return stage <= 1 || is_completed(section_id, stage - 1);
}

int PlayerProgress::current_stage(const QString &section_id, int stages) const
{
    for (int stage = stages; stage >= 1; --stage) {
        if (is_unlocked(section_id, stage))
            return stage;
    }
    return 1;
}
