#pragma once

// A client of the web server as a browser or a script speaks to it, over a real socket: the
// answers as they come over the wire, and the events of a live stream.
#include <QByteArray>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTest>

inline constexpr int Wait = 10000;

// One answer as it came over the wire.
struct Reply {
    int status = 0;
    QByteArray head;  // the status line and the headers
    QByteArray body;
    bool closed = false;

    QByteArray header(const QByteArray& name) const {
        for (const QByteArray& line : head.split('\n'))
            if (line.toLower().startsWith(name.toLower() + ':'))
                return line.mid(name.size() + 1).trimmed();
        return {};
    }
};

// Reads answers from a connection; a stream of events is read by events().
class Client {
public:
    explicit Client(quint16 port, const QHostAddress& address = QHostAddress::LocalHost) {
        socket.connectToHost(address, port);
    }

    bool connected() {
        return socket.state() == QAbstractSocket::ConnectedState || socket.waitForConnected(Wait);
    }

    void send(const QByteArray& bytes) {
        socket.write(bytes);
        socket.flush();
    }

    // The next whole answer, or what came before the connection closed or the wait ended.
    Reply reply() {
        Reply r;
        // What came by the end of the wait is judged below, whether or not it is whole.
        (void)QTest::qWaitFor(
            [&] {
                buffer += socket.readAll();
                const qsizetype end = buffer.indexOf("\r\n\r\n");
                if (end < 0) return socket.state() == QAbstractSocket::UnconnectedState;
                const QByteArray head = buffer.left(end);
                const QRegularExpression length("content-length: *([0-9]+)",
                                                QRegularExpression::CaseInsensitiveOption);
                const auto m = length.match(QString::fromLatin1(head));
                // Without a length the body runs to the end of the connection.
                if (!m.hasMatch()) return socket.state() == QAbstractSocket::UnconnectedState;
                return buffer.size() >= end + 4 + m.captured(1).toLongLong();
            },
            Wait);
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0) {
            r.closed = socket.state() == QAbstractSocket::UnconnectedState;
            return r;
        }
        r.head = buffer.left(end);
        r.status = r.head.mid(9, 3).toInt();
        const qsizetype length = r.header("content-length").isEmpty()
                                     ? buffer.size() - end - 4
                                     : r.header("content-length").toLongLong();
        r.body = buffer.mid(end + 4, length);
        buffer.remove(0, end + 4 + length);
        r.closed = socket.state() == QAbstractSocket::UnconnectedState;
        return r;
    }

    // The data of every event received so far, waiting for at least that many.
    QList<QJsonObject> events(int atLeast) {
        // The caller judges how many came.
        (void)QTest::qWaitFor(
            [&] {
                buffer += socket.readAll();
                return buffer.count("\n\ndata: ") + (buffer.contains("\ndata: ") ? 1 : 0) >=
                           atLeast &&
                       buffer.endsWith("\n\n");
            },
            Wait);
        QList<QJsonObject> found;
        for (const QByteArray& block : buffer.split('\n'))
            if (block.startsWith("data: ")) found << QJsonDocument::fromJson(block.mid(6)).object();
        return found;
    }

    bool closedByServer() {
        return QTest::qWaitFor(
            [&] {
                buffer += socket.readAll();
                return socket.state() == QAbstractSocket::UnconnectedState;
            },
            Wait);
    }

    QTcpSocket socket;
    QByteArray buffer;
};

inline QByteArray request(const QByteArray& method, const QByteArray& path, quint16 port,
                          const QByteArray& more = {}) {
    return method + ' ' + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) +
           "\r\n" + more + "\r\n";
}
