#include "remote/TimerControl.h"

#include "console/Prefs.h"
#include "main/Main.h"
#include "main/mGlobal.h"
#include "remote/TimeArgument.h"
#include "settings/ValueForms.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QTimer>

namespace remote {

TimerControl::TimerControl(Main& form) : m_form(form) {
    connect(&form, &Main::ClockChanged, this, &TimerControl::clockChanged);
}

QString TimerControl::remainingTime() const {
    return settings::formatTime(mGlobal::State.RemainingTime);
}

QString TimerControl::state() const {
    switch (m_form.clockState()) {
        case Main::ClockState::Ready:
            return QStringLiteral("ready");
        case Main::ClockState::Running:
            return QStringLiteral("running");
        case Main::ClockState::Paused:
            return QStringLiteral("paused");
        case Main::ClockState::Expired:
            return QStringLiteral("expired");
    }
    return {};
}

void TimerControl::Go() {
    m_form.bGo_Click();
}

void TimerControl::Pause() {
    m_form.bPause_Click();
}

void TimerControl::Reset() {
    m_form.bReset_Click();
}

void TimerControl::SetTime(const QString& time) {
    const TimeArgument parsed = parseTimeArgument(time);
    if (!parsed.seconds) {
        if (calledFromDBus()) sendErrorReply(QDBusError::InvalidArgs, parsed.error);
        return;
    }
    mGlobal::State.SetTime = *parsed.seconds;
    mGlobal::SettingsFile.SaveKey("Settings", "SetTime", settings::formatTime(*parsed.seconds));
    m_form.bReset_Click();
}

void TimerControl::ShowConsole() {
    // The console is modal and waits for the user; the caller must not.
    QTimer::singleShot(0, &m_form, [this] {
        // A console already open is brought forward rather than opened a second time over it.
        if (auto* open = qobject_cast<Prefs*>(QApplication::activeModalWidget())) {
            open->raise();
            open->activateWindow();
            return;
        }
        m_form.mnuControlPanel_Click();
    });
}

void TimerControl::Exit() {
    // After the answer has gone, so the caller hears that it was done.
    QTimer::singleShot(0, &m_form, [this] { m_form.mnuExit_Click(); });
}

QString TimerControl::ServeWeb(int port, bool lan) {
    QString error = QStringLiteral("this timer cannot serve a page");
    const QString line = serveWeb ? serveWeb(port, lan, error) : QString();
    if (line.isEmpty() && calledFromDBus()) sendErrorReply(QDBusError::Failed, error);
    return line;
}

void TimerControl::clockChanged() {
    // UpdateTime runs more than once for some changes; listeners hear each change once.
    const QString s = state(), time = remainingTime();
    if (s == m_lastState && time == m_lastTime) return;
    m_lastState = s;
    m_lastTime = time;
    emit Changed(s, time);
}

}  // namespace remote
