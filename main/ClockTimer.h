#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <memory>

class QSocketNotifier;

// The countdown's timer: while it is on it fires once each time the wall clock's second
// changes, a millisecond after the change, and not in between. It follows the real-time clock
// itself rather than counting out intervals, so a clock set by hand or by the network, or a
// machine waking from suspend, fires it at once and puts the next one on the new second.
class ClockTimer : public QObject {
    Q_OBJECT

public:
    static constexpr int Phase = 1;  // ms after each second

    ClockTimer();
    ~ClockTimer() override;

    void start();
    void stop();
    bool isActive() const { return m_on; }

    // When to fire next, seen from this moment (ms since the epoch): the phase after the
    // next change of the second, 1 to 1000 ms away.
    static std::int64_t nextTick(std::int64_t nowMs);

signals:
    void timeout();

private:
    void arm();
    void fire();

    bool m_on = false;
    bool m_armed = false;
    // The real-time clock's own timer; without one (not Linux), a precise Qt timer.
    int m_clockFd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QTimer m_fallback;
};
