// The web server lives in a module of its own, opened the first time the timer serves its
// page: a timer that has not served has not mapped Qt's HTTP server, and one that serves has,
// with the page driving this very timer, since the module works on the program's own face and
// control. The suite links no network library, so only the module can bring one in.
#include "forms/Module.h"
#include "support/ControlledTimer.h"
#include "web/Serving.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

bool mapped(const QByteArray& library) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

// One request to the loopback port as a script would send it, over a plain socket polled from
// the event loop the server runs in; the answer up to the server's close, or what came before
// the wait ended.
QByteArray exchange(quint16 port, const QByteArray& request) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (fd < 0) return {};
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    (void)::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    QByteArray answer;
    qsizetype sent = 0;
    (void)QTest::qWaitFor(
        [&] {
            if (sent < request.size()) {
                const ssize_t n =
                    ::send(fd, request.constData() + sent, request.size() - sent, MSG_NOSIGNAL);
                if (n > 0) sent += n;
                return false;
            }
            char chunk[4096];
            for (;;) {
                const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
                if (n <= 0) return n == 0;
                answer.append(chunk, n);
            }
        },
        10000);
    ::close(fd);
    return answer;
}

QByteArray request(const QByteArray& method, const QByteArray& path, quint16 port,
                   const QByteArray& more = {}) {
    return method + ' ' + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) +
           "\r\nConnection: close\r\n" + more + "\r\n";
}

}  // namespace

class WebModuleTest : public QObject, ControlledTimer {
    Q_OBJECT

private slots:
    void init() { open("[Settings]\r\nSetTime=0:00:07\r\n"); }
    void cleanup() { close(); }
    void cleanupTestCase() { fixture::removeProgramFiles(); }

    // Not found (the suite's own folder has none), the module costs the page and nothing else:
    // serving fails with one line that says why, and the timer runs on. Runs first, before the
    // module's folder is known.
    void withoutTheModule() {
        web::Serving serving(*form, *control, *agenda);
        QString error;
        QCOMPARE(serving.serve(0, false, error), QString());
        QCOMPARE(error, "cannot serve the page: no libvandrelix-web.so beside the program");
        QVERIFY(!serving.where());
        QCOMPARE(serving.addressLines(), QString());
        QVERIFY(!mapped("libQt6HttpServer"));
        control->Go();
        step();
        QCOMPARE(shown(), "running 0:00:06");
    }

    void openedOnlyToServe() {
        forms::addModuleFolder(QStringLiteral(VANDRELIX_MODULE_FOLDER));
        web::Serving serving(*form, *control, *agenda);
        QVERIFY(!mapped("libQt6HttpServer"));
        QVERIFY(!mapped("libvandrelix-web"));

        QString error;
        const QString lines = serving.serve(0, false, error);
        const auto m =
            QRegularExpression("^web http://127\\.0\\.0\\.1:([0-9]+)/ token ([0-9a-f]{32})\n")
                .match(lines);
        QVERIFY2(m.hasMatch(), qPrintable(lines + error));
        QVERIFY(mapped("libvandrelix-web"));
        QVERIFY(mapped("libQt6HttpServer"));
        const quint16 port = quint16(m.captured(1).toInt());
        QCOMPARE(serving.where()->port, port);
        QCOMPARE(serving.addressLines(), lines);

        // The page drives and shows the timer the suite made, not one of the module's own.
        const QByteArray go =
            exchange(port, request("POST", "/go", port,
                                   "Authorization: Bearer " + m.captured(2).toLatin1() + "\r\n"));
        QVERIFY2(go.startsWith("HTTP/1.1 200"), go.constData());
        QCOMPARE(shown(), "running 0:00:07");
        step();
        const QByteArray state = exchange(port, request("GET", "/state", port));
        QVERIFY2(state.startsWith("HTTP/1.1 200"), state.constData());
        QVERIFY2(state.contains("\"remaining\":\"0:00:06\""), state.constData());
        QVERIFY2(state.contains("\"state\":\"running\""), state.constData());
    }
};

QTEST_MAIN(WebModuleTest)
#include "tst_web_module.moc"
