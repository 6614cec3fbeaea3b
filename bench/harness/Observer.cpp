/*
 * Connects once to the X server, requires the DAMAGE extension and listens on the root for new
 * top-level windows. After follow(pid), each new top-level window is checked for a _NET_WM_PID
 * equal to that process; matching windows get a DAMAGE object, and the first of them to map
 * becomes the watched window. runUntil pumps events: damage notifications record a pending time,
 * and inspect then fetches the whole window image to decide whether the window is first painted or
 * has changed. The members other than connected() use the connection without checking it, so they
 * need connected() to be true.
 */
#include "Observer.h"

#include <poll.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>

namespace bench {

namespace {

std::int64_t read(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    // Both clocks as one nanosecond count: 3 s and 5 ns give 3'000'000'005.
    return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}

// xcb replies are allocated with malloc, so they are released with free.
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

}  // namespace

Instant now() {
    return {read(CLOCK_MONOTONIC), read(CLOCK_REALTIME)};
}

// Every failure below disconnects and leaves m_connection null, which is what connected() reports.
Observer::Observer() {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c, &xcb_damage_id);
    if (!damage || !damage->present) {
        xcb_disconnect(c);
        return;
    }
    // A server that answers no version query is treated as having no DAMAGE.
    Reply<xcb_damage_query_version_reply_t> version(xcb_damage_query_version_reply(
        c, xcb_damage_query_version(c, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    if (!version) {
        xcb_disconnect(c);
        return;
    }
    m_connection = c;
    m_damageEvent = damage->first_event;
    m_root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;

    const char name[] = "_NET_WM_PID";
    Reply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr));
    // 0 when the atom could not be interned.
    m_pidAtom = atom ? atom->atom : 0;

    // A new top-level window announces itself to the root's substructure listeners.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, m_root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
}

Observer::~Observer() {
    if (m_connection) xcb_disconnect(m_connection);
}

// Destroying the previous program's DAMAGE objects stops its windows from reporting; the flush
// sends that before any new window is watched.
void Observer::follow(pid_t pid) {
    for (xcb_damage_damage_t d : m_damages) xcb_damage_destroy(m_connection, d);
    m_damages.clear();
    xcb_flush(m_connection);
    m_pid = pid;
    m_candidates.clear();
    m_window = 0;
    m_damagedAt.reset();
    m_pixels.clear();
    mapped.reset();
    painted.reset();
    changes.clear();
    damages.clear();
    destroyed = false;
}

// The poll timeout is the time left, rounded down to whole milliseconds plus one and capped at 100
// ms, so done() is checked at least every 100 ms: 3.5 ms left gives 4 ms, 250 ms left gives 100
// ms.
void Observer::runUntil(std::int64_t deadline, const std::function<bool()>& done) {
    const int fd = xcb_get_file_descriptor(m_connection);
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            handle(event, now());
            std::free(event);
        }
        // One image fetch serves every damage notification drained above, stamped with the time of
        // the first of them, so one repaint of many rectangles costs one comparison.
        if (m_damagedAt) {
            inspect();
            continue;  // the image request may have brought more events
        }
        if (xcb_connection_has_error(m_connection)) return;
        if (done && done()) return;
        const std::int64_t left = deadline - now().monotonic;
        if (left <= 0) return;
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, static_cast<int>(std::min<std::int64_t>(left / 1'000'000 + 1, 100)));
    }
}

void Observer::considerWindow(xcb_window_t window) {
    // CreateNotify and PropertyNotify can both name the same window; the candidate set keeps it
    // from getting a second DAMAGE object.
    if (m_window || m_candidates.contains(window)) return;
    Reply<xcb_get_property_reply_t> property(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1),
        nullptr));
    // Only a single 32-bit CARDINAL is read; a missing property or one of another type does not
    // give a length of 4.
    if (!property || xcb_get_property_value_length(property.get()) != 4) return;
    std::uint32_t pid = 0;
    std::memcpy(&pid, xcb_get_property_value(property.get()), 4);
    if (static_cast<pid_t>(pid) != m_pid) return;
    m_candidates.insert(window);
    // Watched before it is mapped, so its first paint cannot slip by.
    const xcb_damage_damage_t damage = xcb_generate_id(m_connection);
    xcb_damage_create(m_connection, damage, window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    m_damages.push_back(damage);
    xcb_flush(m_connection);
}

void Observer::handle(xcb_generic_event_t* event, const Instant& at) {
    // The top bit marks events sent by SendEvent, so it is cleared before comparing types.
    const std::uint8_t type = event->response_type & 0x7f;
    if (type == m_damageEvent + XCB_DAMAGE_NOTIFY) {
        auto* e = reinterpret_cast<xcb_damage_notify_event_t*>(event);
        // Damage reported before the map, or by candidates that were not chosen, is dropped.
        if (e->drawable != m_window || !mapped) return;
        damages.push_back({at, e->area.x, e->area.y, e->area.width, e->area.height});
        if (!m_damagedAt) m_damagedAt = at;
        return;
    }
    switch (type) {
        case XCB_CREATE_NOTIFY: {
            auto* e = reinterpret_cast<xcb_create_notify_event_t*>(event);
            // Only children of the root are considered, only while a pid is followed and no window
            // has been chosen.
            if (e->parent != m_root || !m_pid || m_window) break;
            // Asked before reading the property, so a value set in between still arrives.
            const std::uint32_t mask =
                XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_change_window_attributes(m_connection, e->window, XCB_CW_EVENT_MASK, &mask);
            considerWindow(e->window);
            break;
        }
        case XCB_PROPERTY_NOTIFY: {
            auto* e = reinterpret_cast<xcb_property_notify_event_t*>(event);
            if (e->atom == m_pidAtom && e->state == XCB_PROPERTY_NEW_VALUE)
                considerWindow(e->window);
            break;
        }
        case XCB_MAP_NOTIFY: {
            auto* e = reinterpret_cast<xcb_map_notify_event_t*>(event);
            // The root's substructure listener gets a copy of each MapNotify with event set to the
            // root; only the window's own copy is kept, and only for a candidate.
            if (m_window || e->event != e->window || !m_candidates.contains(e->window)) break;
            m_window = e->window;
            mapped = at;
            // The size read here is kept current by ConfigureNotify and bounds every later image
            // request.
            Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(
                m_connection, xcb_get_geometry(m_connection, m_window), nullptr));
            if (geometry) {
                m_width = geometry->width;
                m_height = geometry->height;
            }
            break;
        }
        case XCB_CONFIGURE_NOTIFY: {
            auto* e = reinterpret_cast<xcb_configure_notify_event_t*>(event);
            if (e->window != m_window || e->event != e->window) break;
            m_width = e->width;
            m_height = e->height;
            break;
        }
        case XCB_DESTROY_NOTIFY: {
            auto* e = reinterpret_cast<xcb_destroy_notify_event_t*>(event);
            if (e->window == m_window && e->event == e->window) destroyed = true;
            break;
        }
        default:
            break;
    }
}

void Observer::inspect() {
    const Instant at = *m_damagedAt;
    m_damagedAt.reset();
    // Without a known size there is no image to request; the pending damage is still consumed.
    if (!m_width || !m_height) return;
    // Not viewable yet (the window manager maps its frame after the window) is an error.
    Reply<xcb_get_image_reply_t> image(
        xcb_get_image_reply(m_connection,
                            xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_window, 0, 0,
                                          m_width, m_height, ~0u),
                            nullptr));
    if (!image) return;
    const std::uint8_t* data = xcb_get_image_data(image.get());
    std::vector<std::uint8_t> pixels(data, data + xcb_get_image_data_length(image.get()));
    // Depth 24 in 32 bits a pixel: the spare byte means nothing.
    if (image->depth == 24 && pixels.size() == std::size_t(m_width) * m_height * 4)
        for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 0;
    // Once painted, any byte difference from the previous image counts as a change.
    if (painted) {
        if (pixels != m_pixels) changes.push_back(at);
    } else if (pixels.size() >= 8) {
        // Pixels are compared four bytes at a time when the data is exactly four bytes a pixel,
        // otherwise byte by byte: a 100×20 window of 8000 bytes compares pixels 1 to 1999 with
        // pixel 0.
        const std::size_t step = pixels.size() == std::size_t(m_width) * m_height * 4 ? 4 : 1;
        for (std::size_t i = step; i + step <= pixels.size(); i += step)
            if (std::memcmp(&pixels[i], &pixels[0], step) != 0) {
                painted = at;
                break;
            }
    }
    // Stored even before painted is set, so it is the baseline for the next comparison.
    m_pixels = std::move(pixels);
}

std::optional<std::pair<int, int>> Observer::screenPosition() {
    if (!m_window) return std::nullopt;
    // The window's origin translated into root coordinates.
    Reply<xcb_translate_coordinates_reply_t> place(xcb_translate_coordinates_reply(
        m_connection, xcb_translate_coordinates(m_connection, m_window, m_root, 0, 0), nullptr));
    if (!place) return std::nullopt;
    return std::pair<int, int>{place->dst_x, place->dst_y};
}

}  // namespace bench
