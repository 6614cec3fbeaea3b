#include "remote/BusLog.h"

namespace remote {

// Above every level the lines use: a timer without a bus runs as ever, and says nothing of it
// unless asked.
Q_LOGGING_CATEGORY(lcBus, "vandrelix.bus", QtCriticalMsg)

}  // namespace remote
