/*
 * Pins a 64-bit value to the nearest int: 3000000000 becomes 2147483647.
 */
#include "core/Saturating.h"

#include <algorithm>
#include <limits>

int Saturating::to_int(qint64 value)
{
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
