#pragma once

#include "remote/CommandLine.h"

#include <optional>

namespace remote {

class TimerControl;

// The steps of one invocation around the timer's own start-up. Each gives an exit code
// when the invocation is done, nothing when it goes on to run the timer.

// With a QCoreApplication, before any window: --help and --version, bad input (exit 2,
// before anything is touched), and the hand-over to the timer already running in this
// program folder.
std::optional<int> beforeStartUp(const CommandLine& commandLine);

// Once the window has loaded: puts the timer on the session bus. When another invocation
// took this folder's name meanwhile, the options go to that timer instead.
std::optional<int> publish(TimerControl& control, const CommandLine& commandLine);

// Runs the options on this timer once its event loop runs, as a hand-over would.
void applyAfterStartUp(TimerControl& control, const CommandLine& commandLine);

}  // namespace remote
