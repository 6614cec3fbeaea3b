/*
 * Gives the five cue file names, each with a leading slash so it can follow a folder path.
 */
#include "sound/SoundCheck.h"

namespace sound {

QStringList cueNames() {
    return {QStringLiteral("/start.wav"), QStringLiteral("/pause.wav"),
            QStringLiteral("/warning.wav"), QStringLiteral("/tick.wav"),
            QStringLiteral("/alarm.wav")};
}

}  // namespace sound
