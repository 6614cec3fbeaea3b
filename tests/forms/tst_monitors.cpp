// Where a window goes on several monitors: a laptop (1366 x 768) with a taller projector
// (1920 x 1080) to its right, and the 163 x 42 strip.
#include "forms/Monitors.h"

#include <QTest>

namespace {

// Both monitors start at y 0, and the projector begins at x 1366, where the laptop ends. The inner
// edge is x 1366 and the outer edge x 3286 (1366 + 1920).
const QRect Laptop(0, 0, 1366, 768);
const QRect Projector(1366, 0, 1920, 1080);
const QList<QRect> Desk{Laptop, Projector};

// The strip's top-left corner is given; its size is always 163 x 42.
QRect strip(int left, int top) {
    return QRect(left, top, 163, 42);
}

}  // namespace

class TestMonitors : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the monitors, the window as it was left and where it should be placed. A
    // strip fully on a monitor stays where it is; 1203 is 1366 - 163, flush with the inner edge.
    // Off the outer edge it is pulled back to 3123 (3286 - 163).
    void placeOnMonitors_data() {
        QTest::addColumn<QList<QRect>>("monitors");
        QTest::addColumn<QRect>("left");
        QTest::addColumn<QRect>("placed");
        QTest::newRow("wholly on the first") << Desk << strip(100, 200) << strip(100, 200);
        QTest::newRow("wholly on the second") << Desk << strip(2500, 200) << strip(2500, 200);
        QTest::newRow("against the inner edge") << Desk << strip(1203, 200) << strip(1203, 200);
        // At 1250 the strip has 116 pixels on the laptop and 47 on the projector, so it moves
        // fully onto the laptop, to 1203. At 1330 it has 36 against 127, so it moves to 1366.
        QTest::newRow("across the inner edge, more on the first")
            << Desk << strip(1250, 200) << strip(1203, 200);
        QTest::newRow("across the inner edge, more on the second")
            << Desk << strip(1330, 200) << strip(1366, 200);
        QTest::newRow("half off the outer edge") << Desk << strip(3200, 200) << strip(3123, 200);
        QTest::newRow("on a monitor that has gone") << Desk << strip(4000, 200) << strip(3123, 200);
        QTest::newRow("off the top left corner") << Desk << strip(-34, -60) << strip(0, 0);
        // Below the laptop there is no screen, so the strip goes back up the least way.
        QTest::newRow("below the shorter monitor") << Desk << strip(500, 900) << strip(500, 726);
        QTest::newRow("below the shorter monitor, partly on the taller")
            << Desk << strip(1300, 900) << strip(1366, 900);
        // 1266 to 1466 puts 100 pixels on each monitor; the tie goes to the laptop, at 1166 (1366
        // - 200).
        QTest::newRow("as far from both goes to the first")
            << Desk << QRect(1266, 200, 200, 42) << QRect(1166, 200, 200, 42);
        // One monitor gives the one-screen correction's results.
        QTest::newRow("one monitor, off its left edge")
            << QList<QRect>{Laptop} << strip(-34, 200) << strip(0, 200);
        QTest::newRow("one monitor, beyond its right and bottom edges")
            << QList<QRect>{Laptop} << strip(1333, 1333) << strip(1203, 726);
        // The 1500-pixel window cannot fit the 1366 monitor; it is aligned to the right edge, at
        // 1366 - 1500 = -134.
        QTest::newRow("one monitor, the window wider than it")
            << QList<QRect>{Laptop} << QRect(-10, 0, 1500, 42) << QRect(-134, 0, 1500, 42);
        // With no monitors the window is returned unchanged.
        QTest::newRow("no monitor at all") << QList<QRect>{} << strip(-500, 0) << strip(-500, 0);
    }
    void placeOnMonitors() {
        QFETCH(QList<QRect>, monitors);
        QFETCH(QRect, left);
        QFETCH(QRect, placed);
        QCOMPARE(forms::placeOnMonitors(left, monitors), placed);
    }

    // Full screen goes to the monitor that holds the strip's centre.
    void monitorHolding_data() {
        // A gap between the two, as between monitors that do not touch.
        const QList<QRect> apart{QRect(0, 0, 1000, 800), QRect(1100, 0, 1000, 800)};
        // Each row gives the monitors, the window and the index of the monitor expected, or -1 for
        // none.
        QTest::addColumn<QList<QRect>>("monitors");
        QTest::addColumn<QRect>("window");
        QTest::addColumn<qsizetype>("monitor");
        QTest::newRow("on the first") << Desk << strip(100, 200) << qsizetype(0);
        // A strip at 1286 has its centre at 1367.5, just past 1366; at 1284 the centre is 1365.5,
        // still on the laptop.
        QTest::newRow("centre just over the inner edge")
            << Desk << strip(1286, 200) << qsizetype(1);
        QTest::newRow("centre just short of the inner edge")
            << Desk << strip(1284, 200) << qsizetype(0);
        // The centre at 581.5, 921 is below the laptop's 768 rows and left of the projector, yet
        // index 0 is expected.
        QTest::newRow("centre below the shorter monitor, on none")
            << Desk << strip(500, 900) << qsizetype(0);
        // At 960 the strip has 40 pixels on the first monitor and 23 on the second. At 1000 it has
        // none on the first, which ends at 999, and 63 on the second.
        QTest::newRow("centre in the gap, more on the first")
            << apart << strip(960, 100) << qsizetype(0);
        QTest::newRow("centre in the gap, more on the second")
            << apart << strip(1000, 100) << qsizetype(1);
        // At x 5000 the strip overlaps neither monitor and the second one, the nearer, is
        // expected.
        QTest::newRow("beyond every monitor") << apart << strip(5000, 100) << qsizetype(1);
        // With no monitors the answer is -1.
        QTest::newRow("no monitor") << QList<QRect>{} << strip(0, 0) << qsizetype(-1);
    }
    void monitorHolding() {
        QFETCH(QList<QRect>, monitors);
        QFETCH(QRect, window);
        QFETCH(qsizetype, monitor);
        QCOMPARE(forms::monitorHolding(window, monitors), monitor);
    }

    // Each row gives a window and whether it lies on no monitor of Desk.
    void onNoMonitor_data() {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<bool>("onNone");
        QTest::newRow("wholly on one") << strip(100, 100) << false;
        // At 3285 the strip covers the projector's last column, since the projector ends at 3286.
        QTest::newRow("one pixel on the second") << strip(3285, 100) << false;
        QTest::newRow("touching the outer edge from beyond") << strip(3286, 100) << true;
        // The laptop's rows end at 767, and the projector starts at x 1366, so a strip at 100, 768
        // touches neither.
        QTest::newRow("below the shorter monitor") << strip(100, 768) << true;
    }
    void onNoMonitor() {
        QFETCH(QRect, window);
        QFETCH(bool, onNone);
        QCOMPARE(forms::onNoMonitor(window, Desk), onNone);
    }
};

// Factory that main passes to runTestClasses.
QObject* newTestMonitors() {
    return new TestMonitors;
}

#include "tst_monitors.moc"
