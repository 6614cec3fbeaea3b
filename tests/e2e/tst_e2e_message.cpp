// The message to the speaker on a real desktop, sent by the command line to the running
// timer over a session bus of the suite's own: read from the screen under the strip and
// under the big time, and dismissed there with a click.
#include "Desktop.h"
#include "Invocation.h"

#include <QRegularExpression>
#include <QTest>

class MessageEndToEndTest : public QObject {
    Q_OBJECT

    Desktop desktop;
    PrivateBus bus;

    QString program() const { return desktop.filePath(PROGRAM_NAME); }
    QString status() { return runToEnd(program(), {"--status"}).out; }

private slots:
    void initTestCase() {
        const QByteArray address = bus.start();
        QVERIFY(!address.isEmpty());
        // The timer and every invocation share the suite's bus.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        QVERIFY(desktop.setUp());
    }
    void cleanupTestCase() {
        desktop.tearDown();
        bus.stop();
    }

    void shownAndDismissed_data() {
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("under the strip") << false;
        QTest::newRow("under the big time") << true;
    }
    void shownAndDismissed() {
        QFETCH(bool, fullScreen);
        QVERIFY(desktop.start("[Settings]\r\nLeft=3000\r\nTop=3000\r\nIsFullScreen=" +
                              QByteArray(fullScreen ? "True" : "False") + "\r\n"));
        QTRY_VERIFY_WITH_TIMEOUT(status().contains("ready"), 10000);
        const QRect window = desktop.windowGeometry();
        const QImage before = grab(window);
        QCOMPARE(runToEnd(program(), {"--message=Wrap up, please"}).exitCode, 0);

        // Where the message shows: the banner window, or the window below the big time, which
        // gives up its lower part to it.
        QRect area;
        const QString banner = "Message to the speaker";
        if (fullScreen) {
            area = QRect(window.x(), window.y() + window.height() * 56 / 100, window.width(),
                         window.height() * 30 / 100);
        } else {
            QString id;
            QTRY_VERIFY_WITH_TIMEOUT(!(id = desktop.findWindow(banner)).isEmpty(), 10000);
            area = desktop.windowGeometry(id);
            const QRect strip = desktop.windowGeometry();
            QCOMPARE(area.top(), strip.bottom() + 1);
            QVERIFY(area.left() <= strip.center().x() && strip.center().x() <= area.right());
        }
        QTRY_VERIFY_WITH_TIMEOUT(count(grab(area), white) > 100, 10000);
        QVERIFY(status().contains("message Wrap up, please"));

        desktop.click(area.center());
        QTRY_VERIFY_WITH_TIMEOUT(
            status().contains(QRegularExpression("dismissed \\d\\d:\\d\\d:\\d\\d Wrap up, please")),
            10000);
        // Gone, and the window as it was before.
        QTRY_VERIFY_WITH_TIMEOUT(desktop.findWindow(banner).isEmpty(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(grab(window) == before, 10000);
    }
};

QTEST_MAIN(MessageEndToEndTest)
#include "tst_e2e_message.moc"
