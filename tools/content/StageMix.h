#pragma once

#include <QList>
#include <QtGlobal>

// Which family of questions each slot of a stage plays. Every stage takes the families open to it
// in an order of its own, drawn from a seed of the section and the stage, so that rounds do not
// repeat one pattern from stage to stage and a fresh generation still gives the same files.
class StageMix {
public:
    static int family_for(const QList<int> &open, quint64 salt, int stage, int slot);
};
