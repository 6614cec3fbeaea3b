#pragma once

#include "settings/SignalForms.h"
#include "settings/clsINIFunctions.h"
#include "sound/SoundCues.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

class QWidget;

// What the countdown window and the console share: the timer state, the settings file,
// the cue player, and the procedures that work on the main window.
namespace mGlobal {

// Times are seconds of the day, 0 (0:00:00) to 86399 (23:59:59).
struct TimerState {
    int RemainingTime = 0;
    int SetTime = 0;
    int LastSecond = 0;  // wall clock at the last one-second step or the last GO
    int WarnTime = 0;
    bool IsSticky = false;
    std::int32_t StickyDistance = 0;  // twips
    bool IsFullScreen = false;
    bool IsOnTop = false;
    QString TimesUpMessage;
    bool IsPopMessage = false;
    QString PopMessage;
    QString PausedMessage;
    bool IsSilent = false;
    bool IsOvertime = false;  // count up past zero instead of stopping there
    bool IsWarning = false;
    // Unknown until the sound back end is opened: at the user's first press on the window, or
    // by the first cue (OpenSound).
    std::optional<bool> HasSoundDevice;
    bool IsTicking = false;  // the warning time was reached in this run
    bool IsStopped = false;  // ready, paused or expired
    // The caution stage, from CautionTime down to the warning; only above WarnTime.
    bool IsCaution = false;
    int CautionTime = 0;
    // The stages' colours, 0xRRGGBB.
    unsigned TimeColour = 0xFFFFFF;
    unsigned CautionColour = 0xFFB000;
    unsigned WarningColour = 0xFF0000;
    unsigned OvertimeColour = 0xFF0000;
    settings::FlashAt FlashAt = settings::FlashAt::Never;
    double StripScale = 1;  // the compact strip's size, 1 its own
};

extern TimerState State;

// Timer.ini in the settings folder, once the main window has loaded.
extern clsINIFunctions SettingsFile;

// Sounds through the sound module (OpenSoundModule), opened when first needed.
extern SoundCues Player;

// The folder the program runs from.
QString ProgramFolder();
// Where Timer.ini, the user's cues and the folder lock live: the program's folder, or the
// user's configuration folder for an install the user cannot write.
QString SettingsFolder();
// Timer.ini in the settings folder; empty when the timer may not use that folder (another
// user's, or one others may write), so it runs on its defaults and writes nothing there.
QString SettingsPath();
// SettingsFolder as it will be, worked out before any application exists from the program's
// path as Linux gives it; empty where the timer may not use it. For a start that looks for
// another timer in its folder before it makes an application.
QString SettingsFolderBeforeStart();
// The file a cue ("/start.wav") plays from.
QString CueFile(const QString& name);

// Puts the window into or out of the band above all others, where it stands.
void SetOnTop(QWidget& form, bool IsOnTop);

// Moves the window with the pointer while the left button is held, and returns once it is
// let go (at once when it is not held). Events go on meanwhile, so the countdown keeps
// running.
void DragWindow(QWidget& form);

// The audio output of the sound module (libvandrelix-sound.so beside the program, or in the
// package's folder); none, with the reason, when the module cannot be opened.
std::unique_ptr<sound::AudioOutput> OpenSoundModule(QString* error);

// Opens the cue player's back end and learns whether there is a sound device, unless that is
// known already.
void OpenSound();

// Starts the cue and returns at once; silence when the file is missing or there is no
// sound device. Opens the back end first if it is not open yet.
void PlayWave(const QString& path);

// True when the path names an existing file or folder.
bool FileExists(const QString& path);

}  // namespace mGlobal
