#include "web/WebServer.h"

#include "main/CountdownFace.h"
#include "main/Rundown.h"
#include "remote/TimerControl.h"
#include "web/AgendaView.h"
#include "web/ControlToken.h"
#include "web/MessageText.h"
#include "web/PageTexts.h"
#include "web/WebLog.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QHostInfo>
#include <QHttpServerResponder>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QNetworkInterface>
#include <QTcpSocket>

namespace web {

namespace {

using Status = QHttpServerResponder::StatusCode;

// Nothing the server sends may be kept, framed by another site or read as another type.
const std::initializer_list<std::pair<QByteArray, QByteArray>> CommonHeaders = {
    {"Cache-Control", "no-store"},
    {"X-Content-Type-Options", "nosniff"},
    {"X-Frame-Options", "DENY"},
    {"Referrer-Policy", "no-referrer"},
};

QByteArray json(const TimerView& view) {
    return QJsonDocument(view.toJson()).toJson(QJsonDocument::Compact);
}

// What a browser on the network may call this machine: its addresses and its own names. A
// Host naming anything else is a page of another site whose name was pointed here.
QList<QByteArray> thisMachinesNames() {
    QList<QByteArray> names = {"localhost", QHostInfo::localHostName().toUtf8()};
    for (QHostAddress address : QNetworkInterface::allAddresses()) {
        address.setScopeId(QString());
        const QByteArray literal = address.toString().toUtf8();
        names << (address.protocol() == QAbstractSocket::IPv6Protocol ? '[' + literal + ']'
                                                                      : literal);
    }
    return names;
}

// The address a phone on the same network would use: the first IPv4 address of an
// interface that is up and not the loopback.
QString lanAddress() {
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        if (!i.flags().testFlag(QNetworkInterface::IsUp) ||
            i.flags().testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& e : i.addressEntries())
            if (e.ip().protocol() == QAbstractSocket::IPv4Protocol) return e.ip().toString();
    }
    return QStringLiteral("127.0.0.1");
}

// In the timer's language, which is set before the first serve and stays.
QByteArray page() {
    QFile file(QStringLiteral(":/web/Page.html"));
    return file.open(QIODevice::ReadOnly) ? servedPage(file.readAll()) : QByteArray();
}

// Marked for the context "Web" where a person may read it in a browser.
Reason own(const char* english) {
    return {english, QCoreApplication::translate("Web", english)};
}

// As it is: another part's, which gives it as the user is to read it, or one no person reads in
// a browser: a message that is not UTF-8, which the page never sends, or the live stream's,
// which the browser keeps from the page.
Reason asIs(const QString& reason) {
    return {reason.toUtf8(), reason};
}

const char* const NoAgenda = QT_TRANSLATE_NOOP("Web", "no agenda is loaded");

QString english(const char* text) {
    return QString::fromUtf8(text);
}

QString translated(const char* text) {
    return QCoreApplication::translate("Web", text);
}

// Why the port was not had, told in English for the log or in the timer's language for the
// user; where it is still served, if anywhere.
QString notServed(QString (*say)(const char*), const QHostAddress& address, bool lan, quint16 port,
                  const QString& why, const Rules* still) {
    //: Where the page is served, in place of an address: on all of the machine's networks.
    const QString everyInterface = say(QT_TRANSLATE_NOOP("Web", "every interface"));
    //: %1 the address or "every interface", %2 the port, %3 the system's reason.
    QString reason =
        say(QT_TRANSLATE_NOOP("Web", "cannot serve the page on %1 port %2: %3"))
            .arg(lan ? everyInterface : address.toString(), QString::number(port), why);
    if (still)
        //: Follows the reason a port was not had: %1 the address or "every interface", %2 the port.
        reason += say(QT_TRANSLATE_NOOP("Web", "; it is still served on %1 port %2"))
                      .arg(still->localOnly ? QStringLiteral("127.0.0.1") : everyInterface,
                           QString::number(still->port));
    return reason;
}

// The page is whole in itself: no other address serves it anything, and of inline script
// only its own runs, named by its hash.
QByteArray pagePolicy(const QByteArray& html) {
    const qsizetype open = html.indexOf("<script>"), close = html.indexOf("</script>");
    const QByteArray script =
        open >= 0 && close > open ? html.mid(open + 8, close - open - 8) : QByteArray();
    const QByteArray hash = QCryptographicHash::hash(script, QCryptographicHash::Sha256).toBase64();
    return "default-src 'none'; script-src 'sha256-" + hash +
           "'; style-src 'unsafe-inline'; connect-src 'self'; base-uri 'none'; "
           "form-action 'none'; frame-ancestors 'none'";
}

QByteArray methodName(QHttpServerRequest::Method method) {
    return QByteArray(QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(method)))
        .toUpper();
}

}  // namespace

WebServer::WebServer(countdown::Face& face, remote::TimerControl& control,
                     countdown::Rundown& rundown, const Limits& limits, QObject* parent)
    : QAbstractHttpServer(parent),
      m_face(face),
      m_control(control),
      m_rundown(rundown),
      m_limits(limits),
      m_page(page()) {
    quietQtHttpServer();
    const Tokens tokens = newTokens();
    m_rules.token = tokens.control;
    m_rules.messageToken = tokens.message;
    face.onChange(this, [this] { faceChanged(); });
    // A segment made ready may leave the face as it was; its number and title are news still.
    rundown.onChange(this, [this] {
        faceChanged();
        rundownChanged();
    });
    m_lastView = viewOf(m_face, m_rundown);
    // A comment now and then shows a viewer that went away without a word, and keeps the
    // connections of the way open.
    m_heartbeat.setInterval(15000);
    connect(&m_heartbeat, &QTimer::timeout, this, [this] { sendToViewers(":\n\n"); });
}

bool WebServer::start(quint16 port, bool lan, QString* error) {
    auto* listener = new Listener(m_limits, this);
    const QHostAddress address = lan ? QHostAddress::Any : QHostAddress::LocalHost;
    if (!listener->listen(address, port)) {
        const QString why = listener->errorString();
        const Rules* still = m_listener ? &m_rules : nullptr;
        qCDebug(lcWeb, "%ls", qUtf16Printable(notServed(english, address, lan, port, why, still)));
        if (error) *error = notServed(translated, address, lan, port, why, still);
        delete listener;
        return false;
    }
    // Moved: the old address takes no one and its connections end; the token stays.
    if (m_listener) {
        m_listener->close();
        m_listener->deleteLater();
    }
    bind(listener);
    m_listener = listener;
    m_rules.localOnly = !lan;
    if (lan) m_rules.ownNames = thisMachinesNames();
    m_rules.port = listener->serverPort();
    m_heartbeat.start();
    return true;
}

quint16 WebServer::port() const {
    return m_listener ? m_listener->serverPort() : 0;
}

int WebServer::viewers() const {
    return int(std::count_if(m_viewers.begin(), m_viewers.end(),
                             [](const QPointer<QTcpSocket>& s) { return !s.isNull(); }));
}

bool WebServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    if (ConnectionGuard* guard = ConnectionGuard::of(socket); guard && !guard->take()) return true;
    const Verdict verdict = judge(
        {request.method(), request.url().path(), request.value("host"), request.value("origin"),
         request.value("authorization"), !request.value("upgrade").isEmpty(),
         request.url().query(QUrl::FullyEncoded).toUtf8(), request.value("content-type")},
        m_rules);
    if (verdict.status != 200) {
        refuse(request, socket, verdict.status, {verdict.reason, verdict.shown}, verdict.allow);
        return true;
    }
    switch (verdict.route) {
        case Route::Page:
            answer(request, socket, 200, m_page, "text/html; charset=utf-8");
            return true;
        case Route::Events:
            openStream(request, socket);
            return true;
        case Route::Token:
            // Reached only with the right token; the page asks once whether to offer its buttons.
            answer(request, socket, 200, "the control token is right\n",
                   "text/plain; charset=utf-8");
            return true;
        case Route::Go:
            m_control.Go();
            break;
        case Route::Pause:
            m_control.Pause();
            break;
        case Route::Reset:
            m_control.Reset();
            break;
        case Route::Add:
            m_control.AddTime(verdict.seconds);
            break;
        case Route::Until:
            // A time refused changes nothing, so the socket is as it was.
            if (QString error; !m_face.countTo(verdict.clock, &error)) {
                refuse(request, socket, 400, asIs(error));
                return true;
            }
            break;
        case Route::Message:
        case Route::HideMessage:
            if (ConnectionGuard* guard = ConnectionGuard::of(socket);
                guard && !guard->takeMessage()) {
                refuse(request, socket, 429,
                       own(QT_TRANSLATE_NOOP(
                           "Web", "too many messages at once on one connection; wait a moment")));
                return true;
            }
            if (verdict.route == Route::HideMessage)
                m_face.hideMessage();
            else if (!showMessage(request, socket, verdict.flash))
                return true;
            break;
        case Route::StockMessages: {
            const QStringList stock = m_stockMessages ? m_stockMessages() : QStringList();
            answer(request, socket, 200,
                   QJsonDocument(QJsonArray::fromStringList(stock)).toJson(QJsonDocument::Compact),
                   "application/json");
            return true;
        }
        case Route::Agenda:
            if (!m_rundown.isLoaded())
                refuse(request, socket, 404, own(NoAgenda));
            else
                answer(request, socket, 200, agendaEvent(), "application/json");
            return true;
        case Route::Next:
        case Route::Previous:
        case Route::Segment:
            if (!step(request, socket, verdict.route, verdict.segment)) return true;
            break;
        case Route::State:
            break;
    }
    // The clicks may have let events run, this socket's among them; it may be gone.
    if (socket->state() == QAbstractSocket::ConnectedState)
        answer(request, socket, 200, json(viewOf(m_face, m_rundown)), "application/json");
    return true;
}

bool WebServer::showMessage(const QHttpServerRequest& request, QTcpSocket* socket, bool flash) {
    QString error;
    const std::optional<QString> text = messageText(request.body(), &error);
    if (text && m_face.showMessage(*text, flash, &error)) return true;
    refuse(request, socket, 400, asIs(error));
    return false;
}

bool WebServer::step(const QHttpServerRequest& request, QTcpSocket* socket, Route route,
                     int segment) {
    QString error;
    if (!m_rundown.isLoaded()) {
        refuse(request, socket, 409, own(NoAgenda));
        return false;
    }
    if (route == Route::Next) {
        m_rundown.next();
        return true;
    }
    if (route == Route::Previous) {
        m_rundown.previous();
        return true;
    }
    if (m_rundown.goTo(segment - 1, &error)) return true;
    refuse(request, socket, 400, asIs(error));
    return false;
}

QByteArray WebServer::agendaEvent() const {
    return QJsonDocument(agendaJson(m_rundown)).toJson(QJsonDocument::Compact);
}

void WebServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    // Qt's server comes here after handleRequest for an upgrade it cannot make, which
    // handleRequest answered already; every other request is answered there too.
    if (!request.value("upgrade").isEmpty()) return;
    refuse(request, socket, 404, own(QT_TRANSLATE_NOOP("Web", "no such page")));
}

void WebServer::refuse(const QHttpServerRequest& request, QTcpSocket* socket, int status,
                       const Reason& reason, const QByteArray& allow) {
    // The path stays encoded, so it cannot break the line.
    qCDebug(lcWeb, "refused %s %ls from %ls: %d %s", methodName(request.method()).constData(),
            qUtf16Printable(request.url().path(QUrl::FullyEncoded)),
            qUtf16Printable(peerOf(*socket)), status, reason.logged.constData());
    answer(request, socket, status, reason.shown.toUtf8() + '\n', "text/plain; charset=utf-8",
           allow);
}

void WebServer::answer(const QHttpServerRequest& request, QTcpSocket* socket, int status,
                       const QByteArray& body, const QByteArray& type, const QByteArray& allow) {
    {
        QHttpServerResponder responder = makeResponder(request, socket);
        responder.writeStatusLine(Status(status));
        responder.writeHeaders(CommonHeaders);
        if (status == 200 && type.startsWith("text/html"))
            responder.writeHeader("Content-Security-Policy", pagePolicy(body));
        if (!allow.isEmpty()) responder.writeHeader("Allow", allow);
        responder.writeHeader("Content-Type", type);
        responder.writeHeader("Content-Length", QByteArray::number(body.size()));
        responder.writeBody(body);
    }
    if (ConnectionGuard* guard = ConnectionGuard::of(socket)) guard->answered();
}

void WebServer::openStream(const QHttpServerRequest& request, QTcpSocket* socket) {
    m_viewers.removeAll(nullptr);
    if (m_viewers.size() >= MostViewers) {
        refuse(request, socket, 503,
               asIs(QStringLiteral("too many viewers: %1 are watching already; try again later")
                        .arg(MostViewers)));
        return;
    }
    const QString peer = peerKey(*socket);
    if (!peer.isEmpty() && std::count_if(m_viewers.begin(), m_viewers.end(), [&](const auto& v) {
                               return peerKey(*v) == peer;
                           }) >= shareOfOnePeer(MostViewers)) {
        refuse(request, socket, 503,
               asIs(QStringLiteral("too many viewers from one address; try again later")));
        return;
    }
    if (ConnectionGuard* guard = ConnectionGuard::of(socket)) guard->becameStream();
    QHttpServerResponder responder = makeResponder(request, socket);
    responder.writeStatusLine(Status::Ok);
    responder.writeHeaders(CommonHeaders);
    responder.writeHeader("Content-Type", "text/event-stream; charset=utf-8");
    // The first event is the state as it stands; a browser that loses the stream tries again
    // after a second.
    QByteArray first = "retry: 1000\ndata: " + json(viewOf(m_face, m_rundown)) + "\n\n";
    if (m_rundown.isLoaded()) first += "event: agenda\ndata: " + agendaEvent() + "\n\n";
    responder.writeBody(first);
    socket->flush();
    m_viewers << socket;
    m_lastView = viewOf(m_face, m_rundown);
}

void WebServer::faceChanged() {
    // A new text goes out at once. Anything else waits for the event loop, which every change
    // of the clock reaches at once: RESET whitens the label before it shows the set time, and
    // no view may show half of that.
    if (m_face.shownText() != m_lastView.shown) {
        publish();
        return;
    }
    if (m_publishPending) return;
    m_publishPending = true;
    QTimer::singleShot(0, this, [this] {
        m_publishPending = false;
        publish();
    });
}

void WebServer::rundownChanged() {
    // A change comes with the face's own; the agenda goes out once they are all made.
    if (m_agendaPending) return;
    m_agendaPending = true;
    QTimer::singleShot(0, this, [this] {
        m_agendaPending = false;
        if (m_viewers.isEmpty()) return;
        // With no agenda, "null" tells the page to put its rundown away.
        sendToViewers("event: agenda\ndata: " +
                      (m_rundown.isLoaded() ? agendaEvent() : QByteArray("null")) + "\n\n");
    });
}

void WebServer::publish() {
    if (m_viewers.isEmpty()) return;
    const TimerView view = viewOf(m_face, m_rundown);
    if (view == m_lastView) return;
    m_lastView = view;
    sendToViewers("data: " + json(view) + "\n\n");
}

void WebServer::sendToViewers(const QByteArray& event) {
    for (const QPointer<QTcpSocket>& viewer : std::as_const(m_viewers)) {
        if (!viewer || viewer->state() != QAbstractSocket::ConnectedState) continue;
        // A viewer that does not read would make its queue grow without end.
        if (viewer->bytesToWrite() > m_limits.queuedBytes) {
            qCDebug(lcWeb, "dropped viewer %ls: %lld bytes wait unread, more than %lld",
                    qUtf16Printable(peerOf(*viewer)), viewer->bytesToWrite(), m_limits.queuedBytes);
            viewer->abort();
            continue;
        }
        viewer->write(event);
        // Out now rather than when the event loop next comes round: a tick may be running.
        viewer->flush();
    }
    m_viewers.removeAll(nullptr);
}

QString addressLines(const WebServer& server) {
    if (!server.isServing()) return {};
    const QString address = QStringLiteral("http://%1:%2/")
                                .arg(server.lan() ? lanAddress() : QStringLiteral("127.0.0.1"))
                                .arg(server.port());
    const QString token = QString::fromLatin1(server.token());
    // Scripts read the first line as it always was; the others are for the user to open, or
    // to hand to whoever sends the speaker messages.
    return QStringLiteral("web %1 token %2\ncontrol %1#token=%2\nmessages %1#messages=%3")
        .arg(address, token, QString::fromLatin1(server.messageToken()));
}

}  // namespace web
