/*
 * Picks the Qt platform unless QT_QPA_PLATFORM already names one. It probes for an X server by
 * connecting through DISPLAY and for a Wayland compositor by connecting to its socket. When both
 * answer, X is preferred, and the choice is written into the variable Qt reads when its
 * application starts. When neither answers, chooseWindowSystem fails with a translated message.
 */
#include "forms/WindowSystem.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>

namespace forms {

namespace {

bool xServerAnswers() {
    // An empty DISPLAY counts as no X server, and no connection is tried.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) return false;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    // xcb_connect returns a connection object even when it fails, so it is released either way.
    xcb_disconnect(connection);
    return answers;
}

// A socket file left by a compositor that is gone refuses the connection.
bool socketAnswers(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path that would fill sun_path leaves no room for the terminating zero that the zeroed
    // address supplies, so it is refused.
    if (name.isEmpty() || std::size_t(name.size()) >= sizeof address.sun_path) return false;
    std::copy(name.begin(), name.end(), address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool answers =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return answers;
}

// Where a Wayland client looks for its compositor.
QString waylandSocket() {
    const QString display = qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
                                ? QStringLiteral("wayland-0")
                                : qEnvironmentVariable("WAYLAND_DISPLAY");
    // WAYLAND_DISPLAY may be an absolute socket path. Otherwise it names a socket in
    // XDG_RUNTIME_DIR, and without that directory the empty path makes socketAnswers fail.
    if (QDir::isAbsolutePath(display)) return display;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty()) return {};
    return runtime + u'/' + display;
}

}  // namespace

std::optional<QByteArray> platformFor(const WindowSystems& found) {
    // An empty array means the user's choice is left alone, which is kept apart from no value,
    // meaning there is nothing to show on.
    if (found.platformChosen) return QByteArray();
    if (found.xReachable) return QByteArrayLiteral("xcb");
    if (found.waylandReachable) return QByteArrayLiteral("wayland");
    return std::nullopt;
}

WindowSystems findWindowSystems() {
    WindowSystems found;
    found.platformChosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    // When the user has chosen, nothing is probed and both reachability flags stay as
    // default-constructed.
    if (found.platformChosen) return found;
    found.xReachable = xServerAnswers();
    found.waylandReachable = socketAnswers(waylandSocket());
    return found;
}

bool chooseWindowSystem(QString* error) {
    const std::optional<QByteArray> platform = platformFor(findWindowSystems());
    if (!platform) {
        if (error)
            *error = QCoreApplication::translate(
                "Forms", "cannot show the timer: no X server answers and no Wayland session runs");
        return false;
    }
    // Only a probed choice is written; a variable the user set is left as it was.
    if (!platform->isEmpty()) qputenv("QT_QPA_PLATFORM", *platform);
    return true;
}

}  // namespace forms
