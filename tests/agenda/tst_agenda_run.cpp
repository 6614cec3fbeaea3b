// An agenda run on a real countdown window over a hand-moved wall clock: segments that wait
// and that go on, PAUSE, RESET, added time, counting past zero and a segment that ends at a
// time of day, and the report's rows against the driven times.
#include "agenda/Agenda.h"
#include "agenda/Report.h"
#include "global/mGlobal.h"
#include "main/Main.h"
#include "support/AgendaTimer.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using countdown::State;
using mGlobal::SettingsFile;

class AgendaRunTest : public QObject, public AgendaTimer {
    Q_OBJECT

    // The report's rows without its header.
    QStringList rows() const {
        QStringList lines = run->report().split("\r\n", Qt::SkipEmptyParts);
        lines.removeFirst();
        return lines;
    }

private slots:
    void init() { setUpTimer(); }
    void cleanup() { tearDownTimer(); }

    // Three segments: the first waits at zero for GO, the second goes on by itself, the
    // third is the last; PAUSE and added time land in the report.
    void waitThenGo() {
        load(
            "title,duration,then,message\n"
            "Welcome,0:00:10,wait,\n"
            "Talk,0:00:20,go,Wrap up soon\n"
            "Questions,0:00:05,,\n");
        QCOMPARE(run->current(), 0);
        QCOMPARE(form->remainingTime(), 10);
        QCOMPARE(SettingsFile.GetKey(settings::keys::AgendaFile),
                 QFileInfo(folder->filePath("talks.csv")).absoluteFilePath());

        form->go();  // 9:00:00
        seconds(4);
        form->pause();  // 9:00:04, 6 s left
        seconds(3);
        form->go();  // 9:00:07
        seconds(6);  // zero at 9:00:13
        QCOMPARE(form->state(), State::Expired);
        QCOMPARE(run->current(), 0);
        seconds(2);

        form->go();  // 9:00:15: GO after the end starts the next segment
        QCOMPARE(run->current(), 1);
        QCOMPARE(form->state(), State::Running);
        QCOMPARE(form->message(), QString("Wrap up soon"));
        form->addTime(5);
        seconds(25);  // zero at 9:00:40, and Questions goes at once
        QCOMPARE(run->current(), 2);
        QCOMPARE(form->state(), State::Running);
        QCOMPARE(form->remainingTime(), 5);
        seconds(5);  // zero at 9:00:45
        QCOMPARE(form->state(), State::Expired);

        QCOMPARE(rows(), QStringList({
                             "Welcome,0:00:10,09:00:00,09:00:13,0:00:10,0:00:03,0:00:00,0:00:00",
                             "Talk,0:00:20,09:00:15,09:00:40,0:00:25,0:00:00,+0:00:05,+0:00:05",
                             "Questions,0:00:05,09:00:40,09:00:45,0:00:05,0:00:00,0:00:00,0:00:00",
                         }));
        QCOMPARE(run->overUnder(), 5);

        // After the last segment, GO runs it again as any countdown at its end.
        form->go();
        QCOMPARE(run->current(), 2);
        QCOMPARE(form->state(), State::Running);
        QCOMPARE(form->remainingTime(), 5);
    }

    // Counting past zero, a segment that waits runs over until the next begins; RESET ends a
    // run and the next GO is a run of its own.
    void overtimeAndReset() {
        mGlobal::State.IsOvertime = true;
        load("title;duration\nOne;0:00:05\nTwo;0:00:05\n");
        form->go();
        seconds(8);  // zero at 9:00:05, 3 s over
        QCOMPARE(form->state(), State::Overtime);
        QCOMPARE(run->overUnder(), 3);
        run->next();  // 9:00:08
        QCOMPARE(run->current(), 1);
        QCOMPARE(form->state(), State::Ready);
        form->go();  // 9:00:08
        seconds(2);
        form->reset();  // 9:00:10, 2 s of 5
        form->go();
        seconds(5);  // zero at 9:00:15: the run goes on over time
        QCOMPARE(rows(), QStringList({
                             "One,0:00:05,09:00:00,09:00:08,0:00:08,0:00:00,0:00:00,+0:00:03",
                             "Two,0:00:05,09:00:08,09:00:10,0:00:02,0:00:00,0:00:00,-0:00:03",
                             "Two,0:00:05,09:00:10,,0:00:05,0:00:00,0:00:00,0:00:00",
                         }));
        QCOMPARE(run->overUnder(), 0);
    }

    // Next at the last segment and previous at the first do nothing; a segment out of the
    // agenda is refused with why.
    void endsOfTheList() {
        load("title,duration\nA,5\nB,10\n");
        run->previous();
        QCOMPARE(run->current(), 0);
        run->next();
        run->next();
        QCOMPARE(run->current(), 1);
        QCOMPARE(form->remainingTime(), 600);
        QString error;
        QVERIFY(!run->goTo(2, &error));
        QCOMPARE(error, QString("the agenda has no segment 3: it has 1 to 2"));
        QVERIFY(run->goTo(0, &error));
        QCOMPARE(form->remainingTime(), 300);
    }

    // A segment that ends at a time of day plans from its start to its end.
    void endsAtATimeOfDay() {
        load("title,end\nMorning,09:00:30\n");
        QCOMPARE(form->remainingTime(), 30);
        seconds(10);
        form->go();   // 9:00:10
        seconds(25);  // zero at 9:00:30
        QCOMPARE(rows(), QStringList({"Morning,0:00:20,09:00:10,09:00:30,0:00:20,0:00:00,"
                                      "0:00:00,0:00:00"}));
    }

    // A file that does not read changes nothing; closing writes the report beside the agenda
    // and goes back to the set time, and the key goes with it.
    void refusedLoadAndClose() {
        load("title,duration\nA,0:00:03\n");
        form->go();
        seconds(3);
        QStringList faults;
        QVERIFY(!run->load(write("title\nB\n"), &faults));
        QVERIFY(!faults.isEmpty());
        QCOMPARE(run->current(), 0);
        QCOMPARE(run->segments().first().title, QString("A"));

        run->close();
        QVERIFY(!run->isLoaded());
        QCOMPARE(form->remainingTime(), 15 * 60);
        QVERIFY(SettingsFile.GetKey(settings::keys::AgendaFile).isEmpty());
        QFile report(folder->filePath("talks-report-2026-06-15-0900.csv"));
        QVERIFY(report.open(QIODevice::ReadOnly));
        QCOMPARE(report.readAll(),
                 QByteArray("title,planned,started,ended,actual,paused,added,over/under\r\n"
                            "A,0:00:03,09:00:00,09:00:03,0:00:03,0:00:00,0:00:00,0:00:00\r\n"));
    }
};

QTEST_MAIN(AgendaRunTest)
#include "tst_agenda_run.moc"
