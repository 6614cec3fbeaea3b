#pragma once

#include "remote/BusHearers.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>

namespace remote {

class TimerControl;

// Sends the control's Changed signal on the bus itself, in place of Qt's relay, which sends
// every one: a change of the time alone, once a second while counting, goes out only while
// someone listens. A change of anything else (state, stage, message, agenda) always goes out,
// and asks afresh who listens.
class ChangedRelay : public QObject {
    Q_OBJECT

public:
    // Takes Changed off Qt's relay for an object registered on the bus; false, leaving Qt's
    // relay as it was, when that relay is not found.
    static bool take(QDBusConnection bus, TimerControl& control, const BroadcastSignal& signal);

    // Unheard, the time's changes ask again who listens each this many.
    static constexpr int AskEvery = 10;

private:
    ChangedRelay(QDBusConnection bus, TimerControl& control, const BroadcastSignal& signal);
    void changed(const QString& state, const QString& time);

    QDBusConnection m_bus;
    BroadcastSignal m_signal;
    BusHearers m_hearers;
    QString m_lastState, m_lastTime;
    int m_unheard = 0;
};

}  // namespace remote
