#pragma once

// Watches the X server from outside a program: which window its process maps, when that
// window is first painted, and each moment its pixels change, as X DAMAGE reports them.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <sys/types.h>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace bench {

// One instant on both clocks, in nanoseconds: monotonic for durations, realtime to set
// beside the wall clock's seconds.
struct Instant {
    std::int64_t monotonic = 0;
    std::int64_t realtime = 0;
};
Instant now();

// One DAMAGE notification: when it came, and the rectangle of the window drawn.
struct Damage {
    Instant at;
    int x = 0, y = 0, width = 0, height = 0;
};

class Observer {
public:
    Observer();
    ~Observer();
    Observer(const Observer&) = delete;
    Observer& operator=(const Observer&) = delete;

    bool connected() const { return m_connection != nullptr; }

    // Forgets the last program and looks for the window this process maps.
    void follow(pid_t pid);
    // Handles the X events until the monotonic deadline, or until done() says so.
    void runUntil(std::int64_t deadline, const std::function<bool()>& done = {});

    std::optional<Instant> mapped;
    // The first moment the mapped window showed more than one colour: its text is drawn.
    std::optional<Instant> painted;
    // Each later moment the window's pixels differed from what they were before.
    std::vector<Instant> changes;
    // Each DAMAGE notification of the mapped window, whether its pixels changed or not: a
    // repaint brings one for each rectangle it puts on the screen.
    std::vector<Damage> damages;
    bool destroyed = false;

    // The window's top-left corner on the screen.
    std::optional<std::pair<int, int>> screenPosition();

private:
    void handle(xcb_generic_event_t* event, const Instant& at);
    void considerWindow(xcb_window_t window);
    void inspect();

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    std::uint8_t m_damageEvent = 0;
    xcb_atom_t m_pidAtom = 0;

    pid_t m_pid = 0;
    std::set<xcb_window_t> m_candidates;
    std::vector<xcb_damage_damage_t> m_damages;
    xcb_window_t m_window = 0;
    int m_width = 0;
    int m_height = 0;
    std::optional<Instant> m_damagedAt;
    std::vector<std::uint8_t> m_pixels;
};

}  // namespace bench
