#include "web/RequestRules.h"

#include "remote/ClockArgument.h"
#include "web/ControlToken.h"

#include <QCoreApplication>
#include <array>
#include <optional>

namespace web {

namespace {

using Method = QHttpServerRequest::Method;

// Who may take a route: anyone who reaches the server, a holder of the control token, or a
// holder of either token.
enum class Access { Anyone, Control, Messages };

struct Path {
    const char* path;
    Route route;
    Method method;
    Access access;
};

constexpr std::array Paths = {
    Path{"/", Route::Page, Method::Get, Access::Anyone},
    Path{"/state", Route::State, Method::Get, Access::Anyone},
    Path{"/events", Route::Events, Method::Get, Access::Anyone},
    Path{"/go", Route::Go, Method::Post, Access::Control},
    Path{"/pause", Route::Pause, Method::Post, Access::Control},
    Path{"/reset", Route::Reset, Method::Post, Access::Control},
    Path{"/add", Route::Add, Method::Post, Access::Control},
    Path{"/until", Route::Until, Method::Post, Access::Control},
    Path{"/token", Route::Token, Method::Post, Access::Control},
    Path{"/message", Route::Message, Method::Post, Access::Messages},
    Path{"/message/hide", Route::HideMessage, Method::Post, Access::Messages},
    Path{"/messages", Route::StockMessages, Method::Get, Access::Messages},
    Path{"/agenda", Route::Agenda, Method::Get, Access::Anyone},
    Path{"/next", Route::Next, Method::Post, Access::Control},
    Path{"/previous", Route::Previous, Method::Post, Access::Control},
    Path{"/segment", Route::Segment, Method::Post, Access::Control},
};

Verdict refuse(int status, const QByteArray& reason, const QString& shown, Route route) {
    Verdict v;
    v.status = status;
    v.route = route;
    v.reason = reason;
    v.shown = shown;
    return v;
}

// One of the rules' own reasons, marked for the context "Web": as written for the log, in the
// timer's language for the client.
Verdict refuse(int status, const char* reason, Route route = Route::Page) {
    return refuse(status, reason, QCoreApplication::translate("Web", reason), route);
}

// "seconds=N" and nothing else, N a whole number with an optional minus that fits an int.
std::optional<int> secondsOf(const QByteArray& query) {
    static const QByteArray name = "seconds=";
    if (!query.startsWith(name)) return std::nullopt;
    const QByteArray digits = query.mid(name.size());
    const qsizetype start = digits.startsWith('-') ? 1 : 0;
    if (digits.size() == start || digits.size() - start > 10) return std::nullopt;
    for (qsizetype i = start; i < digits.size(); ++i)
        if (digits[i] < '0' || digits[i] > '9') return std::nullopt;
    bool ok = false;
    const int seconds = digits.toInt(&ok);
    if (!ok) return std::nullopt;
    return seconds;
}

// "n=N" and nothing else, N from 1 with no sign; whether the agenda has it is the agenda's to say.
std::optional<int> segmentOf(const QByteArray& query) {
    static const QByteArray name = "n=";
    if (!query.startsWith(name)) return std::nullopt;
    const QByteArray digits = query.mid(name.size());
    if (digits.isEmpty() || digits.size() > 9) return std::nullopt;
    for (const char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    const int n = digits.toInt();
    if (n < 1) return std::nullopt;
    return n;
}

// Nothing, "flash=1" or "flash=0".
std::optional<bool> flashOf(const QByteArray& query) {
    if (query.isEmpty() || query == "flash=0") return false;
    if (query == "flash=1") return true;
    return std::nullopt;
}

// text/plain, in UTF-8 if a character set is named; a body without a type is taken as that.
// A form's encoding would show "Wrap+up" for "Wrap up", so it is refused rather than shown.
bool isPlainText(const QByteArray& contentType) {
    const QList<QByteArray> parts = contentType.split(';');
    if (!contentType.isEmpty() && parts[0].trimmed().toLower() != "text/plain") return false;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray parameter = parts[i].trimmed().toLower();
        if (parameter != "charset=utf-8" && parameter != "charset=\"utf-8\"") return false;
    }
    return true;
}

// Which of the tokens the header gives: each is compared whole, whichever it is.
Access accessOf(const QByteArray& authorization, const Rules& rules) {
    static const QByteArray bearer = "Bearer ";
    if (authorization.size() <= bearer.size() || !authorization.startsWith(bearer))
        return Access::Anyone;
    const QByteArrayView given = QByteArrayView(authorization).sliced(bearer.size());
    const bool control = isControlToken(given, rules.token);
    const bool message = isControlToken(given, rules.messageToken);
    return control ? Access::Control : message ? Access::Messages : Access::Anyone;
}

// "time=T" and nothing else, T percent-encoded, with '+' for a space as a form sends it.
std::optional<QString> clockTextOf(const QByteArray& query) {
    static const QByteArray name = "time=";
    if (!query.startsWith(name) || query.contains('&')) return std::nullopt;
    QByteArray text = query.mid(name.size());
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text.replace('+', ' ')));
}

const QList<QByteArray> LoopbackNames = {"127.0.0.1", "localhost", "[::1]"};

bool namesThisServer(const QByteArray& host, const QList<QByteArray>& names, quint16 port) {
    const QByteArray suffix = ':' + QByteArray::number(port);
    for (const QByteArray& name : names)
        if (host.compare(name + suffix, Qt::CaseInsensitive) == 0) return true;
    return false;
}

}  // namespace

Verdict judge(const Request& request, const Rules& rules) {
    const Path* found = nullptr;
    for (const Path& p : Paths)
        if (request.path == QLatin1String(p.path)) found = &p;
    if (!found) return refuse(404, QT_TRANSLATE_NOOP("Web", "no such page"));
    // The live stream is plain HTTP; nothing here speaks another protocol.
    if (request.upgrade)
        return refuse(400, QT_TRANSLATE_NOOP("Web", "no protocol upgrades here"), found->route);

    if (rules.localOnly && !namesThisServer(request.host, LoopbackNames, rules.port))
        return refuse(
            403, QT_TRANSLATE_NOOP("Web", "this server answers only to its own loopback address"),
            found->route);
    if (!rules.localOnly && !namesThisServer(request.host, rules.ownNames, rules.port))
        return refuse(
            403,
            QT_TRANSLATE_NOOP("Web",
                              "this server answers only to this machine's own names and addresses"),
            found->route);
    if (request.method != found->method) {
        Verdict v = refuse(405, QT_TRANSLATE_NOOP("Web", "method not allowed here"), found->route);
        v.allow = found->method == Method::Get ? "GET" : "POST";
        return v;
    }
    // Browsers name the page's origin on these; a page of another site gets nothing.
    if (!request.origin.isEmpty() && request.origin != "http://" + request.host)
        return refuse(403, QT_TRANSLATE_NOOP("Web", "requests from other sites are refused"),
                      found->route);

    if (found->access != Access::Anyone) {
        const Access given = accessOf(request.authorization, rules);
        if (found->access == Access::Control && given == Access::Messages)
            return refuse(
                403, QT_TRANSLATE_NOOP("Web", "the message token only shows and hides messages"),
                found->route);
        if (found->access == Access::Control && given != Access::Control)
            return refuse(403, QT_TRANSLATE_NOOP("Web", "the control token is missing or wrong"),
                          found->route);
        if (given == Access::Anyone)
            return refuse(
                403, QT_TRANSLATE_NOOP("Web", "the control or message token is missing or wrong"),
                found->route);
    }
    Verdict allowed;
    allowed.route = found->route;
    if (found->route == Route::Add) {
        const auto seconds = secondsOf(request.query);
        if (!seconds)
            //: Keep /add?seconds=N as it is.
            return refuse(400,
                          QT_TRANSLATE_NOOP(
                              "Web", "give the seconds to add as /add?seconds=N, a whole number"),
                          found->route);
        allowed.seconds = *seconds;
    }
    if (found->route == Route::Until) {
        const auto text = clockTextOf(request.query);
        if (!text)
            //: Keep /until?time=HH:MM as it is.
            return refuse(
                400,
                QT_TRANSLATE_NOOP("Web", "give the time of day to count to as /until?time=HH:MM"),
                found->route);
        const remote::ClockArgument clock = remote::parseClockArgument(*text);
        if (!clock.time) return refuse(400, clock.error.toUtf8(), clock.error, found->route);
        allowed.clock = *clock.time;
    }
    if (found->route == Route::Segment) {
        const auto n = segmentOf(request.query);
        if (!n)
            //: Keep /segment?n=N as it is.
            return refuse(
                400,
                QT_TRANSLATE_NOOP("Web", "give the segment to make ready as /segment?n=N, from 1"),
                found->route);
        allowed.segment = *n;
    }
    if (found->route == Route::Message) {
        const auto flash = flashOf(request.query);
        if (!flash)
            //: Keep /message?flash=1 as it is.
            return refuse(
                400,
                QT_TRANSLATE_NOOP("Web", "give /message?flash=1 to flash the message, or no query"),
                found->route);
        if (!isPlainText(request.contentType))
            //: Keep Content-Type: text/plain; charset=utf-8 as it is.
            return refuse(415,
                          QT_TRANSLATE_NOOP(
                              "Web", "send the message as Content-Type: text/plain; charset=utf-8"),
                          found->route);
        allowed.flash = *flash;
    }
    return allowed;
}

}  // namespace web
