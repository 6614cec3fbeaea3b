// The countdown: one step each time the wall clock's second changes, the warning, the
// ticks and the expiry.
#include "forms/MessageBox.h"
#include "global/mGlobal.h"
#include "main/Main.h"
#include "settings/ValueForms.h"

#include <QCoreApplication>

using mGlobal::State;

namespace {

constexpr forms::Color Red = 255;

// The cue's file name begins with the separator.
void Cue(const char* fileName) {
    mGlobal::PlayWave(mGlobal::ProgramFolder() + QLatin1String(fileName));
}

}  // namespace

void Main::UpdateTime() {
    ShowInTimeLabels(settings::formatTime(State.RemainingTime));
    emit ClockChanged();
    QCoreApplication::processEvents();
}

countdown::State Main::state() const {
    return State.IsStopped ? m_stoppedAs : countdown::State::Running;
}

// Clicks may run inside a tick (in UpdateTime and the event processing below), so the
// tick keeps t off while it runs and reads the shared state afresh after each of them.
void Main::t_Timer() {
    t.stop();
    const int now = m_clock.TimeOfDay();
    if (now % 60 == State.LastSecond % 60) {
        t.start();
        return;
    }
    State.LastSecond = now;
    State.RemainingTime = settings::wrapTime(State.RemainingTime - 1);
    UpdateTime();

    if (State.RemainingTime == 0) {
        Expire();
        return;
    }
    if (State.RemainingTime == State.WarnTime) {
        ColourTimeLabels(Red);
        if (!State.IsSilent && State.IsWarning) Cue("/warning.wav");
        QCoreApplication::processEvents();
    }
    if (!State.IsSilent && State.IsTicking) Cue("/tick.wav");
    // Ticking starts with the next second, so the warning second has no tick.
    if (State.RemainingTime == State.WarnTime) State.IsTicking = true;
    if (!State.IsStopped) t.start();
    QCoreApplication::processEvents();
}

// t stays off: the expired clock waits for GO or RESET.
void Main::Expire() {
    State.IsStopped = true;
    m_stoppedAs = countdown::State::Expired;
    if (!State.IsSilent) Cue("/alarm.wav");
    if (!State.TimesUpMessage.isEmpty()) ShowInTimeLabels(State.TimesUpMessage);
    // Before the pop-up box, which waits for the user.
    emit ClockChanged();
    // The bus and the page can reset and start the clock while the box waits; their expiry
    // must not stack a second box over it.
    if (State.IsPopMessage && !m_timesUpBoxOpen) {
        m_timesUpBoxOpen = true;
        forms::MsgBox(this, {QStringLiteral("   ") + State.PopMessage, QStringLiteral("TIME'S UP!"),
                             forms::Message::Icon::Exclamation, true});
        m_timesUpBoxOpen = false;
    }
}

void Main::bGo_Click() {
    if (State.RemainingTime == 0) bReset_Click();
    // A set time of 0:00:00 has nothing to count; stepping on would wrap to 23:59:59.
    if (State.RemainingTime == 0) {
        Expire();
        return;
    }
    if (!State.IsSilent) Cue("/start.wav");
    State.IsStopped = false;
    UpdateTime();
    State.LastSecond = m_clock.TimeOfDay();
    // A PAUSE or RESET clicked while UpdateTime let events run stays in force, as in the tick.
    if (!State.IsStopped) t.start();
}

void Main::bPause_Click() {
    if (State.IsStopped) return;
    State.IsStopped = true;
    m_stoppedAs = countdown::State::Paused;
    t.stop();
    ShowInTimeLabels(State.PausedMessage);
    if (!State.IsSilent) Cue("/pause.wav");
    emit ClockChanged();
}

void Main::bReset_Click() {
    State.IsStopped = true;
    m_stoppedAs = countdown::State::Ready;
    t.stop();
    State.RemainingTime = State.SetTime;
    ColourTimeLabels(forms::White);
    State.IsTicking = false;
    UpdateTime();
}
