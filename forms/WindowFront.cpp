#include "forms/WindowFront.h"

#include <xcb/xcb.h>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace forms {

namespace {

// The window-manager hints' source indication of a pager or task bar: the user asked.
constexpr std::uint32_t UserSource = 2;
constexpr std::uint32_t AllDesktops = 0xFFFFFFFF;

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, false, std::strlen(name), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

std::optional<std::uint32_t> desktopOf(xcb_connection_t* connection, xcb_window_t window,
                                       const char* property) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, false, window, atom(connection, property), XCB_ATOM_CARDINAL,
                         0, 1),
        nullptr);
    std::optional<std::uint32_t> desktop;
    if (reply && xcb_get_property_value_length(reply) == sizeof(std::uint32_t))
        desktop = *static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
    std::free(reply);
    return desktop;
}

// The window manager takes requests about its windows as messages to the root window.
void ask(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window, const char* request,
         std::uint32_t first, std::uint32_t second) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(connection, request);
    message.data.data32[0] = first;
    message.data.data32[1] = second;
    xcb_send_event(connection, false, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
}

void bringToFrontOnX11(xcb_connection_t* connection, xcb_window_t window) {
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    if (!geometry) return;
    const xcb_window_t root = geometry->root;
    std::free(geometry);

    // Activating a window on another desktop would take the user there, or be refused; a
    // window on all desktops is on this one already.
    const auto current = desktopOf(connection, root, "_NET_CURRENT_DESKTOP");
    const auto own = desktopOf(connection, window, "_NET_WM_DESKTOP");
    if (current && own && *own != AllDesktops && *own != *current)
        ask(connection, root, window, "_NET_WM_DESKTOP", *current, UserSource);
    ask(connection, root, window, "_NET_ACTIVE_WINDOW", UserSource, XCB_CURRENT_TIME);
    xcb_flush(connection);
}

}  // namespace

void bringToFront(QWidget& window) {
    window.show();
    // The offscreen platform answers as X11 too, without a connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (xcb_connection_t* connection = x11 ? x11->connection() : nullptr)
        if (const QWindow* handle = window.windowHandle())
            bringToFrontOnX11(connection, xcb_window_t(handle->winId()));
    window.raise();
    window.activateWindow();
}

}  // namespace forms
