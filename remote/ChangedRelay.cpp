#include "remote/ChangedRelay.h"

#include "remote/TimerControl.h"

#include <QDBusMessage>
#include <QMetaMethod>

namespace remote {

bool ChangedRelay::take(QDBusConnection bus, TimerControl& control, const BroadcastSignal& signal) {
    // Qt relays every signal of an exported object through a child it makes as the object
    // is registered; cutting that child off the bus cuts them all, so Changed must be the
    // only one the control declares.
    const QMetaObject& declared = TimerControl::staticMetaObject;
    int declaredSignals = 0;
    for (int i = declared.methodOffset(); i < declared.methodCount(); ++i)
        if (declared.method(i).methodType() == QMetaMethod::Signal) ++declaredSignals;
    QObject* relay = nullptr;
    for (QObject* child : control.children())
        if (qstrcmp(child->metaObject()->className(), "QDBusAdaptorConnector") == 0) relay = child;
    if (declaredSignals != 1 || !relay || !QObject::disconnect(relay, nullptr, nullptr, nullptr))
        return false;
    new ChangedRelay(std::move(bus), control, signal);
    return true;
}

ChangedRelay::ChangedRelay(QDBusConnection bus, TimerControl& control,
                           const BroadcastSignal& signal)
    : QObject(&control), m_bus(bus), m_signal(signal), m_hearers(bus, signal) {
    connect(&control, &TimerControl::Changed, this, &ChangedRelay::changed);
}

void ChangedRelay::changed(const QString& state, const QString& time) {
    const bool timeAlone = state == m_lastState && time != m_lastTime;
    m_lastState = state;
    m_lastTime = time;
    if (timeAlone && !m_hearers.anyone()) {
        // A connection made earlier may add its rule at any time.
        if (++m_unheard % AskEvery == 0) m_hearers.ask();
        return;
    }
    if (!timeAlone) m_hearers.ask();
    QDBusMessage message =
        QDBusMessage::createSignal(m_signal.path, m_signal.interface, m_signal.member);
    message << state << time;
    m_bus.send(message);
}

}  // namespace remote
