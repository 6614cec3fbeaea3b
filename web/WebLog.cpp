#include "web/WebLog.h"

#include <QAbstractSocket>
#include <QHostAddress>

namespace web {

// Above every level the lines use: refusals are the client's business unless asked.
Q_LOGGING_CATEGORY(lcWeb, "vandrelix.web", QtCriticalMsg)

QString peerOf(const QAbstractSocket& socket) {
    return socket.peerAddress().toString() + u':' + QString::number(socket.peerPort());
}

void quietQtHttpServer() {
    QLoggingCategory::setFilterRules(QStringLiteral("qt.httpserver*.warning=false"));
}

}  // namespace web
