// The countdown: one step each time the wall clock's second changes, the warning, the
// ticks and the expiry.
#include "forms/MessageBox.h"
#include "global/mGlobal.h"
#include "main/CountToEnd.h"
#include "main/Main.h"
#include "settings/ValueForms.h"

#include <QCoreApplication>
#include <QDateTime>
#include <algorithm>
#include <cstdint>

using mGlobal::State;

using countdown::Stage;

namespace {

// The cue's file name begins with the separator.
void Cue(const char* fileName) {
    mGlobal::PlayWave(mGlobal::CueFile(QLatin1String(fileName)));
}

}  // namespace

void Main::UpdateTime() {
    ShowInTimeLabels(m_overtime ? QStringLiteral("+") + settings::formatTime(*m_overtime)
                                : settings::formatTime(State.RemainingTime));
    ShowFlash();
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
    const int now = WallSecond();
    std::optional<int> untilEnd;
    if (m_until) {
        untilEnd = RemainingUntilEnd();
        if (!untilEnd) {
            t.start();
            return;
        }
    } else if (now % 60 == State.LastSecond % 60) {
        t.start();
        return;
    }
    State.LastSecond = now;
    if (m_overtime) {
        StepOvertime();
        return;
    }
    const int before = State.RemainingTime;
    State.RemainingTime = untilEnd ? *untilEnd : settings::wrapTime(State.RemainingTime - 1);
    // The wall clock jumped (a suspend, the clock set): what is left shows at once. Landing
    // on the warning time warns as a step onto it does.
    const int warnTime = WarnTimeNow();
    if (untilEnd && State.RemainingTime != before - 1 && State.RemainingTime != warnTime)
        ColourAfterChange(before, false);
    UpdateTime();

    if (State.RemainingTime == 0) {
        Expire();
        return;
    }
    if (State.RemainingTime == warnTime) {
        ShowStage(Stage::Warning);
        if (!State.IsSilent && State.IsWarning) Cue("/warning.wav");
        QCoreApplication::processEvents();
    } else if (CautionActive() && State.RemainingTime == CautionTimeNow()) {
        // One cue, and no ticks until the warning.
        ShowStage(Stage::Caution);
        if (!State.IsSilent) Cue("/warning.wav");
        QCoreApplication::processEvents();
    }
    if (!State.IsSilent && State.IsTicking) Cue("/tick.wav");
    // Ticking starts with the next second, so the warning second has no tick.
    if (State.RemainingTime == warnTime) State.IsTicking = true;
    if (!State.IsStopped) t.start();
    QCoreApplication::processEvents();
}

// Without overtime t stays off: the expired clock waits for GO or RESET. With it the clock
// runs on, and t starts before the pop-up box so the time over counts while the box waits.
void Main::Expire() {
    if (State.IsOvertime) {
        m_overtime = 0;
        State.IsStopped = false;
        State.LastSecond = WallSecond();
    } else {
        State.IsStopped = true;
        m_stoppedAs = countdown::State::Expired;
    }
    if (!State.IsSilent) Cue("/alarm.wav");
    if (!State.TimesUpMessage.isEmpty()) ShowInTimeLabels(State.TimesUpMessage);
    m_zeroSecond = EpochSecond();
    ShowFlash();
    // Before the pop-up box, which waits for the user.
    emit ClockChanged();
    if (!State.IsStopped)
        t.start();
    else if (m_flashOn)
        tFlash_Timer();
    // The bus and the page can reset and start the clock while the box waits; their expiry
    // must not stack a second box over it.
    if (State.IsPopMessage && !m_timesUpBoxOpen) {
        m_timesUpBoxOpen = true;
        //: the title of the box that pops up as the countdown reaches zero
        forms::MsgBox(this, {QStringLiteral("   ") + State.PopMessage, tr("TIME'S UP!"),
                             forms::Message::Icon::Exclamation, true});
        m_timesUpBoxOpen = false;
    }
}

// No tick cue past zero: the time over is not a warning.
void Main::StepOvertime() {
    if (m_until)
        m_overtime =
            int(std::clamp<qint64>(m_untilSecond - *m_until, 0, settings::kSecondsPerDay - 1));
    else if (*m_overtime < settings::kSecondsPerDay - 1)
        ++*m_overtime;
    // The stage before the text, as a RESET while UpdateTime lets events run must stay normal.
    ShowStage(Stage::Overtime);
    UpdateTime();
    if (!State.IsStopped) t.start();
    QCoreApplication::processEvents();
}

void Main::bGo_Click() {
    // An agenda goes on to its next segment rather than run the finished one again.
    const countdown::State now = state();
    if (m_goAfterEnd && (now == countdown::State::Expired || now == countdown::State::Overtime)) {
        m_goAfterEnd();
        return;
    }
    // A segment that ends at a time of day counts to it from its start.
    if (m_segment && m_segment->end && !m_until && now == countdown::State::Ready &&
        countTo(*m_segment->end, nullptr))
        return;
    // Past zero, GO goes on counting the time over.
    if (State.RemainingTime == 0 && !m_overtime) bReset_Click();
    // A set time of 0:00:00 has nothing to count; stepping on would wrap to 23:59:59.
    if (State.RemainingTime == 0 && !m_overtime) {
        Expire();
        return;
    }
    // With the caution stage a countdown shows the stage it starts in, without its cue.
    if (CautionActive() && m_stage == Stage::Normal && !m_overtime)
        ColourAfterChange(State.RemainingTime, false);
    if (!State.IsSilent) Cue("/start.wav");
    State.IsStopped = false;
    UpdateTime();
    State.LastSecond = WallSecond();
    // A PAUSE or RESET clicked while UpdateTime let events run stays in force, as in the tick.
    if (!State.IsStopped) t.start();
}

void Main::bPause_Click() {
    if (State.IsStopped) return;
    State.IsStopped = true;
    m_stoppedAs = countdown::State::Paused;
    t.stop();
    ShowInTimeLabels(State.PausedMessage);
    ShowFlash();
    if (!State.IsSilent) Cue("/pause.wav");
    emit ClockChanged();
}

void Main::bReset_Click() {
    State.IsStopped = true;
    m_stoppedAs = countdown::State::Ready;
    t.stop();
    tFlash.stop();
    m_overtime.reset();
    m_until.reset();
    m_added = 0;
    State.RemainingTime = SetTimeNow();
    ShowStage(Stage::Normal);
    State.IsTicking = false;
    UpdateTime();
}

void Main::addTime(int seconds) {
    CloseTimesUpBox();
    const int before = State.RemainingTime;
    const bool wasOver = m_overtime.has_value();
    if (seconds == 0 || (seconds < 0 && (before == 0 || wasOver))) return;
    const std::int64_t longest = settings::kSecondsPerDay - 1;
    // Counting to a time of day, the end moves by what the countdown gains or loses.
    const qint64 leftBefore = qint64(before) - m_overtime.value_or(0);
    if (seconds < 0) {
        State.RemainingTime = int(std::max<std::int64_t>(1, std::int64_t(before) + seconds));
    } else if (wasOver && seconds <= *m_overtime) {
        *m_overtime -= seconds;
        m_added += seconds;
        if (m_until) *m_until += seconds;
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
    m_added += int(State.RemainingTime - leftBefore);

    ColourAfterChange(before, wasOver);
    const bool restarts = State.IsStopped && m_stoppedAs == countdown::State::Expired;
    if (m_until && restarts) {
        // The end went by while the clock stood at zero: the added time counts from now.
        m_untilSecond = EpochSecond();
        m_until = m_untilSecond + State.RemainingTime;
    } else if (m_until) {
        *m_until += State.RemainingTime - leftBefore;
    }
    if (restarts) {
        State.IsStopped = false;
        State.LastSecond = WallSecond();
        t.start();
    }
    // A paused clock keeps its message; what it holds shows at the next GO.
    if (State.IsStopped && m_stoppedAs == countdown::State::Paused)
        emit ClockChanged();
    else
        UpdateTime();
}

// A run that began below the warning time never warns, unless the caution stage counts.
void Main::ColourAfterChange(int before, bool wasOver) {
    if (CautionActive()) {
        const Stage stage = StageOf(State.RemainingTime);
        ShowStage(stage);
        State.IsTicking = stage == Stage::Warning;
    } else if (State.RemainingTime > WarnTimeNow()) {
        ShowStage(Stage::Normal);
        State.IsTicking = false;
    } else if (State.IsTicking || before > WarnTimeNow() || wasOver) {
        ShowStage(Stage::Warning);
        State.IsTicking = true;
    }
}

qint64 Main::EpochSecond() const {
    // Floored, so an instant before the epoch still falls in its own second.
    const qint64 ms = m_clock.EpochMs();
    return ms / 1000 - (ms % 1000 < 0 ? 1 : 0);
}

// The seconds field is the same in every zone the clock may be set to, so the step needs no
// zone: reading local time would look at the zone's file at every tick.
int Main::WallSecond() const {
    return int(EpochSecond() % settings::kSecondsPerDay);
}

std::optional<int> Main::RemainingUntilEnd() {
    const qint64 second = EpochSecond();
    if (second == m_untilSecond) return std::nullopt;
    m_untilSecond = second;
    return int(std::clamp<qint64>(*m_until - second, 0, settings::kSecondsPerDay - 1));
}

bool Main::countTo(QTime clock, QString* error) {
    const auto end = countdown::endOfCountTo(clock, m_clock.EpochMs(), m_clock.Zone(), error);
    if (!end) return false;
    CloseTimesUpBox();
    t.stop();
    tFlash.stop();
    m_overtime.reset();
    m_added = 0;
    ShowStage(Stage::Normal);
    State.IsTicking = false;
    m_untilSecond = EpochSecond();
    m_until = end;
    State.RemainingTime = int(*end - m_untilSecond);
    bGo_Click();
    return true;
}

std::optional<QTime> Main::endTime() const {
    if (!m_until) return std::nullopt;
    return QDateTime::fromSecsSinceEpoch(*m_until, m_clock.Zone()).time();
}
