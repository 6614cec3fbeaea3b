// The program through the desktop's accessibility bus, as a screen reader reads it: the
// suite starts a session bus of its own and at-spi2-core's bus launcher on it, switches the
// screen reader on as a reader does (org.a11y.Status ScreenReaderEnabled), and reads the
// program's tree over the AT-SPI interfaces. It presses GO! by its action and hears the time
// change, walks and presses the strip with the keyboard, opens the menu with the Menu key
// and Shift+F10, leaves full screen with Escape, reads every field of the console, and
// counts to a time of day typed into its dialog.
#include "AccessReader.h"
#include "Desktop.h"
#include "Invocation.h"

#include <QProcessEnvironment>
#include <QTest>

namespace {

QString arg(qint64 value) {
    return QString::number(value);
}

}  // namespace

class AccessEndToEndTest : public QObject {
    Q_OBJECT

    Desktop desktop;
    PrivateBus bus;
    AccessBus access;
    Reader reader;
    Node app;

    // The program's window of that name, as the reader sees it.
    Node window(const QString& name) {
        for (const Node& n : reader.children(app))
            if (reader.name(n) == name) return n;
        return {};
    }
    Node strip() { return window("Vandrelix Timer"); }

    // The time as the compact window shows it.
    QString shownTime() {
        const Node time = reader.find(strip(), [&](const Node& n) {
            return reader.role(n) == "label" && reader.has(n, AtSpiState::Showing) &&
                   reader.description(n) == "right-click to show console";
        });
        return time.isNull() ? QStringLiteral("no time label") : reader.name(time);
    }

    Node focusedButton() {
        return reader.find(strip(), [&](const Node& n) {
            return reader.role(n) == "push button" && reader.has(n, AtSpiState::Focused);
        });
    }

    // The keys, typed into the strip once it has the focus.
    void type(const QStringList& keys) {
        xdotool({"windowactivate", "--sync", desktop.windowId});
        xdotool(QStringList{"key", "--delay", "100"} + keys);
    }

    int windowCount() {
        return xdotool({"search", "--onlyvisible", "--pid", arg(desktop.program.processId())})
            .split('\n', Qt::SkipEmptyParts)
            .size();
    }

    // Opens the menu with those keys and chooses the entry by the keys after them.
    bool chooseFromMenu(const QString& menuKey, const QStringList& choice) {
        const int before = windowCount();
        type({menuKey});
        if (!QTest::qWaitFor([&] { return windowCount() > before; }, 10000)) return false;
        xdotool(QStringList{"key", "--delay", "100"} + choice);
        return true;
    }

private slots:
    void initTestCase() {
        const QByteArray address = bus.start();
        QVERIFY(!address.isEmpty());
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);

        // The dialog's time is typed in the 24-hour form.
        qputenv("LC_ALL", "C.UTF-8");
        QString why;
        QVERIFY2(access.start(address, reader, &why), qPrintable(why));

        QVERIFY(desktop.setUp());
        QVERIFY(desktop.start("[Settings]\r\nLeft=1500\r\nTop=1500\r\nIsSilent=True\r\n"));
        QTRY_VERIFY_WITH_TIMEOUT(!(app = reader.application(desktop.program.processId())).isNull(),
                                 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!strip().isNull(), 10000);
    }

    void cleanupTestCase() {
        desktop.tearDown();
        access.stop();
        bus.stop();
    }

    // Every button of the strip is a named push button whose Press clicks it; the time
    // label reads the time as it changes.
    void stripByItsActions() {
        const Node window = strip();
        QCOMPARE(reader.role(window), "frame");  // AT-SPI's name for a top-level window
        QStringList names;
        for (const Node& button : reader.all(window, "push button")) {
            names << reader.name(button);
            QVERIFY(reader.actions(button).contains("Press"));
            QVERIFY(reader.has(button, AtSpiState::Enabled));
        }
        QCOMPARE(names, QStringList({"EXIT", "GO!", "PAUSE", "RESET"}));

        QCOMPARE(shownTime(), "0:15:00");
        QVERIFY(reader.doAction(reader.find(window, "push button", "GO!"), "Press"));
        QTRY_COMPARE_WITH_TIMEOUT(shownTime(), "0:14:59", 10000);
        QVERIFY(reader.doAction(reader.find(window, "push button", "PAUSE"), "Press"));
        QTRY_COMPARE_WITH_TIMEOUT(shownTime(), "PAUSED", 10000);
        QVERIFY(reader.doAction(reader.find(window, "push button", "RESET"), "Press"));
        QTRY_COMPARE_WITH_TIMEOUT(shownTime(), "0:15:00", 10000);
    }

    // Tab walks the strip and round again; Space and Enter press the button with the
    // focus. The reader's Press left the focus on RESET, as a click would.
    void stripByKeys() {
        xdotool({"windowactivate", "--sync", desktop.windowId});
        QTRY_COMPARE_WITH_TIMEOUT(reader.name(focusedButton()), "RESET", 10000);
        type({"Tab"});
        QTRY_COMPARE_WITH_TIMEOUT(reader.name(focusedButton()), "EXIT", 10000);
        type({"Tab"});
        QTRY_COMPARE_WITH_TIMEOUT(reader.name(focusedButton()), "GO!", 10000);
        type({"space"});
        QTRY_COMPARE_WITH_TIMEOUT(shownTime(), "0:14:59", 10000);
        type({"Tab"});
        QTRY_COMPARE_WITH_TIMEOUT(reader.name(focusedButton()), "PAUSE", 10000);
        type({"Return"});
        QTRY_COMPARE_WITH_TIMEOUT(shownTime(), "PAUSED", 10000);
        type({"Tab", "space"});
        QTRY_COMPARE_WITH_TIMEOUT(shownTime(), "0:15:00", 10000);
        QCOMPARE(reader.name(focusedButton()), "RESET");
    }

    // The Menu key opens the menu on the strip; its "Full Screen mode" fills the screen, and
    // Escape there does what the entry does. Shift+F10 opens it on the full-screen time.
    void menuAndEscape() {
        QVERIFY(chooseFromMenu("Menu", {"Down", "Down", "Return"}));
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowGeometry().width(), 1024, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(desktop.savedKey("IsFullScreen"), "True", 10000);

        QVERIFY(chooseFromMenu("shift+F10", {"Escape"}));  // the menu closes; the layout stays
        QTRY_COMPARE_WITH_TIMEOUT(windowCount(), 1, 10000);
        QCOMPARE(desktop.windowGeometry().width(), 1024);

        type({"Escape"});
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowGeometry(), QRect(100, 100, 163, 42), 10000);
        QCOMPARE(desktop.savedKey("IsFullScreen"), "False");
    }

    // Shift+F10 and Control Panel, three entries above Exit, open the console, whose every
    // field, group, button and link a reader can name; Cancel by its action closes it.
    void consoleByItsNames() {
        QVERIFY(chooseFromMenu("shift+F10", {"Up", "Up", "Up", "Up", "Return"}));
        Node console;
        QTRY_VERIFY_WITH_TIMEOUT(!(console = window(" Timer Console")).isNull(), 10000);
        QCOMPARE(reader.role(console), "dialog");

        QStringList fields;
        for (const Node& field : reader.all(console, "text")) fields << reader.name(field);
        fields.sort();
        QCOMPARE(fields, QStringList({"Countdown From: Hours", "Countdown From: Minutes",
                                      "Countdown From: Seconds", "Pause message",
                                      "Popup message at times-up", "Sound Warning At: Hours",
                                      "Sound Warning At: Minutes", "Sound Warning At: Seconds",
                                      "Time's up message"}));
        QStringList groups;
        for (const Node& group : reader.all(console, "panel")) groups << reader.name(group);
        groups.sort();
        QCOMPARE(groups, QStringList({"Countdown From", "Sound Warning At"}));
        QStringList links;
        for (const Node& link : reader.all(console, "link")) links << reader.name(link);
        QCOMPARE(links, QStringList({"Visit My Website", "E-mail Me"}));

        const Node save = reader.find(console, "push button", "Save");
        const Node cancel = reader.find(console, "push button", "Cancel");
        QVERIFY(reader.actions(save).contains("Press Alt+S"));
        QVERIFY(reader.actions(cancel).contains("Press Alt+C"));
        QVERIFY(reader.doAction(cancel, "Press"));
        QTRY_VERIFY_WITH_TIMEOUT(desktop.findWindow(" Timer Console").isEmpty(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(window(" Timer Console").isNull(), 10000);
    }

    // The Menu key and the entry above Agenda open a dialog whose field a reader names and
    // which has the focus; the hours and minutes typed and Enter start the countdown to
    // that time, as --status tells.
    void countToATimeByKeys() {
        const QTime later = QTime::currentTime().addSecs(2 * 3600);
        const QTime end(later.hour(), later.minute());
        QVERIFY(chooseFromMenu("Menu", {"Up", "Up", "Up", "Return"}));
        Node dialog;
        QTRY_VERIFY_WITH_TIMEOUT(!(dialog = window("Count to a time of day")).isNull(), 10000);
        QCOMPARE(reader.role(dialog), "dialog");
        const Node field = reader.find(dialog, "spin box", "Time of day");
        QVERIFY(!field.isNull());
        QVERIFY(!reader.description(field).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(reader.has(field, AtSpiState::Focused), 10000);

        QStringList keys{"key", "--delay", "100"};
        for (const QChar digit : end.toString("HHmm")) keys << digit;
        xdotool(keys << "Return");
        QTRY_VERIFY_WITH_TIMEOUT(window("Count to a time of day").isNull(), 10000);

        const Outcome status = runToEnd(desktop.filePath(PROGRAM_NAME), {"--status"});
        QCOMPARE(status.exitCode, 0);
        QVERIFY2(status.out.startsWith("running ") &&
                     status.out.endsWith(" until " + end.toString("HH:mm:ss") + "\n"),
                 qPrintable(status.out + status.err));
    }
};

QTEST_MAIN(AccessEndToEndTest)
#include "tst_e2e_access.moc"
