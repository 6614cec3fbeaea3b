#pragma once

#include "web/Connections.h"
#include "web/RequestRules.h"
#include "web/TimerView.h"

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>

class QTcpSocket;

namespace countdown {
class Face;
class Rundown;
}  // namespace countdown
namespace remote {
class TimerControl;
}

namespace web {

// Why a request is refused: as the log tells it, and as the client reads it.
struct Reason {
    QByteArray logged;
    QString shown;
};

// The running timer over HTTP: the page, the state as JSON, a live stream of every change
// of the countdown's time label (Server-Sent Events), and GO, PAUSE, RESET, a change of the
// remaining time and a time of day to count to for holders of the control token, as the
// remote control does them; whether a token is the one, for the page to know whether to
// offer its buttons; messages to the speaker, and the stock ones, for holders of either
// token; and the agenda's rundown, with its next, previous or chosen segment for holders of
// the control token. The live stream tells the agenda too, as an "agenda" event, whenever it
// changes.
class WebServer : public QAbstractHttpServer {
    Q_OBJECT

public:
    static constexpr int MostViewers = 64;

    WebServer(countdown::Face& face, remote::TimerControl& control, countdown::Rundown& rundown,
              const Limits& limits = {}, QObject* parent = nullptr);

    // Starts listening, on the loopback address or, with lan, on every interface; port 0
    // takes any free port. Serving already, moves there. Gives the reason when the port
    // cannot be had, and then serves on where it was.
    bool start(quint16 port, bool lan, QString* error);
    bool isServing() const { return m_listener != nullptr; }
    quint16 port() const;
    bool lan() const { return !m_rules.localOnly; }
    QByteArray token() const { return m_rules.token; }
    QByteArray messageToken() const { return m_rules.messageToken; }
    // Where the stock messages come from, read afresh at each request; none without it.
    void setStockMessages(std::function<QStringList()> stockMessages) {
        m_stockMessages = std::move(stockMessages);
    }
    int viewers() const;
    int connections() const { return m_listener ? m_listener->openConnections() : 0; }

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    void answer(const QHttpServerRequest& request, QTcpSocket* socket, int status,
                const QByteArray& body, const QByteArray& type, const QByteArray& allow = {});
    // Answers with the reason shown, and says why under the log category.
    void refuse(const QHttpServerRequest& request, QTcpSocket* socket, int status,
                const Reason& reason, const QByteArray& allow = {});
    // Shows the message the body holds, or answers why not; true when it shows.
    bool showMessage(const QHttpServerRequest& request, QTcpSocket* socket, bool flash);
    void openStream(const QHttpServerRequest& request, QTcpSocket* socket);
    void faceChanged();
    void rundownChanged();
    void publish();
    // Makes the segment ready, or answers why not; true when it did.
    bool step(const QHttpServerRequest& request, QTcpSocket* socket, Route route, int segment);
    QByteArray agendaEvent() const;
    void sendToViewers(const QByteArray& event);

    countdown::Face& m_face;
    remote::TimerControl& m_control;
    countdown::Rundown& m_rundown;
    const Limits m_limits;
    const QByteArray m_page;
    Rules m_rules;
    Listener* m_listener = nullptr;
    std::function<QStringList()> m_stockMessages;
    QList<QPointer<QTcpSocket>> m_viewers;
    TimerView m_lastView;
    QTimer m_heartbeat;
    bool m_publishPending = false;
    bool m_agendaPending = false;
};

// "web http://ADDRESS:PORT/ token TOKEN" and, on lines of their own, the control link ready to
// open, "control http://ADDRESS:PORT/#token=TOKEN", and the message link, "messages
// http://ADDRESS:PORT/#messages=TOKEN"; empty when not serving.
QString addressLines(const WebServer& server);

}  // namespace web
