#pragma once

#include <QLoggingCategory>
#include <QString>

class QAbstractSocket;

namespace web {

// Why a request was refused, a connection closed or the port not had. Nothing prints unless
// QT_LOGGING_RULES asks: "vandrelix.web.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcWeb)

// "ADDRESS:PORT" of the client, to tell clients apart in those lines.
QString peerOf(const QAbstractSocket& socket);

// Qt's HTTP server warns of each request it does not take (here: every WebSocket upgrade), so
// any client could fill standard error. Turns those warnings off through
// QLoggingCategory::setFilterRules, which QT_LOGGING_RULES and QT_LOGGING_CONF override (the
// user's QtProject/qtlogging.ini does not): "qt.httpserver*.warning=true" there brings them
// back. It replaces any rules set that way before; the program sets no others.
void quietQtHttpServer();

}  // namespace web
