// The real program on one X screen of 3840 x 1080 split into two monitors side by side,
// LEFT and RIGHT, 1920 x 1080 each, as a laptop beside a projector: where the strip starts,
// full screen on either monitor, the drop's snap to the edge between them, and RIGHT unplugged
// while the program runs.
#include "Desktop.h"

#include <QTest>

namespace {

QString arg(int value) {
    return QString::number(value);
}

bool xrandr(const QStringList& arguments) {
    QProcess process;
    process.start("xrandr", arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

bool addRight() {
    return xrandr({"--setmonitor", "RIGHT", "1920/508x1080/286+1920+0", "none"});
}

bool removeRight() {
    return xrandr({"--delmonitor", "RIGHT"});
}

bool rightIsThere() {
    QProcess process;
    process.start("xrandr", {"--listmonitors"});
    return process.waitForFinished(10000) && process.readAllStandardOutput().contains("RIGHT");
}

const QRect Left(0, 0, 1920, 1080);
const QRect Right(1920, 0, 1920, 1080);

QByteArray settingsAt(const QPoint& place, const QByteArray& more = {}) {
    return "[Settings]\r\nLeft=" + QByteArray::number(place.x() * 15) +
           "\r\nTop=" + QByteArray::number(place.y() * 15) + "\r\n" + more;
}

}  // namespace

class MonitorsEndToEndTest : public QObject {
    Q_OBJECT

    Desktop desktop;

    // Whether the time in that area keeps changing: the countdown runs.
    bool counting(const QRect& time) {
        const QImage before = grab(time);
        return QTest::qWaitFor([&] { return grab(time) != before; }, 5000);
    }

private slots:
    void initTestCase() {
        // The monitors come before the window manager, which reads them when it starts.
        QVERIFY(xrandr({"--setmonitor", "LEFT", "1920/508x1080/286+0+0", "screen"}));
        QVERIFY(addRight());
        QVERIFY(desktop.setUp());
    }
    void cleanupTestCase() { desktop.tearDown(); }
    void cleanup() {
        xdotool({"mouseup", "1"});
        if (desktop.program.state() != QProcess::NotRunning) {
            desktop.program.kill();
            desktop.program.waitForFinished();
        }
        if (!rightIsThere()) QVERIFY(addRight());
    }

    // A strip wholly on either monitor starts where it was left; one partly off both comes
    // onto the one it overlaps most, one on a monitor that has gone onto the nearest. EXIT
    // writes where it stands.
    void startsWhereItWasLeft_data() {
        QTest::addColumn<QPoint>("left");
        QTest::addColumn<bool>("rightGone");
        QTest::addColumn<QPoint>("start");
        QTest::newRow("on the left monitor") << QPoint(100, 200) << false << QPoint(100, 200);
        QTest::newRow("on the right monitor") << QPoint(2500, 200) << false << QPoint(2500, 200);
        QTest::newRow("across the inner edge, more on the left")
            << QPoint(1800, 200) << false << QPoint(1757, 200);
        QTest::newRow("across the inner edge, more on the right")
            << QPoint(1900, 200) << false << QPoint(1920, 200);
        QTest::newRow("half off the outer edge") << QPoint(3800, 200) << false << QPoint(3677, 200);
        QTest::newRow("on the right monitor, gone")
            << QPoint(2500, 200) << true << QPoint(1757, 200);
    }
    void startsWhereItWasLeft() {
        QFETCH(QPoint, left);
        QFETCH(bool, rightGone);
        QFETCH(QPoint, start);
        if (rightGone) QVERIFY(removeRight());

        QVERIFY(desktop.start(settingsAt(left)));
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowGeometry(), QRect(start, QSize(163, 42)), 10000);
        QCOMPARE(desktop.savedKey("Left"), arg(left.x() * 15));

        QVERIFY(desktop.exitAt(start));
        QCOMPARE(desktop.savedKey("Left"), arg(start.x() * 15));
        QCOMPARE(desktop.savedKey("Top"), arg(start.y() * 15));
    }

    // Full screen fills the strip's monitor above the 30-pixel task-bar strip, with the big
    // time on it; back to compact, the strip is where it was.
    void fullScreenOnTheStripsMonitorAndBack_data() {
        QTest::addColumn<QPoint>("strip");
        QTest::addColumn<QRect>("monitor");
        QTest::newRow("left") << QPoint(100, 200) << Left;
        QTest::newRow("right") << QPoint(2500, 200) << Right;
    }
    void fullScreenOnTheStripsMonitorAndBack() {
        QFETCH(QPoint, strip);
        QFETCH(QRect, monitor);
        QVERIFY(desktop.start(settingsAt(strip)));
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowGeometry().topLeft(), strip, 10000);

        QVERIFY(desktop.chooseFromMenu(strip + QPoint(80, 12), 2));
        const QRect full = monitor.adjusted(0, 0, 0, -30);
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowGeometry(), full, 10000);
        const QRect bigTime(full.x(), full.y() + full.height() / 4, full.width(),
                            full.height() / 2);
        QTRY_VERIFY_WITH_TIMEOUT(count(grab(bigTime), white) > 1000, 10000);

        QVERIFY(desktop.chooseFromMenu(full.center(), 2));
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowGeometry(), QRect(strip, QSize(163, 42)), 10000);
    }

    // Dropped near the edge between the monitors, the strip snaps to it, from either side,
    // with no move after the drop.
    void aDropNearTheInnerEdgeSnapsToIt_data() {
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QPoint>("dropped");
        QTest::addColumn<QPoint>("snapped");
        QTest::newRow("from the left")
            << QPoint(1500, 300) << QPoint(1740, 300) << QPoint(1757, 300);
        QTest::newRow("from the right")
            << QPoint(2300, 300) << QPoint(1930, 300) << QPoint(1920, 300);
    }
    void aDropNearTheInnerEdgeSnapsToIt() {
        QFETCH(QPoint, start);
        QFETCH(QPoint, dropped);
        QFETCH(QPoint, snapped);
        QVERIFY(desktop.start(settingsAt(start)));
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowGeometry().topLeft(), start, 10000);

        const QPoint grip = start + QPoint(80, 12), to = dropped + QPoint(80, 12);
        xdotool({"mousemove", arg(grip.x()), arg(grip.y()), "mousedown", "1"});
        xdotool({"mousemove", arg((grip.x() + to.x()) / 2), arg(grip.y()), "mousemove", arg(to.x()),
                 arg(to.y())});
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowGeometry().topLeft(), dropped, 10000);
        xdotool({"mouseup", "1"});
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowGeometry().topLeft(), snapped, 10000);
    }

    // Unplugged under the strip: the strip comes onto the left monitor at once and the
    // countdown goes on; the new place is written only at EXIT.
    void theRightMonitorUnpluggedUnderTheStrip() {
        QVERIFY(desktop.start(settingsAt({2500, 200})));
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowGeometry().topLeft(), QPoint(2500, 200), 10000);
        desktop.click({2500 + 56, 200 + 33});
        QVERIFY(counting(QRect(2500, 200, 163, 27)));

        QVERIFY(removeRight());
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowGeometry(), QRect(1757, 200, 163, 42), 10000);
        QVERIFY(counting(QRect(1757, 200, 163, 27)));
        QCOMPARE(desktop.program.state(), QProcess::Running);
        QCOMPARE(desktop.savedKey("Left"), QString("37500"));

        QVERIFY(desktop.exitAt({1757, 200}));
        QCOMPARE(desktop.savedKey("Left"), QString("26355"));
        QCOMPARE(desktop.savedKey("Top"), QString("3000"));
    }

    // Unplugged under the full-screen window: it fills the left monitor and the countdown
    // goes on; plugged in again, the big time goes back to the strip's monitor.
    void theRightMonitorUnpluggedUnderFullScreen() {
        QVERIFY(desktop.start(settingsAt({2500, 200})));
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowGeometry().topLeft(), QPoint(2500, 200), 10000);
        desktop.click({2500 + 56, 200 + 33});
        QVERIFY(desktop.chooseFromMenu({2580, 212}, 2));
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowGeometry(), QRect(1920, 0, 1920, 1050), 10000);
        QVERIFY(counting(QRect(1920, 262, 1920, 525)));

        QVERIFY(removeRight());
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowGeometry(), QRect(0, 0, 1920, 1050), 10000);
        QVERIFY(counting(QRect(0, 262, 1920, 525)));
        QCOMPARE(desktop.program.state(), QProcess::Running);

        QVERIFY(addRight());
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowGeometry(), QRect(1920, 0, 1920, 1050), 10000);
        QVERIFY(counting(QRect(1920, 262, 1920, 525)));
    }

    // The console's stored place is on no monitor: it opens on the strip's.
    void theConsoleOpensOnTheStripsMonitor() {
        QVERIFY(desktop.start(settingsAt({2500, 200}, "PrefLeft=75000\r\nPrefTop=1500\r\n")));
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowGeometry().topLeft(), QPoint(2500, 200), 10000);
        QVERIFY(desktop.chooseFromMenu({2580, 212}, 8));
        QString console;
        QTRY_VERIFY_WITH_TIMEOUT(!(console = desktop.findWindow(" Timer Console")).isEmpty(),
                                 10000);
        QTRY_VERIFY_WITH_TIMEOUT(Right.contains(desktop.frameGeometry(console)), 10000);
        xdotool({"windowactivate", "--sync", console, "key", "Escape"});
        QTRY_VERIFY_WITH_TIMEOUT(desktop.findWindow(" Timer Console").isEmpty(), 10000);
    }

    // The times-up box stands above every window, and on the strip's monitor.
    void theTimesUpBoxOpensOnTheStripsMonitor() {
        QVERIFY(desktop.start(settingsAt({2500, 200}, "SetTime=0:00:01\r\nIsPopMessage=True\r\n")));
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowGeometry().topLeft(), QPoint(2500, 200), 10000);
        desktop.click({2500 + 56, 200 + 33});
        QString box;
        QTRY_VERIFY_WITH_TIMEOUT(!(box = desktop.findWindow("TIME'S UP!")).isEmpty(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(Right.contains(desktop.frameGeometry(box)), 10000);
        xdotool({"windowactivate", "--sync", box, "key", "Return"});
        QTRY_VERIFY_WITH_TIMEOUT(desktop.findWindow("TIME'S UP!").isEmpty(), 10000);
    }
};

QTEST_MAIN(MonitorsEndToEndTest)
#include "tst_e2e_monitors.moc"
