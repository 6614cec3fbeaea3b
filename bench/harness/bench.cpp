// Measures the timer beside the minimal window, taking turns, on the X display it is given:
// the delay of each shown second, start-up, memory, CPU, wake-ups and what the session bus
// daemon spends meanwhile. Prints one table, each figure beside the minimal window's. With
// --flash, what the time's flash costs instead (Flash.h).
#include "Drive.h"
#include "Flash.h"
#include "Machine.h"
#include "Observer.h"
#include "Program.h"
#include "Stats.h"
#include "Usage.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

using namespace bench;
namespace fs = std::filesystem;

// Everything the command line can set. The defaults here are the ones kUsage lists, and parse
// fills in viewed only after every option is read.
struct Options {
    // Its Timer.ini, with CR LF line ends, places the window at 0, 0 and sets five minutes, the
    // same place and count the minimal window has.
    Subject timer{"timer",
                  "build-bench/bin/vandrelix-timer",
                  {},
                  std::string("[Settings]\r\nLeft=0\r\nTop=0\r\nSetTime=0:05:00\r\n")};
    // No Timer.ini is written beside the minimal window, and its click point is copied from the
    // timer's after parsing.
    Subject minimal{"minimal", "build-bench-tools/bench-minimal", {}, std::nullopt};
    // The timer again, serving its page to that many viewers.
    Subject viewed{"viewers", "", {}, std::nullopt};
    fs::path viewersHelper = "build-bench-tools/bench-viewers";
    int viewerCount = 50;
    // These counted seconds are shared out over the rounds, not taken once per round.
    int lagSeconds = 120;
    int rounds = 3;
    // Timed start-ups per program, which come after one untimed warm-up each of the timer and the
    // minimal window.
    int startups = 10;
    int idleSeconds = 30;
    int settleSeconds = 5;
    // Empty means no CSV files are written.
    fs::path raw;
    bool flash = false;
    // The session bus daemon the timer's signals go through; 0 when not known.
    pid_t busPid = 0;
    std::string timerCommit;
};

// Printed to stderr after any rejected option, and on its own for --help.
const char kUsage[] = R"(usage: vandrelix-bench [options]
  --timer PATH          the timer's executable (build-bench/bin/vandrelix-timer)
  --timer-name NAME     its column's heading (timer)
  --timer-commit TEXT   the commit it was built from, printed above the table
  --timer-arg ARG       an argument for it; repeat for more
  --timer-ini FILE      Timer.ini to put beside it, byte for byte
                        (default: Left=0, Top=0, SetTime=0:05:00)
  --no-timer-ini        start it without a Timer.ini
  --go X,Y              where in its window a click starts the counting (56,33)
  --minimal PATH        the minimal window (build-bench-tools/bench-minimal)
  --viewers PATH        the viewers of the timer's page (build-bench-tools/bench-viewers)
  --viewer-count N      live streams on the page in the timer's second run (50)
  --web-port N          the port it serves them on (18765)
  --lag-seconds N       seconds of counting observed per program, over all rounds (120)
  --rounds N            sessions per program, taking turns; their idle and counting
                        windows give the medians (3)
  --startups N          timed start-ups per program (10)
  --idle-seconds N      idle CPU window per session (30)
  --settle N            seconds after start before memory and idle CPU (5)
  --bus-pid PID         the session bus daemon, whose CPU time over each idle and
                        counting window is then measured too
  --raw FOLDER          also write every sample there as CSV
  --quick               20 s of counting in one round, 3 start-ups, 10 s idle
  --flash               instead, the timer's repaints, wake-ups and CPU around zero
                        with the time's flash and without it, each with a Timer.ini
                        of its own (about two minutes)
)";

// Walks the arguments once, in order, so a later option overrides an earlier one: --quick --rounds
// 5 gives five rounds, while --rounds 5 --quick gives one. A missing value, an unknown option or
// --help prints the usage and gives nothing.
std::optional<Options> parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the next argument as this option's value and steps past it. It gives nothing when
        // the option is the last argument.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        // atoi gives 0 for text that is no number, so such text, zero and negatives are all
        // refused, and --bus-pid 0 with them.
        auto number = [&](int& into) {
            const auto v = value();
            if (!v) return false;
            into = std::atoi(v->c_str());
            return into > 0;
        };
        bool ok = true;
        if (a == "--timer") {
            const auto v = value();
            if ((ok = bool(v))) o.timer.executable = *v;
        } else if (a == "--timer-name") {
            const auto v = value();
            if ((ok = bool(v))) o.timer.name = *v;
        } else if (a == "--timer-commit") {
            const auto v = value();
            if ((ok = bool(v))) o.timerCommit = *v;
        } else if (a == "--timer-arg") {
            const auto v = value();
            if ((ok = bool(v))) o.timer.arguments.push_back(*v);
        } else if (a == "--timer-ini") {
            const auto v = value();
            // The file is read whole and in binary so its CR LF and every other byte reach the
            // timer unchanged. ok needs both a path and a file that opened.
            std::ifstream file(v.value_or(""), std::ios::binary);
            std::ostringstream text;
            text << file.rdbuf();
            if ((ok = bool(v) && bool(file))) o.timer.timerIni = text.str();
        } else if (a == "--no-timer-ini") {
            o.timer.timerIni.reset();
        } else if (a == "--go") {
            const auto v = value();
            // Both coordinates must parse, as in --go 56,33; a single number refuses the option.
            ok = v && std::sscanf(v->c_str(), "%d,%d", &o.timer.goX, &o.timer.goY) == 2;
        } else if (a == "--minimal") {
            const auto v = value();
            if ((ok = bool(v))) o.minimal.executable = *v;
        } else if (a == "--viewers") {
            const auto v = value();
            if ((ok = bool(v))) o.viewersHelper = *v;
        } else if (a == "--viewer-count") {
            ok = number(o.viewerCount);
        } else if (a == "--web-port") {
            ok = number(o.viewed.webPort);
        } else if (a == "--lag-seconds") {
            ok = number(o.lagSeconds);
        } else if (a == "--rounds") {
            ok = number(o.rounds);
        } else if (a == "--startups") {
            ok = number(o.startups);
        } else if (a == "--idle-seconds") {
            ok = number(o.idleSeconds);
        } else if (a == "--settle") {
            ok = number(o.settleSeconds);
        } else if (a == "--bus-pid") {
            ok = number(o.busPid);
        } else if (a == "--raw") {
            const auto v = value();
            if ((ok = bool(v))) o.raw = *v;
        } else if (a == "--flash") {
            o.flash = true;
        } else if (a == "--quick") {
            o.lagSeconds = 20;
            o.rounds = 1;
            o.startups = 3;
            o.idleSeconds = 10;
        } else {
            ok = false;
        }
        if (!ok) {
            // --help matches no branch and so arrives here too, where it gets the usage without
            // the error line.
            std::cerr << (a == "--help" ? "" : "bad option: " + a + "\n") << kUsage;
            return std::nullopt;
        }
    }
    o.minimal.goX = o.timer.goX;
    o.minimal.goY = o.timer.goY;
    // A --web-port read earlier survives the copy below; otherwise the port is 18765.
    const int port = o.viewed.webPort > 0 ? o.viewed.webPort : 18765;
    // The viewed subject is the timer as configured, with its executable, arguments, Timer.ini and
    // click point, so any --timer-arg applies to both of these columns.
    o.viewed = o.timer;
    // This becomes the column heading, for example "50 viewers" at the default count.
    o.viewed.name = std::to_string(o.viewerCount) + " viewers";
    o.viewed.viewers = o.viewerCount;
    o.viewed.webPort = port;
    o.viewed.arguments.push_back("--web=" + std::to_string(port));
    return o;
}

// Idle or counting: one value a session of each figure, per minute.
struct Window {
    // Each vector gets one value per session. busCpuMs stays empty without --bus-pid.
    std::vector<double> cpuMs, cpuMsExact, wakeUps, busCpuMs;
};

struct Figures {
    // mappedMs and paintedMs get one value per timed start-up, and the rest get one per session.
    std::vector<double> mappedMs, paintedMs, rssKiB, pssKiB, privateDirtyKiB;
    // PSS read while no process outside the benchmark shared the Qt libraries.
    std::vector<double> pssAloneKiB;
    Window idle, counting;
    SecondLags lags;
    // How long after the window's change the last viewer of the page had it.
    std::vector<double> pageLagsMs;
};

// Fixed-point text with that many decimals: 12.0 with 2 decimals gives "12.00".
std::string format(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// launch fills exec with the start instant. The two start-up figures are the distances in ms from
// it to the Observer's mapped and painted instants. A null figures makes this an untimed warm-up.
void startUp(Observer& x, const Subject& subject, Figures* figures) {
    Run run(subject);
    Instant exec;
    launch(x, run, subject, exec);
    if (figures) {
        figures->mappedMs.push_back(double(x.mapped->monotonic - exec.monotonic) / 1e6);
        figures->paintedMs.push_back(double(x.painted->monotonic - exec.monotonic) / 1e6);
    }
    finish(x, run);
}

// The subject and the bus daemon, when known, read together.
struct Sample {
    Usage subject;
    std::optional<Usage> bus;
};
Sample sample(pid_t pid, pid_t busPid) {
    // With busPid 0 no bus reading is taken, and that absence is what later makes add skip the bus
    // figures.
    return {readUsage(pid), busPid ? std::optional(readUsage(busPid)) : std::nullopt};
}

// Adds what the subject, and the bus daemon, used a minute between two samples.
void add(Window& into, const Sample& before, const Sample& after, const std::string& why,
         const Run& run) {
    // Every figure of both readings is needed. A process that ended in between stops the run
    // through fail, with the caller's reason.
    if (!before.subject.whole() || !after.subject.whole()) fail(why, run);
    const PerMinute used = perMinute(before.subject, after.subject);
    into.cpuMs.push_back(used.cpuMs);
    into.cpuMsExact.push_back(used.cpuMsExact);
    into.wakeUps.push_back(used.wakeUps);
    // Both samples come from the same busPid, so a bus reading in before means after has one too.
    if (!before.bus) return;
    if (!before.bus->whole() || !after.bus->whole()) fail("the session bus daemon ended", run);
    // Only the scheduler's nanoseconds are kept for the daemon.
    into.busCpuMs.push_back(perMinute(*before.bus, *after.bus).cpuMsExact);
}

// One sitting: memory and idle CPU after the settle time, then a click and the counting.
// The viewers' helper, once every one of its streams has had its first event; it notes in
// the report how many are connected and the fewest and most events one of them received.
struct Viewers {
    pid_t pid = 0;
    fs::path report;
    // The report's first three numbers: connected viewers, then the fewest and the most events one
    // of them received. Each is zero while the report is missing or short.
    std::vector<int> read() const {
        std::ifstream file(report);
        std::vector<int> v(3, 0);
        file >> v[0] >> v[1] >> v[2];
        return v;
    }
    // After the three counts, the report holds one first and last pair per event, read until the
    // numbers run out.
    std::vector<Arrival> arrivals() const {
        std::ifstream file(report);
        int ignored = 0;
        file >> ignored >> ignored >> ignored;
        std::vector<Arrival> all;
        for (Arrival a; file >> a.first >> a.last;) all.push_back(a);
        return all;
    }
    // Stops and reaps the helper, then deletes the report so that a later watch starts without
    // one.
    void stop() const {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        fs::remove(report);
    }
};

Viewers watch(Observer& x, const Subject& subject, const Options& o, const Run& run) {
    Viewers v;
    // The report is named after this benchmark's pid, and any leftover is removed first, so stale
    // counts cannot end the wait below.
    v.report = fs::temp_directory_path() / ("vandrelix-viewers-" + std::to_string(getpid()));
    fs::remove(v.report);
    // The helper gets the port, how many streams to open and where to write its report.
    v.pid = spawn({o.viewersHelper.string(), std::to_string(subject.webPort),
                   std::to_string(subject.viewers), v.report.string()});
    if (!v.pid) fail("could not start " + o.viewersHelper.string(), run);
    // Waits up to 30 s for every viewer to connect, and returns early once the report shows that
    // they have.
    x.runUntil(now().monotonic + 30 * kSecond, [&] { return v.read()[0] == subject.viewers; });
    if (const int connected = v.read()[0]; connected != subject.viewers) {
        // Left running, it would keep knocking on the port of the next benchmark.
        v.stop();
        fail(std::to_string(connected) + " of " + std::to_string(subject.viewers) +
                 " viewers connected to the timer's page",
             run);
    }
    return v;
}

void session(Observer& x, const Subject& subject, const Options& o, int countSeconds,
             Figures& figures, std::ofstream* raw) {
    // Runs one sitting in order: settle, memory, the idle window, the click, the counting window,
    // then the lags and the notes.
    Run run(subject);
    Instant exec;
    launch(x, run, subject, exec);
    const pid_t pid = run.pid();
    std::optional<Viewers> viewers;
    // The viewers connect once the window is up and before the settle time ends, so memory and the
    // idle window include serving them.
    if (subject.viewers > 0) viewers = watch(x, subject, o, run);

    // The settle time counts from exec, not from the moment the viewers connected.
    x.runUntil(exec.monotonic + o.settleSeconds * kSecond);
    const auto memory = readMemory(pid);
    // Counted at the same moment as the memory reading, before the idle window.
    const int qtSharers = countOtherMappers(pid, "libQt6Core.so");
    // No memory reading means the process is gone. The figures are stored only after the idle
    // window has also succeeded.
    if (!memory) fail(subject.name + " ended early", run);
    const Sample idleStart = sample(pid, o.busPid);
    // The idle window is timed from its own first sample, not from the settle point, so the cost
    // of the memory reads falls outside it.
    x.runUntil(idleStart.subject.at.monotonic + o.idleSeconds * kSecond);
    add(figures.idle, idleStart, sample(pid, o.busPid), subject.name + " ended early", run);
    figures.rssKiB.push_back(double(memory->rssKiB));
    figures.pssKiB.push_back(double(memory->pssKiB));
    // Only readings taken with no other process mapping libQt6Core feed the "alone" PSS row.
    if (qtSharers == 0) figures.pssAloneKiB.push_back(double(memory->pssKiB));
    figures.privateDirtyKiB.push_back(double(memory->privateDirtyKiB));

    const auto place = x.screenPosition();
    if (!place) fail(subject.name + ": its window is gone", run);
    // The click lands at the go offset inside the window's current position on the screen.
    click(x, place->first + subject.goX, place->second + subject.goY);

    // Two whole seconds after the click pass before the first one counted.
    const Instant clicked = now();
    // A click at 1000.4 s realtime gives firstSecond 1003, which leaves the whole seconds 1001 and
    // 1002 uncounted.
    const std::int64_t firstSecond = clicked.realtime / kSecond + 3;
    // Wall-clock second boundaries are turned into monotonic deadlines for runUntil.
    x.runUntil(monotonicAt(firstSecond * kSecond));
    const Sample countStart = sample(pid, o.busPid);
    x.runUntil(monotonicAt((firstSecond + countSeconds) * kSecond));
    const Sample countEnd = sample(pid, o.busPid);
    // A change just at the end is still on its way.
    x.runUntil(countEnd.subject.at.monotonic + kSecond / 10);
    add(figures.counting, countStart, countEnd, subject.name + " ended while counting", run);

    std::vector<std::int64_t> changes;
    for (const Instant& c : x.changes) changes.push_back(c.realtime);
    // Changes are matched by realtime against whole wall-clock seconds from firstSecond on.
    const SecondLags lags = secondLags(changes, firstSecond, countSeconds);
    if (lags.lagsMs.empty()) note(subject.name + ": the shown time never changed after the click");
    figures.lags.lagsMs.insert(figures.lags.lagsMs.end(), lags.lagsMs.begin(), lags.lagsMs.end());
    figures.lags.missing += lags.missing;
    // Every change in the window is counted, not only the first of each second, so repeated
    // changes show in the note.
    const auto inWindow = std::count_if(changes.begin(), changes.end(), [&](std::int64_t c) {
        return c >= firstSecond * kSecond && c < (firstSecond + countSeconds) * kSecond;
    });
    note("  PSS " + std::to_string(memory->pssKiB) + " KiB (" + std::to_string(qtSharers) +
         " other processes map Qt), private dirty " + std::to_string(memory->privateDirtyKiB) +
         " KiB; CPU idle " + format(figures.idle.cpuMsExact.back(), 2) + ", counting " +
         format(figures.counting.cpuMsExact.back(), 2) + " ms and wake-ups idle " +
         format(figures.idle.wakeUps.back(), 0) + ", counting " +
         format(figures.counting.wakeUps.back(), 0) + " per minute; " + std::to_string(inWindow) +
         " changes in " + std::to_string(countSeconds) + " s");
    if (o.busPid)
        note("  bus daemon CPU idle " + format(figures.idle.busCpuMs.back(), 2) + ", counting " +
             format(figures.counting.busCpuMs.back(), 2) + " ms per minute");
    if (viewers) {
        const std::vector<int> v = viewers->read();
        note("  " + std::to_string(v[0]) + " viewers connected at the end; each received " +
             std::to_string(v[1]) + " to " + std::to_string(v[2]) + " events");
        // Pairs each second's change with the viewers' event nearest to it, as pageLagsMs
        // describes.
        const std::vector<double> page =
            pageLagsMs(changes, viewers->arrivals(), firstSecond, countSeconds);
        figures.pageLagsMs.insert(figures.pageLagsMs.end(), page.begin(), page.end());
        viewers->stop();
    }
    if (raw)
        for (std::int64_t s = firstSecond; s < firstSecond + countSeconds; ++s) {
            const SecondLags one = secondLags(changes, s, 1);
            *raw << subject.name << ',' << s << ','
                 << (one.lagsMs.empty() ? std::string("") : std::to_string(one.lagsMs[0])) << '\n';
        }
    finish(x, run);
}

// The timer and its ratio to the minimal window, the timer with viewers and its ratio, and
// the minimal window; "-" for a figure a program does not have and a ratio to a zero.
void row(const std::string& figure, double timer, double viewed, double minimal, int decimals) {
    // NaN marks a figure a column does not have, and it prints as "-".
    const auto shown = [&](double value) {
        return std::isnan(value) ? std::string("-") : format(value, decimals);
    };
    // A ratio is of the figures as printed against minimal's, and is always shown with two
    // decimals; a missing ratio prints as "-".
    const auto ratio = [&](double value) {
        const auto r = shownRatio(value, minimal, decimals);
        return r ? format(*r, 2) : std::string("-");
    };
    // Uses the same widths as the header line in main, so the columns line up.
    std::printf("%-46s %10s %7s %10s %7s %10s\n", figure.c_str(), shown(timer).c_str(),
                ratio(timer).c_str(), shown(viewed).c_str(), ratio(viewed).c_str(),
                shown(minimal).c_str());
}

}  // namespace

int main(int argc, char** argv) {
    // The exit status is 2 for bad options, a program that is not executable, an unreadable bus
    // pid or no display.
    const auto options = parse(argc, argv);
    if (!options) return 2;
    const Options& o = *options;
    std::vector<fs::path> programs{o.timer.executable};
    // In flash mode only the timer runs, so only it has to be executable.
    if (!o.flash) programs.insert(programs.end(), {o.minimal.executable, o.viewersHelper});
    for (const fs::path& p : programs)
        if (access(p.c_str(), X_OK) != 0) {
            std::cerr << "vandrelix-bench: not an executable: " << p << '\n';
            return 2;
        }
    // Checked once, up front, so that a wrong pid fails before any measuring starts.
    if (o.busPid && !readUsage(o.busPid).whole()) {
        std::cerr << "vandrelix-bench: no process to read with --bus-pid " << o.busPid << '\n';
        return 2;
    }
    Observer x;
    if (!x.connected()) {
        std::cerr << "vandrelix-bench: no X display with the DAMAGE extension\n";
        return 2;
    }
    // --flash runs its own measurement and returns its status; none of the table below is printed.
    if (o.flash) return measureFlash(x, o.timer, o.raw);
    std::unique_ptr<std::ofstream> raw;
    if (!o.raw.empty()) {
        fs::create_directories(o.raw);
        raw = std::make_unique<std::ofstream>(o.raw / "lag.csv");
        *raw << "program,second,lag_ms\n";
    }

    Figures timer, minimal, viewed;
    const Subject* subjects[] = {&o.timer, &o.minimal, &o.viewed};
    Figures* figures[] = {&timer, &minimal, &viewed};

    // The first start of each reads its files from disk; the rest find them cached.
    note("load average " + loadAverage() + "; warming up");
    // Only the timer and the minimal window warm up, because the viewed subject runs the timer's
    // executable, whose files are then already cached.
    for (int k = 0; k < 2; ++k) startUp(x, *subjects[k], nullptr);
    // The timer with viewers starts as it does for them, serving its page; they come only
    // once its window is up, so none is there yet.
    note("start-up x " + std::to_string(o.startups));
    // Start-ups alternate among the three programs, so each program's start-ups are spread over
    // the same stretch of time.
    for (int i = 0; i < o.startups; ++i)
        for (int k = 0; k < 3; ++k) startUp(x, *subjects[k], figures[k]);
    for (int r = 0; r < o.rounds; ++r) {
        // The rounds share the counted seconds; the first ones take what does not divide.
        const int seconds = o.lagSeconds / o.rounds + (r < o.lagSeconds % o.rounds ? 1 : 0);
        // Within a round the three programs take turns as well, each in a session of its own.
        for (int k = 0; k < 3; ++k) {
            note("round " + std::to_string(r + 1) + "/" + std::to_string(o.rounds) + ": " +
                 subjects[k]->name + ", " + std::to_string(seconds) + " s counting");
            session(x, *subjects[k], o, seconds, *figures[k], raw.get());
        }
    }
    if (raw) {
        // Warm-ups do not appear here because they recorded nothing.
        std::ofstream startups(o.raw / "startup.csv");
        startups << "program,mapped_ms,painted_ms\n";
        for (int k = 0; k < 3; ++k)
            for (std::size_t i = 0; i < figures[k]->paintedMs.size(); ++i)
                startups << subjects[k]->name << ',' << figures[k]->mappedMs[i] << ','
                         << figures[k]->paintedMs[i] << '\n';
    }

    note("load average " + loadAverage());
    // The 50th percentile: the mean of the middle two for an even count, and 0 when there are no
    // values.
    const auto median = [](const std::vector<double>& v) { return percentile(v, 50); };
    if (!o.timerCommit.empty()) std::printf("commit measured: %s\n", o.timerCommit.c_str());
    std::printf("machine: %s\n", describeMachine().c_str());
    std::printf(
        "idle and counting figures: medians of %d session%s, %d s idle each, %d s counting "
        "in all\n",
        o.rounds, o.rounds == 1 ? "" : "s", o.idleSeconds, o.lagSeconds);
    std::printf("%-46s %10s %7s %10s %7s %10s\n", "figure", o.timer.name.c_str(), "ratio",
                o.viewed.name.c_str(), "ratio", "minimal");
    // One figure of the three runs.
    const auto line = [&](const std::string& figure, auto of, int decimals) {
        row(figure, of(timer), of(viewed), of(minimal), decimals);
    };
    const std::string counted = std::to_string(o.lagSeconds) + " s";
    // The 100th percentile is the largest lag.
    for (const auto& [figure, p] : {std::pair{"second lag median, ms (" + counted + ")", 50.0},
                                    {std::string("second lag p95, ms"), 95.0},
                                    {std::string("second lag p99, ms"), 99.0},
                                    {std::string("second lag max, ms"), 100.0}})
        line(
            figure, [p](const Figures& f) { return percentile(f.lags.lagsMs, p); }, 1);
    // Missing seconds are a sum over all sessions, not a median.
    line(
        "seconds with no change", [](const Figures& f) { return double(f.lags.missing); }, 0);
    // Only the viewed run fills pageLagsMs, so these rows appear only when at least one second was
    // matched.
    if (!viewed.pageLagsMs.empty()) {
        // Only the viewed timer has a page; below zero, its last viewer had the new second
        // before the window showed it.
        const std::string matched =
            " (" + std::to_string(viewed.pageLagsMs.size()) + " of " + counted + ")";
        // The timer and minimal columns get NaN, so those columns and both ratios print "-".
        for (const auto& [figure, p] : {std::pair{"page behind window, median, ms" + matched, 50.0},
                                        {std::string("page behind window, p99, ms"), 99.0},
                                        {std::string("page behind window, max, ms"), 100.0}})
            row(figure, NAN, percentile(viewed.pageLagsMs, p), NAN, 1);
    }
    const std::string starts = " (median of " + std::to_string(o.startups) + ")";
    line(
        "start-up to mapped, ms" + starts, [&](const Figures& f) { return median(f.mappedMs); }, 1);
    line(
        "start-up to first paint, ms" + starts,
        [&](const Figures& f) { return median(f.paintedMs); }, 1);
    const std::string after = " " + std::to_string(o.settleSeconds) + " s after start";
    line(
        "RSS, MiB," + after, [&](const Figures& f) { return median(f.rssKiB) / 1024; }, 1);
    // Another program mapping Qt takes a share of its pages from both; when every reading
    // had one, the row says so.
    const bool alone =
        !timer.pssAloneKiB.empty() && !minimal.pssAloneKiB.empty() && !viewed.pssAloneKiB.empty();
    // When any column lacks a reading taken alone, every column falls back to all of its readings,
    // so the three stay comparable.
    if (alone)
        line(
            "PSS, MiB," + after + ", alone",
            [&](const Figures& f) { return median(f.pssAloneKiB) / 1024; }, 1);
    else
        line(
            "PSS, MiB," + after + ", Qt shared by others",
            [&](const Figures& f) { return median(f.pssKiB) / 1024; }, 1);
    line(
        "private dirty, MiB," + after,
        [&](const Figures& f) { return median(f.privateDirtyKiB) / 1024; }, 1);
    // A figure of the idle windows, then of the counting ones: "<head>idle<tail>".
    const auto windows = [&](const std::string& head, const std::string& tail,
                             std::vector<double> Window::*of, int decimals) {
        // A pointer to one of Figures' windows and a pointer to a Window vector together pick, for
        // example, idle.cpuMs, giving an idle row and then a counting row.
        for (const auto& [name, window] :
             {std::pair{"idle", &Figures::idle}, {"counting", &Figures::counting}})
            line(
                head + name + tail, [&](const Figures& f) { return median((f.*window).*of); },
                decimals);
    };
    // Two CPU rows come out: one from whole clock ticks, which is coarse, and one from the
    // scheduler's nanoseconds, which is fine enough for two decimals.
    windows("CPU ", ", ms per minute", &Window::cpuMs, 1);
    windows("CPU ", ", ms per minute (scheduler)", &Window::cpuMsExact, 2);
    windows("wake-ups ", ", per minute", &Window::wakeUps, 1);
    // Without --bus-pid the bus vectors are empty, so these rows are left out.
    if (o.busPid) windows("bus daemon CPU ", ", ms per minute", &Window::busCpuMs, 2);
    return 0;
}
