#pragma once

#include <QtGlobal>

// Sums of stored or configured numbers are formed wide and brought back into int at its edges: a hostile
// file or an absurd rule must never wrap a reward into a penalty, nor a stock into a debt.
class Saturating {
public:
    static int to_int(qint64 value);
};
