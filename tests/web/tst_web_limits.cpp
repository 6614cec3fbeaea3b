// The web server against clients that do not play fair: requests framed two ways, pipelined
// floods that never read, streams and connections hoarded, requests trickled a byte at a
// time, viewers that stop reading. Each is spoken over real sockets on this machine.
#include "WebClient.h"
#include "support/ControlledTimer.h"
#include "web/Connections.h"
#include "web/WebServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QNetworkInterface>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace {

int count(const QByteArray& bytes, const QByteArray& what) {
    return int(bytes.count(what));
}

// An address of this machine that is not the loopback, as a second machine would be seen.
QHostAddress networkAddress() {
    for (const QHostAddress& a : QNetworkInterface::allAddresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) return a;
    return {};
}

// A viewer that asks for the stream and then never reads, with as small a receive buffer as
// the system allows, so that what the server sends backs up at once.
class DeafViewer {
public:
    DeafViewer(quint16 port, const QByteArray& ask) {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        int smallest = 1;
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &smallest, sizeof smallest);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(port);
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_connected = ::connect(m_fd, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0 &&
                      ::send(m_fd, ask.constData(), size_t(ask.size()), 0) == ask.size();
    }
    ~DeafViewer() { ::close(m_fd); }
    bool connected() const { return m_connected; }

private:
    int m_fd = -1;
    bool m_connected = false;
};

}  // namespace

class WebLimitsTest : public QObject, ControlledTimer {
    Q_OBJECT

    std::unique_ptr<web::WebServer> server;

    quint16 port() const { return server->port(); }

    bool serve(const web::Limits& limits = {}, bool lan = false) {
        server = std::make_unique<web::WebServer>(*form, *control, *agenda, limits);
        return server->start(0, lan, nullptr);
    }

    QByteArray filled(QByteArray bytes) const {
        return bytes.replace("TOKEN", server->token()).replace("PORT", QByteArray::number(port()));
    }

    QByteArray go() const {
        return request("POST", "/go", port(),
                       "Authorization: Bearer " + server->token() + "\r\nContent-Length: 0\r\n");
    }

    // POST /message with that text, or /message/hide for none.
    QByteArray message(const QByteArray& token, const QByteArray& text) const {
        return request("POST", text.isEmpty() ? "/message/hide" : "/message", port(),
                       "Authorization: Bearer " + token +
                           "\r\nContent-Length: " + QByteArray::number(text.size()) + "\r\n") +
               text;
    }

    bool stateAnswered() {
        Client client(port());
        if (!client.connected()) return false;
        client.send(request("GET", "/state", port()));
        return client.reply().status == 200;
    }

private slots:
    void initTestCase() {
        for (const QString& cue : fixture::AllCues) fixture::writeCue(cue);
    }
    void cleanupTestCase() { fixture::removeProgramFiles(); }

    void init() { open("[Settings]\r\nSetTime=0:00:05\r\nWarnTime=0:00:03\r\n"); }

    void cleanup() {
        server.reset();
        close();
    }

    // Every request frames one way only; what could be read two ways is refused and the
    // connection closed, so nothing hidden after it is ever answered.
    void framing_data() {
        QTest::addColumn<QByteArray>("bytes");  // TOKEN and PORT stand for the run's own
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("stays");    // the connection takes another request after it
        QTest::addColumn<bool>("started");  // the clock runs after it

        const QByteArray head = "POST /state HTTP/1.1\r\nHost: 127.0.0.1:PORT\r\n";
        const QByteArray hidden =
            "POST /go HTTP/1.1\r\nHost: 127.0.0.1:PORT\r\nAuthorization: Bearer TOKEN\r\n"
            "Content-Length: 0\r\n\r\n";
        QTest::newRow("a length list hiding a request")
            << head + "Content-Length: 0, 44\r\n\r\n" + hidden << 400 << false << false;
        QTest::newRow("a length with letters")
            << head + "Content-Length: 44abc\r\n\r\n" + hidden << 400 << false << false;
        QTest::newRow("a negative length")
            << head + "Content-Length: -44\r\n\r\n" + hidden << 400 << false << false;
        QTest::newRow("a repeated length")
            << head + "Content-Length: 0\r\nContent-Length: 0\r\n\r\n"
            << 400 << false << false;
        QTest::newRow("conflicting lengths")
            << head + "Content-Length: 0\r\nContent-Length: 5\r\n\r\nhello" << 400 << false
            << false;
        QTest::newRow("a space before the colon")
            << head + "Content-Length : 94\r\n\r\n" + hidden << 400 << false << false;
        QTest::newRow("chunked with a length")
            << head + "Transfer-Encoding: chunked\r\nContent-Length: 5\r\n\r\n0\r\n\r\n"
            << 400 << false << false;
        QTest::newRow("an unknown coding")
            << head + "Transfer-Encoding: gzip, chunked\r\n\r\n0\r\n\r\n"
            << 400 << false << false;
        QTest::newRow("a trailer")
            << head + "Transfer-Encoding: chunked\r\n\r\n0\r\nX-After: 1\r\n\r\n"
            << 400 << false << false;
        // Qt's reader would never finish these, and the connection would hang unanswered.
        const QByteArray chunked = head + "Transfer-Encoding: chunked\r\n\r\n";
        QTest::newRow("the last chunk in bare line feeds") << chunked + "0\n\n"
                                                           << 400 << false << false;
        QTest::newRow("the last line a bare line feed") << chunked + "0\r\n\n"
                                                        << 400 << false << false;
        QTest::newRow("a chunk size ended by a bare line feed") << chunked + "5\nhello\r\n0\r\n\r\n"
                                                                << 400 << false << false;
        QTest::newRow("chunk data ended by a bare line feed") << chunked + "5\r\nhello\n0\r\n\r\n"
                                                              << 400 << false << false;
        QTest::newRow("a folded header")
            << head + "X-Note: one\r\n  two\r\nContent-Length: 0\r\n\r\n"
            << 400 << false << false;
        QTest::newRow("a repeated Host")
            << head + "Host: 127.0.0.1:PORT\r\nContent-Length: 0\r\n\r\n"
            << 400 << false << false;
        for (const char* version : {"HTTP/1.2", "HTTP/2.0", "HTTP/0.9", "HTTP/1.1x"})
            QTest::addRow("version %s", version)
                << "GET /state " + QByteArray(version) + "\r\nHost: 127.0.0.1:PORT\r\n\r\n"
                << 400 << false << false;

        QTest::newRow("chunked, whole")
            << QByteArray(
                   "POST /go HTTP/1.1\r\nHost: 127.0.0.1:PORT\r\n"
                   "Authorization: Bearer TOKEN\r\nTransfer-Encoding: chunked\r\n\r\n"
                   "5\r\nhello\r\n0\r\n\r\n")
            << 200 << true << true;
        QTest::newRow("Connection: close")
            << QByteArray(
                   "GET /state HTTP/1.1\r\nHost: 127.0.0.1:PORT\r\nConnection: close\r\n\r\n")
            << 200 << false << false;
        QTest::newRow("HTTP/1.0") << QByteArray(
                                         "GET /state HTTP/1.0\r\nHost: 127.0.0.1:PORT\r\n\r\n")
                                  << 200 << false << false;
        QTest::newRow("HTTP/1.0 with keep-alive")
            << QByteArray(
                   "GET /state HTTP/1.0\r\nHost: 127.0.0.1:PORT\r\nConnection: keep-alive\r\n\r\n")
            << 200 << true << false;
    }

    void framing() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        QFETCH(bool, stays);
        QFETCH(bool, started);
        QVERIFY(serve());
        Client client(port());
        QVERIFY(client.connected());
        client.send(filled(bytes));
        QCOMPARE(client.reply().status, status);
        if (stays) {
            client.send(request("GET", "/state", port()));
            QCOMPARE(client.reply().status, 200);
        } else {
            QVERIFY(client.closedByServer());
            QVERIFY2(!client.buffer.contains("HTTP/1."), client.buffer);
        }
        QCOMPARE(control->state(), started ? QString("running") : QString("ready"));
    }

    // Requests sent back to back, split anywhere, are each answered once and in order.
    void pipelinedInPieces_data() {
        QTest::addColumn<int>("piece");
        for (int piece : {1, 7, 64, 100000}) QTest::addRow("%d bytes at a time", piece) << piece;
    }
    void pipelinedInPieces() {
        QFETCH(int, piece);
        QVERIFY(serve());
        const QByteArray bytes =
            request("GET", "/state", port()) +
            request("POST", "/go", port(),
                    "Authorization: Bearer " + server->token() + "\r\nContent-Length: 5\r\n") +
            "hello" + request("GET", "/state", port());
        Client client(port());
        QVERIFY(client.connected());
        for (qsizetype at = 0; at < bytes.size(); at += piece) {
            client.send(bytes.mid(at, piece));
            QTest::qWait(1);
        }
        QList<Reply> replies;
        for (int i = 0; i < 3; ++i) replies << client.reply();
        for (const Reply& r : replies) QCOMPARE(r.status, 200);
        QVERIFY(replies[0].body.contains("\"ready\""));
        QVERIFY(replies[2].body.contains("\"running\""));
        QCOMPARE(client.socket.state(), QAbstractSocket::ConnectedState);
    }

    // Requests waiting for their answers count together against the request limit.
    void unansweredRequestsCountTogether() {
        web::Limits limits;
        limits.requestBytes = 1024;
        QVERIFY(serve(limits));
        Client client(port());
        QVERIFY(client.connected());
        QByteArray many;
        while (many.size() <= limits.requestBytes) many += request("GET", "/state", port());
        client.send(many);
        QVERIFY(client.closedByServer());
        QVERIFY2(client.buffer.contains("413"), client.buffer);
    }

    // A connection that streams takes no more requests, so one client holds one viewer place.
    void oneStreamPerConnection() {
        QVERIFY(serve());
        Client client(port());
        QVERIFY(client.connected());
        const QByteArray events = request("GET", "/events", port());
        client.send(events + events + events + request("GET", "/state", port()));
        QCOMPARE(client.events(1).size(), 1);
        control->Go();
        QCOMPARE(client.events(2).size(), 2);
        QCOMPARE(server->viewers(), 1);
        QCOMPARE(count(client.buffer, "HTTP/1.1 "), 1);
    }

    void requestsPerConnection() {
        web::Limits limits;
        limits.requestsPerConnection = 3;
        QVERIFY(serve(limits));
        Client client(port());
        QVERIFY(client.connected());
        QByteArray five;
        for (int i = 0; i < 5; ++i) five += request("GET", "/state", port());
        client.send(five);
        QVERIFY(client.closedByServer());
        QCOMPARE(count(client.buffer, "HTTP/1.1 200"), 3);
    }

    // A client that pipelines pages and never reads them is closed once its answers back up;
    // everyone else is served meanwhile.
    void pipelinedFloodThatNeverReads() {
        web::Limits limits;
        limits.requestsPerConnection = 1000000;
        QVERIFY(serve(limits));
        Client flood(port());
        QVERIFY(flood.connected());
        flood.socket.setReadBufferSize(1024);
        QByteArray batch;
        for (int i = 0; i < 300; ++i) batch += request("GET", "/", port());
        QVERIFY(batch.size() < limits.requestBytes);
        for (int i = 0; i < 200 && server->connections() > 0; ++i) {
            flood.send(batch);
            (void)QTest::qWaitFor([&] { return server->connections() == 0; }, 50);
        }
        QCOMPARE(server->connections(), 0);
        QVERIFY(stateAnswered());
    }

    // A request must come whole in time, however its bytes trickle; a connection kept open
    // after an answer must bring its next request in the same time.
    void slowRequestsClosed() {
        web::Limits limits;
        limits.requestTime = std::chrono::milliseconds(300);
        QVERIFY(serve(limits));
        Client trickler(port()), idle(port());
        QVERIFY(trickler.connected());
        QVERIFY(idle.connected());
        trickler.send("GET /state HTTP/1.1\r\n");
        QTimer drip;
        connect(&drip, &QTimer::timeout, [&] { trickler.send("X"); });
        drip.start(30);
        idle.send(request("GET", "/state", port()));
        QCOMPARE(idle.reply().status, 200);
        QVERIFY(trickler.closedByServer());
        QVERIFY(idle.closedByServer());
        QVERIFY(!trickler.buffer.contains("HTTP/1.1 200"));
    }

    // Connections that trickle and never finish a request give their places up to newcomers
    // long before their time runs out.
    void tricklersLeaveRoom() {
        web::Limits limits;
        limits.requestTime = std::chrono::minutes(1);
        limits.yieldAfter = std::chrono::milliseconds(200);
        QVERIFY(serve(limits));
        std::vector<std::unique_ptr<Client>> tricklers;
        for (int i = 0; i < 100; ++i) tricklers.push_back(std::make_unique<Client>(port()));
        // Each adds a byte to a request now and then, never ending it.
        QTimer drip;
        connect(&drip, &QTimer::timeout, [&] {
            for (const auto& t : tricklers)
                if (t->socket.state() == QAbstractSocket::ConnectedState) t->send("X");
        });
        drip.start(50);
        QTRY_COMPARE(server->connections(), limits.connections);
        QTRY_VERIFY_WITH_TIMEOUT(stateAnswered(), Wait);
        for (const auto& t : tricklers) QVERIFY(!t->buffer.contains("HTTP/1.1 200"));
    }

    // Connections that each hold a chunked request ending in bare line feeds keep no one out.
    void bareLineFeedsLeaveRoom() {
        QVERIFY(serve());
        const QByteArray held = filled(
            "POST /go HTTP/1.1\r\nHost: 127.0.0.1:PORT\r\nAuthorization: Bearer TOKEN\r\n"
            "Transfer-Encoding: chunked\r\n\r\n0\n\n");
        std::vector<std::unique_ptr<Client>> holders;
        for (int i = 0; i < web::Limits().connections; ++i) {
            holders.push_back(std::make_unique<Client>(port()));
            // Waited for with the event loop running, so the server takes each in turn.
            QTRY_COMPARE(holders.back()->socket.state(), QAbstractSocket::ConnectedState);
            holders.back()->send(held);
        }
        QTRY_VERIFY_WITH_TIMEOUT(stateAnswered(), Wait);
        QCOMPARE(control->state(), QString("ready"));
    }

    // A request the framing finds whole and the HTTP server's reader never finishes still has
    // to be read in time, and with every place taken its connection gives its place up.
    void requestsHeldByTheReader_data() {
        QTest::addColumn<int>("requestTime");
        QTest::addColumn<int>("yieldAfter");
        QTest::newRow("closed at the deadline") << 300 << 60000;
        QTest::newRow("making room") << 60000 << 100;
    }
    void requestsHeldByTheReader() {
        QFETCH(int, requestTime);
        QFETCH(int, yieldAfter);
        web::Limits limits;
        limits.connections = 4;
        limits.requestTime = std::chrono::milliseconds(requestTime);
        limits.yieldAfter = std::chrono::milliseconds(yieldAfter);
        web::Listener listener(limits);
        QVERIFY(listener.listen(QHostAddress::LocalHost, 0));
        // Taken as the HTTP server takes each connection, and then never read.
        connect(&listener, &QTcpServer::newConnection, [&] {
            while (QTcpSocket* socket = listener.nextPendingConnection())
                connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
        });
        const quint16 at = listener.serverPort();
        std::vector<std::unique_ptr<Client>> held;
        for (int i = 0; i < limits.connections; ++i) {
            held.push_back(std::make_unique<Client>(at));
            QVERIFY(held.back()->connected());
            held.back()->send(request("GET", "/state", at));
        }
        QTRY_COMPARE(listener.openConnections(), limits.connections);
        const auto closed = [&] {
            return std::count_if(held.begin(), held.end(), [](const auto& c) {
                return c->socket.state() == QAbstractSocket::UnconnectedState;
            });
        };
        if (requestTime < yieldAfter) {
            for (const auto& c : held) QVERIFY(c->closedByServer());
            return;
        }
        QTest::qWait(2 * yieldAfter);
        Client newcomer(at);
        QVERIFY(newcomer.connected());
        // A place is given up only to a newcomer let in.
        QTRY_COMPARE(closed(), 1);
        QTRY_COMPARE(listener.openConnections(), limits.connections);
        QCOMPARE(newcomer.socket.state(), QAbstractSocket::ConnectedState);
    }

    // One address of the network holds at most a quarter of the connections and of the viewer
    // places; this machine's own page still gets in.
    void onePeersShare() {
        const QHostAddress address = networkAddress();
        if (address.isNull()) QSKIP("this machine has no address but the loopback");
        QVERIFY(serve({}, true));
        const QByteArray events = "GET /events HTTP/1.1\r\nHost: " + address.toString().toUtf8() +
                                  ':' + QByteArray::number(port()) + "\r\n\r\n";
        std::vector<std::unique_ptr<Client>> held;
        for (int i = 0; i < web::WebServer::MostViewers / 4; ++i) {
            held.push_back(std::make_unique<Client>(port(), address));
            QVERIFY(held.back()->connected());
            held.back()->send(events);
            QCOMPARE(held.back()->events(1).size(), 1);
        }
        Client viewer(port(), address);
        QVERIFY(viewer.connected());
        viewer.send(events);
        Reply reply = viewer.reply();
        QCOMPARE(reply.status, 503);
        QVERIFY2(reply.body.contains("from one address"), reply.body);

        while (int(held.size()) < web::Limits().connections / 4) {
            held.push_back(std::make_unique<Client>(port(), address));
            QVERIFY(held.back()->connected());
        }
        QTRY_COMPARE(server->connections(), web::Limits().connections / 4);
        Client beyond(port(), address);
        QVERIFY(beyond.connected());
        reply = beyond.reply();
        QCOMPARE(reply.status, 503);
        QVERIFY2(reply.body.contains("from one address"), reply.body);

        Client local(port());
        QVERIFY(local.connected());
        local.send(QByteArray(events).replace(address.toString().toUtf8(), "127.0.0.1"));
        QCOMPARE(local.events(1).size(), 1);
    }

    // A viewer whose stream backs up unread is closed after the drain time; one that reads
    // stays, however much it is sent.
    void viewerThatStopsReading() {
        web::Limits limits;
        limits.drainTime = std::chrono::milliseconds(300);
        QVERIFY(serve(limits));
        Client reading(port());
        QVERIFY(reading.connected());
        reading.send(request("GET", "/events", port()));
        QCOMPARE(reading.events(1).size(), 1);
        DeafViewer deaf(port(), request("GET", "/events", port()));
        QVERIFY(deaf.connected());
        QTRY_COMPARE(server->viewers(), 2);

        for (int i = 0; i < 150 && server->viewers() == 2; ++i) {
            control->Go();
            control->Pause();
            (void)QTest::qWaitFor([&] { return server->viewers() < 2; }, 10);
        }
        QTRY_COMPARE_WITH_TIMEOUT(server->viewers(), 1, Wait);
        QCOMPARE(reading.socket.state(), QAbstractSocket::ConnectedState);
        control->Go();
        QTRY_COMPARE(reading.events(1).last()["state"].toString(), QString("running"));
    }

    // A connection asks for a few messages, sent or hidden, in the limit's time and gets a
    // 429 beyond, with either token, while the clock's routes go on; another connection has
    // a share of its own.
    void messagesPerConnection() {
        web::Limits limits;
        limits.messages = 3;
        limits.messageTime = std::chrono::hours(1);
        QVERIFY(serve(limits));
        Client chair(port());
        QVERIFY(chair.connected());
        for (const char* text : {"one", "two", ""}) {
            chair.send(message(server->messageToken(), text));
            QCOMPARE(chair.reply().status, 200);
        }
        QCOMPARE(form->message(), QString());
        for (const QByteArray& token : {server->messageToken(), server->token()}) {
            chair.send(message(token, "four"));
            const Reply reply = chair.reply();
            QCOMPARE(reply.status, 429);
            QVERIFY2(reply.body.startsWith("too many messages"), reply.body);
        }
        chair.send(message(server->token(), ""));
        QCOMPARE(chair.reply().status, 429);
        QCOMPARE(form->message(), QString());
        chair.send(go());
        QCOMPARE(chair.reply().status, 200);

        Client other(port());
        QVERIFY(other.connected());
        other.send(message(server->messageToken(), "five"));
        QCOMPARE(other.reply().status, 200);
        QCOMPARE(form->message(), "five");
    }

    // Once the limit's time has passed, the connection may send again.
    void messageShareComesBack() {
        web::Limits limits;
        limits.messages = 1;
        limits.messageTime = std::chrono::milliseconds(100);
        QVERIFY(serve(limits));
        Client chair(port());
        QVERIFY(chair.connected());
        chair.send(message(server->messageToken(), "one"));
        QCOMPARE(chair.reply().status, 200);
        // Refusals meanwhile do not count against it.
        QVERIFY(QTest::qWaitFor(
            [&] {
                chair.send(message(server->messageToken(), "two"));
                return chair.reply().status == 200;
            },
            Wait));
        QCOMPARE(form->message(), "two");
    }
};

QTEST_MAIN(WebLimitsTest)
#include "tst_web_limits.moc"
