#pragma once

#include "web/RequestFraming.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTimer>
#include <chrono>
#include <deque>
#include <optional>

class QAbstractSocket;
class QTcpSocket;

// The limits Qt's HTTP server does not set itself: how many connections, and how many of them
// one address may hold; how large a request, how many on one connection and how long a client
// may take to send one; how much a client that does not read may leave queued, and for how
// long; how often a connection may send a message to the speaker. A client that breaks them loses
// its connection; the timer's own work never waits for it.
namespace web {

struct Limits {
    int connections = 96;                          // viewers and requests together
    qint64 requestBytes = 16 * 1024;               // received and not yet answered
    int requestsPerConnection = 1000;              // then the connection closes after its answer
    std::chrono::milliseconds requestTime{10000};  // for a request to be read whole, from the
                                                   // connection or from the answer before
    qint64 queuedBytes = 64 * 1024;                // waiting to go to a client
    std::chrono::milliseconds drainTime{30000};    // a viewer's output may wait unread
    // With every place taken, a connection that has waited this long for a request to be read
    // gives its place to a new one.
    std::chrono::milliseconds yieldAfter{1000};
    // Messages to the speaker, sent or hidden, one connection may ask for in any such time:
    // a stuck key or a loop in a script must not make the speaker's line flicker.
    int messages = 5;
    std::chrono::milliseconds messageTime{1000};
};

// What one address may hold of a limit: a quarter, so one machine on the network cannot keep
// out the others, nor the page on the speaker's own screen.
int shareOfOnePeer(int limit);

// The address a connection's share is counted under; empty for this machine's own loopback
// address, which has no share to keep to.
QString peerKey(const QAbstractSocket& socket);

// Watches one connection from its first byte: frames the requests as they arrive, before the
// HTTP server reads them, counts what is not yet answered, closes it when a request takes too
// long to be read or the answers are not read, and answers the requests the HTTP server drops
// without a word (those it cannot read) with a 400.
class ConnectionGuard : public QObject {
    Q_OBJECT

public:
    ConnectionGuard(QTcpSocket& socket, const Limits& limits);

    static ConnectionGuard* of(QTcpSocket* socket);

    // The HTTP server has read a whole request and is about to answer it. False when the
    // connection goes instead: the answers before are still waiting to be read.
    bool take();
    // The answer to the request taken is written.
    void answered();
    // The connection now carries the live stream: it stays however long the client is silent,
    // reads no further requests, and goes when what it is sent is not read.
    void becameStream();
    bool isStream() const { return m_stream; }
    // How long the connection has waited for its next request to be read whole, whether its
    // client is slow to send it or Qt's reader holds it; nothing while the server has a request
    // of it to answer, or it streams or is closing.
    std::optional<std::chrono::milliseconds> waitingForClient() const;
    // Closes it to make room for a new connection.
    void yieldPlace();
    // Counts a message sent or hidden on it; false, counting nothing, when it has had its
    // share of them in the limit's time.
    bool takeMessage();

    // Answers with that status and closes, whatever the HTTP server is doing with it. The reason
    // goes to the log, and to the client unless shown is given: the reason in the timer's
    // language, where a person may read it in a browser.
    static void refuse(QTcpSocket& socket, int status, const QByteArray& reason,
                       const QString& shown = {});

private:
    void received();
    void closing();
    void checkDrain();
    // Lets the HTTP server find nothing more to read, and closes once it is done.
    void drop(const char* why);

    QTcpSocket& m_socket;
    const Limits m_limits;
    RequestFraming m_framing;
    QTimer m_deadline;
    QTimer m_drainCheck;
    QElapsedTimer m_undrained;
    QElapsedTimer m_age;
    std::deque<qint64> m_messagesAt;  // ms of m_age, of the messages in the limit's time
    qint64 m_unread = 0;              // bytes framed here and not yet read by the HTTP server
    bool m_takenSinceReceived = false;
    bool m_closeAfterAnswer = false;
    int m_answers = 0;
    qint64 m_sent = 0;  // handed to the system
    qint64 m_acknowledged = 0;
    bool m_stream = false;
    bool m_refused = false;
    bool m_closing = false;
};

// A TCP server whose connections each get a guard, and that turns connections beyond the
// limit, or beyond one address's share of it, away at once.
class Listener : public QTcpServer {
    Q_OBJECT

public:
    explicit Listener(const Limits& limits, QObject* parent = nullptr);
    int openConnections() const { return m_open; }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    // The connection that has waited longest for its client, if it has waited long enough.
    ConnectionGuard* longestWaiting() const;

    const Limits m_limits;
    int m_open = 0;
    QHash<QString, int> m_openByPeer;
    QList<QPointer<ConnectionGuard>> m_guards;
};

}  // namespace web
