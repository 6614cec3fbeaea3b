/*
 * Drives a headless chromium through its DevTools protocol. open starts it on a temporary profile,
 * reads the port the browser writes there, finds an http page's WebSocket through /json/list and
 * connects m_page to it. load, reload and evaluate all go through call(), which sends a numbered
 * command and waits for the answer with that number. Answers reach m_answers through the socket's
 * message handler; messages without an id are dropped. close shuts the socket and stops the
 * process, and the destructor calls it.
 */
#include "Browser.h"

#include <unistd.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>
#include <QUrl>

namespace {

constexpr int Wait = 30000;

}  // namespace

Browser::~Browser() {
    close();
}

bool Browser::open(const QString& url) {
    // No temporary profile folder means no browser is started at all.
    if (!m_profile.isValid()) return false;
    QStringList arguments{"--headless=new",
                          "--disable-gpu",
                          "--no-first-run",
                          "--no-default-browser-check",
                          "--disable-extensions",
                          "--disable-background-networking",
                          "--disable-component-update",
                          "--window-size=1024,600",
                          "--remote-debugging-port=0",
                          "--user-data-dir=" + m_profile.path(),
                          url};
    // Chromium's sandbox refuses to run as root.
    if (geteuid() == 0) arguments.prepend("--no-sandbox");
    // Output and errors land together in one buffer, which output() reads.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start("chromium", arguments);
    if (!m_process.waitForStarted()) return false;

    // The browser names its DevTools port in its profile once it listens.
    const QString portFile = m_profile.filePath("DevToolsActivePort");
    QByteArray port;
    if (!QTest::qWaitFor(
            [&] {
                QFile file(portFile);
                // An absent or still empty file counts as not ready; the port is on its first
                // line.
                if (file.open(QIODevice::ReadOnly)) port = file.readLine().trimmed();
                return !port.isEmpty();
            },
            Wait))
        return false;

    QNetworkAccessManager network;
    QString pageSocket;
    // Judged by what it found.
    (void)QTest::qWaitFor(
        [&] {
            QNetworkReply* reply =
                network.get(QNetworkRequest(QUrl("http://127.0.0.1:" + port + "/json/list")));
            // An unfinished reply reads as empty, and the outer wait asks again.
            (void)QTest::qWaitFor([&] { return reply->isFinished(); }, 5000);
            for (const QJsonValue& v : QJsonDocument::fromJson(reply->readAll()).array())
                if (v["type"].toString() == "page" && v["url"].toString().startsWith("http"))
                    pageSocket = v["webSocketDebuggerUrl"].toString();
            reply->deleteLater();
            return !pageSocket.isEmpty();
        },
        Wait);
    if (pageSocket.isEmpty()) return false;

    // Connected before the socket opens, so no answer is missed; messages without an id are not
    // answers to a command and are dropped.
    QObject::connect(&m_page, &QWebSocket::textMessageReceived, [this](const QString& message) {
        const QJsonObject answer = QJsonDocument::fromJson(message.toUtf8()).object();
        if (answer.contains("id")) m_answers << answer;
    });
    m_page.open(QUrl(pageSocket));
    if (!QTest::qWaitFor([&] { return m_page.state() == QAbstractSocket::ConnectedState; }, Wait))
        return false;
    return QTest::qWaitFor([&] { return evaluate("document.readyState") == "complete"; }, Wait);
}

bool Browser::load(const QString& url) {
    // A new fragment alone would not load the page again.
    call("Page.navigate", {{"url", "about:blank"}});
    call("Page.navigate", {{"url", url}});
    // The page may take the fragment off the address once it has read it.
    const QString withoutFragment = QUrl(url).adjusted(QUrl::RemoveFragment).toString();
    return QTest::qWaitFor(
        [&] {
            const QString href = evaluate("location.href").toString();
            return (href == url || href == withoutFragment) &&
                   evaluate("document.readyState") == "complete";
        },
        Wait);
}

bool Browser::reload() {
    // Marked, so the wait knows the page loaded again from the one before.
    evaluate("window.loadedBefore = true");
    call("Page.reload", {});
    // A new document starts without the mark. Evaluations during the reload that get no answer
    // give an invalid value, which reads as false and keeps the wait going.
    return QTest::qWaitFor(
        [&] {
            return evaluate(
                       "window.loadedBefore === undefined && document.readyState === "
                       "'complete'")
                .toBool();
        },
        Wait);
}

QJsonObject Browser::call(const QString& method, const QJsonObject& params) {
    // Ids start at 1 and rise with every command, so each answer matches exactly one command.
    const int id = ++m_lastId;
    m_page.sendTextMessage(QString::fromUtf8(
        QJsonDocument(QJsonObject{{"id", id}, {"method", method}, {"params", params}})
            .toJson(QJsonDocument::Compact)));
    QJsonObject answer;
    // No answer by then leaves it empty.
    (void)QTest::qWaitFor(
        [&] {
            // Answers to other ids stay in the list for their own calls; a dropped socket ends the
            // wait at once instead of after the full Wait.
            for (qsizetype i = 0; i < m_answers.size(); ++i)
                if (m_answers[i]["id"].toInt() == id) {
                    answer = m_answers.takeAt(i);
                    return true;
                }
            return m_page.state() != QAbstractSocket::ConnectedState;
        },
        Wait);
    return answer;
}

QVariant Browser::evaluate(const QString& expression) {
    const QJsonObject answer =
        call("Runtime.evaluate",
             {{"expression", expression}, {"returnByValue", true}, {"awaitPromise", true}});
    // The answer's result holds Runtime.evaluate's own result. "1 + 1" gives {"result": {"type":
    // "number", "value": 2}}, hence 2; an exception puts exceptionDetails beside it.
    const QJsonObject result = answer["result"].toObject();
    if (result.contains("exceptionDetails") || !result.contains("result")) return {};
    return result["result"].toObject()["value"].toVariant();
}

void Browser::close() {
    m_page.close();
    if (m_process.state() == QProcess::NotRunning) return;
    m_process.terminate();
    // Five seconds to stop on a request, then killed.
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

QString Browser::output() {
    // readAll takes what has come since the last read, so each call gives only new output.
    return QString::fromLocal8Bit(m_process.readAll());
}
