#include "sound/CueLog.h"

namespace sound {

// Above every level the lines use: a silent cue stays silent unless asked.
Q_LOGGING_CATEGORY(lcCues, "vandrelix.cues", QtCriticalMsg)

}  // namespace sound
