/*
 * Reads a program's accessible tree over a connection of its own to the accessibility bus, and
 * brings that bus up. AccessBus::start launches the bus launcher, switches the screen reader on
 * over the session bus, asks for the accessibility bus's address and hands it to Reader::connect;
 * Reader's queries work only after that. Reader::application finds a program's root by matching a
 * unique bus name to its pid. The other queries go through call(), one blocking method call to a
 * Node's service and path, and property(), a read of the Accessible interface's properties.
 * followFocus subscribes m_focus to state changes, so focused() can give the object that last took
 * the focus.
 */
#include "AccessReader.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QTest>

namespace {

const QString AccessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");
const QString ActionInterface = QStringLiteral("org.a11y.atspi.Action");

}  // namespace

bool Reader::connect(const QString& address) {
    // A connection of that name made before is given back as it is, not opened again at the new
    // address.
    m_bus = QDBusConnection::connectToBus(address, QStringLiteral("a11y"));
    return m_bus.isConnected();
}

// Asks the bus daemon for every name, keeps only unique names (those starting with ':'), asks each
// for its process id, and gives the root of the first whose id matches; null when none does yet,
// so callers wait and ask again.
Node Reader::application(qint64 pid) {
    const QDBusMessage names = m_bus.call(QDBusMessage::createMethodCall(
        "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "ListNames"));
    for (const QString& name : names.arguments().value(0).toStringList()) {
        if (!name.startsWith(':')) continue;
        QDBusMessage ask =
            QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                           "org.freedesktop.DBus", "GetConnectionUnixProcessID");
        ask.setArguments({name});
        const QDBusMessage reply = m_bus.call(ask);
        // A name that left the bus between the two calls gives an error reply and is passed over.
        if (reply.type() == QDBusMessage::ReplyMessage &&
            reply.arguments().value(0).toLongLong() == pid)
            return {name, "/org/a11y/atspi/accessible/root"};
    }
    return {};
}

QString Reader::name(const Node& node) {
    return property(node, "Name").toString();
}

QString Reader::description(const Node& node) {
    return property(node, "Description").toString();
}

QString Reader::role(const Node& node) {
    return call(node, AccessibleInterface, "GetRoleName").arguments().value(0).toString();
}

QList<Node> Reader::children(const Node& node) {
    QList<Node> nodes;
    const QDBusMessage reply = call(node, AccessibleInterface, "GetChildren");
    // An error reply gives no children, so find() and all() treat an object that fails to answer
    // as a leaf.
    if (reply.type() != QDBusMessage::ReplyMessage) return nodes;
    // The reply is an array of (bus name, object path) structures, read in that order.
    const QDBusArgument list = reply.arguments().value(0).value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        Node child;
        QDBusObjectPath path;
        list.beginStructure();
        list >> child.service >> path;
        list.endStructure();
        child.path = path.path();
        nodes << child;
    }
    list.endArray();
    return nodes;
}

Node Reader::parent(const Node& node) {
    Node up;
    const QDBusArgument reference = property(node, "Parent").value<QDBusArgument>();
    QDBusObjectPath path;
    reference.beginStructure();
    reference >> up.service >> path;
    reference.endStructure();
    up.path = path.path();
    return up;
}

bool Reader::has(const Node& node, AtSpiState state) {
    const QDBusMessage reply = call(node, AccessibleInterface, "GetState");
    // The state set comes as 32-bit words: bit n lives in word n / 32 at bit n % 32, so Showing
    // (25) is word 0, bit 25. A reply too short to hold the word, as an error reply is, reads as
    // false.
    const auto bits = qdbus_cast<QList<uint>>(reply.arguments().value(0));
    const int bit = int(state);
    return bits.size() > bit / 32 && (bits[bit / 32] & (1u << (bit % 32))) != 0;
}

QStringList Reader::actions(const Node& node) {
    QStringList found;
    const QDBusMessage reply = call(node, ActionInterface, "GetActions");
    if (reply.type() != QDBusMessage::ReplyMessage) return found;
    const QDBusArgument list = reply.arguments().value(0).value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        QString name, description, key;
        list.beginStructure();
        list >> name >> description >> key;
        list.endStructure();
        // The description is dropped, and trimming leaves a bare name when there is no key:
        // "click" + ' ' + "" gives "click".
        found << (name + ' ' + key).trimmed();
    }
    list.endArray();
    return found;
}

bool Reader::doAction(const Node& node, const QString& action) {
    const QStringList names = actions(node);
    for (int i = 0; i < names.size(); ++i)
        if (names[i].section(' ', 0, 0) == action) {
            const QDBusMessage reply = call(node, ActionInterface, "DoAction", {i});
            return reply.arguments().value(0).toBool();
        }
    return false;
}

Node Reader::find(const Node& from, const std::function<bool(const Node&)>& test, int depth) {
    for (const Node& child : children(from)) {
        if (test(child)) return child;
        // Depth starts at 0 and recursion stops at 12, so objects more than 13 levels below the
        // start are never tested. A child is tested before its own children, and an earlier
        // sibling's whole subtree before the next sibling.
        if (depth < 12)
            if (const Node found = find(child, test, depth + 1); !found.isNull()) return found;
    }
    return {};
}

Node Reader::find(const Node& from, const QString& role, const QString& name) {
    return find(from,
                [&](const Node& n) { return this->role(n) == role && this->name(n) == name; });
}

QList<Node> Reader::all(const Node& from, const QString& role) {
    QList<Node> found;
    for (const Node& child : children(from)) {
        if (this->role(child) == role) found << child;
        // With no depth limit, each match comes before the matches below it.
        found << all(child, role);
    }
    return found;
}

void FocusListener::stateChanged(const QDBusMessage& message) {
    const QVariantList arguments = message.arguments();
    // Only a report of the focus being gained (state name first, then 1) updates last; losing it
    // leaves the object before, and the signal's sender and path name the object.
    if (arguments.value(0).toString() == QLatin1String("focused") &&
        arguments.value(1).toInt() == 1)
        last = {message.service(), message.path()};
}

bool Reader::followFocus() {
    // Empty service and path match any sender and object; the match exists before the registry is
    // asked, so events sent right after registration are heard.
    if (!m_bus.connect(QString(), QString(), "org.a11y.atspi.Event.Object", "StateChanged",
                       &m_focus, SLOT(stateChanged(QDBusMessage))))
        return false;
    const QDBusMessage reply = m_bus.call(
        QDBusMessage::createMethodCall("org.a11y.atspi.Registry", "/org/a11y/atspi/registry",
                                       "org.a11y.atspi.Registry", "RegisterEvent")
        << QStringLiteral("object:state-changed:focused"));
    return reply.type() == QDBusMessage::ReplyMessage;
}

QDBusMessage Reader::call(const Node& node, const QString& interface, const QString& method,
                          const QVariantList& arguments) {
    QDBusMessage message =
        QDBusMessage::createMethodCall(node.service, node.path, interface, method);
    message.setArguments(arguments);
    // Blocks for up to ten seconds; a timeout or error gives an error reply, whose missing
    // arguments read as empty strings, zero or false in the callers.
    return m_bus.call(message, QDBus::Block, 10000);
}

QVariant Reader::property(const Node& node, const char* name) {
    const QDBusMessage reply = call(node, "org.freedesktop.DBus.Properties", "Get",
                                    {AccessibleInterface, QString::fromLatin1(name)});
    // Get wraps the value in a D-Bus variant, unwrapped here; an error reply gives an invalid
    // QVariant.
    return reply.arguments().value(0).value<QDBusVariant>().variant();
}

bool AccessBus::start(const QByteArray& sessionAddress, Reader& reader, QString* why) {
    // Every failure goes through here and writes to *why, so why must point somewhere whenever a
    // step can fail.
    const auto fail = [why](const char* reason) {
        *why = QString::fromLatin1(reason);
        return false;
    };
    m_launcher.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_launcher.start("/usr/libexec/at-spi-bus-launcher", {});
    if (!m_launcher.waitForStarted()) return fail("at-spi2-core's bus launcher did not start");
    // A connection of its own: Qt's session bus may have been made before the suite's.
    QDBusConnection session =
        QDBusConnection::connectToBus(QString::fromLocal8Bit(sessionAddress), "session");
    if (!session.isConnected()) return fail("no connection to the session bus");
    // Polls for up to ten seconds until the launcher has claimed org.a11y.Bus on the session bus.
    if (!QTest::qWaitFor(
            [&] { return session.interface()->isServiceRegistered("org.a11y.Bus").value(); },
            10000))
        return fail("the accessibility bus never came on the session bus");
    QDBusMessage enable = QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus",
                                                         "org.freedesktop.DBus.Properties", "Set");
    // Set needs its value as a D-Bus variant, hence the QDBusVariant wrapping.
    enable.setArguments(
        {"org.a11y.Status", "ScreenReaderEnabled", QVariant::fromValue(QDBusVariant(true))});
    if (session.call(enable).type() != QDBusMessage::ReplyMessage)
        return fail("the screen reader could not be switched on");
    const QDBusMessage where = session.call(QDBusMessage::createMethodCall(
        "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"));
    // An error reply to GetAddress gives an empty address, and the connection then fails.
    if (!reader.connect(where.arguments().value(0).toString()))
        return fail("no connection to the accessibility bus");
    return true;
}

void AccessBus::stop() {
    // Returns at once when the launcher is not running, so the destructor's call after an explicit
    // stop() does nothing.
    if (m_launcher.state() == QProcess::NotRunning) return;
    m_launcher.terminate();
    m_launcher.waitForFinished();
}
