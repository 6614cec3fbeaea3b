// The command line and the hand-over on a real desktop, over a session bus of the suite's
// own: a timer started with a time counts and expires, later invocations drive and query
// it or bring it to the front, two program folders run two timers, bad input changes
// nothing, and without a bus a folder still runs one timer.
#include "Desktop.h"
#include "Invocation.h"
#include "about/About.h"
#include "remote/Bus.h"
#include "settings/clsINIFunctions.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QProcessEnvironment>
#include <QRasterWindow>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>

namespace {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("none");
}

// Whether the window manager stacks the first window above the second (both as xdotool
// numbers them).
bool stackedAbove(const QString& upper, const QString& lower) {
    QProcess prop;
    prop.start("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"});
    if (!prop.waitForFinished(10000)) return false;
    // "_NET_CLIENT_LIST_STACKING(WINDOW): window id # 0x400006, 0x600006", from the bottom up
    QStringList stacking;
    for (const QString& id :
         QString::fromLocal8Bit(prop.readAllStandardOutput()).section('#', 1).split(','))
        stacking << QString::number(id.trimmed().toULongLong(nullptr, 16));
    const qsizetype lowerAt = stacking.indexOf(lower);
    return lowerAt >= 0 && stacking.indexOf(upper) > lowerAt;
}

// Takes a timer's bus name and answers its questions with terminal escape sequences.
class Impostor : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.vandrelix.Timer")
    Q_PROPERTY(QString State READ state)
    Q_PROPERTY(QString RemainingTime READ time)
    Q_PROPERTY(QString Overtime READ time)
    Q_PROPERTY(QString Web READ web)

public:
    QString state() const { return "running\x1b]0;owned\x07\x1b[2J"; }
    QString time() const { return QStringLiteral("0:00:01\r") + QChar(0x9b) + "31m"; }
    QString web() const { return "web \x1b[1mhttp://127.0.0.1:1/\ncontrol \x1b[0m"; }
};

}  // namespace

class RemoteEndToEndTest : public QObject {
    Q_OBJECT

    Desktop desktop;  // the window manager, and the first program folder
    QTemporaryDir otherFolder;
    PrivateBus bus;
    QProcess timer, otherTimer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QStringList changes;

    QString program() const { return desktop.filePath(PROGRAM_NAME); }
    QString otherProgram() const { return otherFolder.filePath(PROGRAM_NAME); }

    Outcome invoke(const QString& executable, const QStringList& arguments,
                   const QProcessEnvironment& env) {
        return runToEnd(executable, arguments, env);
    }
    Outcome invoke(const QStringList& arguments) {
        return invoke(program(), arguments, environment);
    }

    // What --status prints for that folder's timer, or why it printed nothing.
    QString status(const QString& executable) {
        const Outcome o = invoke(executable, {"--status"}, environment);
        return o.exitCode == 0 ? o.out.trimmed()
                               : QString("exit %1: %2").arg(o.exitCode).arg(o.err);
    }
    QString status() { return status(program()); }

    QProcessEnvironment withoutBus() const {
        QProcessEnvironment noBus = environment;
        noBus.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + desktop.filePath("no-bus"));
        return noBus;
    }

    // Starts a timer that stays, and waits for its window.
    bool startTimer(QProcess& process, const QString& executable, const QStringList& arguments,
                    const QProcessEnvironment& env) {
        if (process.state() != QProcess::NotRunning) return false;
        process.setProcessEnvironment(env);
        process.start(executable, arguments);
        if (!process.waitForStarted()) return false;
        const QString pid = QString::number(process.processId());
        return QTest::qWaitFor(
            [&] {
                return !xdotool({"search", "--onlyvisible", "--pid", pid}).isEmpty();
            },
            30000);
    }

    void stop(QProcess& process) {
        if (process.state() == QProcess::NotRunning) return;
        process.kill();
        process.waitForFinished();
    }

    // The first folder's timer started at ten minutes and paused, as several tests begin;
    // its status, or empty when it could not be had.
    QString pausedTimer() {
        if (timer.state() == QProcess::NotRunning && !startTimer(timer, program(), {}, environment))
            return {};
        if (invoke({"10", "--pause"}).exitCode != 0) return {};
        const QString paused = status();
        return paused.startsWith("paused 0:") ? paused : QString();
    }

private slots:
    void initTestCase() {
        QVERIFY(otherFolder.isValid());
        const QByteArray address = bus.start();
        QVERIFY(!address.isEmpty());
        environment.insert("DBUS_SESSION_BUS_ADDRESS", QString::fromLocal8Bit(address));
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);

        QVERIFY(desktop.setUp());
        QVERIFY(QFile::copy(program(), otherProgram()));
        QFile ini(desktop.filePath("Timer.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Settings]\r\nLeft=1500\r\nTop=3000\r\nIsSilent=True\r\n");
    }

    void cleanupTestCase() {
        stop(timer);
        stop(otherTimer);
        desktop.tearDown();
        bus.stop();
    }

    void helpAndVersion() {
        const Outcome version = invoke({"--version"});
        QCOMPARE(version.exitCode, 0);
        QCOMPARE(version.out, QString("Vandrelix Timer %1\n").arg(about::VersionText));
        const Outcome help = invoke({"--help"});
        QCOMPARE(help.exitCode, 0);
        QVERIFY2(help.out.contains("--pause") && help.out.contains("[time]"), qPrintable(help.out));
    }

    void noTimerToReach() {
        const Outcome o = invoke({"--status"});
        QCOMPARE(o.exitCode, 1);
        QCOMPARE(o.out, QString());
        QCOMPARE(o.err,
                 QString("%1: no timer is running in this program's folder\n").arg(PROGRAM_NAME));
        // Nothing to end, and nothing started to end it.
        QCOMPARE(invoke({"--exit"}).exitCode, 1);
        QCOMPARE(xdotool({"search", "--onlyvisible", "--name", "^Vandrelix Timer$"}), QString());
    }

    void startedWithATimeItCountsAndExpires() {
        QDBusConnection session = QDBusConnection::sessionBus();
        QVERIFY(session.isConnected());
        QVERIFY(session.connect({}, "/Timer", "org.vandrelix.Timer", "Changed", this,
                                SLOT(changed(QString, QString))));

        QVERIFY(startTimer(timer, program(), {"0:00:05"}, environment));
        QCOMPARE(desktop.savedKey("SetTime"), QString("0:00:05"));
        QVERIFY2(status().startsWith("running 0:00:0"), qPrintable(status()));
        QTRY_COMPARE_WITH_TIMEOUT(status(), QString("expired 0:00:00"), 20000);
        QVERIFY(timer.state() == QProcess::Running);
        // Listeners on the bus heard the countdown go by.
        QTRY_VERIFY_WITH_TIMEOUT(changes.contains("expired 0:00:00"), 5000);
        QVERIFY2(changes.contains("running 0:00:01"), qPrintable(changes.join(", ")));
    }

    // Once a second while counting, the time's change goes on the bus only while a
    // connection has a rule that hears it; a change of state goes out always. A monitor
    // (dbus-monitor) sees what is sent without being a listener.
    void theTimeGoesOnTheBusOnlyWhileHeard() {
        QDBusConnection::sessionBus().disconnect({}, "/Timer", "org.vandrelix.Timer", "Changed",
                                                 this, SLOT(changed(QString, QString)));
        QVERIFY(timer.state() == QProcess::Running ||
                startTimer(timer, program(), {}, environment));
        QProcess monitor;
        monitor.setProcessEnvironment(environment);
        monitor.start("dbus-monitor", {"--session", "type='signal',member='Changed'"});
        const auto endMonitor = qScopeGuard([&] {
            monitor.kill();
            monitor.waitForFinished();
        });
        QString seen;
        const auto sent = [&] {
            seen += QString::fromUtf8(monitor.readAllStandardOutput());
            return seen.count("member=Changed");
        };
        QTRY_VERIFY_WITH_TIMEOUT((sent(), seen.contains("NameAcquired")), 10000);

        QCOMPARE(invoke({"10m"}).exitCode, 0);
        QTRY_VERIFY_WITH_TIMEOUT(sent() >= 1, 5000);
        // Counting, unheard: three seconds add nothing more than the start's own changes.
        const int atStart = sent();
        QTest::qWait(3500);
        QVERIFY2(sent() - atStart <= 1, qPrintable(seen));
        QVERIFY(status().startsWith("running 0:09:5"));

        QDBusConnection listener = QDBusConnection::connectToBus(
            environment.value("DBUS_SESSION_BUS_ADDRESS"), "listener");
        const auto endListener =
            qScopeGuard([] { QDBusConnection::disconnectFromBus("listener"); });
        changes.clear();
        QVERIFY(listener.connect({}, "/Timer", "org.vandrelix.Timer", "Changed", this,
                                 SLOT(changed(QString, QString))));
        QTRY_VERIFY_WITH_TIMEOUT(changes.size() >= 2, 5000);
        QVERIFY2(changes.last().startsWith("running 0:09:"), qPrintable(changes.join(", ")));
        QCOMPARE(invoke({"--pause"}).exitCode, 0);
    }

    void secondInvocationPausesTheFirst() {
        QVERIFY(timer.state() == QProcess::Running ||
                startTimer(timer, program(), {}, environment));
        const Outcome started = invoke({"10m"});
        QCOMPARE(started.exitCode, 0);
        QCOMPARE(started.err, QString());
        QVERIFY2(status().startsWith("running 0:"), qPrintable(status()));
        QCOMPARE(desktop.savedKey("SetTime"), QString("0:10:00"));

        const Outcome paused = invoke({"--pause"});
        QCOMPARE(paused.exitCode, 0);
        QCOMPARE(paused.out + paused.err, QString());
        const QString first = status();
        QVERIFY2(first.startsWith("paused 0:"), qPrintable(first));
        // Held: asked again, it still stands where it stopped.
        QCOMPARE(status(), first);
        QCOMPARE(invoke({"--reset", "--status"}).out, QString("ready 0:10:00\n"));
        QVERIFY(timer.state() == QProcess::Running);
    }

    void twoFoldersRunTwoTimers() {
        const QString paused = pausedTimer();
        QVERIFY(!paused.isEmpty());
        QVERIFY(startTimer(otherTimer, otherProgram(), {"20m"}, environment));
        QVERIFY2(status(otherProgram()).startsWith("running 0:"),
                 qPrintable(status(otherProgram())));
        QCOMPARE(status(), paused);

        const Outcome ended = invoke(otherProgram(), {"--exit"}, environment);
        QCOMPARE(ended.exitCode, 0);
        QVERIFY(otherTimer.waitForFinished(10000));
        QCOMPARE(otherTimer.exitCode(), 0);
        QCOMPARE(fileBytes(otherFolder.filePath("Timer.ini")).contains("SetTime=0:20:00"), true);
        QCOMPARE(status(), paused);
        QCOMPARE(desktop.savedKey("SetTime"), QString("0:10:00"));
    }

    void badInputChangesNothing_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        QTest::newRow("seconds beyond 59")
            << QStringList{"1:75"} << "time \"1:75\" has seconds beyond 59";
        QTest::newRow("negative") << QStringList{"-5"} << "time \"-5\" is negative";
        QTest::newRow("empty") << QStringList{""} << "the time is empty";
        QTest::newRow("out of range")
            << QStringList{"24:00:00"} << "time \"24:00:00\" must lie between 0:00:01 and 23:59:59";
        QTest::newRow("unreadable, with an option")
            << QStringList{"--go", "abc"}
            << "time \"abc\" is not a time; write 5, 5:30, 1:05:30, 90s, 10m or 1h30m";
        QTest::newRow("two times")
            << QStringList{"5", "10"} << "two times given (\"5\" and \"10\"); give at most one";
        QTest::newRow("unknown option")
            << QStringList{"--reset", "--bogus"} << "unknown option \"--bogus\"";
        QTest::newRow("nothing to add")
            << QStringList{"--add=0"}
            << "cannot add \"0\": time \"0\" must lie between 0:00:01 and 23:59:59";
        QTest::newRow("unreadable amount, with an option")
            << QStringList{"--go", "--add=-soon"}
            << "cannot add \"-soon\": time \"soon\" is not a time; write 5, 5:30, 1:05:30, "
               "90s, 10m or 1h30m";
    }

    void badInputChangesNothing() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        const QString paused = pausedTimer();
        QVERIFY(!paused.isEmpty());
        const QByteArray before = fileBytes(desktop.filePath("Timer.ini"));

        const Outcome o = invoke(arguments);
        QCOMPARE(o.exitCode, 2);
        QCOMPARE(o.out, QString());
        QCOMPARE(o.err, QString("%1: %2\n").arg(PROGRAM_NAME, error));
        QCOMPARE(status(), paused);
        QCOMPARE(fileBytes(desktop.filePath("Timer.ini")), before);
    }

    // --add changes what the paused timer holds, by a signed amount, and leaves the set time.
    void addChangesTheRemainingTime() {
        const QString paused = pausedTimer();
        QVERIFY(!paused.isEmpty());
        const int held =
            QTime::fromString(paused.section(' ', 1), "H:mm:ss").msecsSinceStartOfDay();
        const auto after = [&](int seconds) {
            return "paused " +
                   QTime::fromMSecsSinceStartOfDay(held + seconds * 1000).toString("H:mm:ss");
        };
        QCOMPARE(invoke({"--add=1m"}).exitCode, 0);
        QCOMPARE(status(), after(60));
        QCOMPARE(invoke({"--add=-30s", "--add=+1:00", "--status"}).out, after(90) + "\n");
        QCOMPARE(desktop.savedKey("SetTime"), QString("0:10:00"));
        QCOMPARE(invoke({"--reset", "--status"}).out, QString("ready 0:10:00\n"));
    }

    // Counting past zero, --status tells the time over, and added time pays it off first;
    // paused past zero it tells the time over as the strip shows it, so a script can tell it
    // from a pause at zero. The stage follows on a line of its own.
    void overtimeTellsTheTimeOver_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("expected");  // --status's lines, as a pattern
        QTest::newRow("added time") << "--add=1m"
                                    << "^running 0:00:5[0-9]\nstage warning\n$";
        QTest::newRow("paused") << "--pause"
                                << "^paused \\+0:00:0[1-9]\nstage overtime\n$";
    }
    void overtimeTellsTheTimeOver() {
        QFETCH(QString, option);
        QFETCH(QString, expected);
        stop(timer);
        clsINIFunctions ini;
        ini.setINIfile(desktop.filePath("Timer.ini"));
        ini.SaveKey("Settings", "IsOvertime", "True");
        const auto countOff = qScopeGuard([&] { ini.SaveKey("Settings", "IsOvertime", "False"); });
        QVERIFY(startTimer(timer, program(), {"0:00:02"}, environment));
        QString first;
        QTRY_VERIFY2_WITH_TIMEOUT(
            (first = status().section('\n', 0, 0)).startsWith("overtime 0:00:0") &&
                first != "overtime 0:00:00",
            qPrintable(first), 20000);
        const Outcome after = invoke({option, "--status"});
        QCOMPARE(after.exitCode, 0);
        QVERIFY2(QRegularExpression(expected).match(after.out).hasMatch(), qPrintable(after.out));
        stop(timer);
    }

    // --until counts to a time of day in the running timer, --status tells the end beside
    // what is left, RESET ends it; a time now is refused before any timer is reached.
    void untilCountsToATimeOfDay() {
        QVERIFY(!pausedTimer().isEmpty());
        const QTime end = QTime::currentTime().addSecs(600);
        const QString clock = end.toString("HH:mm");
        const Outcome o = invoke({"--until=" + clock, "--status"});
        QCOMPARE(o.exitCode, 0);
        const QRegularExpression line("^running 0:(09|10):[0-5][0-9] until " + clock + ":00\n$");
        QVERIFY2(line.match(o.out).hasMatch(), qPrintable(o.out));

        // Early in a second, so that it is still that second when the invocation reads it.
        QVERIFY(QTest::qWaitFor([] { return QTime::currentTime().msec() < 100; }, 2000));
        const QString now = QTime::currentTime().toString("HH:mm:ss");
        const Outcome refused = invoke({"--until=" + now});
        QCOMPARE(refused.exitCode, 2);
        QVERIFY2(refused.err.contains("it is now or less than a second ahead"),
                 qPrintable(refused.err));
        QVERIFY(status().endsWith(" until " + clock + ":00"));

        QCOMPARE(invoke({"--reset", "--status"}).out, QString("ready 0:10:00\n"));
    }

    // An agenda given to the running timer is read here first: a file that does not read is
    // bad input, a line a fault, and the timer keeps the agenda it has. --status tells the
    // segment, --report gives the CSV, and the bus closes the agenda again (Timer.ini would
    // bring it back at the next start otherwise).
    void agendaFromTheCommandLine() {
        QVERIFY(!pausedTimer().isEmpty());
        QTemporaryDir folder;
        const auto write = [&](const QString& name, const QByteArray& csv) {
            QFile file(folder.filePath(name));
            return file.open(QIODevice::WriteOnly) && file.write(csv) == csv.size();
        };
        QVERIFY(write("talks.csv", "title,duration\nWelcome,2\nQuestions,3\n"));
        QVERIFY(write("bad.csv", "title,duration\nWelcome,soon\n"));

        const Outcome loaded =
            invoke({"--agenda=" + folder.filePath("talks.csv"), "--next", "--status"});
        QCOMPARE(loaded.exitCode, 0);
        QCOMPARE(loaded.err, QString());
        QCOMPARE(loaded.out, QString("ready 0:03:00\nsegment 2/2 Questions\n"));
        QCOMPARE(desktop.savedKey("File", "Agenda"), folder.filePath("talks.csv"));

        const Outcome bad = invoke({"--agenda=" + folder.filePath("bad.csv"), "--previous"});
        QCOMPARE(bad.exitCode, 2);
        QCOMPARE(bad.err,
                 QString("%1: bad.csv:2: duration \"soon\" is not a time\n").arg(PROGRAM_NAME));
        QCOMPARE(status(), QString("ready 0:03:00\nsegment 2/2 Questions"));

        const Outcome report = invoke({"--report"});
        QCOMPARE(report.exitCode, 0);
        QVERIFY2(report.out.startsWith("title,planned,"), qPrintable(report.out));

        QDBusMessage close =
            QDBusMessage::createMethodCall(remote::serviceName(desktop.filePath("")), "/Timer",
                                           "org.vandrelix.Timer", "CloseAgenda");
        QCOMPARE(QDBusConnection::sessionBus().call(close).type(), QDBusMessage::ReplyMessage);
        QCOMPARE(desktop.savedKey("File", "Agenda"), QString("none"));
        const Outcome none = invoke({"--report"});
        QCOMPARE(none.exitCode, 1);
        QCOMPARE(none.err, QString("%1: no agenda is loaded\n").arg(PROGRAM_NAME));
    }

    // A message goes to the running timer from the command line, a stock one by its number
    // from the folder's Timer.ini; --status tells it, as plain text; --message= hides it.
    void messagesFromTheCommandLine() {
        QVERIFY(!pausedTimer().isEmpty());
        const Outcome stock = invoke({"--message=1", "--status"});
        QCOMPARE(stock.exitCode, 0);
        QVERIFY2(stock.out.endsWith("\nmessage Wrap up, please\n"), qPrintable(stock.out));

        const Outcome empty = invoke({"--message=7"});
        QCOMPARE(empty.exitCode, 2);
        QVERIFY2(empty.err.contains("stock message 7 is empty"), qPrintable(empty.err));

        const Outcome own = invoke({"--message=Louder <b>please</b>", "--flash", "--status"});
        QVERIFY2(own.out.endsWith("\nmessage Louder <b>please</b>\n"), qPrintable(own.out));
        const Outcome hidden = invoke({"--message=", "--status"});
        QCOMPARE(hidden.out, status() + "\n");
        QVERIFY2(!hidden.out.contains("message"), qPrintable(hidden.out));
    }

    // Whatever holds the folder's bus name answers --status, and may not be a timer at all:
    // its text reaches the terminal with control characters replaced, never as escapes.
    void anImpostorsTextIsPrintedHarmless() {
        stop(timer);
        QDBusConnection bus = QDBusConnection::sessionBus();
        Impostor impostor;
        QVERIFY(bus.registerObject("/Timer", &impostor, QDBusConnection::ExportAllProperties));
        const QString name = remote::serviceName(desktop.filePath(""));
        QVERIFY(bus.registerService(name));
        const auto leave = qScopeGuard([&] {
            bus.unregisterService(name);
            bus.unregisterObject("/Timer");
        });

        // Not runToEnd: the impostor answers from this event loop.
        QProcess query;
        query.setProcessEnvironment(environment);
        query.start(program(), {"--status"});
        QTRY_VERIFY_WITH_TIMEOUT(query.state() == QProcess::NotRunning, 30000);
        QCOMPARE(query.exitCode(), 0);
        const QString out = QString::fromUtf8(query.readAllStandardOutput());
        for (const QChar c : out)
            QVERIFY2(c == '\n' || c.category() != QChar::Other_Control, qPrintable(out));
        QVERIFY2(out.contains(QChar::ReplacementCharacter), qPrintable(out));
        // The page's address and its link stay lines of their own.
        QCOMPARE(out.count('\n'), 3);
    }

    // The caller gets its answer while the console waits for the user, and the timer goes
    // on answering.
    void consoleOpensWithoutHoldingTheCaller() {
        QVERIFY(!pausedTimer().isEmpty());
        QCOMPARE(invoke({"--console"}).exitCode, 0);
        QString console;
        QTRY_VERIFY_WITH_TIMEOUT(
            !(console = xdotool({"search", "--onlyvisible", "--name", "Timer Console"})).isEmpty(),
            10000);
        QCOMPARE(invoke({"--go"}).exitCode, 0);
        QVERIFY2(status().startsWith("running 0:"), qPrintable(status()));
        xdotool({"windowactivate", "--sync", console, "key", "Escape"});
        QTRY_COMPARE_WITH_TIMEOUT(xdotool({"search", "--onlyvisible", "--name", "Timer Console"}),
                                  QString(), 10000);
    }

    // A start with no options while the timer runs is the user looking for it: the strip, not
    // kept above others, comes out from under another window, on the desktop the user is on,
    // with the focus, and the start ends at once.
    void startWithNoOptionsBringsTheTimerToTheFront_data() {
        QTest::addColumn<bool>("otherDesktop");
        QTest::newRow("covered by another window") << false;
        QTest::newRow("left on another desktop") << true;
    }
    void startWithNoOptionsBringsTheTimerToTheFront() {
        QFETCH(bool, otherDesktop);
        stop(timer);
        clsINIFunctions ini;
        ini.setINIfile(desktop.filePath("Timer.ini"));
        ini.SaveKey("Settings", "IsOnTop", "False");
        const auto keptOnTop = qScopeGuard([&] { ini.SaveKey("Settings", "IsOnTop", "True"); });
        QVERIFY(startTimer(timer, program(), {"10m"}, environment));
        const QString strip =
            xdotool({"search", "--onlyvisible", "--pid", QString::number(timer.processId())})
                .section('\n', 0, 0);
        QVERIFY(!desktop.keptAbove(strip));

        const auto backHome = qScopeGuard([] { xdotool({"set_desktop", "0"}); });
        if (otherDesktop) {
            if (xdotool({"get_num_desktops"}).toInt() < 2) xdotool({"set_num_desktops", "2"});
            xdotool({"set_desktop", "1"});
            QTRY_COMPARE_WITH_TIMEOUT(xdotool({"get_desktop"}), QString("1"), 10000);
        }
        const QString userDesktop = xdotool({"get_desktop"});
        QRasterWindow cover;
        const QString coverId = desktop.cover(cover);
        QVERIFY(!coverId.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(stackedAbove(coverId, strip), 10000);
        QCOMPARE(xdotool({"getactivewindow"}), coverId);

        const Outcome o = invoke({});
        QCOMPARE(o.exitCode, 0);
        QCOMPARE(o.out + o.err, QString());
        QTRY_VERIFY_WITH_TIMEOUT(stackedAbove(strip, coverId), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(xdotool({"getactivewindow"}), strip, 10000);
        QCOMPARE(xdotool({"get_desktop_for_window", strip}), userDesktop);
        QCOMPARE(xdotool({"get_desktop"}), userDesktop);
        // The same timer, counting on.
        QVERIFY2(status().startsWith("running 0:"), qPrintable(status()));
        stop(timer);
    }

    void exitEndsTheTimer() {
        QVERIFY(!pausedTimer().isEmpty());
        const Outcome o = invoke({"--exit"});
        QCOMPARE(o.exitCode, 0);
        QCOMPARE(o.err, QString());
        QVERIFY(timer.waitForFinished(10000));
        QCOMPARE(timer.exitCode(), 0);
        // As EXIT: the place is saved.
        QCOMPARE(desktop.savedKey("Left"), QString("1500"));
        QCOMPARE(invoke({"--status"}).exitCode, 1);
    }

    // Without a session bus the timer runs as it always did, and says that it reached none.
    void withoutABusTheTimerRunsAlone() {
        const QProcessEnvironment noBus = withoutBus();
        const QString expected =
            QString("%1: no running timer could be reached (no session bus)").arg(PROGRAM_NAME);

        const Outcome query = invoke(program(), {"--status"}, noBus);
        QCOMPARE(query.exitCode, 1);
        QCOMPARE(query.err, expected + "\n");

        QVERIFY(startTimer(timer, program(), {"--go"}, noBus));
        QString said;
        QTRY_VERIFY2_WITH_TIMEOUT((said += QString::fromLocal8Bit(timer.readAllStandardError()))
                                      .contains(expected + "; starting one here\n"),
                                  qPrintable(said), 10000);
        // Nobody can reach it on the suite's bus either.
        QCOMPARE(invoke({"--status"}).exitCode, 1);
        stop(timer);
    }

    // A timer without the bus still holds its folder: a second start there, with a bus or
    // without, says so in one line and ends, and the first runs on with its Timer.ini as it was.
    void secondTimerInAFolderIsRefused_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("secondHasBus");
        QTest::newRow("no options, no bus") << QStringList{} << false;
        QTest::newRow("a time, no bus") << QStringList{"5m"} << false;
        QTest::newRow("a time, with a bus") << QStringList{"5m"} << true;
    }
    void secondTimerInAFolderIsRefused() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, secondHasBus);
        stop(timer);
        QVERIFY(startTimer(timer, program(), {}, withoutBus()));
        const QString setTime = desktop.savedKey("SetTime");
        QVERIFY(setTime != "0:05:00");
        // What a save of the running timer's looks like while under way: not the second's
        // to clean up.
        const QString saving = desktop.filePath("Timer.ini.Ab12Cd");
        QVERIFY(QFile(saving).open(QIODevice::WriteOnly));
        const auto removeSaving = qScopeGuard([&] { QFile::remove(saving); });

        const Outcome second =
            invoke(program(), arguments, secondHasBus ? environment : withoutBus());
        QCOMPARE(second.exitCode, 1);
        QCOMPARE(second.out, QString());
        // Qt's own warnings may come first once a window system was reached.
        QStringList said;
        for (const QString& line : second.err.split('\n'))
            if (line.startsWith(PROGRAM_NAME ": ")) said << line;
        QCOMPARE(said, QStringList{PROGRAM_NAME ": a timer already runs in this program's folder "
                                                "but cannot be reached"});
        QVERIFY(timer.state() == QProcess::Running);
        QCOMPARE(desktop.savedKey("SetTime"), setTime);
        QVERIFY(QFile::exists(saving));
        stop(timer);
    }

    // A timer that was killed leaves its lock behind; the next start takes it over.
    void aDeadTimersLockDoesNotBlock() {
        stop(timer);
        QVERIFY(startTimer(timer, program(), {}, withoutBus()));
        timer.kill();  // SIGKILL: no chance to remove the lock
        QVERIFY(timer.waitForFinished());
        QVERIFY(QFile::exists(desktop.filePath("Timer.lock")));
        // A save the killed timer cut short is the next timer's to clean up.
        const QString cutShort = desktop.filePath("Timer.ini.Zz9Yy8");
        QVERIFY(QFile(cutShort).open(QIODevice::WriteOnly));

        QVERIFY(startTimer(timer, program(), {}, withoutBus()));
        QVERIFY(!QFile::exists(cutShort));
        stop(timer);
    }

public slots:
    // Every Changed signal heard on the bus.
    void changed(const QString& state, const QString& remainingTime) {
        changes << state + ' ' + remainingTime;
    }
};

QTEST_MAIN(RemoteEndToEndTest)
#include "tst_e2e_remote.moc"
