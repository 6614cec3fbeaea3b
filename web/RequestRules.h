#pragma once

#include <QByteArray>
#include <QHttpServerRequest>
#include <QList>
#include <QString>
#include <QTime>

// What the server may do with a request, from its method, path, query and a few headers alone:
// the page, the state and the live stream are for anyone who can reach the server; GO,
// PAUSE, RESET, a change of the remaining time and a time of day to count to need the run's
// control token, and /token says whether a page holds it; a message to the speaker, its
// hiding and the stock messages take the control token or the message token; the agenda is
// for anyone, and its next, previous or chosen segment takes the control token; nothing is
// offered to other origins.
namespace web {

enum class Route {
    Page,
    State,
    Events,
    Go,
    Pause,
    Reset,
    Add,
    Until,
    Token,
    Message,
    HideMessage,
    StockMessages,
    Agenda,
    Next,
    Previous,
    Segment
};

struct Request {
    QHttpServerRequest::Method method = QHttpServerRequest::Method::Get;
    QString path;
    QByteArray host;           // the Host header, empty when missing
    QByteArray origin;         // the Origin header, empty when missing
    QByteArray authorization;  // the Authorization header
    bool upgrade = false;      // asks to leave HTTP, as a WebSocket does
    QByteArray query =
        {};  // after the '?', as sent; only /add, /until, /message and /segment read it
    // The Content-Type header, empty when missing; only /message reads it.
    QByteArray contentType = {};
};

struct Verdict {
    int status = 200;  // 200 when the route may run, otherwise the answer's status
    Route route = Route::Page;
    QByteArray reason;   // one line for the log when refused
    QString shown;       // the same for the answer's body, in the timer's language: the page
                         // shows a refusal to a person
    QByteArray allow;    // for a 405, the methods the path takes
    int seconds = 0;     // for /add, the signed amount its query gives
    QTime clock = {};    // for /until, the time of day its query gives
    bool flash = false;  // for /message, whether its query asks for a flash
    int segment = 0;     // for /segment, the segment its query gives, from 1
};

struct Rules {
    QByteArray token;
    quint16 port = 0;
    // Listening on the loopback address only: then a request must name that address, so a
    // page of another site whose name is made to point at this machine reads nothing.
    bool localOnly = true;
    // On every interface, the same holds for the names and addresses of this machine given
    // here (its address literals, IPv6 in brackets, "localhost", its host name).
    QList<QByteArray> ownNames = {};
    QByteArray messageToken = {};
};

Verdict judge(const Request& request, const Rules& rules);

}  // namespace web
