#include "settings/SettingsLog.h"

namespace settings {

// Above every level the lines use: a failed save changes nothing the user sees, and prints
// nothing either unless asked.
Q_LOGGING_CATEGORY(lcSettings, "vandrelix.settings", QtCriticalMsg)

}  // namespace settings
