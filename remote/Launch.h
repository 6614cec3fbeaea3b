#pragma once

#include "remote/CommandLine.h"
#include "remote/FolderLock.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace remote {

class TimerControl;

// The steps of one invocation around the timer's own start-up. Each gives an exit code
// when the invocation is done, nothing when it goes on to run the timer.

// Reads an agenda file as the timer would: its number of segments, or nothing with a line for
// each fault.
using AgendaReader = std::function<std::optional<int>(const QString& path, QStringList* faults)>;

// With a QCoreApplication, before any window: --help, --version and --check, bad input (exit 2,
// before anything is touched), and the hand-over to the timer already running in this
// settings folder, which a start with no options brings to the front. Without a session bus
// the folder's lock is taken here; a timer that holds it already ends this start (exit 1).
// A stock message given by its number is replaced by its text here, and an agenda file given
// is read with readAgenda, so one that does not read is bad input too.
std::optional<int> beforeStartUp(CommandLine& commandLine, FolderLock& lock,
                                 const AgendaReader& readAgenda);

// Once the window has loaded: puts the timer on the session bus. When another invocation
// took this folder's name meanwhile, the options go to that timer instead. Then takes the
// folder's lock, which a timer out of the bus's reach may hold (exit 1).
std::optional<int> publish(TimerControl& control, const CommandLine& commandLine, FolderLock& lock);

// Runs the options on this timer once its event loop runs, as a hand-over would.
void applyAfterStartUp(TimerControl& control, const CommandLine& commandLine);

}  // namespace remote
