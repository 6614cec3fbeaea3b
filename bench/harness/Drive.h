#pragma once

// What every measurement does with a subject on the display: start it until its window is
// painted, click in it, stop it, and tell why when it cannot.
#include "Observer.h"
#include "Program.h"

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

inline constexpr std::int64_t kSecond = 1'000'000'000;

void note(const std::string& line);
[[noreturn]] void fail(const std::string& why, const Run& run);

// Other work on the machine slows start-up and lowers PSS; the figures are read with it.
std::string loadAverage();

// Starts the program and waits until its window is mapped and painted.
void launch(Observer& x, Run& run, const Subject& subject, Instant& exec);
void finish(Observer& x, Run& run);

// Runs xdotool with those arguments while the window's events keep their true arrival times;
// false when it could not start or failed.
bool xdotool(Observer& x, const std::vector<std::string>& arguments);
// Clicks there, then sends the pointer to a far corner, so no hover look changes the window
// afterwards.
void click(Observer& x, int atX, int atY);

// The monotonic instant of a CLOCK_REALTIME one, to wait for a wall-clock second.
std::int64_t monotonicAt(std::int64_t realtime);

}  // namespace bench
