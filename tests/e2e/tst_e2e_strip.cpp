// The compact strip drawn larger on a real desktop: started at the size Timer.ini gives, drawn
// sharp at it, made larger from the pop-up menu by the keyboard, dragged, snapped and ended by
// its EXIT button, which writes its place.
#include "Desktop.h"
#include "support/ImageDetail.h"

#include <QTest>

namespace {

QString arg(int value) {
    return QString::number(value);
}

// The menu's entries by the keyboard: "Strip size" is the seventh, and opens its own menu at
// its first entry, "100 %".
QStringList stripSizeKeys(int entry) {
    QStringList keys;
    for (int i = 0; i < 7; ++i) keys << "Down";
    keys << "Right";
    for (int i = 0; i < entry; ++i) keys << "Down";
    return keys << "Return";
}

}  // namespace

class StripEndToEndTest : public QObject {
    Q_OBJECT

    Desktop desktop;

    // Starts the program with its compact window's corner at that place (in pixels) and the
    // other settings given, and waits for it there at that size.
    bool startAt(const QRect& window, const QByteArray& settings) {
        const QByteArray ini = "[Settings]\r\nLeft=" + QByteArray::number(window.x() * 15) +
                               "\r\nTop=" + QByteArray::number(window.y() * 15) + "\r\n" + settings;
        return desktop.start(ini) &&
               QTest::qWaitFor([&] { return desktop.windowGeometry() == window; }, 10000);
    }

private slots:
    void initTestCase() { QVERIFY(desktop.setUp()); }
    void cleanupTestCase() { desktop.tearDown(); }
    void cleanup() { xdotool({"mouseup", "1"}); }

    // Each of the title's own rows is two rows of the screen, one colour from edge to edge of
    // the pair; the EXIT caption has the detail of type drawn at that size.
    void startsAtTheSavedSizeDrawnSharp() {
        const QRect window(100, 200, 326, 84);
        QVERIFY(startAt(window, "StripScale=2\r\n"));
        // EXIT stands at twice its own place on the button strip.
        const QRect exitButton(window.x() + 14, window.y() + 56, 62, 22);
        QTRY_VERIFY_WITH_TIMEOUT(count(grab(exitButton), red) > 20, 10000);

        const QImage title = grab(QRect(window.x() + 1, window.y(), 1, 56));
        int steps = 0;
        for (int y = 1; y < title.height(); ++y) {
            if (title.pixel(0, y) == title.pixel(0, y - 1)) continue;
            QVERIFY2(y % 2 == 0, qPrintable(QString("the title changes colour at row %1").arg(y)));
            ++steps;
        }
        QVERIFY2(steps >= 10, qPrintable(QString("%1 steps of the title's colour").arg(steps)));
        QVERIFY(detailedBlocks(grab(exitButton)) > 10);
    }

    // "Strip size" > "300 %" grows the strip from its corner; grown off the screen's right
    // edge, it comes back onto the screen.
    void theMenuMakesItLarger() {
        QVERIFY(startAt(QRect(600, 300, 326, 84), "StripScale=2\r\n"));
        QVERIFY(desktop.chooseFromMenu({760, 320}, stripSizeKeys(3)));
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowGeometry(), QRect(535, 300, 489, 126), 10000);
        QCOMPARE(desktop.savedKey("StripScale"), QString("3"));
        QTRY_VERIFY_WITH_TIMEOUT(count(grab(QRect(535 + 21, 300 + 84, 93, 33)), red) > 20, 10000);
    }

    // Dropped partly beyond the right edge, the strip snaps to it at its own width; EXIT,
    // where it is drawn, ends the program and writes the strip's top-left corner.
    void dragSnapAndExit() {
        QVERIFY(startAt(QRect(100, 200, 326, 84), "StripScale=2\r\n"));
        const QPoint from(110, 220), to(910, 320);
        xdotool({"mousemove", arg(from.x()), arg(from.y()), "mousedown", "1"});
        xdotool({"mousemove", arg((from.x() + to.x()) / 2), arg((from.y() + to.y()) / 2),
                 "mousemove", arg(to.x()), arg(to.y())});
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowGeometry().topLeft(), QPoint(900, 300), 10000);
        xdotool({"mouseup", "1"});
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowGeometry(), QRect(698, 300, 326, 84), 10000);

        desktop.click(QPoint(698, 300) + QPoint(40, 66));
        QVERIFY(desktop.program.waitForFinished(10000));
        QCOMPARE(desktop.program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(desktop.program.exitCode(), 0);
        QCOMPARE(desktop.savedKey("Left"), QString("10470"));
        QCOMPARE(desktop.savedKey("Top"), QString("4500"));
        QCOMPARE(desktop.savedKey("StripScale"), QString("2"));
    }
};

QTEST_MAIN(StripEndToEndTest)
#include "tst_e2e_strip.moc"
