#include "Flash.h"

#include "Drive.h"
#include "Stats.h"
#include "Usage.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace bench {

namespace {

// A span of whole seconds, counted from the second the clock reaches zero in.
struct Phase {
    std::string name;
    int from;
    int seconds;
};

struct Setting {
    std::string name;
    std::string keys;  // its lines of [Settings]
    int setTime;       // seconds, short so zero comes soon
    std::vector<Phase> phases;
};

// Without the flash first: the changing time's own repaints, before zero and over time.
const std::vector<Setting> kSettings = {
    {"FlashAt=Never, IsOvertime=True",
     "FlashAt=Never\r\nIsOvertime=True\r\n",
     10,
     {{"counting down", -8, 8}, {"the 10 s from zero", 0, 10}, {"20 s over time", 10, 20}}},
    {"FlashAt=Zero, IsOvertime=False",
     "FlashAt=Zero\r\nIsOvertime=False\r\n",
     5,
     {{"the 10 s from zero", 0, 10}, {"the 10 s after", 10, 10}}},
    {"FlashAt=Overtime, IsOvertime=True",
     "FlashAt=Overtime\r\nIsOvertime=True\r\n",
     5,
     {{"the 10 s from zero", 0, 10}, {"20 s over time", 10, 20}}},
};

// Rectangles further apart than this are of two repaints even when they do not overlap; a
// repaint's own come within a millisecond, the clock's steps most of a second apart.
constexpr std::int64_t kRepaintGap = kSecond / 200;

struct Row {
    std::string name;
    int seconds = 0;
    int repaints = 0;
    int changed = 0;
    double wakeUpsPerSecond = 0;
    double cpuMsPerSecond = 0;
};

std::vector<Painted> painted(const std::vector<Damage>& damages) {
    std::vector<Painted> all;
    for (const Damage& d : damages) all.push_back({d.at.realtime, d.x, d.y, d.width, d.height});
    return all;
}

// Clicks GO early in a wall-clock second, so the click's second, and the second of zero
// with it, is known; the clock takes its first step at the next second.
std::int64_t clickGo(Observer& x, const Subject& subject, const Run& run) {
    const auto place = x.screenPosition();
    if (!place) fail(subject.name + ": its window is gone", run);
    xdotool(x, {"mousemove", std::to_string(place->first + subject.goX),
                std::to_string(place->second + subject.goY)});
    for (;;) {
        const Instant t = now();
        const std::int64_t into = t.realtime % kSecond;
        if (into >= kSecond / 10 && into < kSecond * 4 / 10) break;
        x.runUntil(monotonicAt((t.realtime / kSecond + 1) * kSecond + kSecond / 10));
    }
    const Instant before = now();
    if (!xdotool(x, {"click", "1"})) fail(subject.name + ": GO could not be clicked", run);
    const Instant after = now();
    if (before.realtime / kSecond != after.realtime / kSecond)
        fail(subject.name + ": the click took longer than its second", run);
    xdotool(x, {"mousemove", "1270", "1010"});
    return before.realtime / kSecond;
}

std::vector<Row> measure(Observer& x, const Subject& timer, const Setting& setting,
                         std::ofstream* raw) {
    Subject subject = timer;
    subject.name = setting.name;
    char setTime[16];
    std::snprintf(setTime, sizeof setTime, "%d:%02d:%02d", setting.setTime / 3600,
                  setting.setTime / 60 % 60, setting.setTime % 60);
    // Silent, as the benchmark's display has no sound server to play the cues on.
    subject.timerIni =
        "[Settings]\r\nLeft=0\r\nTop=0\r\nIsSilent=True\r\nSetTime=" + std::string(setTime) +
        "\r\n" + setting.keys;
    Run run(subject);
    Instant exec;
    launch(x, run, subject, exec);
    // The last paints of the start are over before the click.
    x.runUntil(now().monotonic + kSecond);
    const std::int64_t zero = (clickGo(x, subject, run) + setting.setTime) * kSecond;

    // The clock steps a little after each second: a phase begins half a second before its
    // first step.
    const auto startOf = [&](const Phase& p) { return zero + p.from * kSecond - kSecond / 2; };
    std::vector<std::pair<Usage, Usage>> readings;
    for (const Phase& p : setting.phases) {
        const std::int64_t start = startOf(p);
        x.runUntil(monotonicAt(start));
        const Usage first = readUsage(run.pid());
        x.runUntil(monotonicAt(start + p.seconds * kSecond));
        readings.emplace_back(first, readUsage(run.pid()));
    }

    const std::vector<Painted> damages = painted(x.damages);
    std::vector<std::int64_t> changes;
    for (const Instant& c : x.changes) changes.push_back(c.realtime);
    const auto shown = std::lower_bound(changes.begin(), changes.end(), zero - kSecond / 2);
    if (shown == changes.end() || *shown >= zero + kSecond / 2)
        note("  " + setting.name + ": no change of the window within half a second of zero");
    else
        note("  " + setting.name + ": zero shown " + std::to_string((*shown - zero) / 1'000'000) +
             " ms into its second");

    std::vector<Row> rows;
    for (std::size_t i = 0; i < setting.phases.size(); ++i) {
        const Phase& p = setting.phases[i];
        const auto& [first, last] = readings[i];
        if (!first.whole() || !last.whole()) fail(setting.name + ": the timer ended early", run);
        const std::int64_t start = startOf(p);
        const std::int64_t end = start + p.seconds * kSecond;
        const PerMinute used = perMinute(first, last);
        Row row{p.name, p.seconds};
        row.repaints = countRepaints(damages, start, end, kRepaintGap);
        row.changed = int(std::count_if(changes.begin(), changes.end(),
                                        [&](std::int64_t c) { return c >= start && c < end; }));
        row.wakeUpsPerSecond = used.wakeUps / 60;
        row.cpuMsPerSecond = used.cpuMsExact / 60;
        rows.push_back(row);
    }
    if (raw) {
        for (const Painted& d : damages)
            *raw << '"' << setting.name << "\",damage," << double(d.ns - zero) / 1e6 << ',' << d.x
                 << ',' << d.y << ',' << d.width << ',' << d.height << '\n';
        for (std::int64_t c : changes)
            *raw << '"' << setting.name << "\",change," << double(c - zero) / 1e6 << ",,,,\n";
    }
    finish(x, run);
    return rows;
}

}  // namespace

int measureFlash(Observer& x, const Subject& timer, const std::filesystem::path& raw) {
    std::unique_ptr<std::ofstream> rawFile;
    if (!raw.empty()) {
        std::filesystem::create_directories(raw);
        rawFile = std::make_unique<std::ofstream>(raw / "flash.csv");
        // Milliseconds from the wall-clock second the clock reaches zero in.
        *rawFile << "settings,kind,ms_from_zero,x,y,width,height\n";
    }
    note("load average " + loadAverage());
    std::vector<std::vector<Row>> results;
    for (const Setting& setting : kSettings) {
        note(setting.name);
        results.push_back(measure(x, timer, setting, rawFile.get()));
    }
    note("load average " + loadAverage());

    // "changed": the repaints the observer saw change the window's pixels; wake-ups: the
    // timer's threads' voluntary context switches.
    std::printf("%-36s %4s %9s %6s %8s %11s %9s\n", "", "s", "repaints", "per s", "changed",
                "wake-ups/s", "CPU ms/s");
    for (std::size_t k = 0; k < kSettings.size(); ++k) {
        std::printf("%s\n", kSettings[k].name.c_str());
        for (const Row& r : results[k])
            std::printf("  %-34s %4d %9d %6.2f %8d %11.1f %9.3f\n", r.name.c_str(), r.seconds,
                        r.repaints, double(r.repaints) / r.seconds, r.changed, r.wakeUpsPerSecond,
                        r.cpuMsPerSecond);
    }
    return 0;
}

}  // namespace bench
