#pragma once

// Takes, while it lives, every message of the logging categories whose names start with a
// prefix, as "category: message", and hands all other messages on. Given rules, it sets them
// for its life through QLoggingCategory::setFilterRules and clears them after; given none,
// the process's own rules hold, as for a user who sets nothing.
#include <QByteArray>
#include <QLoggingCategory>
#include <QMutex>
#include <QString>
#include <QStringList>

class LogCapture {
public:
    explicit LogCapture(const QByteArray& prefix, const QString& rules = {})
        : m_setsRules(!rules.isEmpty()) {
        {
            QMutexLocker lock(&s_mutex);
            s_prefix = prefix;
            s_lines.clear();
            s_previous = qInstallMessageHandler(&LogCapture::handle);
        }
        if (m_setsRules) QLoggingCategory::setFilterRules(rules);
    }
    ~LogCapture() {
        if (m_setsRules) QLoggingCategory::setFilterRules(QString());
        QMutexLocker lock(&s_mutex);
        qInstallMessageHandler(s_previous);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QStringList lines() const {
        QMutexLocker lock(&s_mutex);
        return s_lines;
    }

private:
    // Messages may come from Qt's own threads (audio, bus) as well.
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        QtMessageHandler previous;
        {
            QMutexLocker lock(&s_mutex);
            if (context.category && QByteArray(context.category).startsWith(s_prefix)) {
                s_lines << QString::fromUtf8(context.category) + QStringLiteral(": ") + message;
                return;
            }
            previous = s_previous;
        }
        previous(type, context, message);
    }

    inline static QMutex s_mutex;
    inline static QByteArray s_prefix;
    inline static QStringList s_lines;
    inline static QtMessageHandler s_previous = nullptr;
    const bool m_setsRules;
};
