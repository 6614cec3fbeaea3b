// The real program on a virtual screen: where its window appears, that GO! runs the
// clock, and that EXIT ends it and saves its place.
#include "Desktop.h"

#include <QTest>

class EndToEndTest : public QObject {
    Q_OBJECT

    Desktop desktop;

private slots:
    void initTestCase() { QVERIFY(desktop.setUp()); }
    void cleanupTestCase() { desktop.tearDown(); }

    void windowAppearsAtItsStoredPlace() {
        QVERIFY(desktop.start("[Settings]\r\nLeft=1500\r\nTop=3000\r\n"));
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowGeometry(), QRect(100, 200, 163, 42), 10000);
        // The title strip runs from blue at its top edge towards black.
        QTRY_VERIFY_WITH_TIMEOUT(blue(grab(QRect(100, 200, 163, 42)).pixel(2, 0)), 10000);
        const QImage strip = grab(QRect(100, 200, 163, 42));
        for (int x : {0, 40, 120, 162})
            QVERIFY2(blue(strip.pixel(x, 0)), qPrintable(QString::number(x)));
        QVERIFY(qBlue(strip.pixel(2, 20)) < qBlue(strip.pixel(2, 0)));
    }

    // The caption lights up under the pointer and goes back once the leave poll sees the
    // pointer elsewhere.
    void goLightsUpUnderThePointer() {
        QVERIFY(!desktop.windowId.isEmpty());
        const QRect caption(100 + 44, 200 + 27, 20, 10);
        xdotool({"mousemove", "156", "233"});
        QTRY_VERIFY_WITH_TIMEOUT(count(grab(caption), white) > 0, 5000);
        xdotool({"mousemove", "600", "600"});
        QTRY_VERIFY_WITH_TIMEOUT(
            count(grab(caption), white) == 0 && count(grab(caption), green) > 0, 5000);
    }

    void goRunsTheClock() {
        QVERIFY(!desktop.windowId.isEmpty());
        const QRect time(100, 200, 163, 27);
        const QImage before = grab(time);
        desktop.click({100 + 56, 200 + 33});
        QTRY_VERIFY_WITH_TIMEOUT(grab(time) != before, 5000);
    }

    void exitEndsTheProgramAndSavesItsPlace() {
        QVERIFY(!desktop.windowId.isEmpty());
        xdotool({"windowmove", desktop.windowId, "300", "400"});
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowGeometry().topLeft(), QPoint(300, 400), 10000);

        QVERIFY(desktop.exitAt({300, 400}));
        QCOMPARE(desktop.savedKey("Left"), QString("4500"));
        QCOMPARE(desktop.savedKey("Top"), QString("6000"));
    }

    // The place comes back as it was stored when the window was never moved.
    void exitKeepsAnUnmovedPlace() {
        QVERIFY(desktop.start("[Settings]\r\nLeft=1500\r\nTop=3000\r\n"));
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowGeometry().topLeft(), QPoint(100, 200), 10000);
        QVERIFY(desktop.exitAt({100, 200}));
        QCOMPARE(desktop.savedKey("Left"), QString("1500"));
        QCOMPARE(desktop.savedKey("Top"), QString("3000"));
    }

    // The box is a window of its own; closing it must not end the program, whose only
    // window is a tool window.
    void programOutlivesTheTimesUpBox() {
        QVERIFY(desktop.start(
            "[Settings]\r\nSetTime=0:00:01\r\nIsPopMessage=True\r\nLeft=0\r\nTop=0\r\n"));
        desktop.click({56, 33});
        QString box;
        QTRY_VERIFY_WITH_TIMEOUT(
            !(box = xdotool({"search", "--onlyvisible", "--name", "TIME'S UP!"})).isEmpty(), 10000);
        xdotool({"windowactivate", "--sync", box, "key", "Return"});
        QTRY_VERIFY_WITH_TIMEOUT(
            xdotool({"search", "--onlyvisible", "--name", "TIME'S UP!"}).isEmpty(), 10000);

        xdotool({"windowmove", desktop.windowId, "150", "300"});
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowGeometry().topLeft(), QPoint(150, 300), 10000);
        QVERIFY(desktop.exitAt({150, 300}));
        QCOMPARE(desktop.savedKey("Left"), QString("2250"));
    }
};

QTEST_MAIN(EndToEndTest)
#include "tst_e2e.moc"
