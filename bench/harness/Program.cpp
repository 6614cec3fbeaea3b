/*
 * Launches a measured program from a private temporary folder and reads its resources from /proc.
 * Run::start lays out the folder, then forks and execs the copy with its output sent to output.log
 * in that folder; stop ends the process, and the destructor stops it and removes the folder, so
 * output() has to be read first. The read functions parse per-process /proc files and give nullopt
 * when the file cannot be read.
 */
#include "Program.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <spawn.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace bench {

namespace fs = std::filesystem;

Run::Run(const Subject& subject) : m_subject(subject) {}

Run::~Run() {
    stop();
    std::error_code ignored;
    if (!m_folder.empty()) fs::remove_all(m_folder, ignored);
}

bool Run::start() {
    std::string pattern = (fs::temp_directory_path() / "vandrelix-bench-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so the string then holds the folder's name.
    if (!mkdtemp(pattern.data())) return false;
    m_folder = pattern;
    std::error_code error;
    const fs::path program = m_folder / m_subject.executable.filename();
    fs::copy_file(m_subject.executable, program, error);
    if (error) return false;
    // The cues, and the modules the program opens from its own folder.
    for (const auto& entry : fs::directory_iterator(m_subject.executable.parent_path(), error))
        if (entry.path().extension() == ".wav" || entry.path().extension() == ".so") {
            fs::copy_file(entry.path(), m_folder / entry.path().filename(), error);
            if (error) return false;
        }
    if (m_subject.timerIni) {
        std::ofstream ini(m_folder / "Timer.ini", std::ios::binary);
        ini << *m_subject.timerIni;
        if (!ini) return false;
    }

    // Everything the child needs is made before the fork: after it, only system calls.
    const std::string programPath = program.string();
    const std::string folder = m_folder.string();
    const std::string log = (m_folder / "output.log").string();
    // execv takes non-const pointers; the strings they point into live until the exec.
    std::vector<char*> argv{const_cast<char*>(programPath.c_str())};
    for (const std::string& argument : m_subject.arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    m_pid = fork();
    if (m_pid < 0) {
        m_pid = 0;
        return false;
    }
    if (m_pid == 0) {
        // Stdout and stderr both go to the log; if it cannot be opened, the child keeps the
        // parent's.
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out >= 0) {
            dup2(out, 1);
            dup2(out, 2);
        }
        // Running inside the folder makes relative paths such as Timer.ini resolve to the copies;
        // 127 is the exit status when chdir or exec fails.
        if (chdir(folder.c_str()) == 0) execv(programPath.c_str(), argv.data());
        _exit(127);
    }
    return true;
}

// After TERM the child is polled every 10 ms, 300 times (about 3 s), before KILL and a blocking
// wait; clearing m_pid makes a second call do nothing.
void Run::stop() {
    if (!m_pid) return;
    kill(m_pid, SIGTERM);
    for (int i = 0; i < 300; ++i) {
        if (waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
            m_pid = 0;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
    m_pid = 0;
}

std::string Run::output() const {
    std::ifstream log(m_folder / "output.log");
    std::ostringstream text;
    text << log.rdbuf();
    return text.str();
}

// Each line reads as key, number, unit ("Rss: 1234 kB"). Rss and Pss are required; a missing
// Private_Dirty stays 0.
std::optional<Memory> readMemory(pid_t pid) {
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    if (!rollup) return std::nullopt;
    Memory memory;
    bool rss = false, pss = false;
    std::string key;
    long long kib = 0;
    std::string unit;
    while (rollup >> key) {
        if (key == "Rss:" && rollup >> kib >> unit)
            memory.rssKiB = kib, rss = true;
        else if (key == "Pss:" && rollup >> kib >> unit)
            memory.pssKiB = kib, pss = true;
        else if (key == "Private_Dirty:" && rollup >> kib >> unit)
            memory.privateDirtyKiB = kib;
    }
    if (!rss || !pss) return std::nullopt;
    return memory;
}

std::optional<long long> readCpuTicks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return std::nullopt;
    // The command name may hold spaces and brackets; the fields follow its last bracket.
    const auto close = line.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    // Skipping ") " leaves the state, field 3, as the first word.
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    long long utime = 0, stime = 0;
    // After the name: state is field 3, utime 14, stime 15.
    for (int n = 3; n <= 13; ++n) fields >> field;
    if (!(fields >> utime >> stime)) return std::nullopt;
    return utime + stime;
}

// The first number in a thread's schedstat is its time on a CPU in nanoseconds; a thread whose
// file cannot be read adds nothing, and only failing to list the task folder gives nullopt.
std::optional<long long> readCpuNs(pid_t pid) {
    std::error_code error;
    long long total = 0;
    for (const auto& task :
         fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        long long onCpu = 0;
        if (schedstat >> onCpu) total += onCpu;
    }
    if (error) return std::nullopt;
    return total;
}

std::optional<long long> readSleeps(pid_t pid) {
    std::error_code error;
    long long total = 0;
    for (const auto& task :
         fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream status(task.path() / "status");
        std::string key;
        long long count = 0;
        while (status >> key)
            if (key == "voluntary_ctxt_switches:" && status >> count) total += count;
    }
    if (error) return std::nullopt;
    return total;
}

// Names made only of digits are processes; each process whose maps has any line containing the
// text counts once.
int countOtherMappers(pid_t pid, const std::string& file) {
    int count = 0;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        if (name == std::to_string(pid)) continue;
        std::ifstream maps(entry.path() / "maps");
        std::string line;
        while (std::getline(maps, line))
            if (line.find(file) != std::string::npos) {
                ++count;
                break;
            }
    }
    return count;
}

pid_t spawn(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& part : command) argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp searches PATH and passes this process's environment; the child is not waited
    // for here.
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return 0;
    return pid;
}

}  // namespace bench
