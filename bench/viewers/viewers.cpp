// Viewers of the timer's page for the benchmark: holds that many live streams open, as
// browsers showing the page would, and notes in a file how many are connected, how many
// events the slowest and the busiest of them received, and then a line an event: when it
// reached the first and the last of them, in CLOCK_REALTIME nanoseconds.
// Usage: bench-viewers PORT COUNT FILE
#include <QCoreApplication>
#include <QFile>
#include <QTcpSocket>
#include <QTimer>

#include <sys/prctl.h>
#include <csignal>

#include <algorithm>
#include <ctime>
#include <map>
#include <vector>

namespace {

qint64 realtimeNs() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

}  // namespace

int main(int argc, char** argv) {
    // Ends with the harness, however that ends: left behind, it would keep knocking on the
    // port, and hold open the files it inherited, a lock around the benchmark among them.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) return 2;
    const quint16 port = quint16(args[1].toUInt());
    const int count = args[2].toInt();
    const QString report = args[3];

    struct Viewer {
        QTcpSocket* socket;
        int events = 0;
        QByteArray pending;  // the part of an event still to come
    };
    // Each event's text, and when it reached the first and the last viewer.
    std::map<QByteArray, std::pair<qint64, qint64>> arrivals;
    std::vector<Viewer> viewers(std::size_t(count), Viewer{nullptr, 0, {}});
    for (Viewer& v : viewers) {
        v.socket = new QTcpSocket(&app);
        QObject::connect(v.socket, &QTcpSocket::connected, v.socket, [&v, port] {
            v.socket->write("GET /events HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) +
                            "\r\nAccept: text/event-stream\r\n\r\n");
        });
        QObject::connect(v.socket, &QTcpSocket::readyRead, v.socket, [&v, &arrivals] {
            const qint64 at = realtimeNs();
            v.pending += v.socket->readAll();
            for (qsizetype end; (end = v.pending.indexOf("\n\n")) >= 0;) {
                for (const QByteArray& line : v.pending.left(end).split('\n')) {
                    if (!line.startsWith("data: ")) continue;
                    ++v.events;
                    auto [known, fresh] = arrivals.try_emplace(line, at, at);
                    if (!fresh) known->second.second = std::max(known->second.second, at);
                }
                v.pending.remove(0, end + 2);
            }
        });
        // The timer serves its page only once its window is up, and a browser's live stream
        // tries again until it is; a viewer dropped later stays dropped, for the count.
        QObject::connect(v.socket, &QAbstractSocket::errorOccurred, v.socket,
                         [&v, port](QAbstractSocket::SocketError error) {
                             if (error != QAbstractSocket::ConnectionRefusedError || v.events > 0)
                                 return;
                             QTimer::singleShot(100, v.socket, [&v, port] {
                                 v.socket->connectToHost(QHostAddress::LocalHost, port);
                             });
                         });
        v.socket->connectToHost(QHostAddress::LocalHost, port);
    }

    QTimer note;
    QObject::connect(&note, &QTimer::timeout, [&] {
        int connected = 0, fewest = INT_MAX, most = 0;
        for (const Viewer& v : viewers) {
            if (v.socket->state() == QAbstractSocket::ConnectedState && v.events > 0) ++connected;
            fewest = std::min(fewest, v.events);
            most = std::max(most, v.events);
        }
        QByteArray text = QByteArray::number(connected) + ' ' + QByteArray::number(fewest) + ' ' +
                          QByteArray::number(most) + '\n';
        for (const auto& [event, times] : arrivals)
            text += QByteArray::number(times.first) + ' ' + QByteArray::number(times.second) + '\n';
        QFile file(report);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(text);
    });
    note.start(200);
    return app.exec();
}
