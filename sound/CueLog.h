#pragma once

#include <QLoggingCategory>

namespace sound {

// Why a cue was silence: no such file, no sound device, a file the player cannot sound, a
// device that failed. Nothing prints unless QT_LOGGING_RULES asks: "vandrelix.cues=true".
Q_DECLARE_LOGGING_CATEGORY(lcCues)

}  // namespace sound
