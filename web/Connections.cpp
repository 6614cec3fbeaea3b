#include "web/Connections.h"

#include "web/WebLog.h"

#include <QCoreApplication>
#include <QTcpSocket>
#include <numeric>

#ifdef Q_OS_LINUX
#include <linux/sockios.h>
#include <sys/ioctl.h>
#endif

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

// Bytes the system holds for the client, sent and not yet acknowledged or not yet sent: they
// stay once the client stops reading and its window closes.
qint64 heldBySystem(const QTcpSocket& socket) {
#ifdef Q_OS_LINUX
    int bytes = 0;
    if (::ioctl(int(socket.socketDescriptor()), SIOCOUTQ, &bytes) == 0) return bytes;
#else
    Q_UNUSED(socket);
#endif
    return 0;
}

}  // namespace

int shareOfOnePeer(int limit) {
    return std::max(1, limit / 4);
}

QString peerKey(const QAbstractSocket& socket) {
    QHostAddress address = socket.peerAddress();
    bool mapped = false;
    const quint32 v4 = address.toIPv4Address(&mapped);
    if (mapped) address = QHostAddress(v4);
    return address.isLoopback() ? QString() : address.toString();
}

ConnectionGuard::ConnectionGuard(QTcpSocket& socket, const Limits& limits)
    : QObject(&socket), m_socket(socket), m_limits(limits), m_framing(limits.requestBytes) {
    // Connected before the HTTP server's own slot, so the bytes are framed before it takes them.
    connect(&socket, &QTcpSocket::readyRead, this, &ConnectionGuard::received);
    connect(&socket, &QTcpSocket::stateChanged, this, [this](QAbstractSocket::SocketState s) {
        if (s == QAbstractSocket::ClosingState) closing();
    });
    // What waits unread is bounded by the limit on unanswered requests, with room for the
    // request that passes it.
    socket.setReadBufferSize(2 * m_limits.requestBytes);
    m_deadline.setSingleShot(true);
    // Its remaining time tells how long the connection has waited; a coarse timer's may be
    // seconds off.
    m_deadline.setTimerType(Qt::PreciseTimer);
    m_deadline.setInterval(m_limits.requestTime);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        qCDebug(lcWeb, "closed %ls: no request read whole within %lld ms",
                qUtf16Printable(peerOf(m_socket)), qint64(m_limits.requestTime.count()));
        m_socket.abort();
    });
    m_deadline.start();
    m_age.start();
}

ConnectionGuard* ConnectionGuard::of(QTcpSocket* socket) {
    return socket ? socket->findChild<ConnectionGuard*>(QString(), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

void ConnectionGuard::received() {
    if (m_refused || m_closing || m_stream) {
        // Nothing more is read from a connection that streams or is on its way out.
        m_socket.readAll();
        return;
    }
    if (m_socket.bytesToWrite() > m_limits.queuedBytes) {
        drop("answers wait unread");
        return;
    }
    // Since the last look the HTTP server has either taken one request, and said so, or read
    // everything there was into a request not yet whole.
    if (!m_takenSinceReceived) m_unread = 0;
    m_takenSinceReceived = false;
    const qint64 available = m_socket.bytesAvailable();
    const qint64 fresh = available - m_unread;
    m_unread = available;
    if (fresh > 0) {
        const QByteArray bytes = m_socket.peek(available);
        if (!m_framing.feed(QByteArrayView(bytes).sliced(bytes.size() - fresh))) {
            // Dropped here, so the HTTP server's slot after this one finds nothing to gather.
            m_socket.readAll();
            m_refused = true;
            refuse(m_socket, m_framing.fault().status, m_framing.fault().reason);
            return;
        }
    }
    const std::deque<FramedRequest>& whole = m_framing.whole();
    const qint64 unanswered =
        std::accumulate(whole.begin(), whole.end(), m_framing.partBytes(),
                        [](qint64 sum, const FramedRequest& r) { return sum + r.bytes; });
    if (unanswered > m_limits.requestBytes) {
        m_socket.readAll();
        m_refused = true;
        refuse(m_socket, 413, "request too large");
        return;
    }
}

bool ConnectionGuard::take() {
    // Only here, not when the framing finds a request whole: Qt's reader may never finish
    // what the framing lets through.
    m_deadline.stop();
    m_unread = m_socket.bytesAvailable();
    m_takenSinceReceived = true;
    std::deque<FramedRequest>& whole = m_framing.whole();
    if (!whole.empty()) {
        m_closeAfterAnswer = whole.front().closeAfter;
        whole.pop_front();
    }
    if (m_socket.bytesToWrite() > m_limits.queuedBytes) {
        drop("answers wait unread");
        return false;
    }
    return true;
}

void ConnectionGuard::answered() {
    if (++m_answers >= m_limits.requestsPerConnection || m_closeAfterAnswer) {
        // Goes once the answer is out; what else was sent is not read.
        m_closing = true;
        m_socket.readAll();
        m_socket.disconnectFromHost();
        return;
    }
    m_deadline.start();
}

void ConnectionGuard::becameStream() {
    m_stream = true;
    m_deadline.stop();
    m_socket.readAll();
    connect(&m_socket, &QTcpSocket::bytesWritten, this, [this](qint64 bytes) { m_sent += bytes; });
    m_undrained.start();
    m_drainCheck.setInterval(
        std::max<std::chrono::milliseconds>(m_limits.drainTime / 6, std::chrono::milliseconds(20)));
    connect(&m_drainCheck, &QTimer::timeout, this, &ConnectionGuard::checkDrain);
    m_drainCheck.start();
}

std::optional<std::chrono::milliseconds> ConnectionGuard::waitingForClient() const {
    if (!m_deadline.isActive() || m_socket.state() != QAbstractSocket::ConnectedState)
        return std::nullopt;
    return m_limits.requestTime - std::chrono::milliseconds(m_deadline.remainingTime());
}

void ConnectionGuard::yieldPlace() {
    qCDebug(lcWeb, "closed %ls: every place is taken and no request of it was read for %lld ms",
            qUtf16Printable(peerOf(m_socket)),
            qint64(waitingForClient().value_or(std::chrono::milliseconds(0)).count()));
    m_deadline.stop();
    m_socket.abort();
}

bool ConnectionGuard::takeMessage() {
    const qint64 now = m_age.elapsed();
    while (!m_messagesAt.empty() && now - m_messagesAt.front() >= m_limits.messageTime.count())
        m_messagesAt.pop_front();
    if (qsizetype(m_messagesAt.size()) >= m_limits.messages) return false;
    m_messagesAt.push_back(now);
    return true;
}

void ConnectionGuard::checkDrain() {
    const qint64 held = heldBySystem(m_socket);
    const qint64 acknowledged = m_sent - held;
    // Draining: nothing waits, or the client took some since the last look.
    if ((held == 0 && m_socket.bytesToWrite() == 0) || acknowledged > m_acknowledged) {
        m_acknowledged = acknowledged;
        m_undrained.start();
        return;
    }
    if (m_undrained.elapsed() < m_limits.drainTime.count()) return;
    qCDebug(lcWeb, "dropped viewer %ls: %lld bytes unread for %lld ms",
            qUtf16Printable(peerOf(m_socket)), held + m_socket.bytesToWrite(),
            qint64(m_limits.drainTime.count()));
    m_drainCheck.stop();
    m_socket.abort();
}

void ConnectionGuard::drop(const char* why) {
    qCDebug(lcWeb, "closed %ls: %s, %lld bytes of them", qUtf16Printable(peerOf(m_socket)), why,
            m_socket.bytesToWrite());
    m_refused = true;
    m_socket.readAll();
    // Not closed at once: the HTTP server may be about to read from it, and a closed socket
    // would have it warn.
    QMetaObject::invokeMethod(&m_socket, &QAbstractSocket::abort, Qt::QueuedConnection);
}

void ConnectionGuard::closing() {
    // The HTTP server closes a connection whose request it cannot read without answering.
    const bool pending = m_framing.partBytes() > 0 || !m_framing.whole().empty();
    if (pending && !m_closing && !m_refused && m_socket.bytesToWrite() == 0) {
        m_refused = true;
        refuse(m_socket, 400, "malformed request");
    }
}

void ConnectionGuard::refuse(QTcpSocket& socket, int status, const QByteArray& reason,
                             const QString& shown) {
    qCDebug(lcWeb, "refused a request from %ls: %d %s", qUtf16Printable(peerOf(socket)), status,
            reason.constData());
    const QByteArray body = (shown.isNull() ? reason : shown.toUtf8()) + '\n';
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
    const QString peer = peerKey(*socket);
    const bool overShare =
        !peer.isEmpty() && m_openByPeer.value(peer) >= shareOfOnePeer(m_limits.connections);
    bool full = m_open >= m_limits.connections;
    // Connections that begin a request and never end it would otherwise keep every newcomer
    // out until their time runs out, and take the places again the moment they are closed.
    if (full && !overShare) {
        if (ConnectionGuard* idlest = longestWaiting()) {
            idlest->yieldPlace();
            full = false;
        }
    }
    if (full || overShare) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // A browser shows it in place of the page.
        const char* const reason =
            full ? QT_TRANSLATE_NOOP("Web", "too many connections; try again later")
                 : QT_TRANSLATE_NOOP("Web",
                                     "too many connections from one address; try again later");
        ConnectionGuard::refuse(*socket, 503, reason, QCoreApplication::translate("Web", reason));
        // A client that never reads the refusal must not keep the socket.
        QTimer::singleShot(m_limits.requestTime, socket, &QObject::deleteLater);
        return;
    }
    ++m_open;
    if (!peer.isEmpty()) ++m_openByPeer[peer];
    connect(socket, &QObject::destroyed, this, [this, peer] {
        --m_open;
        if (!peer.isEmpty() && --m_openByPeer[peer] == 0) m_openByPeer.remove(peer);
    });
    m_guards.removeAll(nullptr);
    m_guards << new ConnectionGuard(*socket, m_limits);
    addPendingConnection(socket);
}

ConnectionGuard* Listener::longestWaiting() const {
    ConnectionGuard* found = nullptr;
    std::chrono::milliseconds longest = m_limits.yieldAfter;
    for (const QPointer<ConnectionGuard>& guard : m_guards) {
        const auto waited = guard ? guard->waitingForClient() : std::nullopt;
        if (waited && *waited >= longest) {
            longest = *waited;
            found = guard;
        }
    }
    return found;
}

}  // namespace web
