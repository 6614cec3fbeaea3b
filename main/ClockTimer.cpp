#include "main/ClockTimer.h"

#include <QDateTime>

ClockTimer::ClockTimer() {
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        emit timeout();
        // A handler that leaves the timer on without starting it again keeps the rhythm.
        if (m_on && !m_timer.isActive()) arm();
    });
}

void ClockTimer::start() {
    m_on = true;
    arm();
}

void ClockTimer::stop() {
    m_on = false;
    m_timer.stop();
}

void ClockTimer::arm() {
    m_timer.start(untilNextTick(QDateTime::currentMSecsSinceEpoch()));
}

int ClockTimer::untilNextTick(std::int64_t nowMs) {
    const int intoTenth = int(((nowMs - Phase) % Interval + Interval) % Interval);
    return Interval - intoTenth;
}
