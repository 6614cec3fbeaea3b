#pragma once

#include "forms/MessageBox.h"
#include "main/WallClock.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QTime>
#include <QTimeZone>

// A wall clock the test moves by hand: now counts the seconds since day began in zone, so a
// day of a daylight saving change has an hour more or less of them than its clock shows.
class DrivenClock final : public WallClock {
public:
    int now = 10 * 3600;
    qint64 ms = 0;  // milliseconds after now, for tests that move the clock within a second
    QDate day{2026, 6, 15};
    QTimeZone zone = QTimeZone::utc();
    qint64 EpochMs() const override {
        return QDateTime(day, QTime(0, 0), zone).addSecs(now).toMSecsSinceEpoch() + ms;
    }
    QTimeZone Zone() const override { return zone; }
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
