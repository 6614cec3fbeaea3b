// The window system the real program starts on: X11 where the X server answers, a Wayland
// compositor (mutter, headless) when DISPLAY points nowhere, and one line with exit code 1
// when neither answers.
#include "e2e/Desktop.h"
#include "e2e/Invocation.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const char* const Compositor = "vandrelix-wayland";
// No X server listens on a display this far up.
const char* const Nowhere = ":64999";

}  // namespace

class WaylandEndToEndTest : public QObject {
    Q_OBJECT

    Desktop desktop;        // the program's folder, and the X display's window manager
    QTemporaryDir runtime;  // the Wayland session's XDG_RUNTIME_DIR
    PrivateBus bus;
    QProcess compositor, timer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();

    QString program() const { return desktop.filePath(PROGRAM_NAME); }

private slots:
    void initTestCase() {
        QVERIFY(runtime.isValid());
        const QByteArray address = bus.start();
        QVERIFY(!address.isEmpty());
        environment.insert("DBUS_SESSION_BUS_ADDRESS", QString::fromLocal8Bit(address));
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        QVERIFY(desktop.setUp());
        QFile ini(desktop.filePath("Timer.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Settings]\r\nIsSilent=True\r\n");
        ini.close();

        compositor.setProcessEnvironment(environment);
        compositor.setStandardOutputFile(QProcess::nullDevice());
        compositor.setStandardErrorFile(QProcess::nullDevice());
        compositor.start("mutter", {"--headless", "--wayland", "--no-x11", "--virtual-monitor",
                                    "1024x768", "--wayland-display", Compositor});
        QVERIFY2(compositor.waitForStarted(), "mutter is not installed");
        QVERIFY(
            QTest::qWaitFor([&] { return QFile::exists(runtime.filePath(Compositor)); }, 30000));
    }
    void cleanup() {
        timer.kill();
        timer.waitForFinished();
    }
    void cleanupTestCase() {
        compositor.terminate();
        compositor.waitForFinished();
        desktop.tearDown();
    }

    void windowSystem_data() {
        QTest::addColumn<bool>("x");            // DISPLAY names the suite's X display, or nowhere
        QTest::addColumn<bool>("wayland");      // WAYLAND_DISPLAY names the compositor, or nothing
        QTest::addColumn<QString>("platform");  // QT_QPA_PLATFORM as the user set it
        QTest::addColumn<QString>("expected");  // "x11", "runs" or "refused"
        QTest::newRow("X beside Wayland") << true << true << ""
                                          << "x11";
        QTest::newRow("Wayland, DISPLAY pointing nowhere") << false << true << ""
                                                           << "runs";
        QTest::newRow("neither") << false << false << ""
                                 << "refused";
        QTest::newRow("neither, the user's own platform") << false << false << "offscreen"
                                                          << "runs";
    }
    void windowSystem() {
        QFETCH(bool, x);
        QFETCH(bool, wayland);
        QFETCH(QString, platform);
        QFETCH(QString, expected);
        QProcessEnvironment env = environment;
        env.remove("QT_QPA_PLATFORM");
        if (!platform.isEmpty()) env.insert("QT_QPA_PLATFORM", platform);
        if (!x) env.insert("DISPLAY", Nowhere);
        env.insert("WAYLAND_DISPLAY", wayland ? Compositor : "wayland-none");

        if (expected == "refused") {
            const Outcome o = runToEnd(program(), {}, env);
            QCOMPARE(o.exitCode, 1);
            QCOMPARE(o.err, PROGRAM_NAME
                     ": cannot show the timer: no X server answers and no "
                     "Wayland session runs\n");
            QCOMPARE(o.out, "");
            return;
        }
        timer.setProcessEnvironment(env);
        timer.setProcessChannelMode(QProcess::ForwardedChannels);
        timer.start(program(), {});
        QVERIFY(timer.waitForStarted());
        // Up and on the bus, which it reaches only once its window has loaded.
        QVERIFY(QTest::qWaitFor(
            [&] {
                return timer.state() == QProcess::NotRunning ||
                       runToEnd(program(), {"--status"}, env).exitCode == 0;
            },
            30000));
        QCOMPARE(timer.state(), QProcess::Running);
        if (expected == "x11") {
            const QString pid = QString::number(timer.processId());
            QVERIFY(QTest::qWaitFor(
                [&] {
                    return !xdotool({"search", "--onlyvisible", "--pid", pid}).isEmpty();
                },
                30000));
        }
    }
};

QTEST_MAIN(WaylandEndToEndTest)
#include "tst_e2e_wayland.moc"
