#pragma once

#include <QDBusContext>
#include <QObject>
#include <QString>
#include <functional>

namespace countdown {
class Face;
class Rundown;
}  // namespace countdown

namespace remote {

// The running timer as others see it on the session bus: its buttons, the console's set
// time, the menu's Control Panel and Exit, and what it shows. Every method returns at
// once; the console and Exit run once the caller has had its answer.
class TimerControl : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.vandrelix.Timer")
    Q_PROPERTY(QString RemainingTime READ remainingTime)
    Q_PROPERTY(QString State READ state)
    Q_PROPERTY(QString Overtime READ overtime)
    Q_PROPERTY(QString Stage READ stage)
    Q_PROPERTY(QString Web READ web)
    Q_PROPERTY(QString EndTime READ endTime)
    Q_PROPERTY(QString Message READ message)
    Q_PROPERTY(QString MessageDismissed READ messageDismissed)
    Q_PROPERTY(int Segment READ segment)
    Q_PROPERTY(int SegmentCount READ segmentCount)
    Q_PROPERTY(QString SegmentTitle READ segmentTitle)
    Q_PROPERTY(QString Agenda READ agenda)

public:
    TimerControl(countdown::Face& face, countdown::Rundown& rundown);

    QString remainingTime() const;  // "h:nn:ss"
    QString state() const;          // "ready", "running", "paused", "expired" or "overtime"
    QString overtime() const;       // the time counted past zero, "0:00:00" before it
    QString stage() const;          // "normal", "caution", "warning" or "overtime"
    // The local time of day counted to, "HH:MM:SS", or empty when counting the set time.
    QString endTime() const;
    // The message to the speaker, shown or dismissed; empty when none.
    QString message() const;
    // When the speaker dismissed it, "HH:MM:SS"; empty until then.
    QString messageDismissed() const;
    // The agenda's segment the countdown is, from 1, and its title; 0 and empty with no agenda.
    int segment() const;
    int segmentCount() const;
    QString segmentTitle() const;
    // The agenda file's path; empty with no agenda.
    QString agenda() const;
    // Where the timer serves its page, its control token and control link, as --status adds
    // them; empty when it serves none.
    QString web() const { return webLines ? webLines() : QString(); }

    // Set by the program when it can serve its page. serveWeb starts serving (port 0: the
    // usual port), or finds it serving already, and gives the lines --web prints; on failure
    // it gives nothing and the reason in error.
    std::function<QString(int port, bool lan, QString& error)> serveWeb;
    std::function<QString()> webLines;

public slots:
    Q_SCRIPTABLE void Go();
    Q_SCRIPTABLE void Pause();
    Q_SCRIPTABLE void Reset();
    // Stores the set time as the console's Save does and resets the countdown to it. A time
    // that does not read changes nothing; a caller on the bus gets an InvalidArgs error.
    Q_SCRIPTABLE void SetTime(const QString& time);
    // Counts down to the next time the local clock shows this time of day ("14:30",
    // "2:30pm"), starting at once. A time that does not read, or is now, less than a second
    // ahead or more than 23:59:59 away, changes nothing; a caller on the bus gets an
    // InvalidArgs error.
    Q_SCRIPTABLE void CountTo(const QString& clock);
    // Changes the remaining time by a signed number of seconds; the set time stays.
    Q_SCRIPTABLE void AddTime(int seconds);
    // Shows a message to the speaker with the time (one line, at most 120 characters),
    // flashing it for 5 s when asked; a text that cannot be one gets an InvalidArgs error.
    Q_SCRIPTABLE void ShowMessage(const QString& text, bool flash);
    Q_SCRIPTABLE void HideMessage();
    Q_SCRIPTABLE void ShowConsole();
    // Brings the window to the front on the user's desktop, with the focus: what a start with
    // no options asks of the running timer.
    Q_SCRIPTABLE void Raise();
    Q_SCRIPTABLE void Exit();
    Q_SCRIPTABLE QString ServeWeb(int port, bool lan);
    // Loads the agenda file at path, ready at its first segment. The path is the caller's, and
    // the caller's working folder is not the timer's: a relative one, or a file that does not
    // read (with a line for each fault), changes nothing and gets an InvalidArgs error.
    Q_SCRIPTABLE void LoadAgenda(const QString& path);
    // Make the next or previous segment ready; nothing past either end or with no agenda.
    Q_SCRIPTABLE void Next();
    Q_SCRIPTABLE void Previous();
    // Makes segment number (from 1) ready; one the agenda does not have gets InvalidArgs.
    Q_SCRIPTABLE void GoToSegment(int number);
    // Writes the report and goes back to the set time.
    Q_SCRIPTABLE void CloseAgenda();
    // The report of the agenda's runs as CSV; with no agenda a Failed error.
    Q_SCRIPTABLE QString Report();

signals:
    Q_SCRIPTABLE void Changed(const QString& state, const QString& remainingTime);

private:
    void clockChanged();

    countdown::Face& m_face;
    countdown::Rundown& m_rundown;
    QString m_lastState, m_lastTime, m_lastStage, m_lastMessage, m_lastDismissed;
    QString m_lastAgenda, m_lastTitle;
    int m_lastSegment = 0, m_lastCount = 0;
};

}  // namespace remote
