// Viewers of the timer's page for the benchmark: holds that many live streams open, as
// browsers showing the page would, and notes in a file how many are connected and how many
// events the slowest and the busiest of them received.
// Usage: bench-viewers PORT COUNT FILE
#include <QCoreApplication>
#include <QFile>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <vector>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) return 2;
    const quint16 port = quint16(args[1].toUInt());
    const int count = args[2].toInt();
    const QString report = args[3];

    struct Viewer {
        QTcpSocket* socket;
        int events = 0;
    };
    std::vector<Viewer> viewers(std::size_t(count), Viewer{nullptr});
    for (Viewer& v : viewers) {
        v.socket = new QTcpSocket(&app);
        QObject::connect(v.socket, &QTcpSocket::connected, v.socket, [&v, port] {
            v.socket->write("GET /events HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) +
                            "\r\nAccept: text/event-stream\r\n\r\n");
        });
        QObject::connect(v.socket, &QTcpSocket::readyRead, v.socket,
                         [&v] { v.events += int(v.socket->readAll().count("data: ")); });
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
        QFile file(report);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(QByteArray::number(connected) + ' ' + QByteArray::number(fewest) + ' ' +
                       QByteArray::number(most) + '\n');
    });
    note.start(200);
    return app.exec();
}
