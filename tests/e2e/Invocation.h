#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The program run from a shell, as the command-line suites drive it.

// What an invocation that ends by itself left behind.
struct Outcome {
    int exitCode = -1;  // -2 when it crashed
    QString out, err;
};

// Runs the program to its end, killing it after that long, and keeps its exit code and output.
Outcome runToEnd(const QString& executable, const QStringList& arguments,
                 const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                 int waitMs = 30000);

// A session bus of the suite's own, never the machine's.
class PrivateBus {
public:
    ~PrivateBus() { stop(); }
    // The bus's address, or empty when no bus could be started.
    QByteArray start();
    void stop();

private:
    QProcess m_daemon;
};
