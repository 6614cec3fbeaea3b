#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class QDBusMessage;
class QDBusPendingCallWatcher;

namespace remote {

// A signal the timer sends, as a match rule sees it.
struct BroadcastSignal {
    QString path;
    QString interface;
    QString member;
    QStringList senders;  // the names it comes from: the unique one and the well-known one
};

// Whether a match rule (the bus's text form, key='value',...) lets that signal through to
// the connection that added it. Anything it cannot rule out counts as a yes.
bool ruleHears(const QString& rule, const BroadcastSignal& signal);

// Whether anyone on the session bus listens for a signal of the timer's, as the bus daemon's
// statistics tell (every connection's match rules). Asked when a connection comes or goes and
// when told to; the answer comes later. A bus that will not tell counts as someone listening.
class BusHearers : public QObject {
    Q_OBJECT

public:
    BusHearers(QDBusConnection bus, BroadcastSignal signal, QObject* parent = nullptr);

    bool anyone() const { return m_anyone; }
    // Asks again, unless an answer is on its way.
    void ask();

    // A connection usually adds its rules just after it comes: asked this long after.
    static constexpr int AfterConnectionMs = 250;

private slots:
    void connectionsChanged();

private:
    void answered(QDBusPendingCallWatcher* call);

    QDBusConnection m_bus;
    BroadcastSignal m_signal;
    bool m_anyone = true;
    bool m_canTell = true;
    bool m_asking = false;
    QTimer m_afterConnection;
};

}  // namespace remote
