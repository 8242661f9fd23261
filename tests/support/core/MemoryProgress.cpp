/*
 * Keeps stage results in one hash under QuestionBank::stage_key, so the star count and the
 * completed state come from the same entry.
 */
#include "MemoryProgress.h"

#include "core/QuestionBank.h"

int MemoryProgress::stars(const QString &section_id, int stage) const
{
    return _stars.value(QuestionBank::stage_key(section_id, stage), 0);
}

bool MemoryProgress::is_completed(const QString &section_id, int stage) const
{
    // Presence alone decides: a stage stored with 0 stars is completed, while stars() gives 0 for
    // it and for an absent one alike.
    return _stars.contains(QuestionBank::stage_key(section_id, stage));
}

void MemoryProgress::set_stars(const QString &section_id, int stage, int stars)
{
    _stars.insert(QuestionBank::stage_key(section_id, stage), stars);
}
