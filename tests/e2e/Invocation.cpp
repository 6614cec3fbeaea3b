/*
 * Runs the program to its end under a time limit, keeping exit code and output, and holds a
 * dbus-daemon that start launches and stop ends.
 */
#include "Invocation.h"

#include <QTest>

Outcome runToEnd(const QString& executable, const QStringList& arguments,
                 const QProcessEnvironment& environment, int waitMs) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(executable, arguments);
    Outcome o;
    // Past the limit the process is killed and reaped, and exitCode stays -1.
    if (!process.waitForFinished(waitMs)) {
        process.kill();
        process.waitForFinished();
        o.err = "did not end";
        return o;
    }
    // A crash maps to -2, apart from any real exit code.
    o.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    o.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    o.err = QString::fromLocal8Bit(process.readAllStandardError());
    return o;
}

QByteArray PrivateBus::start() {
    m_daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
    // --print-address=1 prints the address as one line on standard output, waited for up to ten
    // seconds.
    if (!m_daemon.waitForStarted() ||
        !QTest::qWaitFor([&] { return m_daemon.canReadLine(); }, 10000))
        return {};
    return m_daemon.readLine().trimmed();
}

void PrivateBus::stop() {
    // The destructor calls stop again, so a daemon that has already ended is left alone.
    if (m_daemon.state() == QProcess::NotRunning) return;
    m_daemon.terminate();
    m_daemon.waitForFinished();
}
