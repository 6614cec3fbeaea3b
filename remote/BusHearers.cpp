/*
 * Finds whether any other connection on the session bus holds a match rule that would deliver the
 * timer's signal. ruleHears splits a rule into pairs and refuses it only when a known key rules
 * the signal out. BusHearers asks the bus daemon for every connection's rules with an asynchronous
 * call, with at most one call pending. It keeps the answer in m_anyone. NameOwnerChanged triggers
 * a delayed fresh call, and an error reply stops all calls and leaves m_anyone true.
 */
#include "remote/BusHearers.h"

#include "remote/BusLog.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QMap>

namespace remote {

namespace {

// key='value' pairs; outside quotes \' is a quote, as in a shell.
QMap<QString, QString> ruleParts(const QString& rule) {
    QMap<QString, QString> parts;
    QString key, value;
    bool inValue = false, quoted = false;
    // A blank key is dropped. A repeated key keeps its last value, because QMap::insert replaces
    // the earlier one.
    const auto finish = [&] {
        if (!key.trimmed().isEmpty()) parts.insert(key.trimmed(), value);
        key.clear();
        value.clear();
        inValue = false;
    };
    for (qsizetype i = 0; i < rule.size(); ++i) {
        const QChar c = rule[i];
        if (!inValue) {
            if (c == u'=')
                inValue = true;
            else if (c == u',')
                finish();
            else
                key += c;
        } else if (c == u'\'') {
            // Quotes are not kept in the value, so type='signal' gives signal.
            quoted = !quoted;
        } else if (c == u',' && !quoted) {
            finish();
        } else if (c == u'\\' && !quoted && i + 1 < rule.size() && rule[i + 1] == u'\'') {
            // The backslash is dropped and i steps past the quote, so arg0=it\'s gives it's.
            value += rule[++i];
        } else {
            value += c;
        }
    }
    finish();
    return parts;
}

}  // namespace

bool ruleHears(const QString& rule, const BroadcastSignal& signal) {
    const QMap<QString, QString> parts = ruleParts(rule);
    for (auto part = parts.cbegin(); part != parts.cend(); ++part) {
        const QString& key = part.key();
        const QString& value = part.value();
        // Keys not checked here, such as arg0 or eavesdrop, cannot refuse the rule.
        if (key == u"type" && value != u"signal") return false;
        if (key == u"interface" && value != signal.interface) return false;
        if (key == u"member" && value != signal.member) return false;
        if (key == u"path" && value != signal.path) return false;
        // path_namespace='/' covers every path. '/a' covers '/a' and '/a/b' but not '/ab'.
        if (key == u"path_namespace" && value != u"/" && signal.path != value &&
            !signal.path.startsWith(value + u'/'))
            return false;
        if (key == u"sender" && !signal.senders.contains(value)) return false;
        // A broadcast has no destination.
        if (key == u"destination") return false;
    }
    return true;
}

BusHearers::BusHearers(QDBusConnection bus, BroadcastSignal signal, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)), m_signal(std::move(signal)) {
    // Registers the reply type so QDBusPendingReply can read the daemon's map from connection name
    // to rules.
    qDBusRegisterMetaType<QMap<QString, QStringList>>();
    m_afterConnection.setSingleShot(true);
    m_afterConnection.setInterval(AfterConnectionMs);
    connect(&m_afterConnection, &QTimer::timeout, this, &BusHearers::ask);
    m_bus.connect(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                  QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameOwnerChanged"), this,
                  SLOT(connectionsChanged()));
    // The first call goes out at once. m_anyone stays true until it is answered.
    ask();
}

void BusHearers::connectionsChanged() {
    // Restarting the single-shot timer merges a burst of bus changes into one call, made 250 ms
    // after the last change.
    if (m_canTell) m_afterConnection.start();
}

void BusHearers::ask() {
    if (!m_canTell || m_asking) return;
    m_asking = true;
    const QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus.Debug.Stats"), QStringLiteral("GetAllMatchRules"));
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &BusHearers::answered);
}

void BusHearers::answered(QDBusPendingCallWatcher* call) {
    // The watcher is still emitting finished when this runs, so it is deleted later rather than
    // now.
    call->deleteLater();
    m_asking = false;
    const QDBusPendingReply<QMap<QString, QStringList>> reply = *call;
    if (reply.isError()) {
        // Another bus daemon, or one that keeps its statistics to itself.
        qCInfo(lcBus, "the session bus does not tell who listens (%ls); changes go out always",
               qUtf16Printable(reply.error().message()));
        m_canTell = false;
        m_anyone = true;
        return;
    }
    const QMap<QString, QStringList> rules = reply.value();
    const QString self = m_bus.baseService();
    m_anyone = false;
    // The search stops at the first rule that hears the signal. The timer's own connection is
    // skipped, so its own rules never count as a listener.
    for (auto connection = rules.cbegin(); connection != rules.cend() && !m_anyone; ++connection) {
        if (connection.key() == self) continue;
        for (const QString& rule : connection.value())
            if (ruleHears(rule, m_signal)) {
                m_anyone = true;
                break;
            }
    }
}

}  // namespace remote
