// The running timer's control object over a real main window: what each method does to
// the clock, its cues and Timer.ini, the state it reports and the changes it announces.
#include "console/Prefs.h"
#include "global/mGlobal.h"
#include "main/Main.h"
#include "remote/StatusLines.h"
#include "remote/TimeArgument.h"
#include "remote/TimerControl.h"
#include "settings/ValueForms.h"
#include "support/ControlledTimer.h"
#include "support/LogCapture.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <memory>

using mGlobal::State;

class ControlTest : public QObject, ControlledTimer {
    Q_OBJECT

    // Two segments alike on the clock, so only the agenda tells them apart.
    static constexpr char Talks[] =
        "title,duration\r\nWelcome,2\r\nQuestions,2\r\n\"Close, thanks\",1:00\r\n";

    QString writeAgenda(const QTemporaryDir& folder, const char* name, const QByteArray& csv) {
        const QString path = folder.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size()) return {};
        return path;
    }

    QStringList agendaProperties() const {
        return {
            control->property("Segment").toString(), control->property("SegmentCount").toString(),
            control->property("SegmentTitle").toString(), control->property("Agenda").toString()};
    }

    static QList<Prefs*> consoles() {
        QList<Prefs*> open;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<Prefs*>(w); p && p->isVisible()) open << p;
        return open;
    }

private slots:
    void initTestCase() {
        for (const QString& cue : fixture::AllCues) fixture::writeCue(cue);
    }
    void cleanupTestCase() { fixture::removeProgramFiles(); }

    void init() { open("[Settings]\r\nSetTime=0:00:03\r\nIsWarning=False\r\n"); }
    void cleanup() { close(); }

    // Each method is its button, cues included; the state follows what last stopped the
    // clock, and every change is announced once.
    void methodsDriveTheClock() {
        QSignalSpy changed(control.get(), &remote::TimerControl::Changed);
        QCOMPARE(shown(), "ready 0:00:03");

        control->Pause();  // a stopped clock does not pause
        QCOMPARE(shown(), "ready 0:00:03");
        control->Go();
        QCOMPARE(shown(), "running 0:00:03");
        QVERIFY(form->t.isActive());
        step();
        QCOMPARE(shown(), "running 0:00:02");
        control->Pause();
        QCOMPARE(shown(), "paused 0:00:02");
        QCOMPARE(form->lblTimer->text(), State.PausedMessage);
        QVERIFY(!form->t.isActive());
        control->Go();
        step();
        step();
        QCOMPARE(shown(), "expired 0:00:00");
        control->Reset();
        QCOMPARE(shown(), "ready 0:00:03");
        control->Reset();  // nothing changes, nothing is announced

        QCOMPARE(cues->names, QStringList({"start.wav", "pause.wav", "start.wav", "alarm.wav"}));
        QList<QStringList> announced;
        for (const QList<QVariant>& args : changed)
            announced << QStringList{args[0].toString(), args[1].toString()};
        QCOMPARE(announced, (QList<QStringList>{{"running", "0:00:03"},
                                                {"running", "0:00:02"},
                                                {"paused", "0:00:02"},
                                                {"running", "0:00:02"},
                                                {"running", "0:00:01"},
                                                {"running", "0:00:00"},
                                                {"expired", "0:00:00"},
                                                {"ready", "0:00:03"}}));
    }

    // Past zero the remaining time stays at zero and the time over is a property of its own.
    void overtimeAsTheBusTellsIt() {
        State.IsOvertime = true;
        auto told = [&] { return shown() + ' ' + control->property("Overtime").toString(); };
        QCOMPARE(told(), "ready 0:00:03 0:00:00");
        control->Go();
        for (int i = 0; i < 3; ++i) step();
        QCOMPARE(told(), "overtime 0:00:00 0:00:00");
        step();
        step();
        QCOMPARE(told(), "overtime 0:00:00 0:00:02");
        control->Pause();
        QCOMPARE(told(), "paused 0:00:00 0:00:02");
        control->Go();
        step();
        QCOMPARE(told(), "overtime 0:00:00 0:00:03");
        control->Reset();
        QCOMPARE(told(), "ready 0:00:03 0:00:00");
    }

    // AddTime changes the remaining time alone: the set time and Timer.ini stay, and the
    // change is announced.
    void addTimeChangesTheRemainingTime() {
        QSignalSpy changed(control.get(), &remote::TimerControl::Changed);
        const QByteArray before = settingsFile();
        control->AddTime(60);
        QCOMPARE(shown(), "ready 0:01:03");
        control->Go();
        step();
        control->AddTime(-30);
        QCOMPARE(shown(), "running 0:00:32");
        QCOMPARE(changed.last(), (QList<QVariant>{"running", "0:00:32"}));
        QCOMPARE(State.SetTime, 3);
        QCOMPARE(settingsFile(), before);
        control->Reset();
        QCOMPARE(shown(), "ready 0:00:03");
    }

    // A pause and a save in the console while paused keep the clock paused; the state is
    // not read from the labels.
    // With the times-up box up, a GO, RESET, new time or added time from the bus, the page or
    // the command line closes it first: a speaker who resets from a phone is not left waiting
    // for OK at the desk. PAUSE leaves it.
    void remoteActionsCloseTheTimesUpBox_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("after");
        QTest::newRow("go") << "go" << true << "running 0:00:03";
        QTest::newRow("reset") << "reset" << true << "ready 0:00:03";
        QTest::newRow("set time") << "set time" << true << "ready 0:05:00";
        QTest::newRow("add") << "add" << true << "running 0:01:00";
        QTest::newRow("pause") << "pause" << false << "expired 0:00:00";
    }
    void remoteActionsCloseTheTimesUpBox() {
        QFETCH(QString, action);
        QFETCH(bool, closes);
        QFETCH(QString, after);
        State.IsPopMessage = true;
        messages.reset();  // the real box, which waits for OK

        bool acted = false, closedByHand = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (!qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) return;
            if (!acted) {
                acted = true;
                if (action == "go") control->Go();
                if (action == "reset") control->Reset();
                if (action == "set time") control->SetTime("0:05:00");
                if (action == "add") control->AddTime(60);
                if (action == "pause") control->Pause();
                return;
            }
            // Still up at the next look: OK, as the user at the desk would press it.
            closedByHand = true;
            QApplication::activeModalWidget()->close();
        });
        poll.start(50);
        control->Go();
        for (int i = 0; i < 3; ++i) step();  // the last step expires and waits on the box
        poll.stop();

        QVERIFY(acted);
        QCOMPARE(closedByHand, !closes);
        QCOMPARE(shown(), after);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // A message goes to the speaker through the face; each change of it is announced, and the
    // properties tell it and its dismissal. A text that cannot be one changes nothing.
    void messagesThroughTheControl() {
        QSignalSpy changed(control.get(), &remote::TimerControl::Changed);
        control->ShowMessage("Wrap up, please", true);
        QCOMPARE(control->message(), QString("Wrap up, please"));
        QVERIFY(form->messageFlashes());
        QCOMPARE(control->messageDismissed(), QString());
        control->ShowMessage(QString(121, 'x'), false);
        QCOMPARE(control->message(), QString("Wrap up, please"));
        clock.now = 10 * 3600 + 83;
        form->dismissMessage();
        QCOMPARE(control->messageDismissed(), QString("10:01:23"));
        QCOMPARE(control->message(), QString("Wrap up, please"));
        control->ShowMessage("Questions now", false);
        QCOMPARE(control->messageDismissed(), QString());
        control->HideMessage();
        QCOMPARE(control->message(), QString());
        control->HideMessage();  // nothing to hide, nothing announced
        QCOMPARE(changed.size(), 4);
        QCOMPARE(settingsFile().contains("Questions"), false);
    }

    // The stage the colour says, as the bus tells it and --status prints it: a second line in
    // every stage but the normal one, before the message and the page's lines. A listener who
    // reads the properties at each announcement is never left with an old stage.
    void stageAsTheBusAndStatusTellIt_data() {
        QTest::addColumn<int>("steps");  // after GO; -1: never pressed
        QTest::addColumn<QString>("then");
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QStringList>("status");
        QTest::newRow("ready") << -1 << ""
                               << "normal" << QStringList{"ready 0:05:00"};
        QTest::newRow("caution from the start")
            << 0 << ""
            << "caution" << QStringList{"running 0:05:00", "stage caution"};
        QTest::newRow("caution") << 1 << ""
                                 << "caution" << QStringList{"running 0:04:59", "stage caution"};
        QTest::newRow("the warning second")
            << 240 << ""
            << "warning" << QStringList{"running 0:01:00", "stage warning"};
        QTest::newRow("paused in the warning")
            << 250 << "pause"
            << "warning" << QStringList{"paused 0:00:50", "stage warning"};
        QTest::newRow("over time")
            << 302 << ""
            << "overtime" << QStringList{"overtime 0:00:02", "stage overtime"};
        QTest::newRow("paused over time")
            << 302 << "pause"
            << "overtime" << QStringList{"paused +0:00:02", "stage overtime"};
        QTest::newRow("reset over time") << 302 << "reset"
                                         << "normal" << QStringList{"ready 0:05:00"};
        QTest::newRow("with a message and the page")
            << 240 << "message"
            << "warning"
            << QStringList{"running 0:01:00", "stage warning", "message Louder",
                           "web http://127.0.0.1:8765/ token t"};
        QTest::newRow("normal with a message and the page")
            << -1 << "message"
            << "normal"
            << QStringList{"ready 0:05:00", "message Louder", "web http://127.0.0.1:8765/ token t"};
    }
    void stageAsTheBusAndStatusTellIt() {
        QFETCH(int, steps);
        QFETCH(QString, then);
        QFETCH(QString, stage);
        QFETCH(QStringList, status);
        close();
        open(
            "[Settings]\r\nSetTime=0:05:00\r\nWarnTime=0:01:00\r\nIsCaution=True\r\n"
            "CautionTime=0:05:00\r\nIsOvertime=True\r\n");
        const auto properties = [this] {
            return QStringList{control->property("State").toString(),
                               control->property("RemainingTime").toString(),
                               control->property("Stage").toString()};
        };
        QList<QStringList> heard;
        connect(control.get(), &remote::TimerControl::Changed, this,
                [&] { heard << properties(); });
        if (steps >= 0) control->Go();
        for (int i = 0; i < steps; ++i) step();
        if (then == "pause") control->Pause();
        if (then == "reset") control->Reset();
        if (then == "message") {
            control->ShowMessage("Louder", false);
            control->webLines = [] { return QString("web http://127.0.0.1:8765/ token t"); };
        }

        QCOMPARE(control->property("Stage").toString(), stage);
        const auto lines = remote::statusLines([this](const char* name) {
            const QVariant value = control->property(name);
            return value.isValid() ? std::optional(value.toString()) : std::nullopt;
        });
        QVERIFY(lines);
        QCOMPARE(*lines, status);
        if (steps >= 0) QCOMPARE(heard.last(), properties());
    }

    // Each method moves the agenda as the window's would; the properties follow, numbered from
    // 1, and a listener reading them at each announcement is never left behind, even where the
    // clock shows the same.
    void agendaThroughTheControl() {
        QTemporaryDir folder;
        const QString path = writeAgenda(folder, "talks.csv", Talks);
        QVERIFY(!path.isEmpty());
        QCOMPARE(agendaProperties(), (QStringList{"0", "0", "", ""}));
        QList<QStringList> heard;
        connect(control.get(), &remote::TimerControl::Changed, this,
                [&] { heard << agendaProperties(); });

        control->LoadAgenda(path);
        QCOMPARE(agendaProperties(), (QStringList{"1", "3", "Welcome", path}));
        QCOMPARE(heard.last(), agendaProperties());
        QCOMPARE(shown(), "ready 0:02:00");
        control->Next();
        QCOMPARE(agendaProperties(), (QStringList{"2", "3", "Questions", path}));
        QCOMPARE(heard.last(), agendaProperties());
        control->GoToSegment(3);
        QCOMPARE(control->segmentTitle(), "Close, thanks");
        control->Next();  // past the last: nothing
        control->GoToSegment(4);
        control->GoToSegment(0);
        QCOMPARE(control->segment(), 3);
        control->Previous();
        QCOMPARE(control->segment(), 2);
        QCOMPARE(heard.last(), agendaProperties());

        control->Go();
        step();
        const QStringList report = control->Report().split("\r\n", Qt::SkipEmptyParts);
        QCOMPARE(report.size(), 2);
        QVERIFY2(report[1].startsWith("Questions,0:02:00,10:00:00,"), qPrintable(report[1]));

        control->CloseAgenda();
        QCOMPARE(agendaProperties(), (QStringList{"0", "0", "", ""}));
        QCOMPARE(heard.last(), agendaProperties());
        QCOMPARE(control->Report(), QString());
        QCOMPARE(shown(), "ready 0:00:03");
    }

    // A path the timer cannot take as the caller meant it, or a file that does not read,
    // changes nothing: the agenda loaded stays, and why is said under vandrelix.bus, each
    // fault on a line as the bus caller gets them.
    void refusedAgendaChangesNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QString>("why");
        QTest::newRow("relative path")
            << "" << QByteArray(Talks)
            << "the agenda file \"talks.csv\" is not given with its full path";
        QTest::newRow("two faults") << "bad.csv" << QByteArray("title,duration\nA,soon\n,5\n")
                                    << "bad.csv:2: duration \"soon\" is not a time\n"
                                       "bad.csv:3: no title";
        QTest::newRow("no such file") << "gone.csv" << QByteArray() << "";
    }
    void refusedAgendaChangesNothing() {
        QFETCH(QString, name);
        QFETCH(QByteArray, csv);
        QFETCH(QString, why);
        QTemporaryDir folder;
        const QString loaded = writeAgenda(folder, "first.csv", "title,duration\nOnly,4\n");
        control->LoadAgenda(loaded);
        const QStringList before = agendaProperties();
        QCOMPARE(before[0], "1");

        QString path = "talks.csv";
        if (!name.isEmpty())
            path =
                csv.isEmpty() ? folder.filePath(name) : writeAgenda(folder, qPrintable(name), csv);
        LogCapture log("vandrelix.bus", "vandrelix.bus.debug=true");
        control->LoadAgenda(path);
        QCOMPARE(agendaProperties(), before);
        QCOMPARE(shown(), "ready 0:04:00");
        QCOMPARE(log.lines().size(), 1);
        QVERIFY2(log.lines()[0].startsWith("vandrelix.bus: LoadAgenda refused: "),
                 qPrintable(log.lines()[0]));
        if (!why.isEmpty()) QCOMPARE(log.lines()[0], "vandrelix.bus: LoadAgenda refused: " + why);
    }

    // --status tells the segment after the stage and before the message; with no agenda it
    // adds nothing (the other cases above).
    void statusTellsTheSegment_data() {
        QTest::addColumn<int>("segment");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QStringList>("status");
        QTest::newRow("first, ready")
            << 1 << -1 << QStringList{"ready 0:02:00", "segment 1/3 Welcome"};
        QTest::newRow("second, in the warning, with a message")
            << 2 << 61
            << QStringList{"running 0:00:59", "stage warning", "segment 2/3 Questions",
                           "message Louder"};
    }
    void statusTellsTheSegment() {
        QFETCH(int, segment);
        QFETCH(int, steps);
        QFETCH(QStringList, status);
        close();
        open("[Settings]\r\nSetTime=0:05:00\r\nWarnTime=0:01:00\r\n");
        QTemporaryDir folder;
        control->LoadAgenda(writeAgenda(folder, "talks.csv", Talks));
        control->GoToSegment(segment);
        if (steps >= 0) {
            control->Go();
            control->ShowMessage("Louder", false);
        }
        for (int i = 0; i < steps; ++i) step();
        const auto lines = remote::statusLines([this](const char* name) {
            const QVariant value = control->property(name);
            return value.isValid() ? std::optional(value.toString()) : std::nullopt;
        });
        QVERIFY(lines);
        QCOMPARE(*lines, status);
    }

    void consoleSaveKeepsThePause() {
        control->Go();
        control->Pause();
        QCOMPARE(shown(), "paused 0:00:03");
        State.SetTime = 600;
        State.RemainingTime = 600;
        form->UpdateTime();  // as the console's Save does when the clock stood at its set time
        QCOMPARE(shown(), "paused 0:10:00");
    }

    void setTimeStoresAndResets() {
        control->Go();
        step();
        control->SetTime("1h 5m 30s");
        QCOMPARE(State.SetTime, 3930);
        QCOMPARE(shown(), "ready 1:05:30");
        QVERIFY(!form->t.isActive());
        QCOMPARE(form->lblTimer->text(), "1:05:30");
        // Stored as the console's Save stores it, and nothing else is written.
        QCOMPARE(settingsFile(), "[Settings]\r\nSetTime=1:05:30\r\nIsWarning=False\r\n");
        QCOMPARE(cues->names, QStringList({"start.wav"}));
    }

    void badSetTimeChangesNothing_data() {
        QTest::addColumn<QString>("time");
        for (const char* time : {"1:75", "", "-5", "0", "24:00:00", "<b>5</b>"})
            QTest::newRow(time) << QString(time);
        QTest::newRow("1h and 200000 blanks") << "1h" + QString(200000, u' ');
    }
    void badSetTimeChangesNothing() {
        QFETCH(QString, time);
        control->Go();
        step();
        const QByteArray before = settingsFile();
        control->SetTime(time);
        QCOMPARE(shown(), "running 0:00:02");
        QCOMPARE(State.SetTime, 3);
        QVERIFY(form->t.isActive());
        QCOMPARE(settingsFile(), before);
    }

    // A refused time says why under vandrelix.bus when asked, whoever called; unasked,
    // nothing prints.
    void refusedTimeSaysWhyWhenAsked_data() {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<bool>("said");
        QTest::newRow("asked") << "vandrelix.bus.debug=true" << true;
        QTest::newRow("unasked") << QString() << false;
    }
    void refusedTimeSaysWhyWhenAsked() {
        QFETCH(QString, rules);
        QFETCH(bool, said);
        LogCapture log("vandrelix.bus", rules);
        control->SetTime("soon");
        const QString why = remote::parseTimeArgument("soon").error;
        QVERIFY(!why.isEmpty());
        QCOMPARE(log.lines(),
                 said ? QStringList{"vandrelix.bus: SetTime refused: " + why} : QStringList());
    }

    // A port the page could not have is refused before serving is tried: 70000 would be cut
    // to 4464. 0 asks for the usual port.
    void serveWebTakesOnlyRealPorts_data() {
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("tried");
        QTest::newRow("the usual port") << 0 << true;
        QTest::newRow("lowest") << 1 << true;
        QTest::newRow("highest") << 65535 << true;
        QTest::newRow("beyond 16 bits") << 70000 << false;
        QTest::newRow("negative") << -1 << false;
    }
    void serveWebTakesOnlyRealPorts() {
        QFETCH(int, port);
        QFETCH(bool, tried);
        QList<int> asked;
        control->serveWeb = [&](int p, bool, QString&) {
            asked << p;
            return QString("web http://127.0.0.1:%1/ token t").arg(p);
        };
        const QString line = control->ServeWeb(port, false);
        QCOMPARE(asked, tried ? QList<int>{port} : QList<int>());
        QCOMPARE(line.isEmpty(), !tried);
    }

    // The console waits for the user; the method must not. Asked twice, it opens once.
    void showConsoleReturnsAtOnce() {
        control->Go();
        control->ShowConsole();
        control->ShowConsole();
        QVERIFY(consoles().isEmpty());

        int most = 0;
        QTimer watcher;
        watcher.setInterval(20);
        int seen = 0;
        connect(&watcher, &QTimer::timeout, [&] {
            const QList<Prefs*> open = consoles();
            most = std::max<int>(most, open.size());
            // A few looks first, so the second request has had its turn.
            if (!open.isEmpty() && ++seen == 5) open.first()->reject();
        });
        watcher.start();
        QTRY_COMPARE_WITH_TIMEOUT(seen, 5, 10000);
        QTRY_VERIFY(consoles().isEmpty());
        QCOMPARE(most, 1);
        // The countdown went on meanwhile, and no setting was saved by Cancel.
        QVERIFY(form->t.isActive());
        QCOMPARE(State.SetTime, 3);
    }

    // A start with no options looks for the timer: the window comes back from behind the
    // active one, or from hidden, with the focus, and the countdown goes on as it was.
    void raiseBringsTheWindowToTheFront_data() {
        QTest::addColumn<bool>("shownBefore");
        QTest::newRow("behind another window") << true;
        QTest::newRow("hidden") << false;
    }
    void raiseBringsTheWindowToTheFront() {
        QFETCH(bool, shownBefore);
        if (shownBefore) form->show();
        control->Go();
        QWidget other;
        other.show();
        other.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &other);

        control->Raise();
        QVERIFY(form->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), form.get());
        QCOMPARE(shown(), "running 0:00:03");
        QVERIFY(form->t.isActive());
    }
};

QTEST_MAIN(ControlTest)
#include "tst_control.moc"
