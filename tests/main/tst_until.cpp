// Counting to a time of day: where the end falls, across midnight and daylight saving
// changes, and the clock that follows it through suspends, pauses, added time and the end.
#include "global/mGlobal.h"
#include "main/CountToEnd.h"
#include "main/Main.h"
#include "settings/ValueForms.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QTest>
#include <memory>

using mGlobal::State;

namespace {

const QTimeZone Berlin("Europe/Berlin");

}  // namespace

class UntilTest : public QObject {
    Q_OBJECT

    DrivenClock clock;
    std::unique_ptr<CueRecorder> cues;
    std::unique_ptr<MessageRecorder> messages;
    std::unique_ptr<Main> form;

    // The wall clock moves on by that many seconds, then t fires if it is on.
    void pass(int seconds = 1) {
        clock.now += seconds;
        if (form->t.isActive()) form->t_Timer();
    }

    QString shown() const {
        return countdown::stateName(form->state()) + ' ' + form->lblTimer->text();
    }

    QString end() const {
        const auto e = form->endTime();
        return e ? e->toString("HH:mm:ss") : QString("none");
    }

private slots:
    void initTestCase() {
        QVERIFY(Berlin.isValid());
        for (const QString& cue : fixture::AllCues) fixture::writeCue(cue);
    }
    void cleanupTestCase() { fixture::removeProgramFiles(); }

    void init() {
        State = {};
        State.HasSoundDevice = true;
        State.IsWarning = true;
        State.SetTime = 15 * 60;
        State.WarnTime = 60;
        State.TimesUpMessage = "TIME'S UP!";
        State.PausedMessage = "PAUSED";
        cues = std::make_unique<CueRecorder>();
        messages = std::make_unique<MessageRecorder>();
        clock.now = 10 * 3600;
        clock.day = QDate(2026, 6, 15);
        clock.zone = QTimeZone::utc();
        form = std::make_unique<Main>(clock);
        form->bReset_Click();
        cues->names.clear();
    }
    void cleanup() {
        form.reset();
        messages.reset();
        cues.reset();
    }

    // The next time the local clock shows the time, as an instant: today while ahead, else
    // tomorrow; the local clock's skipped and repeated hours count as the hours they are.
    void whereTheEndFalls_data() {
        QTest::addColumn<QString>("now");  // the local clock, in zone
        QTest::addColumn<QTimeZone>("zone");
        QTest::addColumn<QString>("clock");
        QTest::addColumn<int>("seconds");  // from now's second to the end; -1: refused
        const QTimeZone utc = QTimeZone::utc();
        QTest::newRow("ahead") << "2026-06-15T10:00:00.000" << utc << "14:30:00" << 16200;
        QTest::newRow("behind: tomorrow")
            << "2026-06-15T10:00:00.000" << utc << "09:00:00" << 82800;
        QTest::newRow("exactly now") << "2026-06-15T10:00:00.000" << utc << "10:00:00" << -1;
        QTest::newRow("later in this second")
            << "2026-06-15T10:00:00.900" << utc << "10:00:00" << -1;
        QTest::newRow("half a second ahead")
            << "2026-06-15T09:59:59.500" << utc << "10:00:00" << -1;
        QTest::newRow("one second ahead") << "2026-06-15T10:00:00.000" << utc << "10:00:01" << 1;
        QTest::newRow("23:59:59 ahead") << "2026-06-15T10:00:00.000" << utc << "09:59:59" << 86399;
        QTest::newRow("across midnight") << "2026-06-15T23:50:00.000" << utc << "00:10:00" << 1200;
        QTest::newRow("clock put forward")
            << "2026-03-29T01:00:00.000" << Berlin << "03:30:00" << 5400;
        QTest::newRow("clock put back")
            << "2026-10-25T01:00:00.000" << Berlin << "03:30:00" << 12600;
        QTest::newRow("tomorrow 24:59:59 away, the clock put back")
            << "2026-10-24T10:00:00.000" << Berlin << "09:59:59" << -1;
    }
    void whereTheEndFalls() {
        QFETCH(QString, now);
        QFETCH(QTimeZone, zone);
        QFETCH(QString, clock);
        QFETCH(int, seconds);
        const QDateTime given = QDateTime::fromString(now, Qt::ISODateWithMs);
        const qint64 nowMs = QDateTime(given.date(), given.time(), zone).toMSecsSinceEpoch();
        QString why;
        const auto end =
            countdown::endOfCountTo(QTime::fromString(clock, "HH:mm:ss"), nowMs, zone, &why);
        if (seconds < 0) {
            QVERIFY(!end);
            QVERIFY2(why.startsWith("cannot count to " + clock + ": it is "), qPrintable(why));
            return;
        }
        QVERIFY2(end, qPrintable(why));
        QCOMPARE(*end - nowMs / 1000, qint64(seconds));
        QCOMPARE(QDateTime::fromSecsSinceEpoch(*end, zone).time().toString("HH:mm:ss"), clock);
    }

    // Setting an end starts at once, as GO does; the remaining time is the end less the wall
    // clock at every second, so a suspend or a clock set shows at the next second.
    void followsTheWallClock() {
        QString why;
        QVERIFY2(form->countTo(QTime(10, 20), &why), qPrintable(why));
        QCOMPARE(shown(), "running 0:20:00");
        QCOMPARE(end(), "10:20:00");
        QCOMPARE(cues->names, QStringList{"start.wav"});
        pass();
        QCOMPARE(shown(), "running 0:19:59");
        pass(600);  // asleep for ten minutes
        QCOMPARE(shown(), "running 0:09:59");
        pass(-300);  // the clock set back
        QCOMPARE(shown(), "running 0:14:59");
        // A new time zone moves the local clock, not the end.
        clock.zone = QTimeZone(7200);
        clock.now += 7200;
        pass();
        QCOMPARE(shown(), "running 0:14:58");
        QCOMPARE(end(), "12:20:00");
    }

    // PAUSE holds the time shown and the end; GO counts on to the same end, the time paused
    // lost; added time moves the end; RESET ends counting to a time.
    void buttonsWhileCountingToATime() {
        QVERIFY(form->countTo(QTime(10, 20), nullptr));
        pass(60);
        form->bPause_Click();
        pass(120);
        QCOMPARE(shown(), "paused PAUSED");
        QCOMPARE(form->remainingTime(), 19 * 60);
        QCOMPARE(end(), "10:20:00");
        form->bGo_Click();
        pass();
        QCOMPARE(shown(), "running 0:16:59");
        form->addTime(60);
        QCOMPARE(end(), "10:21:00");
        pass();
        QCOMPARE(shown(), "running 0:17:58");
        form->addTime(-120);
        QCOMPARE(end(), "10:19:00");
        form->bReset_Click();
        QCOMPARE(end(), "none");
        QCOMPARE(shown(), "ready 0:15:00");
        pass(60);
        QCOMPARE(shown(), "ready 0:15:00");
    }

    // The warning and its ticks come as for any countdown, also when a jump passes the
    // warning time; the end comes at its instant, asleep or not, and past it the time over is
    // counted from the end.
    void warningAndEnd_data() {
        QTest::addColumn<bool>("overtime");
        QTest::newRow("stops at zero") << false;
        QTest::newRow("counts past zero") << true;
    }
    void warningAndEnd() {
        QFETCH(bool, overtime);
        State.IsOvertime = overtime;
        QVERIFY(form->countTo(QTime(10, 5), nullptr));
        pass(239);  // 0:01:01 left
        cues->names.clear();
        pass();
        QCOMPARE(shown(), "running 0:01:00");
        QCOMPARE(cues->names, QStringList{"warning.wav"});
        pass();
        QCOMPARE(cues->names, (QStringList{"warning.wav", "tick.wav"}));

        form->bReset_Click();
        clock.now = 10 * 3600;
        QVERIFY(form->countTo(QTime(10, 5), nullptr));
        pass(270);  // asleep past the warning time
        QCOMPARE(shown(), "running 0:00:30");
        QCOMPARE(form->shownColour(), QColor(Qt::red));
        QVERIFY(form->isTicking());
        pass(3600);  // asleep past the end
        QCOMPARE(form->lblTimer->text(), QString("TIME'S UP!"));
        QCOMPARE(form->remainingTime(), 0);
        if (!overtime) {
            QCOMPARE(form->state(), countdown::State::Expired);
            return;
        }
        pass();
        QCOMPARE(shown(), "overtime +0:59:31");
        form->addTime(60);
        QCOMPARE(shown(), "overtime +0:58:31");
    }

    // What cannot be counted to changes nothing.
    void refusedChangesNothing() {
        form->bGo_Click();
        pass();
        QString why;
        QVERIFY(!form->countTo(QTime::fromMSecsSinceStartOfDay(clock.now * 1000), &why));
        QVERIFY(!why.isEmpty());
        QCOMPARE(shown(), "running 0:14:59");
        QCOMPARE(end(), "none");
    }
};

QTEST_MAIN(UntilTest)
#include "tst_until.moc"
