#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace countdown {
class Face;
class Rundown;
}  // namespace countdown

// The timer as the page shows it: the window's time label, its colour, stage and flash, the
// clock, and the message to the speaker.
namespace web {

struct TimerView {
    QString state;      // ready, running, paused, expired or overtime
    QString remaining;  // h:nn:ss
    // h:nn:ss counted past zero; empty, and left out of the JSON, until the clock passes zero.
    QString overtime;
    // HH:MM:SS local, the end while counting to a time of day; empty, and left out, otherwise.
    QString until;
    QString setTime;
    QString warnTime;
    bool isTicking = false;  // the warning time was reached in this run
    QString shown;           // the time label's text: the time, or the paused or times-up message
    QString colour;          // the time label's colour, as #rrggbb
    QString stage;           // normal, caution, warning or overtime: what the colour says
    // A flash's on frame: the time inverted, black on its colour; told only while true.
    bool flash = false;
    // The message to the speaker, shown or dismissed; empty, and left out with its dismissal,
    // while none is sent.
    QString message;
    QString messageDismissed;     // HH:MM:SS local, when the speaker dismissed it; empty until then
    bool messageFlashes = false;  // told only while true
    // While an agenda is loaded: the segment the countdown is, from 1 (0, and the rest left
    // out, with none), how many there are, its title and the agenda's over or under so far;
    // while that segment runs, its actual time and over or under as they stand.
    int segment = 0;
    int segmentCount = 0;
    QString segmentTitle;
    QString overUnder;
    QString segmentActual;
    QString segmentOverUnder;

    QJsonObject toJson() const;
    bool operator==(const TimerView&) const = default;
};

TimerView viewOf(const countdown::Face& face, const countdown::Rundown& rundown);

}  // namespace web
