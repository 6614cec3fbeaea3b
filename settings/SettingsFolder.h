#pragma once

#include <QString>

// Where the timer keeps what is the user's: Timer.ini, their own cues and the lock that
// lets one timer run per folder. Beside the program wherever the user may write there (a
// build, an unpacked copy, an install of their own); for an install the user cannot write
// (a system package), in their configuration folder, with the cues that came with the
// program in its data folder.
namespace settings {

// The user's configuration folder: $XDG_CONFIG_HOME when it is an absolute path, ~/.config
// otherwise (a relative one is ignored, as the XDG base directory rules say).
QString configFolder();

// The program's own folder, or configFolder()/vandrelix-timer when the user cannot write the
// program's folder or it is a system install, whose cues stand in dataFolder.
QString settingsFolder(const QString& programFolder);

// Whether the timer may read and write the settings folder. The program's own folder always
// (on a stick every file looks writable by all); one in the configuration folder only while
// it is the user's alone: owned by them and writable by no one else (a group of their own
// aside), or, not made yet, to be made in such a folder. Otherwise the timer runs on its
// defaults and writes nothing there.
bool mayUseFolder(const QString& folder, const QString& programFolder, QString* error);

// The cues an install shipped where the program's folder is not the user's:
// <program folder>/../share/vandrelix-timer.
QString dataFolder(const QString& programFolder);

// The file a cue ("/start.wav") plays from: in the settings folder, or, when it is not the
// program's and the user has no file of that name there, the one shipped in the data folder.
// An empty settingsFolder (one the timer may not use) gives the shipped one.
QString cueFile(const QString& programFolder, const QString& settingsFolder, const QString& name);

// Removes the temporary files a save cut short by a kill can leave beside the settings file
// ("Timer.ini.Ab12Cd"). Only for the one timer that owns the folder.
void removeStaleSaves(const QString& settingsPath);

}  // namespace settings
