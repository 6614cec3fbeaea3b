// The countdown: one step each time the wall clock's second changes, the warning, the
// ticks and the expiry.
#include "forms/MessageBox.h"
#include "global/mGlobal.h"
#include "main/Main.h"
#include "settings/ValueForms.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdint>

using mGlobal::State;

namespace {

constexpr forms::Color Red = 255;

// The cue's file name begins with the separator.
void Cue(const char* fileName) {
    mGlobal::PlayWave(mGlobal::CueFile(QLatin1String(fileName)));
}

}  // namespace

void Main::UpdateTime() {
    ShowInTimeLabels(m_overtime ? QStringLiteral("+") + settings::formatTime(*m_overtime)
                                : settings::formatTime(State.RemainingTime));
    emit ClockChanged();
    QCoreApplication::processEvents();
}

countdown::State Main::state() const {
    if (State.IsStopped) return m_stoppedAs;
    return m_overtime ? countdown::State::Overtime : countdown::State::Running;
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
    if (m_overtime) {
        StepOvertime();
        return;
    }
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

// Without overtime t stays off: the expired clock waits for GO or RESET. With it the clock
// runs on, and t starts before the pop-up box so the time over counts while the box waits.
void Main::Expire() {
    if (State.IsOvertime) {
        m_overtime = 0;
        State.IsStopped = false;
        State.LastSecond = m_clock.TimeOfDay();
    } else {
        State.IsStopped = true;
        m_stoppedAs = countdown::State::Expired;
    }
    if (!State.IsSilent) Cue("/alarm.wav");
    if (!State.TimesUpMessage.isEmpty()) ShowInTimeLabels(State.TimesUpMessage);
    // Before the pop-up box, which waits for the user.
    emit ClockChanged();
    if (!State.IsStopped) t.start();
    // The bus and the page can reset and start the clock while the box waits; their expiry
    // must not stack a second box over it.
    if (State.IsPopMessage && !m_timesUpBoxOpen) {
        m_timesUpBoxOpen = true;
        forms::MsgBox(this, {QStringLiteral("   ") + State.PopMessage, QStringLiteral("TIME'S UP!"),
                             forms::Message::Icon::Exclamation, true});
        m_timesUpBoxOpen = false;
    }
}

// No tick cue past zero: the time over is not a warning.
void Main::StepOvertime() {
    if (*m_overtime < settings::kSecondsPerDay - 1) ++*m_overtime;
    // Red before the text, as a RESET while UpdateTime lets events run must stay white.
    ColourTimeLabels(Red);
    UpdateTime();
    if (!State.IsStopped) t.start();
    QCoreApplication::processEvents();
}

void Main::bGo_Click() {
    // Past zero, GO goes on counting the time over.
    if (State.RemainingTime == 0 && !m_overtime) bReset_Click();
    // A set time of 0:00:00 has nothing to count; stepping on would wrap to 23:59:59.
    if (State.RemainingTime == 0 && !m_overtime) {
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
    m_overtime.reset();
    State.RemainingTime = State.SetTime;
    ColourTimeLabels(forms::White);
    State.IsTicking = false;
    UpdateTime();
}

void Main::addTime(int seconds) {
    CloseTimesUpBox();
    const int before = State.RemainingTime;
    const bool wasOver = m_overtime.has_value();
    if (seconds == 0 || (seconds < 0 && (before == 0 || wasOver))) return;
    const std::int64_t longest = settings::kSecondsPerDay - 1;
    if (seconds < 0) {
        State.RemainingTime = int(std::max<std::int64_t>(1, std::int64_t(before) + seconds));
    } else if (wasOver && seconds <= *m_overtime) {
        *m_overtime -= seconds;
        if (State.IsStopped)
            emit ClockChanged();
        else
            UpdateTime();
        return;
    } else {
        State.RemainingTime = int(std::min<std::int64_t>(
            longest, std::int64_t(before) + seconds - m_overtime.value_or(0)));
        m_overtime.reset();
    }

    // Above the warning time the clock is white and silent again; brought down to it, or to
    // a warning already come, it is red and ticks. A run that began below it never warns.
    if (State.RemainingTime > State.WarnTime) {
        ColourTimeLabels(forms::White);
        State.IsTicking = false;
    } else if (State.IsTicking || before > State.WarnTime || wasOver) {
        ColourTimeLabels(Red);
        State.IsTicking = true;
    }
    if (State.IsStopped && m_stoppedAs == countdown::State::Expired) {
        State.IsStopped = false;
        State.LastSecond = m_clock.TimeOfDay();
        t.start();
    }
    // A paused clock keeps its message; what it holds shows at the next GO.
    if (State.IsStopped && m_stoppedAs == countdown::State::Paused)
        emit ClockChanged();
    else
        UpdateTime();
}
