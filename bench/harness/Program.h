#pragma once

// One run of a measured program: a folder of its own holding a copy of the executable, the
// sounds and modules beside it and its settings file, and the process started there.
#include <sys/types.h>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bench {

struct Subject {
    std::string name;
    std::filesystem::path executable;
    std::vector<std::string> arguments;
    std::optional<std::string> timerIni;  // written beside the copy when given
    int goX = 56;                         // where a click starts the counting, in the window
    int goY = 33;
    int viewers = 0;  // live streams held on its page, on this port, while it is measured
    int webPort = 0;
};

class Run {
public:
    explicit Run(const Subject& subject);
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // Starts the copy; false when the folder could not be laid out or the fork failed.
    bool start();
    // Ends it (TERM, then KILL) and waits for it.
    void stop();
    pid_t pid() const { return m_pid; }
    // What the program printed, for telling why a window never came.
    std::string output() const;

private:
    const Subject& m_subject;
    std::filesystem::path m_folder;
    pid_t m_pid = 0;
};

struct Memory {
    long long rssKiB = 0;
    long long pssKiB = 0;
    // Written pages of its own: unlike PSS and clean private pages, not changed by other
    // processes mapping the same libraries.
    long long privateDirtyKiB = 0;
};
std::optional<Memory> readMemory(pid_t pid);
// utime + stime of the whole process, in clock ticks.
std::optional<long long> readCpuTicks(pid_t pid);
// Nanoseconds on a CPU, summed over the process's present threads (the scheduler's count,
// finer than the ticks above).
std::optional<long long> readCpuNs(pid_t pid);
// Times its threads went to sleep (voluntary context switches, summed over its present
// threads): each is one wake-up to come.
std::optional<long long> readSleeps(pid_t pid);

// How many processes other than this one map a file whose name holds that text; their
// sharing lowers this one's PSS.
int countOtherMappers(pid_t pid, const std::string& file);

// Starts a helper program found on PATH; 0 when it could not be started.
pid_t spawn(const std::vector<std::string>& command);

}  // namespace bench
