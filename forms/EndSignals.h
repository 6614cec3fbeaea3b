#pragma once

class QString;

namespace forms {

// SIGTERM, SIGINT and SIGHUP end the program as the session's end does: the application is
// asked to quit, which closes every window, so each window's unload runs as when the user
// closes it. A signal the program was started with ignored (as nohup does) stays ignored.
// Once per process, after the application is made; a later call changes nothing. False,
// with why, when the signals cannot be watched: they then end the program at once, as ever.
bool endOnSignals(QString* error);

}  // namespace forms
