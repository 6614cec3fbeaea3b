/*
 * Drives a subject program through an Observer. launch records the exec instant, starts the Run
 * and waits in the observer's event loop for a painted window; finish stops it and waits for the
 * window to go. xdotool and click act on the display while the observer keeps reading events, and
 * fail ends the whole benchmark with the subject's output.
 */
#include "Drive.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iostream>

namespace bench {

void note(const std::string& line) {
    std::cerr << line << std::endl;
}

void fail(const std::string& why, const Run& run) {
    std::cerr << "vandrelix-bench: " << why << "\n--- its output ---\n"
              << run.output() << "------------------" << std::endl;
    std::exit(1);
}

std::string loadAverage() {
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    // The first three fields are the 1, 5 and 15 minute averages; an unreadable file gives empty
    // fields.
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

void launch(Observer& x, Run& run, const Subject& subject, Instant& exec) {
    // exec is taken before start, so the 30 s wait, and any figure measured from exec, includes
    // the process's own start.
    exec = now();
    if (!run.start()) fail("could not start " + subject.executable.string(), run);
    x.follow(run.pid());
    x.runUntil(exec.monotonic + 30 * kSecond, [&] { return x.painted.has_value(); });
    if (!x.painted) fail(subject.name + ": no painted window within 30 s", run);
}

void finish(Observer& x, Run& run) {
    run.stop();
    // The next start must not share the screen with this window.
    x.runUntil(now().monotonic + 5 * kSecond, [&] { return x.destroyed; });
}

bool xdotool(Observer& x, const std::vector<std::string>& arguments) {
    std::vector<std::string> command{"xdotool"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const pid_t pid = spawn(command);
    if (!pid) {
        note("could not start xdotool");
        return false;
    }
    int status = 0;
    // waitpid with WNOHANG is polled inside runUntil instead of blocking, so the observer goes on
    // taking the window's events while xdotool runs.
    x.runUntil(now().monotonic + 10 * kSecond,
               [&] { return waitpid(pid, &status, WNOHANG) == pid; });
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    note("xdotool failed");
    return false;
}

void click(Observer& x, int atX, int atY) {
    xdotool(x, {"mousemove", std::to_string(atX), std::to_string(atY), "sleep", "0.2", "click", "1",
                "sleep", "0.2", "mousemove", "1270", "1010"});
}

std::int64_t monotonicAt(std::int64_t realtime) {
    const Instant t = now();
    // Shifts by the gap between the two clocks read at one instant: a realtime 2 s after now maps
    // to the current monotonic reading plus 2 s.
    return t.monotonic + (realtime - t.realtime);
}

}  // namespace bench
