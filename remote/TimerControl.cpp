/*
 * Connects bus callers to the countdown face and the agenda's rundown. Properties read their
 * values live from the two and format them as text, times as in the header's forms. Slots that can
 * refuse log the reason, and they send an error reply only when the call came over the bus, so
 * direct callers just get no change. The constructor routes changes from both face and rundown
 * into clockChanged. clockChanged compares a snapshot of every property with the last one and
 * emits Changed only when something differs.
 */
#include "remote/TimerControl.h"

#include "main/CountdownFace.h"
#include "main/Rundown.h"
#include "remote/BusLog.h"
#include "remote/ClockArgument.h"
#include "remote/TimeArgument.h"
#include "settings/ValueForms.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDir>
#include <QTimer>

namespace remote {

TimerControl::TimerControl(countdown::Face& face, countdown::Rundown& rundown)
    : m_face(face), m_rundown(rundown) {
    // Both sources feed the same check, so a segment switch with the clock unchanged still reaches
    // listeners.
    face.onChange(this, [this] { clockChanged(); });
    rundown.onChange(this, [this] { clockChanged(); });
}

QString TimerControl::remainingTime() const {
    return settings::formatTime(m_face.remainingTime());
}

QString TimerControl::state() const {
    return countdown::stateName(m_face.state());
}

QString TimerControl::overtime() const {
    return settings::formatTime(m_face.overtime());
}

QString TimerControl::stage() const {
    return countdown::stageName(m_face.stage());
}

QString TimerControl::endTime() const {
    const std::optional<QTime> end = m_face.endTime();
    return end ? end->toString(QStringLiteral("HH:mm:ss")) : QString();
}

QString TimerControl::message() const {
    return m_face.message();
}

QString TimerControl::messageDismissed() const {
    const std::optional<QTime> when = m_face.messageDismissed();
    return when ? when->toString(QStringLiteral("HH:mm:ss")) : QString();
}

int TimerControl::segment() const {
    // The rundown counts from 0 and the bus counts from 1, which leaves 0 free to mean no agenda:
    // current() 2 is reported as segment 3.
    return m_rundown.isLoaded() ? m_rundown.current() + 1 : 0;
}

int TimerControl::segmentCount() const {
    return m_rundown.isLoaded() ? int(m_rundown.segments().size()) : 0;
}

QString TimerControl::segmentTitle() const {
    // An unloaded rundown maps to -1, so with no agenda the bounds test below falls through to an
    // empty title.
    const int current = m_rundown.isLoaded() ? m_rundown.current() : -1;
    const QList<countdown::RundownSegment> segments = m_rundown.segments();
    return current >= 0 && current < segments.size() ? segments[current].title : QString();
}

QString TimerControl::agenda() const {
    return m_rundown.file();
}

void TimerControl::Go() {
    m_face.go();
}

void TimerControl::Pause() {
    m_face.pause();
}

void TimerControl::Reset() {
    m_face.reset();
}

void TimerControl::SetTime(const QString& time) {
    const TimeArgument parsed = parseTimeArgument(time);
    if (!parsed.seconds) {
        qCDebug(lcBus, "SetTime refused: %ls", qUtf16Printable(parsed.error));
        // calledFromDBus() is false when the program calls this slot itself, and then no reply can
        // be sent; the debug line records the refusal in both cases.
        if (calledFromDBus()) sendErrorReply(QDBusError::InvalidArgs, parsed.error);
        return;
    }
    m_face.setStartTime(*parsed.seconds);
}

void TimerControl::CountTo(const QString& clock) {
    const ClockArgument parsed = parseClockArgument(clock);
    // Starts as the parse error; when the clock text reads but countTo refuses it, countTo writes
    // its own reason here. countTo is never reached when parsing failed.
    QString error = parsed.error;
    if (parsed.time && m_face.countTo(*parsed.time, &error)) return;
    qCDebug(lcBus, "CountTo refused: %ls", qUtf16Printable(error));
    if (calledFromDBus()) sendErrorReply(QDBusError::InvalidArgs, error);
}

void TimerControl::AddTime(int seconds) {
    m_face.addTime(seconds);
}

void TimerControl::ShowMessage(const QString& text, bool flash) {
    QString error;
    if (m_face.showMessage(text, flash, &error)) return;
    qCDebug(lcBus, "ShowMessage refused: %ls", qUtf16Printable(error));
    if (calledFromDBus()) sendErrorReply(QDBusError::InvalidArgs, error);
}

void TimerControl::HideMessage() {
    m_face.hideMessage();
}

void TimerControl::ShowConsole() {
    // The console is modal and waits for the user; the caller must not.
    QTimer::singleShot(0, this, [this] { m_face.showConsole(); });
}

void TimerControl::Raise() {
    m_face.bringToFront();
}

void TimerControl::Exit() {
    // After the answer has gone, so the caller hears that it was done.
    QTimer::singleShot(0, this, [this] { m_face.exit(); });
}

QString TimerControl::ServeWeb(int port, bool lan) {
    // 0 asks for the usual port; anything beyond 16 bits would be cut to another port.
    if (port < 0 || port > 65535) {
        // The bounds are checked before serveWeb sees the port, so 70000 is refused here rather
        // than cut down to 16 bits.
        const QString error = QStringLiteral("port %1 is not between 1 and 65535").arg(port);
        qCDebug(lcBus, "ServeWeb refused: %ls", qUtf16Printable(error));
        if (calledFromDBus()) sendErrorReply(QDBusError::InvalidArgs, error);
        return {};
    }
    // This is the reason reported when the program set no serveWeb; a serveWeb that fails replaces
    // it with its own.
    QString error = QStringLiteral("this timer cannot serve a page");
    const QString line = serveWeb ? serveWeb(port, lan, error) : QString();
    // An empty line is the only sign of failure, and the caller gets Failed rather than
    // InvalidArgs because the arguments were in range.
    if (line.isEmpty() && calledFromDBus()) sendErrorReply(QDBusError::Failed, error);
    return line;
}

void TimerControl::LoadAgenda(const QString& path) {
    QStringList faults;
    if (!QDir::isAbsolutePath(path))
        faults << QStringLiteral("the agenda file %1 is not given with its full path")
                      .arg(quoted(path));
    else if (m_rundown.load(path, &faults))
        return;
    // Faults from load are joined by newlines, so two faults reach the caller as one error of two
    // lines.
    const QString why = faults.join(u'\n');
    qCDebug(lcBus, "LoadAgenda refused: %ls", qUtf16Printable(why));
    if (calledFromDBus()) sendErrorReply(QDBusError::InvalidArgs, why);
}

void TimerControl::Next() {
    m_rundown.next();
}

void TimerControl::Previous() {
    m_rundown.previous();
}

void TimerControl::GoToSegment(int number) {
    QString error;
    // Turns the caller's number into the rundown's index from 0: number 1 becomes index 0. goTo
    // decides whether the index exists.
    if (m_rundown.goTo(number - 1, &error)) return;
    qCDebug(lcBus, "GoToSegment refused: %ls", qUtf16Printable(error));
    if (calledFromDBus()) sendErrorReply(QDBusError::InvalidArgs, error);
}

void TimerControl::CloseAgenda() {
    m_rundown.close();
}

QString TimerControl::Report() {
    if (m_rundown.isLoaded()) return m_rundown.report();
    // The empty string is returned to direct callers; bus callers get the Failed error instead.
    if (calledFromDBus()) sendErrorReply(QDBusError::Failed, QStringLiteral("no agenda is loaded"));
    return {};
}

void TimerControl::clockChanged() {
    // UpdateTime runs more than once for some changes; listeners hear each change once. A
    // new stage, or a message shown, hidden or dismissed, is a change too: they read it from
    // the properties. A flash frame is not: the bus does not tell it.
    const QString s = state(), time = remainingTime(), colourStage = stage(), text = message(),
                  dismissed = messageDismissed();
    const QString file = agenda(), title = segmentTitle();
    const int number = segment(), count = segmentCount();
    // The comparison covers all nine values, although Changed carries only two of them: a change
    // in any property is announced, and listeners read the rest as properties.
    if (s == m_lastState && time == m_lastTime && colourStage == m_lastStage &&
        text == m_lastMessage && dismissed == m_lastDismissed && file == m_lastAgenda &&
        title == m_lastTitle && number == m_lastSegment && count == m_lastCount)
        return;
    // The snapshot is stored before the emit. If a listener causes another change notice during
    // the emit, that notice then matches the snapshot and is not announced twice.
    m_lastAgenda = file;
    m_lastTitle = title;
    m_lastSegment = number;
    m_lastCount = count;
    m_lastState = s;
    m_lastTime = time;
    m_lastStage = colourStage;
    m_lastMessage = text;
    m_lastDismissed = dismissed;
    emit Changed(s, time);
}

}  // namespace remote
