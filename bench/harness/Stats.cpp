/*
 * Number helpers for the benchmark tables: percentiles, per-second lags of window changes,
 * matching page arrivals to changes, grouping damage notifications into repaints, CPU rate and
 * ratios of values as printed. The functions that search timestamps with lower_bound expect those
 * vectors in ascending order, all in nanoseconds on one clock.
 */
#include "Stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace bench {

// Interpolates linearly between neighbouring ranks: for {10, 20, 30, 40} and p 50 the rank is 1.5,
// giving 20 + 10 × 0.5 = 25. An empty input gives 0.
double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const double rank = p / 100.0 * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(rank));
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (rank - static_cast<double>(below));
}

// For each whole second, the lag from its start to the first change inside it; a change at 5.012 s
// gives 12 ms for second 5, and a second with no change is counted as missing.
SecondLags secondLags(const std::vector<std::int64_t>& changesNs, std::int64_t firstSecond,
                      int seconds) {
    constexpr std::int64_t second = 1'000'000'000;
    SecondLags result;
    for (std::int64_t s = firstSecond; s < firstSecond + seconds; ++s) {
        const std::int64_t start = s * second;
        const auto first = std::lower_bound(changesNs.begin(), changesNs.end(), start);
        if (first != changesNs.end() && *first < start + second)
            result.lagsMs.push_back(static_cast<double>(*first - start) / 1e6);
        else
            ++result.missing;
    }
    return result;
}

// For each second holding a change, the arrival whose first time lies nearest that change, within
// half a second, gives a lag of its last time minus the change; seconds with no change or no such
// arrival add nothing.
std::vector<double> pageLagsMs(const std::vector<std::int64_t>& changesNs,
                               const std::vector<Arrival>& arrivals, std::int64_t firstSecond,
                               int seconds) {
    constexpr std::int64_t second = 1'000'000'000;
    std::vector<double> lags;
    for (std::int64_t s = firstSecond; s < firstSecond + seconds; ++s) {
        const auto change = std::lower_bound(changesNs.begin(), changesNs.end(), s * second);
        if (change == changesNs.end() || *change >= (s + 1) * second) continue;
        const Arrival* nearest = nullptr;
        for (const Arrival& a : arrivals)
            if (std::llabs(a.first - *change) < second / 2 &&
                (!nearest || std::llabs(a.first - *change) < std::llabs(nearest->first - *change)))
                nearest = &a;
        if (nearest) lags.push_back(static_cast<double>(nearest->last - *change) / 1e6);
    }
    return lags;
}

// A repaint begins with a notification more than gapNs after the previous one, or with one
// overlapping a rectangle already in the current repaint; it is counted only when that first
// notification lies in [from, to). With a 2 ms gap, adjacent rectangles at 0 and 1 ms are one
// repaint, and one at 5 ms starts another.
int countRepaints(const std::vector<Painted>& notifications, std::int64_t from, std::int64_t to,
                  std::int64_t gapNs) {
    const auto overlap = [](const Painted& a, const Painted& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
               b.y < a.y + a.height;
    };
    int count = 0;
    std::vector<Painted> repaint;
    for (const Painted& n : notifications) {
        const bool begins = repaint.empty() || n.ns - repaint.back().ns > gapNs ||
                            std::any_of(repaint.begin(), repaint.end(),
                                        [&](const Painted& r) { return overlap(r, n); });
        if (begins) {
            repaint.clear();
            if (n.ns >= from && n.ns < to) ++count;
        }
        repaint.push_back(n);
    }
    return count;
}

// 30 ticks at 100 per second over 10 s are 300 ms, or 1800 ms per minute.
double cpuMsPerMinute(long long ticksBefore, long long ticksAfter, long ticksPerSecond,
                      double elapsedSeconds) {
    if (elapsedSeconds <= 0 || ticksPerSecond <= 0) return 0;
    const double ms = static_cast<double>(ticksAfter - ticksBefore) * 1000.0 /
                      static_cast<double>(ticksPerSecond);
    return ms * 60.0 / elapsedSeconds;
}

// Divides the two values as printed with the given decimals: 3.14159 over 1.004 with 2 decimals is
// 3.14 / 1.00. A floor that prints as zero gives nullopt rather than a division by zero.
std::optional<double> shownRatio(double value, double floor, int decimals) {
    if (!std::isfinite(value) || !std::isfinite(floor)) return std::nullopt;
    // Rounded by printf itself, as the table prints them.
    const auto shown = [decimals](double v) {
        char text[512];  // room for the largest double's digits
        std::snprintf(text, sizeof text, "%.*f", decimals, v);
        return std::strtod(text, nullptr);
    };
    const double below = shown(floor);
    if (below == 0) return std::nullopt;
    return shown(value) / below;
}

}  // namespace bench
