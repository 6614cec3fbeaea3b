#include "forms/EndSignals.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSocketNotifier>
#include <QString>

#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace forms {

namespace {

// A signal handler may do next to nothing safely: it writes one byte, and the event loop,
// which reads the other end, does the rest.
int writeEnd = -1;

void onEndSignal(int) {
    const int saved = errno;
    const char byte = 1;
    // A full socket already holds a request to end; nothing is lost.
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
    errno = saved;
}

}  // namespace

bool endOnSignals(QString* error) {
    static bool watching = false;
    if (watching) return true;
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends) != 0) {
        if (error)
            *error = QStringLiteral("cannot watch for signals to end: %1")
                         .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    writeEnd = ends[1];
    const int readEnd = ends[0];
    auto* notifier = new QSocketNotifier(readEnd, QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [readEnd] {
        char bytes[64];
        while (::read(readEnd, bytes, sizeof bytes) > 0) {
        }
        // What Qt sends when the session manager ends the session.
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(qApp, &quit);
    });

    struct sigaction action {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction before {};
        if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        ::sigaction(signal, &action, nullptr);
    }
    watching = true;
    return true;
}

}  // namespace forms
