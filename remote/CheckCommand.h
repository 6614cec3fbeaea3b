#pragma once

// --check: prints, one line each, what it finds in the settings folder, Timer.ini, the sound
// device and the cues, as the timer would find them; 0 when all is well, 1 otherwise. Writes
// nothing, makes nothing, takes no lock and reaches no running timer.
namespace remote {

int runCheck();

}  // namespace remote
