#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace forms {

// What the machine offers to show a window on, found before Qt is started.
struct WindowSystems {
    bool platformChosen = false;    // the user named Qt's platform in QT_QPA_PLATFORM
    bool xReachable = false;        // an X server answers on DISPLAY
    bool waylandReachable = false;  // a Wayland compositor answers on its socket
};

// The Qt platform to ask for: X11 wherever an X server answers, since only there may the strip
// place itself and stay above other windows; Wayland when only a compositor answers; empty to
// keep the user's own choice; nothing when no window system answers.
std::optional<QByteArray> platformFor(const WindowSystems& found);

// Tries the window systems the environment names: DISPLAY, and WAYLAND_DISPLAY (wayland-0
// when unset) under XDG_RUNTIME_DIR. Nothing is tried when the user chose a platform.
WindowSystems findWindowSystems();

// Sets QT_QPA_PLATFORM as platformFor says; false, with `error` filled, when no window
// system answers.
bool chooseWindowSystem(QString* error);

}  // namespace forms
