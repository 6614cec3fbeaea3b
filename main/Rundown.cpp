/*
 * Measures how long a segment's run lasted, with pauses left out, and its difference from the
 * planned time.
 */
#include "main/Rundown.h"

#include <algorithm>

namespace countdown {

int RundownRun::actual(qint64 now) const {
    const qint64 until = ended.value_or(now);
    const qint64 pausing = pausedSince ? until - *pausedSince : 0;
    return int(std::max<qint64>(0, until - started - paused - pausing));
}

int RundownRun::overUnder(qint64 now) const {
    return actual(now) - planned;
}

}  // namespace countdown
