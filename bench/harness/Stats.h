#pragma once

// The arithmetic of the benchmark, apart from any X or process work so it can be tested.
#include <cstdint>
#include <optional>
#include <vector>

namespace bench {

// The p-th percentile (0..100) by linear interpolation between the closest ranks, so the
// 50th of an even count is the mean of the middle two; 0 for no values.
double percentile(std::vector<double> values, double p);

struct SecondLags {
    std::vector<double> lagsMs;  // one per second that saw a change
    int missing = 0;             // seconds that saw none
};

// Matches each wall-clock second [S, S+1) from firstSecond on, for that many seconds, with
// the first change of the shown time inside it. Times are CLOCK_REALTIME nanoseconds,
// seconds are whole CLOCK_REALTIME seconds.
SecondLags secondLags(const std::vector<std::int64_t>& changesNs, std::int64_t firstSecond,
                      int seconds);

// When one event of the page's live stream reached the first and the last of the viewers,
// CLOCK_REALTIME nanoseconds.
struct Arrival {
    std::int64_t first = 0;
    std::int64_t last = 0;
};

// For each second as secondLags counts them, how long after the window's change the last
// viewer had the event that carried it: the event that reached a viewer first nearest to
// the change, within half a second. Seconds without a change or without such an event
// give nothing.
std::vector<double> pageLagsMs(const std::vector<std::int64_t>& changesNs,
                               const std::vector<Arrival>& arrivals, std::int64_t firstSecond,
                               int seconds);

// One DAMAGE notification: CLOCK_REALTIME nanoseconds, and the rectangle drawn.
struct Painted {
    std::int64_t ns = 0;
    int x = 0, y = 0, width = 0, height = 0;
};

// How many repaints began in [from, to), from notifications in the order they came. A
// repaint puts each rectangle of its region on the screen once, and they do not overlap: a
// notification begins a new repaint when its rectangle overlaps one of the repaint before,
// or when it follows the one before it by more than the gap. So two repaints in the same
// millisecond count as two, the rectangles of one as one. A repaint begun before `from` is
// not counted.
int countRepaints(const std::vector<Painted>& notifications, std::int64_t from, std::int64_t to,
                  std::int64_t gapNs);

// CPU milliseconds per minute from two readings of utime+stime in clock ticks.
double cpuMsPerMinute(long long ticksBefore, long long ticksAfter, long ticksPerSecond,
                      double elapsedSeconds);

// A figure's ratio to the floor's as the table shows both, each rounded to that many
// decimals, so the printed columns agree; none when the floor shows as zero or either is
// no number.
std::optional<double> shownRatio(double value, double floor, int decimals);

}  // namespace bench
