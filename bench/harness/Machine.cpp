/*
 * Builds a one-line description of the machine from the process's CPU affinity, the first model
 * name in /proc/cpuinfo and uname; each part falls back to a fixed text or count when its source
 * fails, so a string is always returned.
 */
#include "Machine.h"

#include <sched.h>
#include <sys/utsname.h>

#include <unistd.h>

#include <fstream>

namespace bench {

namespace {

int usableCpus() {
    cpu_set_t set;
    CPU_ZERO(&set);
    // Counting the affinity mask gives the limit set by pinning; the online processor count is
    // used only when the mask cannot be read.
    if (sched_getaffinity(0, sizeof set, &set) != 0) return int(sysconf(_SC_NPROCESSORS_ONLN));
    return CPU_COUNT(&set);
}

// The first "model name" of /proc/cpuinfo; ARM kernels may name none.
std::string cpuModel() {
    std::ifstream cpuinfo("/proc/cpuinfo");
    for (std::string line; std::getline(cpuinfo, line);) {
        if (line.rfind("model name", 0) != 0) continue;
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        const auto start = line.find_first_not_of(" \t", colon + 1);
        if (start != std::string::npos) return line.substr(start);
    }
    return "CPU model unknown";
}

std::string kernel() {
    utsname names{};
    if (uname(&names) != 0) return "kernel unknown";
    return std::string(names.sysname) + " " + names.release + " " + names.machine;
}

}  // namespace

std::string describeMachine() {
    const int cpus = usableCpus();
    return std::to_string(cpus) + (cpus == 1 ? " CPU, " : " CPUs, ") + cpuModel() + ", " + kernel();
}

}  // namespace bench
