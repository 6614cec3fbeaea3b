// An agenda run on a real desktop, over a session bus of the suite's own: given at the first
// start, read in full screen as a screen reader hears it, stepped with Page Down on the strip,
// run with GO!, its report written beside it at EXIT, and loaded again at the next start.
#include "AccessReader.h"
#include "Desktop.h"
#include "Invocation.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>

class AgendaEndToEndTest : public QObject {
    Q_OBJECT

    Desktop desktop;
    PrivateBus bus;
    AccessBus access;
    Reader reader;
    QTemporaryDir agendaFolder;  // apart from the program's, so the report's place shows

    QString agendaPath() const { return agendaFolder.filePath("talks.csv"); }

    // What --status prints, or why it printed nothing.
    QString status() {
        const Outcome o = runToEnd(desktop.filePath(PROGRAM_NAME), {"--status"});
        return o.exitCode == 0 ? o.out.trimmed()
                               : QString("exit %1: %2").arg(o.exitCode).arg(o.err);
    }

    // The seconds --status gives as left, or -1.
    int remaining() {
        const QString first = status().section('\n', 0, 0);
        if (!first.startsWith("running ")) return -1;
        const QTime left = QTime::fromString(first.section(' ', 1, 1), "H:mm:ss");
        return left.isValid() ? left.msecsSinceStartOfDay() / 1000 : -1;
    }

    // The program's window as the reader sees it, once its bridge is on the bus.
    Node window() {
        const Node app = reader.application(desktop.program.processId());
        if (app.isNull()) return {};
        for (const Node& n : reader.children(app))
            if (reader.name(n) == "Vandrelix Timer") return n;
        return {};
    }

    // What a reader hears of the shown static text of that name: its description.
    QString line(const QString& name) {
        const Node found = reader.find(window(), [&](const Node& n) {
            return reader.name(n) == name && reader.role(n) == "label" &&
                   reader.has(n, AtSpiState::Showing);
        });
        return found.isNull() ? QString("no line " + name) : reader.description(found);
    }

    // The keys, typed into the strip once it has the focus.
    void type(const QStringList& keys) {
        xdotool({"windowactivate", "--sync", desktop.windowId});
        xdotool(QStringList{"key", "--delay", "100"} + keys);
    }

private slots:
    void initTestCase() {
        const QByteArray address = bus.start();
        QVERIFY(!address.isEmpty());
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        QString why;
        QVERIFY2(access.start(address, reader, &why), qPrintable(why));
        QVERIFY(desktop.setUp());

        QVERIFY(agendaFolder.isValid());
        QFile agenda(agendaPath());
        QVERIFY(agenda.open(QIODevice::WriteOnly));
        const QByteArray csv = "title,duration\nWelcome,2\nTalk,5\nQuestions,3\n";
        QCOMPARE(agenda.write(csv), csv.size());
    }

    void cleanupTestCase() {
        desktop.tearDown();
        access.stop();
        bus.stop();
    }

    // Full screen shows the segment above the time and the next one under it; back on the
    // strip, Page Down makes the next segment ready, and the strip tells it.
    void givenAtTheFirstStart() {
        QVERIFY(
            desktop.start("[Settings]\r\nLeft=1500\r\nTop=1500\r\nIsSilent=True\r\n"
                          "IsFullScreen=True\r\n",
                          {"--agenda=" + agendaPath()}));
        QTRY_COMPARE_WITH_TIMEOUT(line("Segment"), "Welcome", 30000);
        QCOMPARE(line("Next segment"), "Next: Talk 0:05:00");
        QCOMPARE(status(), "ready 0:02:00\nsegment 1/3 Welcome");

        type({"Escape"});
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowGeometry(), QRect(100, 100, 163, 42), 10000);
        type({"Page_Down"});
        QTRY_COMPARE_WITH_TIMEOUT(status(), "ready 0:05:00\nsegment 2/3 Talk", 10000);
        const QString tip = QString("Talk (2 of 3) — next: Questions\nright-click to show console");
        QTRY_VERIFY_WITH_TIMEOUT(!reader
                                      .find(window(),
                                            [&](const Node& n) {
                                                return reader.has(n, AtSpiState::Showing) &&
                                                       reader.description(n) == tip;
                                            })
                                      .isNull(),
                                 10000);
    }

    // A run from GO! to EXIT is the report's one row, in a file beside the agenda; the agenda
    // itself stays in Timer.ini and comes back at its first segment.
    void reportAtExitAndTheAgendaAgain() {
        const QPoint place = desktop.windowGeometry().topLeft();
        desktop.click(place + QPoint(56, 33));
        QTRY_VERIFY_WITH_TIMEOUT(remaining() >= 0 && remaining() <= 5 * 60 - 2, 10000);
        QVERIFY(desktop.exitAt(place));

        const QStringList reports =
            QDir(agendaFolder.path()).entryList({"talks-report-*"}, QDir::Files);
        QCOMPARE(reports.size(), 1);
        QVERIFY2(QRegularExpression(R"(^talks-report-\d{4}-\d\d-\d\d-\d{4}\.csv$)")
                     .match(reports[0])
                     .hasMatch(),
                 qPrintable(reports[0]));
        QFile report(agendaFolder.filePath(reports[0]));
        QVERIFY(report.open(QIODevice::ReadOnly));
        const QStringList rows = QString::fromUtf8(report.readAll()).split("\r\n");
        QCOMPARE(rows.size(), 3);  // the header, the run, and nothing after the last line's end
        QCOMPARE(rows[0], "title,planned,started,ended,actual,paused,added,over/under");
        // Ended well before its planned time, with no pause and nothing added.
        const QString clock = R"(\d\d:\d\d:\d\d)", length = R"(\d+:\d\d:\d\d)";
        QVERIFY2(QRegularExpression(
                     QString("^Talk,0:05:00,%1,%1,%2,0:00:00,0:00:00,-%2$").arg(clock, length))
                     .match(rows[1])
                     .hasMatch(),
                 qPrintable(rows[1]));
        QCOMPARE(rows[2], QString());
        QCOMPARE(desktop.savedKey("File", "Agenda"), agendaPath());

        QVERIFY(desktop.launch(desktop.filePath(PROGRAM_NAME)));
        QTRY_COMPARE_WITH_TIMEOUT(status(), "ready 0:02:00\nsegment 1/3 Welcome", 10000);
    }
};

QTEST_MAIN(AgendaEndToEndTest)
#include "tst_e2e_agenda.moc"
