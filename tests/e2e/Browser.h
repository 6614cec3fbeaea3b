#pragma once

// A real browser for the suites: Debian's headless chromium, driven over its DevTools
// protocol, with a profile of its own that goes with it.
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <QWebSocket>

class Browser {
public:
    ~Browser();

    // Starts the browser on that address and connects to its page; false when either fails.
    bool open(const QString& url);
    // Loads another address in the same page and waits until it has loaded.
    bool load(const QString& url);
    // Loads the page again, as a reload of the tab does, and waits until it has loaded.
    bool reload();
    // The value of a JavaScript expression in the page (of the promise it gives, once that
    // settles), or an invalid value when it threw or the page did not answer.
    QVariant evaluate(const QString& expression);
    void close();

    // What the browser printed, for a failure's message.
    QString output();

private:
    QJsonObject call(const QString& method, const QJsonObject& params);

    QProcess m_process;
    QTemporaryDir m_profile;
    QWebSocket m_page;
    QList<QJsonObject> m_answers;
    int m_lastId = 0;
};
