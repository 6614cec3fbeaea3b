#pragma once

// What the time's flash costs the timer: its window's repaints, its wake-ups and its CPU
// time in the seconds around zero, with the flash and without it. Prints one table.
#include "Observer.h"
#include "Program.h"

#include <filesystem>

namespace bench {

// Runs that timer (its executable, arguments and where GO is) with settings of the
// benchmark's own; raw, when not empty, is a folder for every notification as CSV. Returns
// the exit status.
int measureFlash(Observer& x, const Subject& timer, const std::filesystem::path& raw);

}  // namespace bench
