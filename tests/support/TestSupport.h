#pragma once

#include "forms/MessageBox.h"
#include "main/WallClock.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

// A wall clock the test moves by hand.
class DrivenClock final : public WallClock {
public:
    int now = 10 * 3600;
    int TimeOfDay() const override { return now; }
};

// Stands in for the speakers while it lives: the file name of every cue that sounds.
class CueRecorder {
public:
    CueRecorder();
    ~CueRecorder();
    QStringList names;
};

// Stands in for the message boxes while it lives; each box returns at once.
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    QList<forms::Message> shown;
};

// Files in the program folder, where the program keeps its settings and cues.
namespace fixture {

inline const QStringList AllCues = {"start.wav", "pause.wav", "warning.wav", "tick.wav",
                                    "alarm.wav"};

QString programFile(const QString& name);
// A short playable wave.
void writeCue(const QString& name);
void writeSettings(const QByteArray& text);
// Timer.ini and the cues.
void removeProgramFiles();

}  // namespace fixture
