#pragma once

#include <QString>

// Where the timer keeps what is the user's: Timer.ini, their own cues and the lock that
// lets one timer run per folder. Beside the program wherever the user may write there (a
// build, an unpacked copy, an install of their own); for an install the user cannot write
// (a system package), in their configuration folder, with the cues that came with the
// program in its data folder.
namespace settings {

// The program's own folder, or $XDG_CONFIG_HOME/vandrelix-timer (~/.config/vandrelix-timer
// when unset) when the user cannot write the program's folder or it is a system install,
// whose cues stand in dataFolder.
QString settingsFolder(const QString& programFolder);

// The cues an install shipped where the program's folder is not the user's:
// <program folder>/../share/vandrelix-timer.
QString dataFolder(const QString& programFolder);

// The file a cue ("/start.wav") plays from: in the settings folder, or, when it is not the
// program's and the user has no file of that name there, the one shipped in the data folder.
QString cueFile(const QString& programFolder, const QString& settingsFolder, const QString& name);

// Removes the temporary files a save cut short by a kill can leave beside the settings file
// ("Timer.ini.Ab12Cd"). Only for the one timer that owns the folder.
void removeStaleSaves(const QString& settingsPath);

}  // namespace settings
