#include "web/RequestRules.h"

#include "remote/ClockArgument.h"
#include "web/ControlToken.h"

#include <array>
#include <optional>

namespace web {

namespace {

using Method = QHttpServerRequest::Method;

struct Path {
    const char* path;
    Route route;
    Method method;
};

constexpr std::array Paths = {
    Path{"/", Route::Page, Method::Get},         Path{"/state", Route::State, Method::Get},
    Path{"/events", Route::Events, Method::Get}, Path{"/go", Route::Go, Method::Post},
    Path{"/pause", Route::Pause, Method::Post},  Path{"/reset", Route::Reset, Method::Post},
    Path{"/add", Route::Add, Method::Post},      Path{"/until", Route::Until, Method::Post},
    Path{"/token", Route::Token, Method::Post},
};

Verdict refuse(int status, const QByteArray& reason, Route route = Route::Page) {
    Verdict v;
    v.status = status;
    v.route = route;
    v.reason = reason;
    return v;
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
    if (!found) return refuse(404, "no such page");
    // The live stream is plain HTTP; nothing here speaks another protocol.
    if (request.upgrade) return refuse(400, "no protocol upgrades here", found->route);

    if (rules.localOnly && !namesThisServer(request.host, LoopbackNames, rules.port))
        return refuse(403, "this server answers only to its own loopback address", found->route);
    if (!rules.localOnly && !namesThisServer(request.host, rules.ownNames, rules.port))
        return refuse(403, "this server answers only to this machine's own names and addresses",
                      found->route);
    if (request.method != found->method) {
        Verdict v = refuse(405, "method not allowed here", found->route);
        v.allow = found->method == Method::Get ? "GET" : "POST";
        return v;
    }
    // Browsers name the page's origin on these; a page of another site gets nothing.
    if (!request.origin.isEmpty() && request.origin != "http://" + request.host)
        return refuse(403, "requests from other sites are refused", found->route);

    if (found->method == Method::Post) {
        static const QByteArray bearer = "Bearer ";
        const QByteArray& given = request.authorization;
        const bool hasToken = given.size() > bearer.size() && given.startsWith(bearer);
        if (!hasToken || !isControlToken(QByteArrayView(given).sliced(bearer.size()), rules.token))
            return refuse(403, "the control token is missing or wrong", found->route);
    }
    Verdict allowed;
    allowed.route = found->route;
    if (found->route == Route::Add) {
        const auto seconds = secondsOf(request.query);
        if (!seconds)
            return refuse(400, "give the seconds to add as /add?seconds=N, a whole number",
                          found->route);
        allowed.seconds = *seconds;
    }
    if (found->route == Route::Until) {
        const auto text = clockTextOf(request.query);
        if (!text)
            return refuse(400, "give the time of day to count to as /until?time=HH:MM",
                          found->route);
        const remote::ClockArgument clock = remote::parseClockArgument(*text);
        if (!clock.time) return refuse(400, clock.error.toUtf8(), found->route);
        allowed.clock = *clock.time;
    }
    return allowed;
}

}  // namespace web
