#pragma once

// The program's accessible tree as a screen reader reads it, over the desktop's accessibility
// bus: at-spi2-core's bus launcher on a session bus of the suite's own, the screen reader
// switched on as a reader does (org.a11y.Status ScreenReaderEnabled), and a client reading the
// AT-SPI interfaces.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

// One object of the accessible tree: the bus name of its program and its path.
struct Node {
    QString service;
    QString path;
    bool isNull() const { return service.isEmpty(); }
};

// AT-SPI's state bits (AtspiStateType).
enum class AtSpiState { Enabled = 8, Focused = 12, Showing = 25 };

// Hears the bridge tell a screen reader which object took the focus.
class FocusListener : public QObject {
    Q_OBJECT
public:
    Node last;
public slots:
    void stateChanged(const QDBusMessage& message);
};

// A client of the accessibility bus, reading what a screen reader reads.
class Reader {
public:
    bool connect(const QString& address);

    // The root of the program's tree, once its bridge has joined the bus.
    Node application(qint64 pid);

    QString name(const Node& node);
    QString description(const Node& node);
    QString role(const Node& node);
    QList<Node> children(const Node& node);
    Node parent(const Node& node);
    bool has(const Node& node, AtSpiState state);
    // Each action as "name key", the key binding empty when there is none.
    QStringList actions(const Node& node);
    bool doAction(const Node& node, const QString& action);

    // The first object below that one, depth first, that passes the test.
    Node find(const Node& from, const std::function<bool(const Node&)>& test, int depth = 0);
    Node find(const Node& from, const QString& role, const QString& name);
    // Every object below that one with that role, depth first.
    QList<Node> all(const Node& from, const QString& role);

    // Asks the programs' bridges to tell of each object that takes the focus, as a screen
    // reader does; the bridge tells only once someone listens. False when the registry refused.
    bool followFocus();
    // The object that last took the focus since followFocus(), or null: the way to a pop-up
    // menu, which is no child of its program's root.
    Node focused() const { return m_focus.last; }

private:
    QDBusMessage call(const Node& node, const QString& interface, const QString& method,
                      const QVariantList& arguments = {});
    QVariant property(const Node& node, const char* name);

    QDBusConnection m_bus{QString()};
    FocusListener m_focus;
};

// at-spi2-core's bus launcher on a session bus, with the screen reader switched on before the
// program starts, as a reader's session has it.
class AccessBus {
public:
    ~AccessBus() { stop(); }
    // Starts the launcher on the session bus at that address and connects the reader to the
    // accessibility bus; false, with why, when any step fails.
    bool start(const QByteArray& sessionAddress, Reader& reader, QString* why);
    void stop();

private:
    QProcess m_launcher;
};
