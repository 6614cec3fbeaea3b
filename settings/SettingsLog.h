#pragma once

#include <QLoggingCategory>

namespace settings {

// Why the settings file was not read or not saved: a debug line for a file that cannot be
// read, a warning for a save that fails or for a settings folder the timer leaves alone. Nothing
// prints unless QT_LOGGING_RULES asks: "vandrelix.settings=true".
Q_DECLARE_LOGGING_CATEGORY(lcSettings)

}  // namespace settings
