#pragma once

#include <QLoggingCategory>

namespace remote {

// Why the timer is not on the session bus, why an invocation started a timer of its own or
// did not, and why a call to the timer did nothing. Nothing prints unless QT_LOGGING_RULES
// asks: "vandrelix.bus=true".
Q_DECLARE_LOGGING_CATEGORY(lcBus)

}  // namespace remote
