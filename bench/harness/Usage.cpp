/*
 * Reads a process's cumulative CPU ticks, scheduler nanoseconds and voluntary context switches,
 * stamped with the time, and turns two such readings into rates per minute over the monotonic time
 * between them.
 */
#include "Usage.h"

#include "Program.h"
#include "Stats.h"

#include <unistd.h>

namespace bench {

Usage readUsage(pid_t pid) {
    Usage usage;
    usage.at = now();
    usage.cpuTicks = readCpuTicks(pid);
    usage.cpuNs = readCpuNs(pid);
    usage.sleeps = readSleeps(pid);
    return usage;
}

PerMinute perMinute(const Usage& before, const Usage& after) {
    const double seconds = double(after.at.monotonic - before.at.monotonic) / 1e9;
    PerMinute rates;
    // Readings with no time between them give all-zero rates rather than a division by zero.
    if (seconds <= 0) return rates;
    rates.cpuMs = cpuMsPerMinute(*before.cpuTicks, *after.cpuTicks, sysconf(_SC_CLK_TCK), seconds);
    rates.cpuMsExact = double(*after.cpuNs - *before.cpuNs) / 1e6 * 60 / seconds;
    rates.wakeUps = double(*after.sleeps - *before.sleeps) * 60 / seconds;
    return rates;
}

}  // namespace bench
