#include "web/Connections.h"

#include "web/WebLog.h"

#include <QTcpSocket>

namespace web {

namespace {

const char* reasonPhrase(int status) {
    switch (status) {
        case 400:
            return "Bad Request";
        case 413:
            return "Content Too Large";
        case 503:
            return "Service Unavailable";
    }
    return "Error";
}

}  // namespace

ConnectionGuard::ConnectionGuard(QTcpSocket& socket, const Limits& limits)
    : QObject(&socket), m_socket(socket), m_limits(limits) {
    // Connected before the HTTP server's own slot, so the bytes are counted before it
    // takes them.
    connect(&socket, &QTcpSocket::readyRead, this, &ConnectionGuard::received);
    connect(&socket, &QTcpSocket::stateChanged, this, [this](QAbstractSocket::SocketState s) {
        if (s == QAbstractSocket::ClosingState) closing();
    });
    m_idle.setSingleShot(true);
    m_idle.setInterval(m_limits.idle);
    connect(&m_idle, &QTimer::timeout, this, [this] {
        qCDebug(lcWeb, "closed %ls: silent for %lld ms", qUtf16Printable(peerOf(m_socket)),
                qint64(m_limits.idle.count()));
        m_socket.abort();
    });
    m_idle.start();
}

ConnectionGuard* ConnectionGuard::of(QTcpSocket* socket) {
    return socket ? socket->findChild<ConnectionGuard*>(QString(), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

void ConnectionGuard::received() {
    m_received += m_socket.bytesAvailable();
    m_pending = true;
    if (!m_stream) m_idle.start();
    if (m_received > m_limits.requestBytes) {
        // Dropped here, so the HTTP server's slot after this one finds nothing to gather.
        m_socket.readAll();
        m_refused = true;
        refuse(m_socket, 413, "request too large");
    }
}

void ConnectionGuard::answered() {
    m_received = 0;
    m_pending = false;
}

void ConnectionGuard::becameStream() {
    answered();
    m_stream = true;
    m_idle.stop();
}

void ConnectionGuard::closing() {
    // The HTTP server closes a connection whose request it cannot read without answering.
    if (m_pending && !m_refused && m_socket.bytesToWrite() == 0) {
        m_refused = true;
        refuse(m_socket, 400, "malformed request");
    }
}

void ConnectionGuard::refuse(QTcpSocket& socket, int status, const QByteArray& reason) {
    qCDebug(lcWeb, "refused a request from %ls: %d %s", qUtf16Printable(peerOf(socket)), status,
            reason.constData());
    const QByteArray body = reason + '\n';
    socket.write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) +
                 "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " +
                 QByteArray::number(body.size()) +
                 "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n" + body);
    if (socket.state() == QAbstractSocket::ConnectedState) socket.disconnectFromHost();
}

Listener::Listener(const Limits& limits, QObject* parent) : QTcpServer(parent), m_limits(limits) {}

void Listener::incomingConnection(qintptr descriptor) {
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    if (m_open >= m_limits.connections) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        ConnectionGuard::refuse(*socket, 503, "too many connections; try again later");
        // A client that never reads the refusal must not keep the socket.
        QTimer::singleShot(m_limits.idle, socket, &QObject::deleteLater);
        return;
    }
    ++m_open;
    connect(socket, &QObject::destroyed, this, [this] { --m_open; });
    new ConnectionGuard(*socket, m_limits);
    addPendingConnection(socket);
}

}  // namespace web
