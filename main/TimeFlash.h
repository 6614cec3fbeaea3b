#pragma once

#include "settings/SignalForms.h"

#include <QtGlobal>

namespace countdown {

// How long the time flashes from zero, and how often it flashes once over time after that.
inline constexpr int FlashSeconds = 10;
inline constexpr int OvertimeFlashEvery = 10;

// Whether the time shows inverted in that second since zero. The frame changes at most once a
// second: on in the even seconds of the first ten, then, to flash over time, one second in
// every ten. Well under three flashes a second, the limit for those the light may harm.
bool flashFrame(settings::FlashAt moment, qint64 secondsSinceZero);

}  // namespace countdown
