#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>

// The countdown's timer: it fires every 100 ms while it is on, like a plain interval timer,
// but each start lines its ticks up a few milliseconds after the wall clock's tenths of a
// second. A change of the second is then seen within a few milliseconds, not up to a tenth
// later depending on when the timer happened to be switched on.
class ClockTimer : public QObject {
    Q_OBJECT

public:
    static constexpr int Interval = 100;  // ms
    static constexpr int Phase = 2;       // ms after each tenth of a second

    ClockTimer();

    void start();
    void stop();
    bool isActive() const { return m_on; }

    // How long from this moment (ms since the epoch) to the next tick: the next tenth of a
    // second plus the phase, 1 to 100 ms away.
    static int untilNextTick(std::int64_t nowMs);

signals:
    void timeout();

private:
    void arm();

    QTimer m_timer;
    bool m_on = false;
};
