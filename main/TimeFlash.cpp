/*
 * Tells whether the time flashes so many seconds after zero: on even seconds at first, then in
 * overtime only every OvertimeFlashEvery-th.
 */
#include "main/TimeFlash.h"

namespace countdown {

bool flashFrame(settings::FlashAt moment, qint64 secondsSinceZero) {
    if (moment == settings::FlashAt::Never || secondsSinceZero < 0) return false;
    if (secondsSinceZero < FlashSeconds) return secondsSinceZero % 2 == 0;
    return moment == settings::FlashAt::Overtime && secondsSinceZero % OvertimeFlashEvery == 0;
}

}  // namespace countdown
