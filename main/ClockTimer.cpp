/*
 * Drives the ClockTimer on a Linux timerfd set to an absolute real-time instant, or on a
 * single-shot precise QTimer when timerfd_create fails. start() sets m_on and calls arm(), which
 * works out the next tick and either starts the fallback for the interval or sets the descriptor
 * and enables its notifier. Each expiry goes to fire(), which emits timeout() and arms again
 * unless the handler stopped the timer or already re-armed it. m_armed is what tells fire()
 * whether a handler's own start() armed the next tick, so it is never armed twice.
 */
#include "main/ClockTimer.h"

#include <QDateTime>
#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <unistd.h>
#include <cerrno>
#include <cstdint>
#include <ctime>

namespace {

constexpr std::int64_t SecondMs = 1000;

}  // namespace

ClockTimer::ClockTimer() {
    m_clockFd = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_clockFd >= 0) {
        m_notifier = std::make_unique<QSocketNotifier>(m_clockFd, QSocketNotifier::Read);
        m_notifier->setEnabled(false);
        connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] {
            // Fired, or cancelled because the clock was set: either way the second is read
            // afresh. Reading clears it so the notifier rests until the next.
            std::uint64_t expirations = 0;
            // Retries only when a signal interrupts the read; ECANCELED after a clock change, or
            // EAGAIN on the non-blocking descriptor, ends the loop and the tick fires anyway.
            while (read(m_clockFd, &expirations, sizeof expirations) < 0 && errno == EINTR) {
            }
            // Stays off until arm() sets the next instant, so a fired timer does not keep
            // signalling readiness.
            m_notifier->setEnabled(false);
            fire();
        });
    } else {
        // One shot per tick: arm() works out each interval afresh, so drift never builds up.
        m_fallback.setSingleShot(true);
        m_fallback.setTimerType(Qt::PreciseTimer);
        connect(&m_fallback, &QTimer::timeout, this, &ClockTimer::fire);
    }
}

ClockTimer::~ClockTimer() {
    // The notifier goes before the descriptor closes, so it never watches a closed descriptor.
    m_notifier.reset();
    if (m_clockFd >= 0) close(m_clockFd);
}

void ClockTimer::start() {
    m_on = true;
    arm();
}

void ClockTimer::stop() {
    m_on = false;
    m_armed = false;
    if (m_notifier) {
        m_notifier->setEnabled(false);
        // An all-zero itimerspec disarms a timerfd.
        const itimerspec off{};
        timerfd_settime(m_clockFd, 0, &off, nullptr);
    } else {
        m_fallback.stop();
    }
}

void ClockTimer::fire() {
    m_armed = false;
    emit timeout();
    // A handler that leaves the timer on without starting it again keeps the rhythm.
    if (m_on && !m_armed) arm();
}

void ClockTimer::arm() {
    m_armed = true;
    const std::int64_t at = nextTick(QDateTime::currentMSecsSinceEpoch());
    if (!m_notifier) {
        // The interval is taken against a second reading of the clock, so the time spent since
        // nextTick is not added to it.
        m_fallback.start(int(at - QDateTime::currentMSecsSinceEpoch()));
        return;
    }
    itimerspec when{};
    when.it_value.tv_sec = time_t(at / SecondMs);
    // The millisecond remainder becomes nanoseconds: at = 6001 gives 6 s and 1,000,000 ns.
    when.it_value.tv_nsec = long(at % SecondMs) * 1000000;
    // With CANCEL_ON_SET, a jump of the real-time clock wakes the notifier at once, and the read
    // fails with ECANCELED.
    timerfd_settime(m_clockFd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &when, nullptr);
    m_notifier->setEnabled(true);
}

std::int64_t ClockTimer::nextTick(std::int64_t nowMs) {
    // Adding SecondMs before the second modulo keeps the remainder non-negative for times before
    // the epoch. With Phase 1: nowMs 5000 gives 999 and a tick at 5001; nowMs 5001 gives 0 and a
    // tick at 6001, a full second away.
    const std::int64_t intoSecond = ((nowMs - Phase) % SecondMs + SecondMs) % SecondMs;
    return nowMs + SecondMs - intoSecond;
}
