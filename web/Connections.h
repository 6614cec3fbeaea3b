#pragma once

#include <QObject>
#include <QTcpServer>
#include <QTimer>
#include <chrono>

class QTcpSocket;

// The limits Qt's HTTP server does not set itself: how many connections, how large a
// request, how long a silent client may hold a connection, how much a client that does
// not read may leave queued. A client that breaks them loses its connection; the timer's
// own work never waits for it.
namespace web {

struct Limits {
    int connections = 96;                   // viewers and requests together
    qint64 requestBytes = 16 * 1024;        // received before the answer to a request
    std::chrono::milliseconds idle{30000};  // without a byte from a client that is not a viewer
    qint64 queuedBytes = 64 * 1024;         // waiting to go to a viewer
};

// Watches one connection from its first byte: counts what arrives until it is answered,
// closes it when silent, and answers the requests the HTTP server drops without a word
// (those it cannot read) with a 400.
class ConnectionGuard : public QObject {
    Q_OBJECT

public:
    ConnectionGuard(QTcpSocket& socket, const Limits& limits);

    static ConnectionGuard* of(QTcpSocket* socket);

    // The server answered the request the guard counted.
    void answered();
    // The connection now carries the live stream: it stays however long it is silent.
    void becameStream();
    bool isStream() const { return m_stream; }

    // Answers with that status and closes, whatever the HTTP server is doing with it.
    static void refuse(QTcpSocket& socket, int status, const QByteArray& reason);

private:
    void received();
    void closing();

    QTcpSocket& m_socket;
    const Limits m_limits;
    QTimer m_idle;
    qint64 m_received = 0;
    bool m_pending = false;
    bool m_stream = false;
    bool m_refused = false;
};

// A TCP server whose connections each get a guard, and that turns connections beyond the
// limit away at once.
class Listener : public QTcpServer {
    Q_OBJECT

public:
    explicit Listener(const Limits& limits, QObject* parent = nullptr);
    int openConnections() const { return m_open; }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    const Limits m_limits;
    int m_open = 0;
};

}  // namespace web
