#include "remote/Launch.h"

#include "about/About.h"
#include "forms/FirstFrame.h"
#include "global/mGlobal.h"
#include "main/CountToEnd.h"
#include "main/SpeakerMessage.h"
#include "main/WallClock.h"
#include "remote/Bus.h"
#include "remote/BusLog.h"
#include "remote/ChangedRelay.h"
#include "remote/CheckCommand.h"
#include "remote/StatusLines.h"
#include "remote/TimerControl.h"
#include "settings/SettingsKeys.h"
#include "settings/ValueForms.h"
#include "settings/clsINIFunctions.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace remote {

namespace {

// Long enough for a timer busy in a tick; a timer that answers nothing is stuck anyway.
constexpr int CallTimeout = 10000;

void say(std::FILE* stream, const QString& line) {
    std::fputs(qPrintable(line + u'\n'), stream);
    std::fflush(stream);
}

void complain(const QString& line) {
    say(stderr, QFileInfo(QCoreApplication::applicationFilePath()).fileName() + ": " + line);
}

QString clockText(QTime clock) {
    return clock.toString(QStringLiteral("HH:mm:ss"));
}

QString service() {
    return serviceName(mGlobal::SettingsFolder());
}

// Said where it happens: the timer runs on either way, so the reason would be lost.
void logNoBus(const QDBusConnection& bus, const char* consequence) {
    qCDebug(lcBus, "no session bus, so %s: %ls", consequence,
            qUtf16Printable(bus.lastError().message()));
}

// How long a start waits for the timer that holds its folder to take its bus name: at most
// until that timer's first frame, and a second more for a loaded machine.
constexpr int StartingTimerMs = forms::LatestFirstFrameMs + 1000;

bool hasRunningTimer(const QDBusConnection& bus) {
    const QDBusReply<bool> registered = bus.interface()->isServiceRegistered(service());
    if (!registered.isValid())
        qCDebug(lcBus, "cannot tell whether a timer runs in this folder: %ls",
                qUtf16Printable(registered.error().message()));
    return registered.isValid() && registered.value();
}

bool awaitStartingTimer(const QDBusConnection& bus) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < StartingTimerMs) {
        if (hasRunningTimer(bus)) return true;
        QThread::msleep(20);
    }
    return hasRunningTimer(bus);
}

const char* methodOf(CommandLine::Action action) {
    switch (action) {
        case CommandLine::Action::Go:
            return "Go";
        case CommandLine::Action::Pause:
            return "Pause";
        case CommandLine::Action::Reset:
            return "Reset";
        case CommandLine::Action::Console:
            return "ShowConsole";
        case CommandLine::Action::Exit:
            return "Exit";
        case CommandLine::Action::Next:
            return "Next";
        case CommandLine::Action::Previous:
            return "Previous";
    }
    return "";
}

// The call's answer, or the error that came instead.
QDBusMessage call(const QDBusConnection& bus, const QString& method,
                  const QVariantList& args = {}) {
    QDBusMessage message = QDBusMessage::createMethodCall(service(), QLatin1String(ObjectPath),
                                                          QLatin1String(Interface), method);
    message.setArguments(args);
    return bus.call(message, QDBus::Block, CallTimeout);
}

std::optional<QString> property(const QDBusConnection& bus, const char* name) {
    QDBusMessage message = QDBusMessage::createMethodCall(
        service(), QLatin1String(ObjectPath), QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    message << QLatin1String(Interface) << QLatin1String(name);
    const QDBusMessage reply = bus.call(message, QDBus::Block, CallTimeout);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        qCDebug(lcBus, "the running timer did not give its %s: %ls", name,
                qUtf16Printable(reply.errorMessage()));
        return std::nullopt;
    }
    return reply.arguments().first().value<QDBusVariant>().variant().toString();
}

// The options, one call each, in the order given; then the status.
int handOver(const QDBusConnection& bus, const CommandLine& commandLine) {
    qCDebug(lcBus, "a timer holds %ls: the options go to it", qUtf16Printable(service()));
    QList<std::pair<QString, QVariantList>> calls;
    if (commandLine.agenda)
        calls << std::pair{QStringLiteral("LoadAgenda"), QVariantList{*commandLine.agenda}};
    if (commandLine.segment)
        calls << std::pair{QStringLiteral("GoToSegment"), QVariantList{*commandLine.segment}};
    if (commandLine.time)
        calls << std::pair{QStringLiteral("SetTime"),
                           QVariantList{settings::formatTime(*commandLine.time)}}
              << std::pair{QStringLiteral("Go"), QVariantList{}};
    if (commandLine.until)
        calls << std::pair{QStringLiteral("CountTo"), QVariantList{clockText(*commandLine.until)}};
    for (const CommandLine::Action action : commandLine.actions)
        calls << std::pair{QLatin1String(methodOf(action)), QVariantList{}};
    for (const int seconds : commandLine.additions)
        calls << std::pair{QStringLiteral("AddTime"), QVariantList{seconds}};
    if (commandLine.message)
        calls << (commandLine.message->isEmpty()
                      ? std::pair{QStringLiteral("HideMessage"), QVariantList{}}
                      : std::pair{QStringLiteral("ShowMessage"),
                                  QVariantList{*commandLine.message, commandLine.flash}});
    // A start that asks nothing is the user looking for a timer hidden behind other windows.
    if (!commandLine.asksATimer() && !commandLine.status && !commandLine.report)
        calls << std::pair{QStringLiteral("Raise"), QVariantList{}};

    // Whatever holds the timer's bus name answers, and may not be our timer: what it says is
    // printed as plain text.
    for (const auto& [method, args] : calls) {
        const QDBusMessage reply = call(bus, method, args);
        // A segment the running agenda does not have is input to fix, as a bad number is.
        if (method == QLatin1String("GoToSegment") &&
            reply.errorName() == QDBusError::errorString(QDBusError::InvalidArgs)) {
            complain(settings::plainText(reply.errorMessage()));
            return 2;
        }
        if (reply.type() != QDBusMessage::ReplyMessage) {
            //: %1 is the name of the call on the session bus, which stays as it is; %2 the
            //: timer's answer.
            complain(
                QCoreApplication::translate("CommandLine", "the running timer did not take %1: %2")
                    .arg(method, settings::plainText(reply.errorMessage())));
            return 1;
        }
    }
    if (commandLine.web) {
        const QDBusMessage reply = call(bus, QStringLiteral("ServeWeb"),
                                        {commandLine.webPort.value_or(0), commandLine.webLan});
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            complain(settings::plainText(reply.errorMessage()));
            return 1;
        }
        say(stdout, settings::plainText(reply.arguments().first().toString(), true));
    }
    if (commandLine.status) {
        const auto lines = statusLines([&bus](const char* name) { return property(bus, name); });
        if (!lines) {
            complain(QCoreApplication::translate("CommandLine",
                                                 "the running timer did not say how it stands"));
            return 1;
        }
        for (const QString& line : *lines) say(stdout, line);
    }
    if (commandLine.report) {
        const QDBusMessage reply = call(bus, QStringLiteral("Report"));
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            complain(settings::plainText(reply.errorMessage()));
            return 1;
        }
        // CSV as written, its CRLF line ends kept; any other control character is taken out.
        QStringList rows = reply.arguments().first().toString().split(QStringLiteral("\r\n"));
        for (QString& row : rows) row = settings::plainText(row, true);
        std::fputs(qPrintable(rows.join(QStringLiteral("\r\n"))), stdout);
        std::fflush(stdout);
    }
    return 0;
}

// The agenda file given, read here so that one that does not read changes nothing anywhere.
std::optional<int> readGivenAgenda(const CommandLine& commandLine, const AgendaReader& read) {
    if (!commandLine.agenda) return std::nullopt;
    QStringList faults;
    const std::optional<int> count = read(*commandLine.agenda, &faults);
    if (!count) {
        for (const QString& fault : faults) complain(settings::plainText(fault));
        return 2;
    }
    if (commandLine.segment && *commandLine.segment > *count) {
        complain(noSuchSegment(*commandLine.segment, *count));
        return 2;
    }
    return std::nullopt;
}

// A stock message given by its number becomes its text from this folder's Timer.ini, as the
// running timer here would read it.
std::optional<int> takeStockMessage(CommandLine& commandLine) {
    const auto number =
        commandLine.message ? stockMessageNumber(*commandLine.message) : std::nullopt;
    if (!number) return std::nullopt;
    clsINIFunctions settings;
    settings.setINIfile(mGlobal::SettingsPath());
    const QString text = settings.GetKey(settings::keys::StockMessages[*number - 1]);
    if (text.isEmpty()) {
        //: %1 is the message's number; %2 the settings file and %3 its section, which stay as
        //: they are.
        complain(QCoreApplication::translate("CommandLine",
                                             "stock message %1 is empty; set it in %2's %3")
                     .arg(QString::number(*number), QStringLiteral("Timer.ini"),
                          QStringLiteral("[Messages]")));
        return 2;
    }
    if (const QString fault = countdown::messageFault(text); !fault.isEmpty()) {
        complain(QCoreApplication::translate("CommandLine", "stock message %1 cannot be shown: %2")
                     .arg(QString::number(*number), fault));
        return 2;
    }
    commandLine.message = text;
    return std::nullopt;
}

// The lock, or why this start ends.
std::optional<int> holdFolder(FolderLock& lock) {
    if (lock.take()) return std::nullopt;
    complain(QCoreApplication::translate(
        "CommandLine", "a timer already runs in this program's folder but cannot be reached"));
    return 1;
}

// The session bus's part of publish.
std::optional<int> putOnBus(TimerControl& control, const CommandLine& commandLine) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        logNoBus(bus, "this timer cannot be reached");
        return std::nullopt;
    }
    if (!bus.registerObject(QLatin1String(ObjectPath), &control,
                            QDBusConnection::ExportScriptableContents)) {
        qCWarning(lcBus, "cannot put the timer at %s on the session bus; it cannot be reached",
                  ObjectPath);
        return std::nullopt;
    }
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> registered =
        bus.interface()->registerService(service(), QDBusConnectionInterface::DontQueueService,
                                         QDBusConnectionInterface::DontAllowReplacement);
    if (registered.isValid() && registered.value() == QDBusConnectionInterface::ServiceRegistered) {
        ChangedRelay::take(bus, control,
                           {QLatin1String(ObjectPath),
                            QLatin1String(Interface),
                            QStringLiteral("Changed"),
                            {bus.baseService(), service()}});
        return std::nullopt;
    }

    bus.unregisterObject(QLatin1String(ObjectPath));
    // Another invocation started at the same moment and won.
    if (hasRunningTimer(bus)) return handOver(bus, commandLine);
    // The bus refused for another reason: run unreachable, as without a bus.
    const QString reason = registered.isValid() ? QStringLiteral("another connection held it")
                                                : registered.error().message();
    qCWarning(lcBus, "the session bus refused the name %ls: %ls; this timer cannot be reached",
              qUtf16Printable(service()), qUtf16Printable(reason));
    return std::nullopt;
}

}  // namespace

std::optional<int> beforeStartUp(CommandLine& commandLine, FolderLock& lock,
                                 const AgendaReader& readAgenda) {
    if (!commandLine.error.isEmpty()) {
        complain(commandLine.error);
        return 2;
    }
    if (commandLine.help) {
        std::fputs(qPrintable(helpText()), stdout);
        return 0;
    }
    if (commandLine.version) {
        say(stdout, QCoreApplication::applicationName() + u' ' + QLatin1String(about::VersionText));
        return 0;
    }
    if (commandLine.check) return runCheck();
    if (const auto refused = takeStockMessage(commandLine)) return refused;
    // Now or too far away is bad input too, told before a timer is reached or started.
    if (commandLine.until) {
        const SystemClock clock;
        QString why;
        if (!countdown::endOfCountTo(*commandLine.until, clock.EpochMs(), clock.Zone(), &why)) {
            complain(why);
            return 2;
        }
    }
    if (const auto refused = readGivenAgenda(commandLine, readAgenda)) return refused;

    // A timer holds its folder's lock from before its window shows, so a plain start that
    // takes the lock has no timer to hand over to and need not ask the bus, a cost the first
    // frame would wait for. Options for a timer, or that must tell whether a bus answered,
    // still ask, and only look at the lock: a --status must not hold it as a timer starts.
    const bool plainStart = !commandLine.asksATimer() && !commandLine.status && !commandLine.report;
    if (plainStart && lock.take() && lock.held()) return std::nullopt;

    // A connection of its own, ended before the timer starts: the shared one, once made
    // under this QCoreApplication, would not deliver calls under the QApplication after it.
    const QString probe = QStringLiteral("hand-over");
    const auto closeProbe = qScopeGuard([&] { QDBusConnection::disconnectFromBus(probe); });
    const QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, probe);
    if (!bus.isConnected())
        logNoBus(bus, "no running timer can be reached");
    else if (hasRunningTimer(bus))
        return handOver(bus, commandLine);
    // A timer that holds the folder with no bus name yet is a moment from having one.
    if (lock.heldByAnother() && bus.isConnected() && awaitStartingTimer(bus))
        return handOver(bus, commandLine);

    // Nothing to start a timer for.
    const bool exitOnly =
        !commandLine.time &&
        std::all_of(commandLine.actions.begin(), commandLine.actions.end(),
                    [](CommandLine::Action a) { return a == CommandLine::Action::Exit; });
    const QString none =
        bus.isConnected()
            ? QCoreApplication::translate("CommandLine",
                                          "no timer is running in this program's folder")
            : QCoreApplication::translate("CommandLine",
                                          "no running timer could be reached (no session bus)");
    if (commandLine.status || commandLine.report || (exitOnly && !commandLine.actions.isEmpty())) {
        complain(none);
        return 1;
    }
    if (const auto refused = holdFolder(lock)) return refused;
    if (!bus.isConnected() && commandLine.asksATimer())
        //: %1 says that no running timer could be reached.
        complain(QCoreApplication::translate("CommandLine", "%1; starting one here").arg(none));
    return std::nullopt;
}

std::optional<int> publish(TimerControl& control, const CommandLine& commandLine,
                           FolderLock& lock) {
    if (const auto handedOver = putOnBus(control, commandLine)) return handedOver;
    // Started without a bus, a timer in this folder has only its lock.
    return holdFolder(lock);
}

void applyAfterStartUp(TimerControl& control, const CommandLine& commandLine) {
    if (!commandLine.asksATimer()) return;
    QTimer::singleShot(0, &control, [&control, commandLine] {
        if (commandLine.agenda) control.LoadAgenda(*commandLine.agenda);
        if (commandLine.segment) control.GoToSegment(*commandLine.segment);
        if (commandLine.time) {
            control.SetTime(settings::formatTime(*commandLine.time));
            control.Go();
        }
        if (commandLine.until) control.CountTo(clockText(*commandLine.until));
        // The same methods a later invocation would call over the bus.
        for (const CommandLine::Action action : commandLine.actions)
            QMetaObject::invokeMethod(&control, methodOf(action), Qt::DirectConnection);
        for (const int seconds : commandLine.additions) control.AddTime(seconds);
        if (commandLine.message) {
            if (commandLine.message->isEmpty())
                control.HideMessage();
            else
                control.ShowMessage(*commandLine.message, commandLine.flash);
        }
    });
}

}  // namespace remote
