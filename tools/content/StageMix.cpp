#include "StageMix.h"

#include "SeededRandom.h"

namespace {

QList<int> order_for(const QList<int> &open, quint64 salt, int stage)
{
    SeededRandom rng(salt * 1000003u + quint64(stage));
    QList<int> order = open;
    rng.shuffle(order);
    // A draw that repeats the stage before is turned by one place: two rounds in a row never
    // play the same families in the same order.
    if (stage > 1 && order.size() > 1 && order == order_for(open, salt, stage - 1))
        order.append(order.takeFirst());
    return order;
}

} // namespace

int StageMix::family_for(const QList<int> &open, quint64 salt, int stage, int slot)
{
    if (open.isEmpty())
        return -1;
    const QList<int> order = order_for(open, salt, stage);
    return order.at(slot % order.size());
}
