#pragma once

#include <QColor>
#include <QMetaObject>
#include <QString>
#include <QTime>
#include <functional>
#include <optional>

class QObject;

namespace countdown {

// Ready, paused and expired all stand still; what stopped the clock last tells them apart.
// Overtime runs on past zero, counting the time over, when the user asked for that.
enum class State { Ready, Running, Paused, Expired, Overtime };

// "ready", "running", "paused", "expired" or "overtime", as the bus and the page tell it.
QString stateName(State state);

// What the time's colour says, for those who cannot see it: the normal colour, the caution
// before the warning, the warning, and the time over.
enum class Stage { Normal, Caution, Warning, Overtime };

// "normal", "caution", "warning" or "overtime".
QString stageName(Stage stage);

// A countdown of an agenda's, in place of the set time while it is loaded: a time to count
// down, or a time of day to count to, with its own warning and caution times where it has them.
struct Segment {
    std::optional<int> seconds = {};
    std::optional<QTime> end = {};
    std::optional<int> warning = {};
    // A caution time of its own turns the caution stage on for it.
    std::optional<int> caution = {};
    bool operator==(const Segment&) const = default;
};

// What the command line, the bus and the page see of the countdown window: its buttons and
// what it shows. They depend on this alone, never on the window's widgets.
class Face {
public:
    // As GO!, PAUSE and RESET, cues included.
    virtual void go() = 0;
    virtual void pause() = 0;
    virtual void reset() = 0;
    // Stores the time to count down from as the console's Save does, and resets to it.
    virtual void setStartTime(int seconds) = 0;
    // Counts down to the next time the local clock shows clock (today while it is still
    // ahead, else tomorrow), starting at once as GO does, start cue included; the end is then
    // fixed as an instant, so a change of daylight saving time or of the time zone does not
    // move it, and the remaining time is taken afresh from the wall clock at every second.
    // False, with why, for a time now or less than a second ahead, or more than 23:59:59
    // away; nothing changes then. RESET or a new set time ends it.
    virtual bool countTo(QTime clock, QString* error) = 0;
    // The local time of day of that end while the countdown counts to it; nothing otherwise.
    virtual std::optional<QTime> endTime() const = 0;
    // Shows a message to the speaker with the time, replacing the one before; with flash
    // its line inverts once a second for 5 s. False, with why, for a text that cannot be a
    // message (see messageFault); nothing changes then.
    virtual bool showMessage(const QString& text, bool flash, QString* error) = 0;
    // Takes the message away, dismissed or not, and forgets it.
    virtual void hideMessage() = 0;
    // The speaker dismissed the message: it shows no more, and the senders see when.
    virtual void dismissMessage() = 0;
    // The message sent last and not hidden since, shown or dismissed; empty when none.
    virtual QString message() const = 0;
    virtual bool messageFlashes() const = 0;
    // The local time of day the speaker dismissed it; nothing while it shows or none is sent.
    virtual std::optional<QTime> messageDismissed() const = 0;
    // Changes the remaining time by a signed amount, never the set time: at most 23:59:59,
    // never below 0:00:01 by taking away, and nothing taken at zero or past it. Added past
    // zero it pays off the time over first; added to a clock stopped at zero it runs again.
    virtual void addTime(int seconds) = 0;
    // Makes the countdown ready at the segment, as RESET makes it ready at the set time; RESET
    // then returns to the segment, and nothing of it is stored. A segment that ends at a time
    // of day shows the time left until it, and counts to it from GO.
    virtual void loadSegment(const Segment& segment) = 0;
    // Puts the segment in place of the one loaded, for RESET to return to, without a reset:
    // what counts now counts on. The segment's own warning and caution times count at once.
    virtual void updateSegment(const Segment& segment) = 0;
    // Back to the set time, ready.
    virtual void unloadSegment() = 0;
    // Called in place of starting the same countdown again when GO is pressed with the
    // clock at zero or counting past it; nothing when empty.
    virtual void setGoAfterEnd(std::function<void()> goAfterEnd) = 0;
    // The net seconds added to the remaining time since the last RESET or count to a time.
    virtual int addedTime() const = 0;
    // Opens the console modally, or brings forward the one already open.
    virtual void showConsole() = 0;
    // Shows the window above the others, on the desktop the user is on, with the focus.
    virtual void bringToFront() = 0;
    // As EXIT: remembers the strip's place and ends the program.
    virtual void exit() = 0;

    virtual State state() const = 0;
    // Seconds of the day, 0 to 86399.
    virtual int remainingTime() const = 0;
    virtual int startTime() const = 0;
    virtual int warnTime() const = 0;
    // Seconds counted past zero, 0 to 86399; 0 until the clock has passed zero.
    virtual int overtime() const = 0;
    // The warning time was reached in this run.
    virtual bool isTicking() const = 0;
    // The time label: the time, or the paused or times-up message, in white or red.
    virtual QString shownText() const = 0;
    // The stage's colour, the text's unless the time is flashing.
    virtual QColor shownColour() const = 0;
    // Stays as it was through a pause and at zero; normal again at RESET.
    virtual Stage stage() const = 0;
    // A flash's on frame: the time shows inverted, on the stage's colour in black.
    virtual bool flashOn() const = 0;

    // Calls slot, in context's thread and for as long as context lives, whenever the shown
    // text, its colour, the state or the message may have changed. The text and the state change
    // together; the colour may change on its own, before the text that goes with it.
    virtual QMetaObject::Connection onChange(QObject* context, std::function<void()> slot) = 0;

protected:
    ~Face() = default;
};

}  // namespace countdown
