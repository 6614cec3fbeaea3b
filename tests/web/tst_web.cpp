// The web server over a real main window, spoken to over sockets as a browser or a script
// would: the state as JSON, the token rule on every control route, bad requests, the live
// stream, and the limits on viewers, connections and silent clients.
#include "WebClient.h"
#include "global/mGlobal.h"
#include "main/Main.h"
#include "remote/CommandLine.h"
#include "remote/TimerControl.h"
#include "settings/clsINIFunctions.h"
#include "support/ControlledTimer.h"
#include "support/LogCapture.h"
#include "web/ControlToken.h"
#include "web/RequestRules.h"
#include "web/Serving.h"
#include "web/WebServer.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHostInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using mGlobal::State;
using Method = QHttpServerRequest::Method;

// A test object that drives a live web server over a real main window. It takes its window, clock,
// cues and settings helpers (form, control, agenda, step(), open(), close(), shown(),
// settingsFile()) through ControlledTimer, inherited privately because a class's base list
// defaults to private. init() builds a fresh server before each test and cleanup() tears it down.
class WebServerTest : public QObject, ControlledTimer {
    Q_OBJECT

    std::unique_ptr<web::WebServer> server;

    // Dereferences server, so it is valid only after serve() or a direct make_unique has set one.
    // Port 0 is passed to start(), so this reads back the port the system picked.
    quint16 port() const { return server->port(); }

    // The new server is constructed before the assignment destroys the old one. Both listen on
    // system-chosen ports, so the two never compete for one port. The start arguments are port 0,
    // loopback only, and no error string wanted.
    bool serve(const web::Limits& limits = {}) {
        server = std::make_unique<web::WebServer>(*form, *control, *agenda, limits);
        return server->start(0, false, nullptr);
    }

    // Each call opens its own connection, sends the raw bytes and reads one reply. Requests
    // therefore never share a connection, and a failed connect yields a default-constructed Reply
    // instead of blocking.
    Reply exchange(const QByteArray& bytes) {
        Client client(port());
        if (!client.connected()) return {};
        client.send(bytes);
        return client.reply();
    }

    // A body that is not a JSON object parses to an empty QJsonObject. A failed request then shows
    // as missing keys in the caller's checks, not as a crash.
    QJsonObject state() {
        return QJsonDocument::fromJson(exchange(request("GET", "/state", port())).body).object();
    }

    // Three segments, the first short enough to run past in a few steps.
    QTemporaryDir agendaFolder;
    // The durations are 2, 5 and 3 seconds, and the first note keeps its markup so /agenda can be
    // seen to return it untouched. QVERIFY in this void helper only returns from the helper, but
    // the test is still marked as failed.
    void loadAgenda() {
        const QString path = agendaFolder.filePath("talks.csv");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            "title,duration,note\nWelcome,0:00:02,<b>Doors</b> open\nTalk,0:00:05,\n"
            "Close,0:00:03,Thanks\n");
        file.close();
        QStringList faults;
        QVERIFY2(agenda->load(path, &faults), qPrintable(faults.join('\n')));
    }

    // One header line ending in CRLF, in the form request() takes for its extra headers.
    QByteArray bearer() const { return "Authorization: Bearer " + server->token() + "\r\n"; }

    // The data of each agenda event a viewer has had, waiting for at least that many.
    static QList<QJsonValue> agendaEvents(Client& viewer, int atLeast) {
        // "event: agenda" is 13 bytes, plus the newline and "data: ", so the tag is 20 bytes. For
        // a tag found at offset 100, the JSON starts at 120.
        static const QByteArray tag = "event: agenda\ndata: ";
        (void)QTest::qWaitFor(
            [&] {
                // Appends to the viewer's own buffer rather than a local one, so bytes read here
                // stay there for later reads of the same viewer.
                viewer.buffer += viewer.socket.readAll();
                // Waiting for a trailing blank line as well as the count keeps the last event from
                // being cut mid-line. The qWaitFor result is discarded, so a shortfall shows up as
                // a wrong size in the caller's QCOMPARE.
                return viewer.buffer.count(tag) >= atLeast && viewer.buffer.endsWith("\n\n");
            },
            Wait);
        QList<QJsonValue> found;
        // Searching again from at + 1 moves past the current tag, so every agenda event in the
        // buffer is found in order. This includes events read by earlier calls.
        for (qsizetype at = viewer.buffer.indexOf(tag); at >= 0;
             at = viewer.buffer.indexOf(tag, at + 1)) {
            const qsizetype from = at + tag.size();
            // The data runs from just after the tag to the next line feed, which ends the single
            // data line of each event.
            const QByteArray data =
                viewer.buffer.mid(from, viewer.buffer.indexOf('\n', from) - from);
            // A closed agenda is sent as the literal null, which becomes a null QJsonValue so
            // callers can test isNull(). Anything else is parsed as an object.
            found << (data == "null" ? QJsonValue()
                                     : QJsonValue(QJsonDocument::fromJson(data).object()));
        }
        return found;
    }

private slots:
    void initTestCase() {
        // The cue sound files are written once for the whole run, not per test, and
        // cleanupTestCase removes them with the other program files.
        for (const QString& cue : fixture::AllCues) fixture::writeCue(cue);
    }
    void cleanupTestCase() { fixture::removeProgramFiles(); }

    void init() {
        // Every test starts from a set time of 5 s and a warning at 3 s. The "ready 0:00:05" and
        // "running 0:00:04" expectations throughout come from these two numbers.
        open("[Settings]\r\nSetTime=0:00:05\r\nWarnTime=0:00:03\r\n");
        // With no limits given, web::Limits' defaults apply. The tests that need tighter limits
        // call serve() again with their own.
        QVERIFY(serve());
    }

    void cleanup() {
        // The server goes first because it was built over *form, *control and *agenda, which
        // close() is left to tear down.
        server.reset();
        close();
    }

    void controlTokens() {
        // Two tokens from separate calls must differ, and each must be exactly 32 lowercase hex
        // characters.
        const QByteArray a = web::newControlToken(), b = web::newControlToken();
        QVERIFY2(QRegularExpression("^[0-9a-f]{32}$").match(QString::fromLatin1(a)).hasMatch(), a);
        QVERIFY(a != b);
        QVERIFY(web::isControlToken(a, a));
        QVERIFY(!web::isControlToken(b, a));
        QByteArray nearMiss = a;
        // Whatever the last character is, it becomes a different hex digit ('0' turns to '1',
        // anything else to '0'). The near miss therefore always differs in exactly one place.
        nearMiss[31] = nearMiss[31] == '0' ? '1' : '0';
        QVERIFY(!web::isControlToken(nearMiss, a));
        // One character short and one extra character are both refused, so the comparison is on
        // the whole token, not on a prefix.
        QVERIFY(!web::isControlToken(a.left(31), a));
        QVERIFY(!web::isControlToken(a + '0', a));
        QVERIFY(!web::isControlToken("", a));
        QVERIFY(!web::isControlToken("", ""));  // no token lets nothing in
    }

    // The rule alone, on every route: method, Host, Origin and token.
    void rules_data() {
        // Each row is a request as web::judge sees it, plus the status it must give. The method is
        // stored as an int because that is the column type, and rules() casts it back.
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("host");
        QTest::addColumn<QByteArray>("origin");
        QTest::addColumn<QByteArray>("authorization");
        QTest::addColumn<bool>("lan");
        QTest::addColumn<int>("status");

        // These host and token values match the web::Rules that rules() builds: port 8765, control
        // token, then message token. A row passes only when its header carries one of them
        // exactly.
        const QByteArray host = "127.0.0.1:8765", token = "Bearer 0123456789abcdef0123456789abcdef",
                         messageToken = "Bearer fedcba9876543210fedcba9876543210";
        const int get = int(Method::Get), post = int(Method::Post);
        // The read routes need no token. A page of another site, shown by its Origin, gets 403,
        // and POST on any of them is 405.
        for (const char* path : {"/", "/state", "/events"}) {
            QTest::addRow("GET %s", path)
                << get << path << host << QByteArray() << QByteArray() << false << 200;
            QTest::addRow("GET %s from its own page", path)
                << get << path << host << "http://" + host << QByteArray() << false << 200;
            QTest::addRow("GET %s from another site", path)
                << get << path << host << QByteArray("http://evil.example") << QByteArray() << false
                << 403;
            QTest::addRow("POST %s", path)
                << post << path << host << QByteArray() << token << false << 405;
        }
        // Control routes need the control token in the Authorization header. A token that is
        // wrong, bare or cut short, a foreign Origin, or GET all fail.
        for (const char* path : {"/go", "/pause", "/reset", "/token"}) {
            QTest::addRow("POST %s with the token", path)
                << post << path << host << QByteArray() << token << false << 200;
            QTest::addRow("POST %s from its own page", path)
                << post << path << host << "http://" + host << token << false << 200;
            QTest::addRow("POST %s without a token", path)
                << post << path << host << QByteArray() << QByteArray() << false << 403;
            QTest::addRow("POST %s with a wrong token", path)
                << post << path << host << QByteArray()
                << QByteArray("Bearer 0123456789abcdef0123456789abcdee") << false << 403;
            // mid(7) drops "Bearer " (seven bytes), so this row sends the right token without its
            // scheme, which is still a 403.
            QTest::addRow("POST %s with the token bare", path)
                << post << path << host << QByteArray() << token.mid(7) << false << 403;
            // left(20) keeps "Bearer " and the first 13 hex digits: a prefix of the right token is
            // refused like any wrong one.
            QTest::addRow("POST %s with a token's beginning", path)
                << post << path << host << QByteArray() << token.left(20) << false << 403;
            QTest::addRow("POST %s from another site with the token", path)
                << post << path << host << QByteArray("http://evil.example") << token << false
                << 403;
            QTest::addRow("GET %s", path)
                << get << path << host << QByteArray() << token << false << 405;
        }
        // The message token shows and hides messages and nothing else; the control token
        // does that too.
        for (const char* path : {"/go", "/pause", "/reset", "/add", "/until", "/token"})
            QTest::addRow("POST %s with the message token", path)
                << post << path << host << QByteArray() << messageToken << false << 403;
        // Pairs each message route with its own method. /messages is read with GET while the other
        // two are POSTs, so one loop can test "the other method" for each.
        struct Messages {
            const char* path;
            int method;
        };
        for (const Messages& m : {Messages{"/message", post}, Messages{"/message/hide", post},
                                  Messages{"/messages", get}}) {
            QTest::addRow("%s with the control token", m.path)
                << m.method << m.path << host << QByteArray() << token << false << 200;
            QTest::addRow("%s with the message token", m.path)
                << m.method << m.path << host << QByteArray() << messageToken << false << 200;
            QTest::addRow("%s from its own page", m.path)
                << m.method << m.path << host << "http://" + host << messageToken << false << 200;
            QTest::addRow("%s without a token", m.path)
                << m.method << m.path << host << QByteArray() << QByteArray() << false << 403;
            QTest::addRow("%s with a wrong token", m.path)
                << m.method << m.path << host << QByteArray()
                << QByteArray("Bearer fedcba9876543210fedcba987654321f") << false << 403;
            QTest::addRow("%s from another site with the message token", m.path)
                << m.method << m.path << host << QByteArray("http://evil.example") << messageToken
                << false << 403;
            // Swapping GET and POST checks that the message routes, like the others, answer 405 to
            // the method they do not take.
            QTest::addRow("%s by the other method", m.path)
                << (m.method == get ? post : get) << m.path << host << QByteArray() << messageToken
                << false << 405;
        }
        // /add and /until are listed with the other control routes only for the message-token row,
        // so their own token, Origin and method rows are added here.
        QTest::newRow("POST /add without a token")
            << post << "/add" << host << QByteArray() << QByteArray() << false << 403;
        QTest::newRow("GET /add") << get << "/add" << host << QByteArray() << token << false << 405;
        QTest::newRow("POST /until without a token")
            << post << "/until" << host << QByteArray() << QByteArray() << false << 403;
        QTest::newRow("POST /until from another site with the token")
            << post << "/until" << host << QByteArray("http://evil.example") << token << false
            << 403;
        QTest::newRow("GET /until")
            << get << "/until" << host << QByteArray() << token << false << 405;
        QTest::newRow("unknown path")
            << get << "/admin" << host << QByteArray() << QByteArray() << false << 404;
        // The trailing slash makes it another path: routes are matched whole, so "/state/" is 404,
        // not /state.
        QTest::newRow("path with a query's look")
            << get << "/state/" << host << QByteArray() << QByteArray() << false << 404;
        QTest::newRow("unknown method")
            << int(Method::Unknown) << "/" << host << QByteArray() << QByteArray() << false << 405;
        // A cross-site preflight gets 405 rather than a CORS answer, so a browser never gets leave
        // to send the POST that would follow.
        QTest::newRow("preflight")
            << int(Method::Options) << "/go" << host << QByteArray("http://evil.example")
            << QByteArray() << false << 405;
        // On loopback, "localhost" with the right port is accepted as well as the address itself.
        QTest::newRow("localhost") << get << "/state" << QByteArray("localhost:8765")
                                   << QByteArray() << QByteArray() << false << 200;
        // On loopback, a name outside the Rules' list is refused even though the connection is
        // local. The Host is how a page served under another name would reach this server.
        QTest::newRow("another name for this machine")
            << get << "/state" << QByteArray("evil.example:8765") << QByteArray() << QByteArray()
            << false << 403;
        // The port in Host must be the Rules' 8765. The same address with another port is refused.
        QTest::newRow("another port") << get << "/state" << QByteArray("127.0.0.1:80")
                                      << QByteArray() << QByteArray() << false << 403;
        QTest::newRow("no Host") << get << "/state" << QByteArray() << QByteArray() << QByteArray()
                                 << false << 403;
        // On the network only this machine's own names and addresses: any other is a page of
        // another site whose name was pointed here.
        QTest::newRow("this machine's name on the network")
            << get << "/state" << QByteArray("timer:8765") << QByteArray() << QByteArray() << true
            << 200;
        QTest::newRow("another name on the network")
            << get << "/state" << QByteArray("evil.example:8765") << QByteArray() << QByteArray()
            << true << 403;
        // The machine's own address is listed in the Rules, but Host must carry the served port
        // too.
        QTest::newRow("this machine's address on the network, another port")
            << get << "/state" << QByteArray("192.168.1.5:80") << QByteArray() << QByteArray()
            << true << 403;
        QTest::newRow("on the network, no Host")
            << get << "/state" << QByteArray() << QByteArray() << QByteArray() << true << 403;
        QTest::newRow("on the network, from another site")
            << post << "/go" << QByteArray("192.168.1.5:8765") << QByteArray("http://evil.example")
            << token << true << 403;
        // On the network, a page served from this machine's own address and port counts as its
        // own, so its Origin is accepted with the token.
        QTest::newRow("on the network, from its own page")
            << post << "/go" << QByteArray("192.168.1.5:8765")
            << QByteArray("http://192.168.1.5:8765") << token << true << 200;
    }

    void rules() {
        QFETCH(int, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, host);
        QFETCH(QByteArray, origin);
        QFETCH(QByteArray, authorization);
        QFETCH(bool, lan);
        QFETCH(int, status);
        // The Rules are built by hand so the rule can be tested without a server. The fields are
        // control token, port, a flag given !lan (true for the loopback-only rows), the names
        // accepted on the network, then the message token.
        const web::Rules rules{"0123456789abcdef0123456789abcdef",
                               8765,
                               !lan,
                               {"localhost", "timer", "192.168.1.5", "[fe80::1]"},
                               "fedcba9876543210fedcba9876543210"};
        // The last field is passed as false for every row.
        const web::Verdict verdict =
            web::judge({Method(method), path, host, origin, authorization, false}, rules);
        QCOMPARE(verdict.status, status);
        // A reason is given exactly when the request is refused, so any status other than 200 must
        // carry one.
        QCOMPARE(verdict.reason.isEmpty(), status == 200);
        // An Allow list is given exactly on 405, naming the methods the route takes.
        QCOMPARE(verdict.allow.isEmpty(), status != 405);
    }

    // Of inline script the page's policy lets only its own run, named by its hash.
    void pagePolicyNamesItsScript() {
        // The page at / is fetched over a real connection, so the header checked is the one the
        // server sends.
        const Reply reply = exchange(request("GET", "/", port()));
        QCOMPARE(reply.status, 200);
        const QByteArray policy = reply.header("content-security-policy");
        const qsizetype open = reply.body.indexOf("<script>"),
                        close = reply.body.indexOf("</script>");
        QVERIFY(open > 0 && close > open);
        // "<script>" is 8 bytes, so the script text runs from open + 8 for close - open - 8 bytes.
        // With the tag at 100 and "</script>" at 150, that is 42 bytes from 108. Only the first
        // script block is checked.
        const QByteArray script = reply.body.mid(open + 8, close - open - 8);
        const QByteArray hash =
            QCryptographicHash::hash(script, QCryptographicHash::Sha256).toBase64();
        // The policy must name the SHA-256 of exactly that text, base64 as CSP writes it. Any
        // change to the inline script without a matching policy would fail here.
        QVERIFY2(policy.contains("script-src 'sha256-" + hash + "';"), policy);
        QVERIFY2(!policy.contains("script-src 'unsafe-inline'"), policy);
    }

    void stateAsJson() {
        QJsonObject s = state();
        // QJsonObject::keys() returns keys in sorted order. This list is therefore the exact key
        // set in the ready state with no agenda, message or overtime.
        QCOMPARE(s.keys(), QStringList({"colour", "isTicking", "remaining", "setTime", "shown",
                                        "stage", "state", "warnTime"}));
        QCOMPARE(s["state"].toString(), "ready");
        QCOMPARE(s["remaining"].toString(), "0:00:05");
        QCOMPARE(s["setTime"].toString(), "0:00:05");
        QCOMPARE(s["warnTime"].toString(), "0:00:03");
        QCOMPARE(s["isTicking"].toBool(), false);
        QCOMPARE(s["shown"].toString(), "0:00:05");
        QCOMPARE(s["colour"].toString(), "#ffffff");
        QCOMPARE(s["stage"].toString(), "normal");

        // Two steps take the remaining time from 5 to 3, which equals WarnTime. Colour turns red
        // and the stage becomes "warning".
        control->Go();
        step();
        step();
        s = state();
        QCOMPARE(s["state"].toString(), "running");
        QCOMPARE(s["remaining"].toString(), "0:00:03");
        QCOMPARE(s["colour"].toString(), "#ff0000");
        QCOMPARE(s["stage"].toString(), "warning");
        QCOMPARE(s["isTicking"].toBool(), true);

        // Paused, the page shows the time held from "remaining", in the stage held.
        control->Pause();
        s = state();
        QCOMPARE(s["state"].toString(), "paused");
        QCOMPARE(s["shown"].toString(), "PAUSED");
        QCOMPARE(s["remaining"].toString(), "0:00:03");
        QVERIFY(!s.contains("overtime"));
        QCOMPARE(s["stage"].toString(), "warning");

        // Three more steps from 0:00:03 reach zero. Without IsOvertime the clock stops there and
        // shows "TIME'S UP!".
        control->Go();
        for (int i = 0; i < 3; ++i) step();
        s = state();
        QCOMPARE(s["state"].toString(), "expired");
        QCOMPARE(s["shown"].toString(), "TIME'S UP!");
        QCOMPARE(s["remaining"].toString(), "0:00:00");
    }

    // Past zero the state is "overtime", the time over shows in red, and "overtime" holds it.
    void stateAsJsonPastZero() {
        // With overtime on, the count goes on past zero, and the state reports the time over
        // instead of stopping at "expired".
        State.IsOvertime = true;
        control->Go();
        // Five steps from 0:00:05 reach zero. At exactly zero the time over is 0:00:00 and the
        // label still says "TIME'S UP!".
        for (int i = 0; i < 5; ++i) step();
        QJsonObject s = state();
        QCOMPARE(s["state"].toString(), "overtime");
        QCOMPARE(s["remaining"].toString(), "0:00:00");
        QCOMPARE(s["overtime"].toString(), "0:00:00");
        QCOMPARE(s["shown"].toString(), "TIME'S UP!");
        // 83 more seconds is 1 minute 23, so "overtime" reads 0:01:23 and the label shows it with
        // a plus sign.
        for (int i = 0; i < 83; ++i) step();
        s = state();
        QCOMPARE(s["overtime"].toString(), "0:01:23");
        QCOMPARE(s["shown"].toString(), "+0:01:23");
        QCOMPARE(s["colour"].toString(), "#ff0000");
        QCOMPARE(s["stage"].toString(), "overtime");
        // Paused past zero the page shows the time over held, from "overtime".
        control->Pause();
        s = state();
        QCOMPARE(s["state"].toString(), "paused");
        QCOMPARE(s["shown"].toString(), "PAUSED");
        QCOMPARE(s["overtime"].toString(), "0:01:23");
        QCOMPARE(s["stage"].toString(), "overtime");
        // Reset clears the time over, so the key goes and the stage returns to normal.
        control->Reset();
        s = state();
        QVERIFY(!s.contains("overtime"));
        QCOMPARE(s["stage"].toString(), "normal");
    }

    // Each control route with, without, with a wrong token and with the message token: with
    // the control token, exactly what the remote control's method does, cues included;
    // otherwise a 403 and nothing changes.
    void controlRoutes_data() {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("token");   // "right", "none", "wrong" or "message"
        QTest::addColumn<QString>("before");  // what the clock does first: "ready" or "running"
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("sounds");

        // One control route: the state it needs first, the state and remaining time it must leave,
        // and the cues it must sound.
        struct Route {
            const char* path;
            const char* before;
            const char* after;
            QStringList cues;
        };
        // /token only says whether the token is right.
        for (const Route& r :
             {Route{"/go", "ready", "running 0:00:05", {"start.wav"}},
              Route{"/pause", "running", "paused 0:00:04", {"pause.wav"}},
              Route{"/reset", "running", "ready 0:00:05", {}},
              Route{"/add?seconds=60", "running", "running 0:01:04", {}},
              Route{"/until?time=10:30", "ready", "running 0:30:00", {"start.wav"}},
              Route{"/token", "running", "running 0:00:04", {}}}) {
            // From ready, /go starts at 0:00:05. From running 0:00:04, /pause holds 0:00:04 and
            // /add?seconds=60 gives 0:01:04. /until?time=10:30 with the clock at 10:00:00 counts
            // 0:30:00 and sounds the start cue.
            QTest::addRow("%s with the token", r.path)
                << QByteArray(r.path) << "right" << r.before << r.after << r.cues;
            // A refused request leaves the clock where setup put it: ready at 0:00:05, or running
            // at 0:00:04 after one step.
            const QString unchanged =
                QString(r.before) == "ready" ? "ready 0:00:05" : "running 0:00:04";
            for (const char* token : {"none", "wrong", "message"})
                QTest::addRow("%s, token %s", r.path, token)
                    << QByteArray(r.path) << token << r.before << unchanged << QStringList();
        }
    }

    void controlRoutes() {
        QFETCH(QByteArray, path);
        QFETCH(QString, token);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QStringList, sounds);
        // "running" rows start the clock and take one step, so the route meets it at 0:00:04.
        if (before == "running") {
            control->Go();
            step();
        }
        // The start cue from the setup Go is cleared, so only sounds caused by the request are
        // compared.
        cues->names.clear();
        // A snapshot of Timer.ini, so the test can show that no route writes the settings file.
        const QByteArray settings = settingsFile();

        QByteArray given = token == "message" ? server->messageToken() : server->token();
        // 'a' becomes 'b' and anything else becomes 'a', so the first character always changes and
        // the token is wrong by one place.
        if (token == "wrong") given[0] = given[0] == 'a' ? 'b' : 'a';
        const QByteArray authorization =
            token == "none" ? QByteArray() : "Authorization: Bearer " + given + "\r\n";
        // Each request goes out on a fresh connection through exchange(), with the Authorization
        // line only when a token is given.
        const Reply reply = exchange(request("POST", path, port(), authorization));

        QCOMPARE(reply.status, token == "right" ? 200 : 403);
        QCOMPARE(shown(), after);
        QCOMPARE(cues->names, sounds);
        QCOMPARE(settingsFile(), settings);
        if (path == "/token") {
            // /token answers whether the token is right without the timer's state, so "remaining"
            // must not appear in its body.
            QVERIFY2(!reply.body.contains("remaining"), reply.body);
        } else if (token == "right") {
            // The answer tells the state the action left.
            const QJsonObject s = QJsonDocument::fromJson(reply.body).object();
            // Builds "state remaining" from the answer so it can be compared with the same string
            // shown() gives for the window.
            QCOMPARE(s["state"].toString() + ' ' + s["remaining"].toString(), after);
        }
        // The token goes nowhere near the settings.
        QVERIFY(!settingsFile().contains(server->token()));
    }

    // POST /message shows its body as the message for a holder of either token, and
    // POST /message/hide takes it away; a text the face refuses, a body that is not UTF-8 or
    // not plain text, or a query other than the flash's is a 4xx with one line of reason, a
    // missing or wrong token a 403, and none of them changes the message. A message never
    // reaches Timer.ini.
    void messageRoutes_data() {
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QString>("token");  // "control", "message", "none" or "wrong"
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("after");  // the message, or the reason's start
        QTest::addColumn<bool>("flashes");

        // The charset parameter is spelled out here; other rows drop it or change it to test how
        // Content-Type is judged.
        const QByteArray plain = "text/plain; charset=utf-8", wrap = "Wrap up, please";
        const QString emoji = QString::fromUtf8("\xf0\x9f\x99\x8f");
        // Both tokens may send and hide messages, unlike the control routes, where only the
        // control token works.
        for (const char* token : {"control", "message"}) {
            QTest::addRow("sent with the %s token", token)
                << QByteArray("/message") << token << plain << wrap << 200 << QString(wrap)
                << false;
            QTest::addRow("hidden with the %s token", token)
                << QByteArray("/message/hide") << token << QByteArray() << QByteArray() << 200
                << QString() << false;
        }
        // The same 403 reason is given for a missing and a wrong token, so a refusal does not say
        // which of the two it was.
        for (const char* token : {"none", "wrong"}) {
            QTest::addRow("sent, token %s", token)
                << QByteArray("/message") << token << plain << wrap << 403
                << "the control or message token is missing or wrong" << false;
            QTest::addRow("hidden, token %s", token)
                << QByteArray("/message/hide") << token << QByteArray() << QByteArray() << 403
                << "the control or message token is missing or wrong" << false;
        }
        // One sent message: the target with any query, its Content-Type and body, the status, and
        // either the message shown or the start of the reason.
        struct Sent {
            const char* name;
            QByteArray target;
            QByteArray type;
            QByteArray body;
            int status;
            QString after;
            bool flashes;
        };
        for (const Sent& m : {
                 // A single trailing LF or CRLF is dropped, but a second one, an inner line break
                 // or a tab makes it more than one line. The length limit counts characters, as
                 // the 120 and 121 rows of multi-byte text show. Markup is kept as sent. A missing
                 // type, or text/plain without a charset, is accepted.
                 Sent{"flashing", "/message?flash=1", plain, wrap, 200, wrap, true},
                 Sent{"not flashing", "/message?flash=0", plain, wrap, 200, wrap, false},
                 Sent{"flash asked otherwise", "/message?flash=yes", plain, wrap, 400,
                      "give /message?flash=1", false},
                 Sent{"no type", "/message", "", wrap, 200, wrap, false},
                 Sent{"plain text of no character set", "/message", "Text/Plain", wrap, 200, wrap,
                      false},
                 Sent{"a form's encoding", "/message", "application/x-www-form-urlencoded",
                      "Wrap+up", 415, "send the message as Content-Type: text/plain", false},
                 Sent{"another character set", "/message", "text/plain; charset=iso-8859-1",
                      "Wrap up", 415, "send the message as Content-Type: text/plain", false},
                 Sent{"120 characters", "/message", plain, QByteArray(120, 'x'), 200,
                      QString(120, 'x'), false},
                 Sent{"121 characters", "/message", plain, QByteArray(121, 'x'), 400,
                      "the message has 121 characters; at most 120 are shown", false},
                 Sent{"120 emoji", "/message", plain, emoji.repeated(120).toUtf8(), 200,
                      emoji.repeated(120), false},
                 Sent{"121 emoji", "/message", plain, emoji.repeated(121).toUtf8(), 400,
                      "the message has 121 characters", false},
                 Sent{"markup, as it is", "/message", plain,
                      "<b>Wrap</b> up &amp; <script>alert(1)</script>", 200,
                      "<b>Wrap</b> up &amp; <script>alert(1)</script>", false},
                 Sent{"right to left", "/message", plain,
                      "\xd8\xa3\xd9\x86\xd9\x87\xd9\x90 \xd8\xa7\xd9\x84\xd8\xa2\xd9\x86", 200,
                      QString::fromUtf8(
                          "\xd8\xa3\xd9\x86\xd9\x87\xd9\x90 \xd8\xa7\xd9\x84\xd8\xa2\xd9\x86"),
                      false},
                 Sent{"the line end echo puts last", "/message", plain, "Wrap up\n", 200, "Wrap up",
                      false},
                 Sent{"a CRLF last", "/message", plain, "Wrap up\r\n", 200, "Wrap up", false},
                 Sent{"a line break", "/message", plain, "Wrap\nup", 400,
                      "the message must be one line", false},
                 Sent{"two line ends last", "/message", plain, "Wrap up\n\n", 400,
                      "the message must be one line", false},
                 Sent{"a tab", "/message", plain, "Wrap\tup", 400, "the message must be one line",
                      false},
                 Sent{"empty", "/message", plain, "", 400, "the message is empty", false},
                 Sent{"a line end alone", "/message", plain, "\n", 400, "the message is empty",
                      false},
                 Sent{"not UTF-8", "/message", plain, "Wrap \xff up", 400,
                      "the message is not UTF-8 text", false},
                 Sent{"UTF-8 cut short", "/message", plain, "Wrap up \xe2\x80", 400,
                      "the message is not UTF-8 text", false},
                 Sent{"an overlong slash", "/message", plain, "Wrap \xc0\xaf up", 400,
                      "the message is not UTF-8 text", false},
             })
            QTest::addRow("%s", m.name)
                << m.target << "message" << m.type << m.body << m.status << m.after << m.flashes;
    }
    void messageRoutes() {
        QFETCH(QByteArray, target);
        QFETCH(QString, token);
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, after);
        QFETCH(bool, flashes);
        // A known non-flashing message is put up first, so a refusal can be seen to leave it
        // exactly as it was.
        QVERIFY(form->showMessage("Before", false, nullptr));
        const QByteArray settings = settingsFile();

        QByteArray given = token == "control" ? server->token() : server->messageToken();
        if (token == "wrong") given[0] = given[0] == 'a' ? 'b' : 'a';
        QByteArray headers =
            token == "none" ? QByteArray() : "Authorization: Bearer " + given + "\r\n";
        // The Content-Type header is left out when the row's type is empty, which is how the "no
        // type" row sends none.
        if (!type.isEmpty()) headers += "Content-Type: " + type + "\r\n";
        // The length comes from the body itself, so bodies with bytes that are not UTF-8 or with
        // line ends are sent exactly as given.
        headers += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
        const Reply reply = exchange(request("POST", target, port(), headers) + body);

        QCOMPARE(reply.status, status);
        QCOMPARE(settingsFile(), settings);
        // No message route touches the clock, on success or refusal.
        QCOMPARE(shown(), "ready 0:00:05");
        if (status != 200) {
            QCOMPARE(form->message(), "Before");
            QVERIFY(!form->messageFlashes());
            QVERIFY2(reply.body.startsWith(after.toUtf8()), reply.body);
            // A refusal is one line of plain text: exactly one line feed, at its end.
            QCOMPARE(reply.body.count('\n'), 1);
            return;
        }
        QCOMPARE(form->message(), after);
        QCOMPARE(form->messageFlashes(), flashes);
        // The answer is the state the message left, the text in it as plain JSON text.
        const QJsonObject s = QJsonDocument::fromJson(reply.body).object();
        // For the hide rows "after" is empty, so the answer must have no "message" key. toString()
        // on the missing key gives an empty string, which compares equal to the empty expected
        // text.
        QCOMPARE(s.contains("message"), !after.isEmpty());
        QCOMPARE(s["message"].toString(), after);
    }

    // /state and the live stream tell the message while it is sent, dismissed or not, and
    // when it was dismissed; both go once it is hidden.
    void stateTellsTheMessage() {
        // The viewer connects before anything changes, so its first event is the plain ready
        // state, and the later events can be counted.
        Client viewer(port());
        QVERIFY(viewer.connected());
        viewer.send(request("GET", "/events", port()));
        QCOMPARE(viewer.events(1).size(), 1);
        QJsonObject s = state();
        QVERIFY(!s.contains("message"));
        QVERIFY(!s.contains("messageDismissed"));

        QVERIFY(form->showMessage("Wrap up, please", true, nullptr));
        s = state();
        QCOMPARE(s["message"].toString(), "Wrap up, please");
        // An empty string, not a missing key, means the message is up and not yet dismissed.
        QCOMPARE(s["messageDismissed"], QJsonValue(""));
        QCOMPARE(s["messageFlash"], QJsonValue(true));
        // The test clock is moved 2 seconds, so the dismissal is stamped 10:00:02 on a clock that
        // reads 10:00:00 here.
        clock.now += 2;
        form->dismissMessage();
        s = state();
        QCOMPARE(s["message"].toString(), "Wrap up, please");
        QCOMPARE(s["messageDismissed"].toString(), "10:00:02");
        form->hideMessage();
        QVERIFY(!state().contains("message"));
        QVERIFY(!state().contains("messageDismissed"));

        QStringList seen;
        // Four events follow in order: the initial state, the message sent, it dismissed, and it
        // hidden. toString("-") marks an absent key as "-", so the second event's empty
        // "messageDismissed" shows as an empty field, not "-".
        for (const QJsonObject& e : viewer.events(4))
            seen << e["shown"].toString() + ' ' + e["message"].toString("-") + ' ' +
                        e["messageDismissed"].toString("-");
        QCOMPARE(seen, QStringList({"0:00:05 - -", "0:00:05 Wrap up, please ",
                                    "0:00:05 Wrap up, please 10:00:02", "0:00:05 - -"}));
        // Only a flashing message says so.
        QVERIFY(form->showMessage("Questions now", false, nullptr));
        // Sent with flash off, the state has no "messageFlash" key at all rather than false.
        QVERIFY(!state().contains("messageFlash"));
    }

    // Whatever a client sends, it gets a 4xx and the timer goes on as it was.
    // POST /add?seconds=N changes the remaining time for a holder of the token; anything but
    // one whole number is a 400, a missing token a 403, and neither changes anything.
    void addRoute_data() {
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<bool>("withToken");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("after");
        // Every refused row leaves the clock at the 0:00:04 that addRoute's single step gives.
        const QString unchanged = "running 0:00:04";
        QTest::newRow("a minute more")
            << QByteArray("/add?seconds=60") << true << 200 << "running 0:01:04";
        // Minus two seconds from 0:00:04 leaves 0:00:02: negative amounts are taken away, not
        // refused.
        QTest::newRow("taken away")
            << QByteArray("/add?seconds=-2") << true << 200 << "running 0:00:02";
        // The largest int is accepted, but the remaining time stops at 23:59:59.
        QTest::newRow("beyond a day")
            << QByteArray("/add?seconds=2147483647") << true << 200 << "running 23:59:59";
        QTest::newRow("without the token")
            << QByteArray("/add?seconds=60") << false << 403 << unchanged;
        // The token in the query is not read as a credential. With no Authorization header this is
        // a 403, not a 400.
        QTest::newRow("token in the query")
            << QByteArray("/add?seconds=60&token=TOKEN") << false << 403 << unchanged;
        // Each of these is not exactly one whole number under "seconds": missing or empty, a
        // fraction, a sign other than minus, the key twice, an extra key, another key, or a value
        // beyond the int range.
        for (const char* query :
             {"", "?", "?seconds=", "?seconds=1.5", "?seconds=abc", "?seconds=+5", "?seconds=--5",
              "?seconds=60&seconds=60", "?seconds=60&token=TOKEN", "?secs=60",
              "?seconds=2147483648", "?seconds=99999999999999999999"})
            QTest::addRow("query \"%s\"", query)
                << "/add" + QByteArray(query) << true << 400 << unchanged;
    }
    void addRoute() {
        QFETCH(QByteArray, target);
        QFETCH(bool, withToken);
        QFETCH(int, status);
        QFETCH(QString, after);
        // Every row starts from running at 0:00:04, so the 200 rows can be read as additions to
        // four seconds.
        control->Go();
        step();
        cues->names.clear();
        const QByteArray settings = settingsFile();
        // The query is given the run's real token, so the "token in the query" rows test a right
        // token, not a made-up one.
        target.replace("TOKEN", server->token());
        const QByteArray authorization =
            withToken ? "Authorization: Bearer " + server->token() + "\r\n" : QByteArray();
        const Reply reply =
            exchange(request("POST", target, port(), authorization + "Content-Length: 0\r\n"));
        QCOMPARE(reply.status, status);
        // section(' ', 1) keeps the time from "running 0:01:04", which is what the answer's
        // "shown" must read.
        if (status == 200)
            QCOMPARE(QJsonDocument::fromJson(reply.body).object()["shown"].toString(),
                     after.section(' ', 1));
        QCOMPARE(shown(), after);
        // /add changes only the remaining time; the configured set time stays 5 seconds.
        QCOMPARE(State.SetTime, 5);
        QVERIFY(cues->names.isEmpty());
        QCOMPARE(settingsFile(), settings);
    }

    // POST /until?time=T counts to that time of day for a holder of the token, starting at
    // once; the clock reads 10:00:00. A time that does not read, or is now, is a 400 with one
    // line of reason, a missing token a 403, and neither changes anything. /state tells the
    // end while counting to it, and RESET takes it away.
    void untilRoute_data() {
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<bool>("withToken");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("until");  // /state's "until", or the reason's start
        const QString unchanged = "ready 0:00:05";
        struct Good {
            const char* query;
            const char* after;
            const char* until;
        };
        // The clock reads 10:00:00, so 10:30 is 30 minutes away and 2:30 pm is 14:30, four and a
        // half hours. A time already past today, such as 9:59:59, counts to it tomorrow: 23:59:59
        // ahead. Percent-encoding and '+' for a space are decoded first.
        for (const Good& g : {Good{"time=10:30", "running 0:30:00", "10:30:00"},
                              Good{"time=10%3A30%3A15", "running 0:30:15", "10:30:15"},
                              Good{"time=2%3A30%20pm", "running 4:30:00", "14:30:00"},
                              Good{"time=2:30+PM", "running 4:30:00", "14:30:00"},
                              Good{"time=10:00:01", "running 0:00:01", "10:00:01"},
                              Good{"time=9:59:59", "running 23:59:59", "09:59:59"}})
            QTest::addRow("%s", g.query)
                << QByteArray(g.query) << true << 200 << g.after << g.until;
        QTest::newRow("without the token")
            << QByteArray("time=10:30") << false << 403 << unchanged << "the control token";
        struct Bad {
            const char* query;
            const char* reason;
        };
        // The reason quotes the time as sent: a line feed shows as '?' and markup comes back as
        // plain text. A time equal to now, or with fractions of a second, is refused.
        for (const Bad& b :
             {Bad{"", "give the time of day"}, Bad{"time", "give the time of day"},
              Bad{"time=10:30&time=11:00", "give the time of day"},
              Bad{"time=10:30&token=TOKEN", "give the time of day"},
              Bad{"when=10:30", "give the time of day"}, Bad{"time=", "the time of day is empty"},
              Bad{"time=25:00", "time of day \"25:00\" has hours beyond 23"},
              Bad{"time=13:00pm", "time of day \"13:00pm\" has an hour"},
              Bad{"time=10%0A30", "time of day \"10?30\" is not a time of day"},
              Bad{"time=%3Cb%3E1%3C/b%3E", "time of day \"<b>1</b>\" is not"},
              Bad{"time=10:00", "cannot count to 10:00:00: it is now"},
              Bad{"time=10:00:00.5", "time of day"}})
            QTest::addRow("query \"%s\"", b.query)
                << QByteArray(b.query) << true << 400 << unchanged << b.reason;
    }
    void untilRoute() {
        QFETCH(QByteArray, query);
        QFETCH(bool, withToken);
        QFETCH(int, status);
        QFETCH(QString, after);
        QFETCH(QString, until);
        const QByteArray settings = settingsFile();
        query.replace("TOKEN", server->token());
        const QByteArray authorization =
            withToken ? "Authorization: Bearer " + server->token() + "\r\n" : QByteArray();
        // With an empty query the target is the bare /until, with no '?', for the row that gives
        // nothing.
        const QByteArray target = "/until" + (query.isEmpty() ? QByteArray() : '?' + query);
        const Reply reply =
            exchange(request("POST", target, port(), authorization + "Content-Length: 0\r\n"));
        QCOMPARE(reply.status, status);
        QCOMPARE(shown(), after);
        QCOMPARE(settingsFile(), settings);
        // Counting to a time of day leaves the configured set time at 5 seconds.
        QCOMPARE(State.SetTime, 5);
        if (status != 200) {
            QVERIFY(cues->names.isEmpty());
            // A refused request leaves no end time in the state.
            QVERIFY(!state().contains("until"));
            // One line of plain text, the request's own text in it as data.
            QVERIFY2(reply.body.startsWith(until.toUtf8()), reply.body);
            QCOMPARE(reply.body.count('\n'), 1);
            QVERIFY(reply.body.endsWith('\n'));
            return;
        }
        // A successful /until starts the clock at once, so exactly one start cue sounds.
        QCOMPARE(cues->names, QStringList{"start.wav"});
        QCOMPARE(QJsonDocument::fromJson(reply.body).object()["until"].toString(), until);
        QCOMPARE(state()["until"].toString(), until);
        // Reset ends the count to the time of day: "until" goes and the clock is back at its set
        // time.
        control->Reset();
        QVERIFY(!state().contains("until"));
        QCOMPARE(shown(), "ready 0:00:05");
    }

    void badRequests_data() {
        QTest::addColumn<QByteArray>("bytes");  // TOKEN and PORT stand for the run's own
        QTest::addColumn<int>("status");

        // The row's own headers and the blank line that ends them are appended to this, so each
        // row can finish the request differently.
        const QByteArray go =
            "POST /go HTTP/1.1\r\nHost: 127.0.0.1:PORT\r\n"
            "Authorization: Bearer TOKEN\r\n";
        // A body far past what the server takes is answered 413 before any of it is acted on.
        QTest::newRow("oversized body")
            << go + "Content-Length: 100000\r\n\r\n" + QByteArray(100000, 'x') << 413;
        QTest::newRow("oversized header")
            << "GET /state HTTP/1.1\r\nHost: 127.0.0.1:PORT\r\nX-Filler: " +
                   QByteArray(100000, 'x') + "\r\n\r\n"
            << 413;
        // The header line never ends, so the server must refuse it on size alone, without waiting
        // for a line end.
        QTest::newRow("endless header line")
            << "GET /state HTTP/1.1\r\nX: " + QByteArray(40000, 'x') << 413;
        QTest::newRow("malformed") << QByteArray("GARBAGE\r\n\r\n") << 400;
        // The length 15 is given because the bytes include a zero, which would end a plain C
        // string early.
        QTest::newRow("binary") << QByteArray(
                                       "\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03\r\n\r\n", 15)
                                << 400;
        // Qt's parser reads it as a header named "Host 127.0.0.1:PORT", so the Host is missing.
        QTest::newRow("header without a colon")
            << QByteArray("GET /state HTTP/1.1\r\nHost 127.0.0.1:PORT\r\n\r\n") << 403;
        // The path only looks like a file outside the page. Routes are matched by name, so it is a
        // plain 404.
        QTest::newRow("unknown route")
            << QByteArray("GET /../Timer.ini HTTP/1.1\r\nHost: 127.0.0.1:PORT\r\n\r\n") << 404;
        QTest::newRow("GET on a control route")
            << QByteArray("GET /go?token=TOKEN HTTP/1.1\r\nHost: 127.0.0.1:PORT\r\n\r\n") << 405;
        QTest::newRow("POST on the state")
            << QByteArray(
                   "POST /state HTTP/1.1\r\nHost: 127.0.0.1:PORT\r\nContent-Length: 0\r\n\r\n")
            << 405;
        QTest::newRow("unknown method")
            << QByteArray("BREW /go HTTP/1.1\r\nHost: 127.0.0.1:PORT\r\n\r\n") << 405;
        QTest::newRow("preflight from another site")
            << QByteArray(
                   "OPTIONS /go HTTP/1.1\r\nHost: 127.0.0.1:PORT\r\n"
                   "Origin: http://evil.example\r\nAccess-Control-Request-Method: POST\r\n"
                   "Access-Control-Request-Headers: authorization\r\n\r\n")
            << 405;
        QTest::newRow("another site with the token")
            << go + "Origin: http://evil.example\r\nContent-Length: 0\r\n\r\n"
            << 403;
        QTest::newRow("another name for this machine")
            << QByteArray(
                   "POST /go HTTP/1.1\r\nHost: evil.example:PORT\r\n"
                   "Authorization: Bearer TOKEN\r\nContent-Length: 0\r\n\r\n")
            << 403;
        // The events route serves a plain event stream; an upgrade request to it is refused with
        // 400.
        QTest::newRow("WebSocket upgrade")
            << QByteArray(
                   "GET /events HTTP/1.1\r\nHost: 127.0.0.1:PORT\r\nUpgrade: websocket\r\n"
                   "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                   "Sec-WebSocket-Version: 13\r\n\r\n")
            << 400;
        QTest::newRow("token in the query")
            << QByteArray(
                   "POST /go?token=TOKEN HTTP/1.1\r\nHost: 127.0.0.1:PORT\r\n"
                   "Content-Length: 0\r\n\r\n")
            << 403;
    }

    void badRequests() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        // Each bad request meets a running clock, so the test can show it keeps running untouched
        // afterwards.
        control->Go();
        step();
        cues->names.clear();
        const QByteArray settings = settingsFile();

        // Both values change every run, so they are put into the bytes just before sending.
        bytes.replace("TOKEN", server->token()).replace("PORT", QByteArray::number(port()));
        const Reply reply = exchange(bytes);
        QCOMPARE(reply.status, status);
        // No refusal carries any Access-Control header, so no other site's page is given leave to
        // read it.
        QVERIFY2(!reply.head.toLower().contains("access-control-"), reply.head);
        QCOMPARE(shown(), "running 0:00:04");
        QVERIFY(cues->names.isEmpty());
        QCOMPARE(settingsFile(), settings);
        // The server still answers, and the clock still runs.
        step();
        QCOMPARE(state()["remaining"].toString(), "0:00:03");
    }

    // A refusal says why under vandrelix.web when asked. Qt's own warning for each request
    // it does not take (an upgrade) is off as the server comes, and a rule brings it back.
    // Unasked, nothing prints.
    void logLines_data() {
        QTest::addColumn<QByteArray>("bytes");  // TOKEN and PORT stand for the run's own
        QTest::addColumn<QByteArray>("category");
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QString>("line");  // a pattern for the one line; empty: no line

        // The path carries an encoded line feed, and the log line is expected to keep it as %0A,
        // so a request cannot add a line of its own to the log.
        const QByteArray unknown = "GET /no%0Asuch HTTP/1.1\r\nHost: 127.0.0.1:PORT\r\n\r\n";
        const QByteArray upgrade =
            "GET /events HTTP/1.1\r\nHost: 127.0.0.1:PORT\r\nUpgrade: websocket\r\n"
            "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
            "Sec-WebSocket-Version: 13\r\n\r\n";
        // The logging category is enabled at debug level, and the one refusal line must name
        // method, path, client address, status and reason.
        QTest::newRow("refused")
            << unknown << QByteArray("vandrelix.web") << "vandrelix.web.debug=true"
            << R"(^vandrelix\.web: refused GET /no%0Asuch from 127\.0\.0\.1:\d+: 404 no such page$)";
        QTest::newRow("malformed")
            << QByteArray("GARBAGE\r\n\r\n") << QByteArray("vandrelix.web")
            << "vandrelix.web.debug=true"
            << R"(^vandrelix\.web: refused a request from 127\.0\.0\.1:\d+: 400 malformed request$)";
        // The reason names the time sent, its line feed shown as '?'; the token stays out.
        QTest::newRow("refused time of day")
            << QByteArray(
                   "POST /until?time=1%0A2 HTTP/1.1\r\nHost: 127.0.0.1:PORT\r\n"
                   "Authorization: Bearer TOKEN\r\nContent-Length: 0\r\n\r\n")
            << QByteArray("vandrelix.web") << "vandrelix.web.debug=true"
            << R"(^vandrelix\.web: refused POST /until from 127\.0\.0\.1:\d+: 400 time of day "1\?2" is not a time of day; write 14:30, 14:30:15 or 2:30pm$)";
        // A refused message says why, not what it said.
        QTest::newRow("refused message")
            << QByteArray(
                   "POST /message HTTP/1.1\r\nHost: 127.0.0.1:PORT\r\n"
                   "Authorization: Bearer MESSAGE_TOKEN\r\nContent-Length: 9\r\n\r\n"
                   "Wrap\nup\r\n")
            << QByteArray("vandrelix.web") << "vandrelix.web.debug=true"
            << R"(^vandrelix\.web: refused POST /message from 127\.0\.0\.1:\d+: 400 the message must be one line, without control characters$)";
        // No rules given: the refusal must print nothing.
        QTest::newRow("refused, unasked")
            << unknown << QByteArray("vandrelix.web") << QString() << QString();
        // The wildcard rule turns on Qt's own HTTP server warnings, which the server otherwise
        // keeps off, so the upgrade's warning appears.
        QTest::newRow("Qt's warning, asked")
            << upgrade << QByteArray("qt.httpserver") << "qt.httpserver*.warning=true"
            << "^qt\\.httpserver";
        QTest::newRow("Qt's warning, unasked")
            << upgrade << QByteArray("qt.httpserver") << QString() << QString();
    }

    void logLines() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, category);
        QFETCH(QString, rules);
        QFETCH(QString, line);
        // Captures what is logged under the row's category with the row's rules in force, for the
        // span of this test.
        LogCapture log(category, rules);
        // MESSAGE_TOKEN is replaced first because it contains TOKEN: done the other way, it would
        // become "MESSAGE_" followed by the control token.
        bytes.replace("MESSAGE_TOKEN", server->messageToken())
            .replace("TOKEN", server->token())
            .replace("PORT", QByteArray::number(port()));
        // Every row is a refused request, so each must give a 4xx or 5xx status.
        QVERIFY(exchange(bytes).status >= 400);
        const QStringList lines = log.lines();
        // Neither token may appear in any captured line, even for a request that carried one.
        QVERIFY(!lines.join('\n').contains(QString::fromLatin1(server->token())));
        QVERIFY(!lines.join('\n').contains(QString::fromLatin1(server->messageToken())));
        if (line.isEmpty()) {
            QCOMPARE(lines, QStringList());
        } else {
            QCOMPARE(lines.size(), 1);
            QVERIFY2(QRegularExpression(line).match(lines[0]).hasMatch(), qPrintable(lines[0]));
        }
    }

    // While the times-up box waits, the page or the bus can reset and start the clock again;
    // its next expiry shows no second box over the first.
    void expiryWhileTheBoxIsOpen_data() {
        QTest::addColumn<bool>("fromThePage");
        QTest::newRow("the page") << true;
        QTest::newRow("the bus") << false;
    }
    void expiryWhileTheBoxIsOpen() {
        QFETCH(bool, fromThePage);
        // With this on, an expiry calls the message presenter that the test installs below.
        State.IsPopMessage = true;
        const QByteArray token = "Authorization: Bearer " + server->token() + "\r\n";
        // Either posts the route with the control token, as the page would, or calls the same
        // TimerControl method directly through the member pointer.
        auto click = [&](const QByteArray& route, void (remote::TimerControl::*method)()) {
            if (fromThePage)
                QCOMPARE(exchange(request("POST", route, port(), token)).status, 200);
            else
                (control.get()->*method)();
        };
        int boxes = 0;
        QString stateInside;
        // The presenter stands in for the times-up box. While the first call is still inside it,
        // the clock is reset, started and run to zero again, so the second expiry comes while the
        // first box is open.
        forms::setMessagePresenter([&](const forms::Message&) {
            // A second call is counted but does nothing, so boxes ends above 1 if the inner expiry
            // opens another box.
            if (++boxes > 1) return;
            click("/reset", &remote::TimerControl::Reset);
            click("/go", &remote::TimerControl::Go);
            for (int i = 0; i < 5; ++i) step();
            stateInside = state()["state"].toString();
        });
        control->Go();
        for (int i = 0; i < 5; ++i) step();
        // The inner run of five steps from 0:00:05 reaches zero, so the state seen inside the
        // first box is "expired" again.
        QCOMPARE(stateInside, "expired");
        QCOMPARE(boxes, 1);
        // Each of the two expiries still sounds the alarm; only the second box is held back.
        QCOMPARE(cues->names.count("alarm.wav"), 2);
    }

    // Every change of the time label reaches a viewer as it happens, its colour included.
    void liveStream() {
        Client viewer(port());
        QVERIFY(viewer.connected());
        viewer.send(request("GET", "/events", port()));
        QList<QJsonObject> events = viewer.events(1);
        // The first read holds the response head, so the stream's status and its text/event-stream
        // type can be checked in the buffer.
        QVERIFY(viewer.buffer.startsWith("HTTP/1.1 200"));
        QVERIFY(viewer.buffer.contains("text/event-stream"));
        QCOMPARE(events.size(), 1);
        QCOMPARE(events[0]["shown"].toString(), "0:00:05");

        // From here on each label change must arrive as an event. Go sends its own event at
        // 0:00:05 before the first tick, giving twelve in all with the initial and reset ones.
        control->Go();
        step();
        step();  // the warning second
        control->Pause();
        control->Go();
        for (int i = 0; i < 3; ++i) step();
        control->Reset();
        QStringList seen;
        // events(12) waits for at least twelve events from the start of the stream, so the list
        // includes the initial ready state.
        for (const QJsonObject& e : viewer.events(12))
            seen << e["shown"].toString() + ' ' + e["colour"].toString() + ' ' +
                        e["state"].toString();
        // At the warning the new second shows first and turns red after, as in the window.
        QCOMPARE(seen, QStringList({"0:00:05 #ffffff ready", "0:00:05 #ffffff running",
                                    "0:00:04 #ffffff running", "0:00:03 #ffffff running",
                                    "0:00:03 #ff0000 running", "PAUSED #ff0000 paused",
                                    "0:00:03 #ff0000 running", "0:00:02 #ff0000 running",
                                    "0:00:01 #ff0000 running", "0:00:00 #ff0000 running",
                                    "TIME'S UP! #ff0000 expired", "0:00:05 #ffffff ready"}));
    }

    // While an agenda is loaded the state tells its segment, from 1, and the over or under so
    // far, signed; while the segment runs, its own actual time and over or under too.
    void stateTellsTheAgenda() {
        // With no agenda loaded the state carries no segment keys at all.
        QVERIFY(!state().contains("segment"));
        loadAgenda();
        QJsonObject s = state();
        // The segment counts from 1 in the state, though goTo() below takes 0 for the first.
        QCOMPARE(s["segment"].toInt(), 1);
        QCOMPARE(s["segmentCount"].toInt(), 3);
        QCOMPARE(s["segmentTitle"].toString(), "Welcome");
        QCOMPARE(s["overUnder"].toString(), "0:00:00");
        // Before the segment has run, it has no actual time to report.
        QVERIFY(!s.contains("segmentActual"));

        // Counting past zero the speaker runs over until the next segment is made ready.
        State.IsOvertime = true;
        control->Go();
        // The first segment is planned at 2 seconds and runs 5: actual 0:00:05, over by 5 - 2 = 3.
        for (int i = 0; i < 5; ++i) step();
        s = state();
        QCOMPARE(s["segmentActual"].toString(), "0:00:05");
        QCOMPARE(s["segmentOverUnder"].toString(), "+0:00:03");
        QCOMPARE(s["overUnder"].toString(), "+0:00:03");

        // The second segment is planned at 5 seconds and run for two, so it is three seconds
        // under.
        agenda->next();
        control->Go();
        step();
        step();
        control->Reset();
        s = state();
        QCOMPARE(s["segment"].toInt(), 2);
        QCOMPARE(s["segmentTitle"].toString(), "Talk");
        QVERIFY(!s.contains("segmentActual"));
        // Two seconds of five: three under, which takes back the three over.
        QCOMPARE(s["overUnder"].toString(), "0:00:00");
        // goTo(0) makes the first segment ready again, and Go with an immediate Reset gives it a
        // run that takes no time.
        agenda->goTo(0, nullptr);
        control->Go();
        control->Reset();
        QCOMPARE(state()["overUnder"].toString(), "-0:00:02");

        // Closing the agenda removes every segment key from the state.
        agenda->close();
        QVERIFY(!state().contains("segment"));
    }

    // GET /agenda: every segment with its runs, the current one marked, for anyone; with no
    // agenda, a 404 that says so.
    void agendaRoute() {
        // With no agenda, /agenda is a 404 whose plain body says why.
        Reply reply = exchange(request("GET", "/agenda", port()));
        QCOMPARE(reply.status, 404);
        QCOMPARE(reply.body, "no agenda is loaded\n");

        // Two steps run the 2-second first segment to zero. After next(), one step of the 5-second
        // second segment leaves it running at 1 second, 4 under so far.
        loadAgenda();
        control->Go();
        step();
        step();
        agenda->next();
        control->Go();
        step();
        reply = exchange(request("GET", "/agenda", port()));
        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.header("content-type"), "application/json");
        QCOMPARE(reply.header("cache-control"), "no-store");
        const QJsonObject a = QJsonDocument::fromJson(reply.body).object();
        QCOMPARE(a["current"].toInt(), 2);
        QCOMPARE(a["segmentCount"].toInt(), 3);
        // The overall over/under is 0:00:00: the first segment ran exactly its plan, and the
        // running segment's -0:00:04 is not counted in the total.
        QCOMPARE(a["overUnder"].toString(), "0:00:00");
        const QJsonArray segments = a["segments"].toArray();
        QCOMPARE(segments.size(), 3);
        QStringList rows;
        for (const QJsonValue& v : segments) {
            const QJsonObject segment = v.toObject();
            // One row per segment: number, title, planned time and note in brackets, then "
            // current" for the one made ready.
            QString row =
                QString("%1 %2 %3 [%4]%5")
                    .arg(segment["n"].toInt())
                    .arg(segment["title"].toString(), segment["planned"].toString(),
                         segment["note"].toString(), segment["current"].toBool() ? " current" : "");
            // Each run adds its start, end, actual time and over/under; the running run has no end
            // yet, so its row shows the start followed by '-' and nothing.
            for (const QJsonValue& r : segment["runs"].toArray()) {
                const QJsonObject run = r.toObject();
                row += QString(" | %1-%2 %3 %4%5")
                           .arg(run["started"].toString(), run["ended"].toString(),
                                run["actual"].toString(), run["overUnder"].toString(),
                                run["running"].toBool() ? " running" : "");
            }
            rows << row;
        }
        // In the timer's zone, not the machine's.
        const auto at = [&](int seconds) {
            return QDateTime(clock.day, QTime(0, 0), clock.zone)
                .addSecs(seconds)
                .toString("HH:mm:ss");
        };
        // The note comes back with its markup as written.
        QCOMPARE(rows, QStringList({"1 Welcome 0:00:02 [<b>Doors</b> open] | " + at(36000) + '-' +
                                        at(36002) + " 0:00:02 0:00:00",
                                    "2 Talk 0:00:05 [] current | " + at(36002) +
                                        "- 0:00:01 -0:00:04 running",
                                    "3 Close 0:00:03 [Thanks]"}));
    }

    // /next, /previous and /segment?n=N with the control token, as the agenda's own steps, the
    // answer the state they left; without it a 403; a segment the agenda has not, or no agenda,
    // a 4xx with one line of reason; none of them changes anything then.
    void agendaControlRoutes_data() {
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("token");  // "right", "none", "wrong" or "message"
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("segment");  // where it stands after, from 1; it starts at 2
        QTest::addColumn<QByteArray>("reason");

        QTest::newRow("next") << true << QByteArray("POST") << QByteArray("/next") << "right" << 200
                              << 3 << QByteArray();
        QTest::newRow("previous") << true << QByteArray("POST") << QByteArray("/previous")
                                  << "right" << 200 << 1 << QByteArray();
        QTest::newRow("segment 3") << true << QByteArray("POST") << QByteArray("/segment?n=3")
                                   << "right" << 200 << 3 << QByteArray();
        QTest::newRow("segment 1") << true << QByteArray("POST") << QByteArray("/segment?n=1")
                                   << "right" << 200 << 1 << QByteArray();
        // Segment 4 of 3 is refused with the range the agenda has, and the current segment stays
        // at 2.
        QTest::newRow("segment past the last")
            << true << QByteArray("POST") << QByteArray("/segment?n=4") << "right" << 400 << 2
            << QByteArray("the agenda has no segment 4: it has 1 to 3\n");
        // Zero, a negative, a word, the key twice, an empty query and another key all get the same
        // how-to reason.
        for (const char* query : {"n=0", "n=-1", "n=two", "n=1&n=2", "", "segment=1"})
            QTest::addRow("segment %s", query)
                << true << QByteArray("POST") << "/segment?" + QByteArray(query) << "right" << 400
                << 2 << QByteArray("give the segment to make ready as /segment?n=N, from 1\n");
        for (const char* path : {"/next", "/previous", "/segment?n=1"}) {
            for (const char* token : {"none", "wrong", "message"})
                QTest::addRow("%s, token %s", path, token)
                    << true << QByteArray("POST") << QByteArray(path) << token << 403 << 2
                    << QByteArray();
            QTest::addRow("GET %s", path) << true << QByteArray("GET") << QByteArray(path)
                                          << "right" << 405 << 2 << QByteArray();
            // With no agenda the status is 409, and current() + 1 must be 0, so current() is -1
            // then.
            QTest::addRow("%s with no agenda", path)
                << false << QByteArray("POST") << QByteArray(path) << "right" << 409 << 0
                << QByteArray("no agenda is loaded\n");
        }
    }

    void agendaControlRoutes() {
        QFETCH(bool, loaded);
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, path);
        QFETCH(QString, token);
        QFETCH(int, status);
        QFETCH(int, segment);
        QFETCH(QByteArray, reason);
        // goTo(1) makes the second segment current, so /next and /previous each have a segment to
        // move to.
        if (loaded) {
            loadAgenda();
            QVERIFY(agenda->goTo(1, nullptr));
        }
        QByteArray given = token == "message" ? server->messageToken() : server->token();
        if (token == "wrong") given[0] = given[0] == 'a' ? 'b' : 'a';
        const QByteArray authorization =
            token == "none" ? QByteArray() : "Authorization: Bearer " + given + "\r\n";
        const Reply reply = exchange(request(method, path, port(), authorization));
        QCOMPARE(reply.status, status);
        // current() counts from 0 and the column from 1, hence the + 1.
        QCOMPARE(agenda->current() + 1, segment);
        // Where a reason is given it must be the whole body, its final line feed included.
        if (!reason.isEmpty()) QCOMPARE(reply.body, reason);
        if (status == 200)
            QCOMPARE(QJsonDocument::fromJson(reply.body).object()["segment"].toInt(), segment);
    }

    // A viewer hears the agenda as it stands when it comes, again as it changes, and null once
    // it is closed; the state it hears tells the segment.
    void liveStreamTellsTheAgenda() {
        // The agenda is loaded before the viewer connects, so the first agenda event the viewer
        // hears is the loaded agenda with segment 1 current.
        loadAgenda();
        Client viewer(port());
        QVERIFY(viewer.connected());
        viewer.send(request("GET", "/events", port()));
        QList<QJsonValue> told = agendaEvents(viewer, 1);
        QCOMPARE(told.size(), 1);
        QCOMPARE(told[0]["current"].toInt(), 1);

        QCOMPARE(exchange(request("POST", "/next", port(), bearer())).status, 200);
        told = agendaEvents(viewer, 2);
        QCOMPARE(told.size(), 2);
        QCOMPARE(told[1]["current"].toInt(), 2);
        // The second entry of "segments" (index 1) is segment 2, which must be the one marked
        // current.
        QVERIFY(told[1]["segments"][1]["current"].toBool());
        // The stream's data lines are the agenda's and the states'; the states have "shown".
        const auto lastState = [&] {
            QJsonObject last;
            for (const QJsonObject& e : viewer.events(1))
                if (e.contains("shown")) last = e;
            return last;
        };
        // The state event that follows the move may come a little after the agenda event, so the
        // check is retried until Wait runs out.
        QTRY_COMPARE_WITH_TIMEOUT(lastState()["segment"].toInt(), 2, Wait);

        agenda->close();
        told = agendaEvents(viewer, 3);
        QCOMPARE(told.size(), 3);
        // After the agenda closes, its third event is null, not an empty object.
        QVERIFY(told[2].isNull());
        QTRY_VERIFY_WITH_TIMEOUT(!lastState().contains("segment"), Wait);
    }

    // At a stopped zero the time flashes: "flash" is true in an on frame alone, the first
    // second from zero is one and the next is not; RESET ends it. A viewer hears each frame.
    void flashAtZero() {
        // This test needs its own settings, so the window and server from init() are replaced: 2
        // seconds set, warning at 1, flashing at zero.
        server.reset();
        close();
        open("[Settings]\r\nSetTime=0:00:02\r\nWarnTime=0:00:01\r\nFlashAt=Zero\r\n");
        QVERIFY(serve());
        Client viewer(port());
        QVERIFY(viewer.connected());
        viewer.send(request("GET", "/events", port()));
        QCOMPARE(viewer.events(1).size(), 1);

        control->Go();
        // Two steps take 2 to 0. The stage is "warning" because the 1-second warning was passed,
        // and the first frame at zero is an on frame.
        step();
        step();
        QJsonObject s = state();
        QCOMPARE(s["state"].toString(), "expired");
        QCOMPARE(s["stage"].toString(), "warning");
        QCOMPARE(s["colour"].toString(), "#ff0000");
        QCOMPARE(s["flash"].toBool(), true);
        // The frames go by the wall clock's second, whenever the flash's timer looks.
        ++clock.now;
        // The flash timer's slot is called directly after moving the test clock one second, giving
        // the off frame; the next second gives the on frame again.
        form->tFlash_Timer();
        QVERIFY(!state().contains("flash"));
        ++clock.now;
        form->tFlash_Timer();
        QCOMPARE(state()["flash"].toBool(), true);
        control->Reset();
        s = state();
        QVERIFY(!s.contains("flash"));
        QCOMPARE(s["stage"].toString(), "normal");

        QStringList seen;
        // Nine events: initial, Go, then at 0:00:01 the new second and then its warning stage,
        // zero, then the on, off and on frames, and the reset.
        for (const QJsonObject& e : viewer.events(9))
            seen << QString("%1 %2%3").arg(e["shown"].toString(), e["stage"].toString(),
                                           e["flash"].toBool() ? " flash" : "");
        QCOMPARE(seen,
                 QStringList({"0:00:02 normal", "0:00:02 normal", "0:00:01 normal",
                              "0:00:01 warning", "0:00:00 warning", "TIME'S UP! warning flash",
                              "TIME'S UP! warning", "TIME'S UP! warning flash", "0:00:02 normal"}));
    }

    void viewerLimit() {
        std::vector<std::unique_ptr<Client>> viewers;
        // Each viewer's first event is awaited before the next connects, so the server has counted
        // every one by the time the count is checked.
        for (int i = 0; i < web::WebServer::MostViewers; ++i) {
            viewers.push_back(std::make_unique<Client>(port()));
            QVERIFY(viewers.back()->connected());
            viewers.back()->send(request("GET", "/events", port()));
            QCOMPARE(viewers.back()->events(1).size(), 1);
        }
        QCOMPARE(server->viewers(), web::WebServer::MostViewers);

        // One viewer over the limit still connects, but its request for the stream is answered 503
        // with a reason.
        Client refused(port());
        QVERIFY(refused.connected());
        refused.send(request("GET", "/events", port()));
        const Reply reply = refused.reply();
        QCOMPARE(reply.status, 503);
        QVERIFY2(reply.body.contains("too many viewers"), reply.body);
        // The state is still there for anyone.
        QCOMPARE(state()["state"].toString(), "ready");

        // Every viewer still hears every change.
        control->Go();
        // Each viewer has its initial event and the one Go sends, and the second must say
        // "running".
        for (const auto& v : viewers) QCOMPARE(v->events(2).last()["state"].toString(), "running");

        // A viewer that leaves makes room.
        viewers.front()->socket.disconnectFromHost();
        viewers.erase(viewers.begin());
        QTRY_COMPARE_WITH_TIMEOUT(server->viewers(), web::WebServer::MostViewers - 1, Wait);
        Client next(port());
        QVERIFY(next.connected());
        next.send(request("GET", "/events", port()));
        QCOMPARE(next.events(1).size(), 1);
    }

    void connectionLimit() {
        web::Limits limits;
        // With three connections allowed, the fourth is the one to refuse.
        limits.connections = 3;
        QVERIFY(serve(limits));
        std::vector<std::unique_ptr<Client>> open;
        for (int i = 0; i < 3; ++i) {
            open.push_back(std::make_unique<Client>(port()));
            QVERIFY(open.back()->connected());
        }
        // The fourth connection is accepted at the socket level, then given a 503 and closed by
        // the server without sending anything.
        Client beyond(port());
        QVERIFY(beyond.connected());
        const Reply reply = beyond.reply();
        QCOMPARE(reply.status, 503);
        QVERIFY(beyond.closedByServer());
        // The open ones are served as ever.
        open.front()->send(request("GET", "/state", port()));
        QCOMPARE(open.front()->reply().status, 200);
    }

    // A client that says nothing loses its connection; a viewer, who only listens, keeps it.
    void silentClientsClosed() {
        web::Limits limits;
        // A connection that has not finished a request within 300 ms is closed.
        limits.requestTime = std::chrono::milliseconds(300);
        QVERIFY(serve(limits));
        Client viewer(port());
        QVERIFY(viewer.connected());
        viewer.send(request("GET", "/events", port()));
        QCOMPARE(viewer.events(1).size(), 1);

        // One client sends nothing; the other sends a request cut off inside the Host line. Both
        // must be closed once the time limit passes.
        Client silent(port()), halfway(port());
        QVERIFY(silent.connected());
        QVERIFY(halfway.connected());
        halfway.send("GET /state HTTP/1.1\r\nHost: 127.0.0.1:");
        QVERIFY(silent.closedByServer());
        QVERIFY(halfway.closedByServer());

        // Twice the limit passes; the viewer, whose request was complete, must still be connected
        // and hear the next change.
        QTest::qWait(600);
        QCOMPARE(viewer.socket.state(), QAbstractSocket::ConnectedState);
        control->Go();
        QCOMPARE(viewer.events(2).last()["state"].toString(), "running");
    }

    // On every interface the server still answers only to names of this machine.
    void onTheNetworkOnlyThisMachinesNames_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("status");
        QTest::newRow("its loopback address") << QByteArray("127.0.0.1") << 200;
        // Mixed case is used to show that the name is matched without regard to case.
        QTest::newRow("localhost") << QByteArray("LocalHost") << 200;
        QTest::newRow("its host name") << QHostInfo::localHostName().toUtf8() << 200;
        QTest::newRow("a name pointed here") << QByteArray("evil.example") << 403;
    }
    void onTheNetworkOnlyThisMachinesNames() {
        QFETCH(QByteArray, name);
        QFETCH(int, status);
        // Built with default limits and started on the network, so the Host rule for other
        // interfaces is what gets tested.
        server = std::make_unique<web::WebServer>(*form, *control, *agenda);
        QVERIFY(server->start(0, true, nullptr));
        const Reply reply = exchange("GET /state HTTP/1.1\r\nHost: " + name + ':' +
                                     QByteArray::number(port()) + "\r\n\r\n");
        QCOMPARE(reply.status, status);
    }

    // Asked to serve elsewhere, the timer moves its page there with the same token, or says
    // why not and serves on where it was; asked without a port, it stays.
    void servingElsewhereMoves() {
        // The init() server is removed, so the one started through Serving below is the only one
        // answering.
        server.reset();
        // Binds port 0 on loopback to learn a free port, then lets the probe go out of scope,
        // which releases the port.
        const auto freePort = [] {
            QTcpServer probe;
            return probe.listen(QHostAddress::LocalHost, 0) ? int(probe.serverPort()) : 0;
        };
        const int first = freePort(), second = freePort();
        // Two probes can in principle return the same port, which would make the move below no
        // move, so both are checked to differ.
        QVERIFY(first && second && first != second);
        fixture::writeSettings("[Settings]\r\nSetTime=0:00:05\r\n");
        clsINIFunctions settings;
        settings.setINIfile(fixture::programFile("Timer.ini"));
        web::Serving serving(*form, *control, *agenda);
        // This hands control and the settings to the serving object, so control->ServeWeb below
        // starts and moves serving's server.
        web::offerThrough(*control, serving, settings);
        // Returns 0 when nothing listens on the port, so a stopped server can be told apart from
        // one answering an error.
        const auto answers = [](int port) {
            Client client{quint16(port)};
            if (!client.connected()) return 0;
            client.send(request("GET", "/state", quint16(port)));
            return client.reply().status;
        };

        const QString there = control->ServeWeb(first, false);
        QVERIFY2(there.startsWith(QString("web http://127.0.0.1:%1/ token ").arg(first)),
                 qPrintable(there));
        // Port 0 means "stay where you are": the same lines come back and nothing moves.
        QCOMPARE(control->ServeWeb(0, false), there);

        const QString moved = control->ServeWeb(second, false);
        // The moved lines differ from the first ones only in the port, so the token is the same
        // after the move.
        QCOMPARE(moved, QString(there).replace(QString::number(first), QString::number(second)));
        QCOMPARE(answers(second), 200);
        // The old server stops listening asynchronously, so the check is retried until the first
        // port no longer answers.
        QTRY_COMPARE(answers(first), 0);

        QTcpServer occupant;
        QVERIFY(occupant.listen(QHostAddress::LocalHost, 0));
        QString error;
        // On a port that is taken, serve returns empty lines, and the error names the port and
        // says where serving goes on.
        QCOMPARE(serving.serve(occupant.serverPort(), false, error), QString());
        QVERIFY2(error.contains(QString::number(occupant.serverPort())), qPrintable(error));
        QVERIFY2(error.contains(QString("still served on 127.0.0.1 port %1").arg(second)),
                 qPrintable(error));
        // The failed move leaves the address lines and the server as they were.
        QCOMPARE(serving.addressLines(), moved);
        QCOMPARE(answers(second), 200);
    }

    void portInUse() {
        web::WebServer second(*form, *control, *agenda);
        QString error;
        // A second server on the first one's port fails. It reports a one-line error naming the
        // port, and it is not left half-started.
        QVERIFY(!second.start(port(), false, &error));
        QVERIFY(!second.isServing());
        QVERIFY2(error.contains(QString::number(port())), qPrintable(error));
        QVERIFY2(error.contains("in use"), qPrintable(error));
        QVERIFY(!error.contains('\n'));
        // The first goes on serving.
        QCOMPARE(state()["state"].toString(), "ready");
    }

    void eachRunHasItsOwnToken() {
        web::WebServer other(*form, *control, *agenda);
        // A server that has not been started already has its own token, different from the running
        // one.
        QVERIFY(other.token() != server->token());
        // Not serving, it has no address lines to give.
        QCOMPARE(web::addressLines(other), QString());
    }

    // The address and token as scripts read them, then the control link ready to open, at the
    // same address, on the network too.
    void addressLines_data() {
        QTest::addColumn<bool>("lan");
        QTest::newRow("this computer") << false;
        QTest::newRow("the network") << true;
    }
    void addressLines() {
        QFETCH(bool, lan);
        // The server from init() is started again here, on the network for the lan row.
        QVERIFY(server->start(0, lan, nullptr));
        const QStringList lines = web::addressLines(*server).split('\n');
        QCOMPARE(lines.size(), 3);
        // Captures the base address, the port and the token from the line scripts read.
        const auto m = QRegularExpression("^web (http://[^ ]+:([0-9]+)/) token ([0-9a-f]{32})$")
                           .match(lines[0]);
        QVERIFY2(m.hasMatch(), qPrintable(lines[0]));
        QCOMPARE(m.captured(2).toInt(), int(port()));
        QCOMPARE(m.captured(3), QString::fromLatin1(server->token()));
        // On the network the address depends on the machine, so only the loopback row checks the
        // exact host.
        if (!lan) QCOMPARE(m.captured(1), QString("http://127.0.0.1:%1/").arg(port()));
        // The control link is the same base address with the control token in the fragment, as
        // "#token=".
        QCOMPARE(lines[1], "control " + m.captured(1) + "#token=" + m.captured(3));
        QCOMPARE(lines[2], "messages " + m.captured(1) +
                               "#messages=" + QString::fromLatin1(server->messageToken()));
        QVERIFY(QRegularExpression("^[0-9a-f]{32}$")
                    .match(QString::fromLatin1(server->messageToken()))
                    .hasMatch());
        // The message token is its own 32-hex value, never the control token.
        QVERIFY(server->messageToken() != server->token());
    }

    // The page's stock messages come from Timer.ini's [Messages] section in their order, the
    // empty ones left out, for a holder of either token alone.
    void stockMessages() {
        server.reset();
        // Entries 4 and 7 replace the stock texts in those places; the seventh carries markup to
        // show it is returned as written.
        fixture::writeSettings(
            "[Settings]\r\nSetTime=0:00:05\r\n[Messages]\r\n4=Louder, please\r\n"
            "7=<b>Seven</b>\r\n");
        clsINIFunctions settings;
        settings.setINIfile(fixture::programFile("Timer.ini"));
        web::Serving serving(*form, *control, *agenda);
        web::offerThrough(*control, serving, settings);
        QString error;
        // Served on port 0, so the chosen port and both tokens are read back from the lines serve
        // returns.
        const QString lines = serving.serve(0, false, error);
        // Captures the port, the control token and the message token, in that order.
        const auto m = QRegularExpression(
                           "^web http://127.0.0.1:([0-9]+)/ token ([0-9a-f]+)\n"
                           "control .*\nmessages .*#messages=([0-9a-f]+)$")
                           .match(lines);
        QVERIFY2(m.hasMatch(), qPrintable(lines));
        const quint16 at = quint16(m.captured(1).toInt());
        const auto ask = [&](const QString& token) {
            Client client(at);
            if (!client.connected()) return Reply();
            client.send(request("GET", "/messages", at,
                                token.isEmpty()
                                    ? QByteArray()
                                    : "Authorization: Bearer " + token.toLatin1() + "\r\n"));
            return client.reply();
        };
        // The stock texts keep their places around the two from the file. There are six entries,
        // and no text appears between "Please slow down" and "<b>Seven</b>".
        const QJsonArray expected = {"Wrap up, please", "Five minutes left", "Time for questions",
                                     "Louder, please",  "Please slow down",  "<b>Seven</b>"};
        // The same list must come back for each token on its own.
        for (const QString& token : {m.captured(2), m.captured(3)}) {
            const Reply reply = ask(token);
            QCOMPARE(reply.status, 200);
            QCOMPARE(reply.header("content-type"), "application/json");
            QCOMPARE(QJsonDocument::fromJson(reply.body).array(), expected);
        }
        QCOMPARE(ask(QString()).status, 403);
        // A well-formed 32-character value that is neither token is refused like a missing one.
        QCOMPARE(ask(QString(32, 'a')).status, 403);
    }

    void options_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("web");  // Timer.ini's [Web] section
        QTest::addColumn<QString>("expected");

        // Without a command-line option or a [Web] port, nothing is served.
        QTest::newRow("off by default") << QStringList{} << QByteArray() << "off";
        QTest::newRow("--web") << QStringList{"--web"} << QByteArray() << "8765";
        QTest::newRow("--web=PORT") << QStringList{"--web=9000"} << QByteArray() << "9000";
        // --web-lan alone gives the default port 8765 on the network.
        QTest::newRow("--web-lan") << QStringList{"--web-lan"} << QByteArray() << "8765 lan";
        QTest::newRow("Timer.ini's port") << QStringList{} << QByteArray("Port=9100\r\n") << "9100";
        QTest::newRow("Timer.ini on the network")
            << QStringList{} << QByteArray("Port=9100\r\nLan=True\r\n") << "9100 lan";
        // --web without its own port takes the port from Timer.ini; a port on the command line
        // wins over it.
        QTest::newRow("--web takes Timer.ini's port")
            << QStringList{"--web"} << QByteArray("Port=9100\r\n") << "9100";
        QTest::newRow("the command line's port first")
            << QStringList{"--web=9000"} << QByteArray("Port=9100\r\n") << "9000";
        // Lan=True without a port does not turn serving on.
        QTest::newRow("Lan alone serves nothing")
            << QStringList{} << QByteArray("Lan=True\r\n") << "off";
        // Zero, a port above 65535, a word and a negative number are all treated as no port, so
        // serving stays off.
        for (const char* port : {"0", "70000", "http", "-1"})
            QTest::addRow("Timer.ini's port %s", port)
                << QStringList{} << "Port=" + QByteArray(port) + "\r\n"
                << "off";
    }

    void options() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, web);
        QFETCH(QString, expected);
        // The row's lines go under a [Web] section of a fresh Timer.ini, which webOptions reads
        // alongside the parsed command line.
        fixture::writeSettings("[Settings]\r\nSetTime=0:00:05\r\n[Web]\r\n" + web);
        clsINIFunctions settings;
        settings.setINIfile(fixture::programFile("Timer.ini"));
        // The program name is put first, where a real command line has it, so the options follow
        // it as they would.
        arguments.prepend("vandrelix-timer");
        const auto o = web::webOptions(remote::parseCommandLine(arguments), settings);
        // An empty optional reads "off"; otherwise the port, plus " lan" when it serves on the
        // network.
        QCOMPARE(o ? QString::number(o->port) + (o->lan ? " lan" : "") : QString("off"), expected);
    }
};

// Creates the application and runs every private slot in order, each data-driven one once per row,
// with init() and cleanup() around each. The moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(WebServerTest)
#include "tst_web.moc"
