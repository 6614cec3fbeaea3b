#pragma once

// What a process has used up to one instant, and what it used a minute between two such
// readings: the figures compared over a window of time.
#include "Observer.h"

#include <sys/types.h>
#include <optional>

namespace bench {

struct Usage {
    Instant at;
    std::optional<long long> cpuTicks;  // utime + stime
    std::optional<long long> cpuNs;     // the scheduler's, over its threads
    std::optional<long long> sleeps;    // voluntary context switches, over its threads
    // False once the process is gone.
    bool whole() const { return cpuTicks && cpuNs && sleeps; }
};
Usage readUsage(pid_t pid);

// Between two whole readings of one process.
struct PerMinute {
    double cpuMs = 0;       // from whole clock ticks, coarse
    double cpuMsExact = 0;  // from the scheduler's nanoseconds
    double wakeUps = 0;
};
PerMinute perMinute(const Usage& before, const Usage& after);

}  // namespace bench
