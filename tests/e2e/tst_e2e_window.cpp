// The window without a title bar on a real desktop: dragged by its time, snapped to the
// screen's edges, kept above other windows, the pop-up menu driven by the keyboard, and the
// place written at every end asked for.
#include "Desktop.h"

#include <QTest>
#include <csignal>

namespace {

QString arg(int value) {
    return QString::number(value);
}

// The window manager's state of a window, as xprop lists it.
bool above(const QString& window) {
    QProcess prop;
    prop.start("xprop", {"-id", window, "_NET_WM_STATE"});
    if (!prop.waitForFinished(10000)) return false;
    return prop.readAllStandardOutput().contains("_NET_WM_STATE_ABOVE");
}

// A light menu background with dark writing on it: drawn, so it has the keyboard.
bool drawnMenu(const QImage& image) {
    const int light = count(image, [](QRgb p) { return qGray(p) > 200; });
    const int dark = count(image, [](QRgb p) { return qGray(p) < 80; });
    return light > image.width() * image.height() / 2 && dark > 0;
}

}  // namespace

class WindowEndToEndTest : public QObject {
    Q_OBJECT

    Desktop desktop;

    // Starts the program with its compact window at that place (in pixels) and the other
    // settings given, and waits for it there.
    bool startAt(const QPoint& place, const QByteArray& settings = {}) {
        const QByteArray ini = "[Settings]\r\nLeft=" + QByteArray::number(place.x() * 15) +
                               "\r\nTop=" + QByteArray::number(place.y() * 15) + "\r\n" + settings;
        return desktop.start(ini) &&
               QTest::qWaitFor([&] { return desktop.windowGeometry().topLeft() == place; }, 10000);
    }

    QStringList programWindows() {
        return xdotool({"search", "--onlyvisible", "--pid", arg(desktop.program.processId())})
            .split('\n', Qt::SkipEmptyParts);
    }

    // Presses the left button at from, moves to to and waits until the window has come
    // with the pointer, then lets go; false when it did not follow.
    bool drag(const QPoint& from, const QPoint& to) {
        const QPoint start = desktop.windowGeometry().topLeft();
        xdotool({"mousemove", arg(from.x()), arg(from.y()), "mousedown", "1"});
        xdotool({"mousemove", arg((from.x() + to.x()) / 2), arg((from.y() + to.y()) / 2),
                 "mousemove", arg(to.x()), arg(to.y())});
        const bool followed = QTest::qWaitFor(
            [&] { return desktop.windowGeometry().topLeft() == start + (to - from); }, 10000);
        xdotool({"mouseup", "1"});
        return followed;
    }

    // Right-clicks there and waits for the menu to be drawn; its window, or empty.
    QString openMenu(const QPoint& at) {
        desktop.click(at, 3);
        // The menu opens with its corner at the pointer.
        QString menu;
        // None found by then leaves it empty.
        (void)QTest::qWaitFor(
            [&] {
                for (const QString& window : programWindows())
                    if (window != desktop.windowId &&
                        desktop.windowGeometry(window).topLeft() == at &&
                        drawnMenu(grab(desktop.windowGeometry(window))))
                        menu = window;
                return !menu.isEmpty();
            },
            10000);
        return menu;
    }

    // Right-clicks there and chooses the entry so many places down by the keyboard; false
    // when the menu did not open or did not close.
    bool chooseFromMenu(const QPoint& at, int downs) {
        const QString menu = openMenu(at);
        if (menu.isEmpty()) return false;
        QStringList keys{"key", "--delay", "50"};
        for (int i = 0; i < downs; ++i) keys << "Down";
        xdotool(keys << "Return");
        return QTest::qWaitFor([&] { return !programWindows().contains(menu); }, 10000);
    }

private slots:
    void initTestCase() { QVERIFY(desktop.setUp()); }
    void cleanupTestCase() { desktop.tearDown(); }
    void cleanup() { xdotool({"mouseup", "1"}); }

    void dragMovesTheWindowByThePointersTravel() {
        QVERIFY(startAt({100, 200}, "IsSticky=False\r\n"));
        QVERIFY(drag({180, 212}, {330, 252}));
        // Once let go, the window stays where it was dropped.
        xdotool({"mousemove", "600", "600"});
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowGeometry(), QRect(250, 240, 163, 42), 10000);
        QVERIFY(above(desktop.windowId));
    }

    // The drag itself does not snap; the drop does, with no move after it.
    void aWindowDroppedNearAnEdgeSnaps_data() {
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QPoint>("dropped");
        QTest::addColumn<QPoint>("snapped");
        QTest::newRow("near the top") << QPoint(380, 22) << QPoint(300, 10) << QPoint(300, 0);
        QTest::newRow("partly beyond the right edge")
            << QPoint(980, 312) << QPoint(900, 300) << QPoint(861, 300);
    }
    void aWindowDroppedNearAnEdgeSnaps() {
        QFETCH(QPoint, to);
        QFETCH(QPoint, dropped);
        QFETCH(QPoint, snapped);
        QVERIFY(startAt({300, 300}));
        const QPoint from(380, 312);
        xdotool({"mousemove", arg(from.x()), arg(from.y()), "mousedown", "1"});
        xdotool({"mousemove", arg((from.x() + to.x()) / 2), arg((from.y() + to.y()) / 2),
                 "mousemove", arg(to.x()), arg(to.y())});
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowGeometry().topLeft(), dropped, 10000);
        xdotool({"mouseup", "1"});
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowGeometry().topLeft(), snapped, 10000);
    }

    // Every end asked for writes the place as EXIT does; full screen leaves the saved one.
    // The program ends normally, not killed by the signal.
    void aSignalToEndWritesThePlace_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("TERM") << int(SIGTERM) << false;
        QTest::newRow("INT") << int(SIGINT) << false;
        QTest::newRow("HUP") << int(SIGHUP) << false;
        QTest::newRow("TERM, full screen") << int(SIGTERM) << true;
    }
    void aSignalToEndWritesThePlace() {
        QFETCH(int, signal);
        QFETCH(bool, fullScreen);
        if (fullScreen) {
            QVERIFY(desktop.start("[Settings]\r\nLeft=1500\r\nTop=3000\r\nIsFullScreen=True\r\n"));
            // Drawn, so the program has reached its event loop.
            QTRY_VERIFY_WITH_TIMEOUT(count(grab(QRect(0, 184, 1024, 369)), white) > 1000, 10000);
        } else {
            QVERIFY(startAt({100, 200}, "IsSticky=False\r\n"));
            QVERIFY(drag({180, 212}, {330, 252}));
        }

        QCOMPARE(::kill(pid_t(desktop.program.processId()), signal), 0);

        QVERIFY(desktop.program.waitForFinished(10000));
        QCOMPARE(desktop.program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(desktop.program.exitCode(), 0);
        QCOMPARE(desktop.savedKey("Left"), QString(fullScreen ? "1500" : "3750"));
        QCOMPARE(desktop.savedKey("Top"), QString(fullScreen ? "3000" : "3600"));
    }

    void shhhhWritesItsChoiceAtOnce() {
        QVERIFY(startAt({100, 200}));
        QCOMPARE(desktop.savedKey("IsSilent"), QString("none"));
        QVERIFY(chooseFromMenu({180, 212}, 4));
        QTRY_COMPARE_WITH_TIMEOUT(desktop.savedKey("IsSilent"), QString("True"), 10000);
        QVERIFY(chooseFromMenu({180, 212}, 4));
        QTRY_COMPARE_WITH_TIMEOUT(desktop.savedKey("IsSilent"), QString("False"), 10000);
    }

    void countPastZeroWritesItsChoiceAtOnce() {
        QVERIFY(startAt({100, 200}));
        QCOMPARE(desktop.savedKey("IsOvertime"), QString("none"));
        QVERIFY(chooseFromMenu({180, 212}, 5));
        QTRY_COMPARE_WITH_TIMEOUT(desktop.savedKey("IsOvertime"), QString("True"), 10000);
        QVERIFY(chooseFromMenu({180, 212}, 5));
        QTRY_COMPARE_WITH_TIMEOUT(desktop.savedKey("IsOvertime"), QString("False"), 10000);
        // The entries after it keep their places.
        QCOMPARE(desktop.savedKey("IsSilent"), QString("none"));
    }

    void stickyOffLetsTheWindowStayNearAnEdge() {
        QVERIFY(startAt({300, 300}));
        QVERIFY(chooseFromMenu({380, 312}, 3));
        QTRY_COMPARE_WITH_TIMEOUT(desktop.savedKey("IsSticky"), QString("False"), 10000);
        QVERIFY(drag({380, 312}, {380, 22}));
        xdotool({"mousemove", "384", "24"});
        xdotool({"mousemove", "390", "26"});
        // The moves reached the time: its tool tip came up under the pointer.
        QTRY_VERIFY_WITH_TIMEOUT(programWindows().size() > 1, 10000);
        QCOMPARE(desktop.windowGeometry().topLeft(), QPoint(300, 10));
    }

    // Full screen covers all but the 450-twip (30-pixel) strip at the bottom, shows the
    // time whole, and stays above other windows; the compact window comes back where it
    // was.
    void fullScreenAndBack() {
        QVERIFY(startAt({100, 200}));
        QVERIFY(chooseFromMenu({180, 212}, 2));
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowGeometry(), QRect(0, 0, 1024, 738), 10000);
        QCOMPARE(desktop.savedKey("IsFullScreen"), QString("True"));
        QCOMPARE(desktop.savedKey("Left"), QString("1500"));
        const QRect bigTime(0, 184, 1024, 369);
        QTRY_VERIFY_WITH_TIMEOUT(count(grab(bigTime), white) > 1000, 10000);
        const QImage time = grab(bigTime);
        for (int x : {0, 1, 1022, 1023})
            QVERIFY2(count(time.copy(x, 0, 1, time.height()), white) == 0,
                     qPrintable(QString("column %1 is lit").arg(x)));
        QVERIFY(above(desktop.windowId));

        QVERIFY(chooseFromMenu({512, 368}, 2));
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowGeometry(), QRect(100, 200, 163, 42), 10000);
        QCOMPARE(desktop.savedKey("IsFullScreen"), QString("False"));
        QVERIFY(above(desktop.windowId));
    }

    void alwaysOnTopComesAndGoes() {
        QVERIFY(startAt({100, 200}));
        QTRY_VERIFY_WITH_TIMEOUT(above(desktop.windowId), 10000);
        QVERIFY(chooseFromMenu({180, 212}, 1));
        QTRY_VERIFY_WITH_TIMEOUT(!above(desktop.windowId), 10000);
        QCOMPARE(desktop.savedKey("IsOnTop"), QString("False"));
        QVERIFY(chooseFromMenu({180, 212}, 1));
        QTRY_VERIFY_WITH_TIMEOUT(above(desktop.windowId), 10000);
        QCOMPARE(desktop.savedKey("IsOnTop"), QString("True"));
        QCOMPARE(desktop.windowGeometry(), QRect(100, 200, 163, 42));
    }

    // The console stands above a window that is not topmost while it is open.
    void controlPanelLiftsAlwaysOnTopWhileOpen() {
        QVERIFY(startAt({100, 200}));
        QTRY_VERIFY_WITH_TIMEOUT(above(desktop.windowId), 10000);
        QVERIFY(chooseFromMenu({180, 212}, 8));
        QString console;
        QTRY_VERIFY_WITH_TIMEOUT(!(console = desktop.findWindow(" Timer Console")).isEmpty(),
                                 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!above(desktop.windowId), 10000);

        xdotool({"windowactivate", "--sync", console, "key", "Escape"});
        QTRY_VERIFY_WITH_TIMEOUT(desktop.findWindow(" Timer Console").isEmpty(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(above(desktop.windowId), 10000);
    }

    // The menu opens to the right of the pointer, clear of the time.
    void theCountdownGoesOnWhileTheMenuIsOpen() {
        QVERIFY(startAt({100, 200}));
        const QRect time(100, 200, 150, 27);
        QTRY_VERIFY_WITH_TIMEOUT(count(grab(time), white) > 0, 10000);
        desktop.click({156, 233});
        const QImage started = grab(time);
        QTRY_VERIFY_WITH_TIMEOUT(grab(time) != started, 10000);

        const QString menu = openMenu({256, 204});
        QVERIFY(!menu.isEmpty());
        const QImage underMenu = grab(time);
        QTRY_VERIFY_WITH_TIMEOUT(grab(time) != underMenu, 10000);
        QVERIFY(programWindows().contains(menu));
        xdotool({"key", "Escape"});
        QTRY_VERIFY_WITH_TIMEOUT(!programWindows().contains(menu), 10000);
    }

    void exitFromTheMenuWritesThePlace() {
        QVERIFY(startAt({100, 200}, "IsSticky=False\r\n"));
        QVERIFY(drag({180, 212}, {330, 252}));
        QVERIFY(chooseFromMenu({330, 252}, 11));
        QVERIFY(desktop.program.waitForFinished(10000));
        QCOMPARE(desktop.program.exitCode(), 0);
        QCOMPARE(desktop.savedKey("Left"), QString("3750"));
        QCOMPARE(desktop.savedKey("Top"), QString("3600"));
    }
};

QTEST_MAIN(WindowEndToEndTest)
#include "tst_e2e_window.moc"
