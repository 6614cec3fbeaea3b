// The window as the command line, the bus and the page see it.
#include "console/Prefs.h"
#include "forms/MessageBox.h"
#include "forms/WindowFront.h"
#include "global/mGlobal.h"
#include "main/Main.h"
#include "settings/ValueForms.h"

#include <QApplication>

using mGlobal::State;

// Any open times-up box is closed before GO is pressed, as in reset() and setStartTime().
void Main::go() {
    CloseTimesUpBox();
    bGo_Click();
}

void Main::reset() {
    CloseTimesUpBox();
    bReset_Click();
}

// The new time goes into State and the settings file before RESET, so the reset finds it already
// stored.
void Main::setStartTime(int seconds) {
    CloseTimesUpBox();
    State.SetTime = seconds;
    mGlobal::SettingsFile.SaveKey(settings::keys::SetTime, settings::formatTime(seconds));
    bReset_Click();
}

void Main::showConsole() {
    // A second console over the first would save over it.
    if (auto* open = qobject_cast<Prefs*>(QApplication::activeModalWidget())) {
        open->raise();
        open->activateWindow();
        return;
    }
    mnuControlPanel_Click();
}

void Main::bringToFront() {
    forms::bringToFront(*this);
}

int Main::remainingTime() const {
    return State.RemainingTime;
}

int Main::startTime() const {
    return SetTimeNow();
}

int Main::warnTime() const {
    return WarnTimeNow();
}

bool Main::isTicking() const {
    return State.IsTicking;
}

// The slot runs on each ClockChanged in context's thread; Qt drops the connection when context is
// destroyed, and the returned handle lets a caller disconnect sooner.
QMetaObject::Connection Main::onChange(QObject* context, std::function<void()> slot) {
    return connect(this, &Main::ClockChanged, context, std::move(slot));
}

// With no box open, nothing is closed.
void Main::CloseTimesUpBox() {
    if (m_timesUpBoxOpen) forms::closeMsgBox(this);
}
