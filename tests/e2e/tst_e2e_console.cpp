// The console over the real main window: opened from the pop-up menu, edited by typing,
// saved or cancelled, with Timer.ini and the main window's time checked.
#include "Desktop.h"

#include <QTest>

class ConsoleEndToEndTest : public QObject {
    Q_OBJECT

    Desktop desktop;
    const QRect time{100, 200, 163, 27};  // the compact window's time, at its stored place

    // Right-click on the time and choose "Control Panel", past the options and their submenus.
    QString openConsole() {
        const QString pid = QString::number(desktop.program.processId());
        const int windows = xdotool({"search", "--onlyvisible", "--pid", pid}).split('\n').size();
        desktop.click(time.topLeft() + QPoint(80, 12), 3);
        if (!QTest::qWaitFor(
                [&] {
                    return xdotool({"search", "--onlyvisible", "--pid", pid}).split('\n').size() >
                           windows;
                },
                10000))
            return {};
        xdotool({"key", "--delay", "50", "Down", "Down", "Down", "Down", "Down", "Down", "Down",
                 "Down", "Return"});
        QString console;
        if (!QTest::qWaitFor(
                [&] { return !(console = desktop.findWindow(" Timer Console")).isEmpty(); }, 10000))
            return {};
        return console;
    }

private slots:
    void initTestCase() { QVERIFY(desktop.setUp()); }
    void cleanupTestCase() { desktop.tearDown(); }

    void typedSettingsAreSavedAndShown() {
        QVERIFY(
            desktop.start("[Settings]\r\nLeft=1500\r\nTop=3000\r\nPrefLeft=4500\r\n"
                          "PrefTop=3000\r\n"));
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowGeometry().topLeft(), time.topLeft(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(count(grab(time), white) > 0, 10000);
        const QImage before = grab(time);

        const QString console = openConsole();
        QVERIFY(!console.isEmpty());
        QCOMPARE(desktop.windowGeometry(console).size(), QSize(309, 323));
        // The stored place is the frame's outer corner.
        QTRY_COMPARE_WITH_TIMEOUT(desktop.frameTopLeft(console), QPoint(300, 200), 10000);

        // The focus opens in the hours; Tab selects the next field's text.
        xdotool({"windowactivate", "--sync", console});
        xdotool({"type", "--delay", "30", "1"});
        xdotool({"key", "Tab"});
        xdotool({"type", "--delay", "30", "75"});
        xdotool({"key", "alt+s"});
        QTRY_VERIFY_WITH_TIMEOUT(desktop.findWindow(" Timer Console").isEmpty(), 10000);

        QCOMPARE(desktop.savedKey("SetTime"), "1:59:00");
        QCOMPARE(desktop.savedKey("WarnTime"), "0:01:00");
        QCOMPARE(desktop.savedKey("IsWarning"), "True");
        QCOMPARE(desktop.savedKey("PrefLeft"), "4500");
        QCOMPARE(desktop.savedKey("PrefTop"), "3000");
        // The countdown stood at its set time, so the main window shows the new one.
        QTRY_VERIFY_WITH_TIMEOUT(grab(time) != before, 5000);
        QVERIFY(desktop.program.state() == QProcess::Running);
    }

    // Cancel by mouse after editing: nothing but the place is saved, and the next opening
    // shows the settings as they were.
    void cancelKeepsTheSettings() {
        QVERIFY(
            desktop.start("[Settings]\r\nLeft=1500\r\nTop=3000\r\nSetTime=0:10:00\r\n"
                          "PrefLeft=4500\r\nPrefTop=3000\r\n"));
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowGeometry().topLeft(), time.topLeft(), 10000);
        QString console = openConsole();
        QVERIFY(!console.isEmpty());
        xdotool({"windowactivate", "--sync", console});
        xdotool({"type", "--delay", "30", "9"});
        xdotool({"key", "Tab"});
        xdotool({"windowmove", console, "150", "120"});
        QTRY_VERIFY_WITH_TIMEOUT(desktop.frameTopLeft(console) != QPoint(300, 200), 10000);
        const QPoint moved = desktop.frameTopLeft(console);
        // Cancel sits 158 pixels right and 296 down in the inner area.
        desktop.click(desktop.windowGeometry(console).topLeft() + QPoint(158 + 35, 296 + 11));
        QTRY_VERIFY_WITH_TIMEOUT(desktop.findWindow(" Timer Console").isEmpty(), 10000);

        QCOMPARE(desktop.savedKey("SetTime"), "0:10:00");
        QCOMPARE(desktop.savedKey("PrefLeft"), QString::number(moved.x() * 15));
        QCOMPARE(desktop.savedKey("PrefTop"), QString::number(moved.y() * 15));
        console = openConsole();
        QVERIFY(!console.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(desktop.frameTopLeft(console), moved, 10000);
        xdotool({"windowactivate", "--sync", console});
        xdotool({"key", "Escape"});
        QTRY_VERIFY_WITH_TIMEOUT(desktop.findWindow(" Timer Console").isEmpty(), 10000);
        QCOMPARE(desktop.savedKey("SetTime"), "0:10:00");
    }
};

QTEST_MAIN(ConsoleEndToEndTest)
#include "tst_e2e_console.moc"
