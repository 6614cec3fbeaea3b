// The countdown clock, driven by a hand-moved wall clock, with the cues and message boxes
// recorded instead of heard and shown.
#include "global/mGlobal.h"
#include "main/Main.h"
#include "settings/ValueForms.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTest>
#include <QTimer>
#include <memory>

using mGlobal::State;

// Registers countdown::State so a QTest column can hold it and QFETCH can read it.
Q_DECLARE_METATYPE(countdown::State)

class ClockTest : public QObject {
    Q_OBJECT

    DrivenClock clock;
    // The recorders and the clock form are made afresh in init and dropped in cleanup, form first;
    // the recorders collect cue names and message boxes.
    std::unique_ptr<CueRecorder> cues;
    std::unique_ptr<MessageRecorder> messages;
    std::unique_ptr<Main> form;

    // The clock ready at the set time.
    void ready(const char* setTime, const char* warnTime) {
        // Both texts are given as valid times, since the optional is read directly. RESET brings
        // the display to SetTime, and the cue list is cleared so only cues after ready are
        // compared.
        State.SetTime = *settings::parseTime(setTime);
        State.WarnTime = *settings::parseTime(warnTime);
        form->bReset_Click();
        cues->names.clear();
    }

    // The wall clock's second changes, then t fires.
    void step() {
        // Fires the handler even while the timer is off, so a stopped clock is still asked to
        // step; secondPasses is the one that respects the timer.
        ++clock.now;
        form->t_Timer();
    }

    // As step, but t fires only while it is on, as the real timer does.
    void secondPasses() {
        ++clock.now;
        if (form->t.isActive()) form->t_Timer();
    }

    QString shown() const {
        // Both time labels always carry the same text and colour.
        const QString text = form->lblTimer->text();
        if (form->lblTimerBig->Caption() != text) return "labels differ";
        return text;
    }

    // 'w' white, 'r' red, '?' anything else or the two labels differing.
    QChar colour() const {
        const QColor small = form->lblTimer->palette().color(QPalette::WindowText);
        const forms::Color big = form->lblTimerBig->Forecolor();
        if (big == forms::White && small == Qt::white) return 'w';
        if (big == 255 && small == Qt::red) return 'r';
        return '?';
    }

    // Needs both State not stopped and the timer on; after an expiry without overtime both fail,
    // while counting the time over both hold.
    bool running() const { return !State.IsStopped && form->t.isActive(); }

private slots:
    void initTestCase() {
        // Every cue file exists before any test, so a cue goes missing only where a test removes
        // its file.
        for (const QString& cue : fixture::AllCues) fixture::writeCue(cue);
    }
    void cleanupTestCase() { fixture::removeProgramFiles(); }

    // State is cleared to its defaults, then given a sound device, warnings on and the three
    // messages the expectations quote; the wall clock starts at 36000 seconds, whose seconds field
    // is 0, with no millisecond offset.
    void init() {
        State = {};
        State.HasSoundDevice = true;
        State.IsWarning = true;
        State.TimesUpMessage = "TIME'S UP!";
        State.PausedMessage = "PAUSED";
        State.PopMessage = "Your time has expired!";
        cues = std::make_unique<CueRecorder>();
        messages = std::make_unique<MessageRecorder>();
        form = std::make_unique<Main>(clock);
        clock.now = 10 * 3600;
        clock.ms = 0;
    }

    // The form goes first as it was built last; the cue files are written again because
    // countdownCues may delete one.
    void cleanup() {
        form.reset();
        messages.reset();
        cues.reset();
        for (const QString& cue : fixture::AllCues) fixture::writeCue(cue);
    }

    // goAt and tickAt are wall-clock seconds at GO and at the one tick; expected is the display
    // after that tick.
    void stepsWhenTheSecondsFieldChanges_data() {
        QTest::addColumn<int>("goAt");
        QTest::addColumn<int>("tickAt");
        QTest::addColumn<QString>("expected");
        const int ten = 10 * 3600;
        // Same second: nothing steps.
        QTest::newRow("same second") << ten << ten << "0:15:00";
        QTest::newRow("next second") << ten << ten + 1 << "0:14:59";
        // Three seconds pass, but one tick steps one second only.
        QTest::newRow("three seconds later, one step") << ten << ten + 3 << "0:14:59";
        // ten + 60 has the same seconds field as ten, 0, so the tick finds no change and shows
        // 0:15:00.
        QTest::newRow("a whole minute later") << ten << ten + 60 << "0:15:00";
        // Seconds field 59 at GO and 0 at the tick differ, so one step.
        QTest::newRow("seconds field wraps") << ten + 59 << ten + 60 << "0:14:59";
    }
    void stepsWhenTheSecondsFieldChanges() {
        QFETCH(int, goAt);
        QFETCH(int, tickAt);
        QFETCH(QString, expected);
        // Fifteen minutes set and a warning at one minute, so no tick here nears the warning.
        ready("0:15:00", "0:01:00");
        clock.now = goAt;
        form->bGo_Click();
        clock.now = tickAt;
        form->t_Timer();
        QCOMPARE(shown(), expected);
        QVERIFY(running());
    }

    // GO, then every step down to the expiry: the cue of each (empty for none) and the
    // colour after it ('w' white, 'r' red).
    void countdownCues_data() {
        QTest::addColumn<QString>("warnTime");
        QTest::addColumn<bool>("isWarning");
        QTest::addColumn<bool>("isSilent");
        QTest::addColumn<QString>("missingCue");
        QTest::addColumn<QStringList>("expectedCues");
        QTest::addColumn<QString>("expectedColours");
        const QString none;
        // Set 0:00:05, warning 0:00:03: GO shows 5 and the steps show 4, 3, 2, 1, 0; the warning
        // cue and red come at 3, ticks at 2 and 1, the alarm at 0.
        QTest::newRow("warning, then ticks to 0:00:01")
            << "0:00:03" << true << false << none
            << QStringList{"start.wav", none, "warning.wav", "tick.wav", "tick.wav", "alarm.wav"}
            << "wwrrrr";
        QTest::newRow("no warning cue, still red and ticking")
            << "0:00:03" << false << false << none
            << QStringList{"start.wav", none, none, "tick.wav", "tick.wav", "alarm.wav"}
            << "wwrrrr";
        // Silent stops every cue but not the red.
        QTest::newRow("silent") << "0:00:03" << true << true << none
                                << QStringList{none, none, none, none, none, none} << "wwrrrr";
        // A missing tick file drops the ticks and no other cue.
        QTest::newRow("tick file missing")
            << "0:00:03" << true << false << "tick.wav"
            << QStringList{"start.wav", none, "warning.wav", none, none, "alarm.wav"} << "wwrrrr";
        // A warning at 4 is reached by the first step, so ticks follow at 3, 2 and 1.
        QTest::newRow("warning on the first step")
            << "0:00:04" << true << false << none
            << QStringList{"start.wav", "warning.wav", "tick.wav",
                           "tick.wav",  "tick.wav",    "alarm.wav"}
            << "wrrrrr";
        QTest::newRow("warning at the set time never comes")
            << "0:00:05" << true << false << none
            << QStringList{"start.wav", none, none, none, none, "alarm.wav"} << "wwwwww";
        QTest::newRow("warning above the set time never comes")
            << "0:10:00" << true << false << none
            << QStringList{"start.wav", none, none, none, none, "alarm.wav"} << "wwwwww";
        // With a warning of 0 the clock stays white through the alarm.
        QTest::newRow("warning at zero: the expiry alone")
            << "0:00:00" << true << false << none
            << QStringList{"start.wav", none, none, none, none, "alarm.wav"} << "wwwwww";
    }
    void countdownCues() {
        QFETCH(QString, warnTime);
        QFETCH(bool, isWarning);
        QFETCH(bool, isSilent);
        QFETCH(QString, missingCue);
        QFETCH(QStringList, expectedCues);
        QFETCH(QString, expectedColours);
        // The removed file is written again in cleanup.
        if (!missingCue.isEmpty()) QFile::remove(fixture::programFile(missingCue));
        State.IsWarning = isWarning;
        State.IsSilent = isSilent;
        // toLatin1 hands ready the text as bytes.
        ready("0:00:05", warnTime.toLatin1());

        QStringList heard;
        QString colours;
        // Two cues in one step would read "a+b", and none an empty entry, matching none in the
        // data.
        auto listen = [&] {
            heard << cues->names.join('+');
            cues->names.clear();
            colours += colour();
        };
        form->bGo_Click();
        listen();
        // Five steps take 0:00:05 to zero, the last showing the times-up message.
        for (int second = 0; second < 5; ++second) {
            step();
            listen();
        }
        QCOMPARE(heard, expectedCues);
        QCOMPARE(colours, expectedColours);
        QCOMPARE(shown(), QString("TIME'S UP!"));
    }

    // GO at 0:00:03, then five steps: through zero and two seconds beyond it. Counting past
    // zero, the clock runs on showing the time over in red, with no ticks; otherwise it stops.
    void throughZero_data() {
        QTest::addColumn<bool>("isOvertime");
        QTest::addColumn<QString>("warnTime");
        QTest::addColumn<QString>("timesUpMessage");
        QTest::addColumn<bool>("isPopMessage");
        QTest::addColumn<QStringList>("expectedShown");
        QTest::addColumn<QString>("expectedColours");
        QTest::addColumn<QStringList>("expectedCues");
        QTest::addColumn<countdown::State>("expectedState");
        const QString none;
        // Shared by most rows: start at GO, warning at 2, tick at 1, alarm at 0, then nothing,
        // since no ticks come past zero.
        const QStringList cues{"start.wav", "warning.wav", "tick.wav", "alarm.wav", none, none};
        // Without overtime the timer stops at zero, so the two further seconds, passed with
        // secondPasses, find it off and the message stays.
        QTest::newRow("off: stops at zero")
            << false << "0:00:02"
            << "TIME'S UP!" << false << QStringList{"0:00:03",    "0:00:02",    "0:00:01",
                                                    "TIME'S UP!", "TIME'S UP!", "TIME'S UP!"}
            << "wrrrrr" << cues << countdown::State::Expired;
        QTest::newRow("on: counts the time over")
            << true << "0:00:02"
            << "TIME'S UP!" << false
            << QStringList{"0:00:03", "0:00:02", "0:00:01", "TIME'S UP!", "+0:00:01", "+0:00:02"}
            << "wrrrrr" << cues << countdown::State::Overtime;
        // A warning of 5 above a set time of 3 is never crossed, so only the time over turns red.
        QTest::newRow("on, no warning in the run: red from the first second over")
            << true << "0:00:05"
            << "TIME'S UP!" << false
            << QStringList{"0:00:03", "0:00:02", "0:00:01", "TIME'S UP!", "+0:00:01", "+0:00:02"}
            << "wwwwrr" << QStringList{"start.wav", none, none, "alarm.wav", none, none}
            << countdown::State::Overtime;
        // An empty message leaves 0:00:00 at zero.
        QTest::newRow("on, empty times-up message")
            << true << "0:00:02"
            << "" << false
            << QStringList{"0:00:03", "0:00:02", "0:00:01", "0:00:00", "+0:00:01", "+0:00:02"}
            << "wrrrrr" << cues << countdown::State::Overtime;
        QTest::newRow("on, with the pop-up box")
            << true << "0:00:02"
            << "TIME'S UP!" << true
            << QStringList{"0:00:03", "0:00:02", "0:00:01", "TIME'S UP!", "+0:00:01", "+0:00:02"}
            << "wrrrrr" << cues << countdown::State::Overtime;
    }
    void throughZero() {
        QFETCH(bool, isOvertime);
        QFETCH(QString, warnTime);
        QFETCH(QString, timesUpMessage);
        QFETCH(bool, isPopMessage);
        QFETCH(QStringList, expectedShown);
        QFETCH(QString, expectedColours);
        QFETCH(QStringList, expectedCues);
        QFETCH(countdown::State, expectedState);
        State.IsOvertime = isOvertime;
        State.TimesUpMessage = timesUpMessage;
        State.IsPopMessage = isPopMessage;
        ready("0:00:03", warnTime.toLatin1());
        bool runningDuringBox = false;
        // The presenter stands in for the box and notes whether the clock still runs at the moment
        // it opens.
        forms::setMessagePresenter([&](const forms::Message& m) {
            messages->shown << m;
            runningDuringBox = running();
        });

        QStringList seen, heard;
        QString colours;
        // look notes the display, the colour and the cues since the last look, once after GO and
        // after each second.
        auto look = [&] {
            seen << shown();
            colours += colour();
            heard << cues->names.join('+');
            cues->names.clear();
        };
        form->bGo_Click();
        look();
        for (int second = 0; second < 5; ++second) {
            // secondPasses, so a clock stopped at zero takes no further step.
            secondPasses();
            look();
        }
        QCOMPARE(seen, expectedShown);
        QCOMPARE(colours, expectedColours);
        QCOMPARE(heard, expectedCues);
        QCOMPARE(form->state(), expectedState);
        QCOMPARE(running(), isOvertime);
        // Either way the remaining time ends at 0; the time over is the two seconds past zero, or
        // 0 without overtime.
        QCOMPARE(State.RemainingTime, 0);
        QCOMPARE(form->overtime(), isOvertime ? 2 : 0);
        QCOMPARE(messages->shown.size(), isPopMessage ? 1 : 0);
        // The time over counts while the box waits for the user.
        if (isPopMessage) QCOMPARE(runningDuringBox, isOvertime);
    }

    // Past zero, PAUSE holds the time over, GO counts on from it, RESET ends it.
    void buttonsPastZero() {
        // Set 1 second, warning 0: the first second reaches zero, the second shows +0:00:01.
        State.IsOvertime = true;
        ready("0:00:01", "0:00:00");
        form->bGo_Click();
        secondPasses();
        secondPasses();
        QCOMPARE(shown(), "+0:00:01");
        // The cues of the run so far are cleared, so the list below starts at PAUSE.
        cues->names.clear();

        // PAUSE shows the paused message in the time-over red and stops the timer, so the next
        // second changes nothing.
        form->bPause_Click();
        QCOMPARE(shown(), "PAUSED");
        QCOMPARE(colour(), 'r');
        QCOMPARE(form->state(), countdown::State::Paused);
        QVERIFY(!running());
        secondPasses();
        QCOMPARE(shown(), "PAUSED");

        // GO resumes from the held +0:00:01, not from zero.
        form->bGo_Click();
        QCOMPARE(shown(), "+0:00:01");
        QCOMPARE(form->state(), countdown::State::Overtime);
        QVERIFY(running());
        secondPasses();
        QCOMPARE(shown(), "+0:00:02");
        form->bGo_Click();  // while counting on: the start cue, and on from where it was
        secondPasses();
        QCOMPARE(shown(), "+0:00:03");
        // pause.wav from PAUSE and start.wav from each GO; no tick and no alarm during the time
        // over.
        QCOMPARE(cues->names, (QStringList{"pause.wav", "start.wav", "start.wav"}));

        // RESET drops the time over and returns, stopped and white, to the set time.
        form->bReset_Click();
        QCOMPARE(shown(), "0:00:01");
        QCOMPARE(colour(), 'w');
        QCOMPARE(form->state(), countdown::State::Ready);
        QCOMPARE(form->overtime(), 0);
        QVERIFY(!running());
        // The next run passes zero afresh.
        form->bGo_Click();
        // The first second reaches zero and the second shows +0:00:01, so the earlier +0:00:03 is
        // not carried over.
        secondPasses();
        secondPasses();
        QCOMPARE(shown(), "+0:00:01");
    }

    // A signed amount against each state of a clock set to 0:02:00, warning at 0:01:00: what
    // shows, its colour, what the clock holds, whether it runs, and the cue of the next second.
    // RESET always returns to the set time.
    void addTime_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("amount");
        QTest::addColumn<QString>("expectedShown");
        QTest::addColumn<QChar>("expectedColour");
        QTest::addColumn<QString>("expectedHeld");  // the remaining time, or the time over
        QTest::addColumn<bool>("expectedRunning");
        QTest::addColumn<QString>("nextCue");
        const QString none;
        const QChar w('w'), r('r');
        QTest::newRow("ready, +1:00")
            << "ready" << 60 << "0:03:00" << w << "0:03:00" << false << none;
        // 0:02:00 less a minute lands on the warning time, which is already red.
        QTest::newRow("ready, -1:00: down to the warning")
            << "ready" << -60 << "0:01:00" << r << "0:01:00" << false << none;
        // The sum is held to at least one second and at most 23:59:59.
        QTest::newRow("ready, -3h: at least a second")
            << "ready" << -3 * 3600 << "0:00:01" << r << "0:00:01" << false << none;
        QTest::newRow("ready, +23:59:59: at most 23:59:59")
            << "ready" << 86399 << "23:59:59" << w << "23:59:59" << false << none;
        // From 0:01:59, plus 60 is 0:02:59.
        QTest::newRow("running, +1:00")
            << "running" << 60 << "0:02:59" << w << "0:02:59" << true << none;
        // 0:01:59 less 90 is 0:00:29, below the warning, so red now and a tick on the next second.
        QTest::newRow("running, -1:30: red and ticking at once")
            << "running" << -90 << "0:00:29" << r << "0:00:29" << true << "tick.wav";
        // Paused at 0:01:59, the held time becomes 0:02:59 while PAUSED stays shown.
        QTest::newRow("paused, +1:00: the message stays")
            << "paused" << 60 << "PAUSED" << w << "0:02:59" << false << none;
        QTest::newRow("paused, -1:30")
            << "paused" << -90 << "PAUSED" << r << "0:00:29" << false << none;
        // From 0:00:59, plus 60 gives 0:01:59, above the warning, so white and with no tick.
        QTest::newRow("warning, +1:00: white and silent again")
            << "warning" << 60 << "0:01:59" << w << "0:01:59" << true << none;
        // 0:00:59 plus 1 is exactly the warning time, which stays red.
        QTest::newRow("warning, +0:01: at the warning time, still red")
            << "warning" << 1 << "0:01:00" << r << "0:01:00" << true << "tick.wav";
        // Held to one second, so the next second brings zero and the alarm.
        QTest::newRow("warning, -2h: one second left, then zero")
            << "warning" << -7200 << "0:00:01" << r << "0:00:01" << true << "alarm.wav";
        // An expired clock given time runs again from the amount, red because it is below the
        // warning.
        QTest::newRow("expired, +1:00: runs again")
            << "expired" << 60 << "0:01:00" << r << "0:01:00" << true << "tick.wav";
        QTest::newRow("expired, +3:00: white")
            << "expired" << 180 << "0:03:00" << w << "0:03:00" << true << none;
        QTest::newRow("expired, -1:00: nothing")
            << "expired" << -60 << "TIME'S UP!" << r << "0:00:00" << false << none;
        // +0:00:30 over, plus 60, leaves 30 seconds to count down, red and ticking.
        QTest::newRow("overtime +0:00:30, +1:00: counts down the rest")
            << "overtime" << 60 << "0:00:30" << r << "0:00:30" << true << "tick.wav";
        QTest::newRow("overtime +0:02:00, +1:00: still over")
            << "long overtime" << 60 << "+0:01:00" << r << "+0:01:00" << true << none;
        // A negative amount does nothing once the countdown has expired or is over.
        QTest::newRow("overtime, -1:00: nothing")
            << "overtime" << -60 << "+0:00:30" << r << "+0:00:30" << true << none;
    }
    void addTime() {
        QFETCH(QString, from);
        QFETCH(int, amount);
        QFETCH(QString, expectedShown);
        QFETCH(QChar, expectedColour);
        QFETCH(QString, expectedHeld);
        QFETCH(bool, expectedRunning);
        QFETCH(QString, nextCue);
        // "long overtime" also ends with "overtime", so both over-time rows count past zero.
        State.IsOvertime = from.endsWith("overtime");
        ready("0:02:00", "0:01:00");
        // Seconds passed after GO from 0:02:00: running 1 gives 0:01:59, warning 61 gives 0:00:59,
        // expired 120 reaches zero, overtime 150 gives +0:00:30 and long overtime 240 gives
        // +0:02:00; paused passes 1, then pauses.
        const QMap<QString, int> seconds = {
            {"ready", 0},     {"running", 1},    {"paused", 1},         {"warning", 61},
            {"expired", 120}, {"overtime", 150}, {"long overtime", 240}};
        if (from != "ready") form->bGo_Click();
        for (int i = 0; i < seconds.value(from); ++i) secondPasses();
        if (from == "paused") form->bPause_Click();
        cues->names.clear();

        form->addTime(amount);
        QCOMPARE(shown(), expectedShown);
        QCOMPARE(colour(), expectedColour);
        // The held time is read back as the clock shows it: "+" and the time over when there is
        // some, otherwise the remaining time.
        QCOMPARE(form->overtime() > 0 ? "+" + settings::formatTime(form->overtime())
                                      : settings::formatTime(State.RemainingTime),
                 expectedHeld);
        QCOMPARE(running(), expectedRunning);
        // addTime plays no cue itself; the next second's cue shows how the new time is treated.
        QVERIFY(cues->names.isEmpty());
        secondPasses();
        QCOMPARE(cues->names, nextCue.isEmpty() ? QStringList() : QStringList{nextCue});

        // RESET goes back to SetTime, which addTime leaves at 120 seconds.
        form->bReset_Click();
        QCOMPARE(shown(), "0:02:00");
        QCOMPARE(colour(), 'w');
        QCOMPARE(State.SetTime, 120);
    }

    // A PAUSE or RESET clicked while GO lets events run stays in force: GO leaves the
    // timer off, so the next second brings no step.
    void goKeepsAClickQueuedInsideIt_data() {
        QTest::addColumn<QString>("queued");
        QTest::addColumn<QString>("expectedShown");
        QTest::newRow("PAUSE") << "pause"
                               << "PAUSED";
        QTest::newRow("RESET") << "reset"
                               << "0:00:10";
    }
    void goKeepsAClickQueuedInsideIt() {
        QFETCH(QString, queued);
        QFETCH(QString, expectedShown);
        State.PausedMessage = "PAUSED";
        ready("0:00:10", "0:00:03");
        // A zero timeout runs only when events are processed, so the click happens inside
        // bGo_Click once it lets them run, not before it.
        QTimer::singleShot(0, form.get(), [&] {
            if (queued == "pause") form->bPause_Click();
            if (queued == "reset") form->bReset_Click();
        });
        form->bGo_Click();
        // GO has returned, yet the queued click's stop holds: the timer is off and the click's
        // display stays.
        QVERIFY(State.IsStopped);
        QVERIFY(!form->t.isActive());
        QCOMPARE(shown(), expectedShown);
    }

    // The timer fires once a second, just after the wall clock's second changes.
    void ticksFallJustAfterTheSecond_data() {
        // Both are milliseconds on the wall clock.
        QTest::addColumn<qint64>("now");
        QTest::addColumn<qint64>("next");
        // On a whole second, the tick is one millisecond later.
        QTest::newRow("on a second") << qint64(1765600000000) << qint64(1765600000001);
        QTest::newRow("at the phase") << qint64(1765600000001) << qint64(1765600001001);
        // Past the phase, the tick waits for the next second's phase: 1765600000002 gives
        // 1765600001001.
        QTest::newRow("just past it") << qint64(1765600000002) << qint64(1765600001001);
        QTest::newRow("mid second") << qint64(1765600000550) << qint64(1765600001001);
        QTest::newRow("late in a second") << qint64(1765600000999) << qint64(1765600001001);
        // -1500 ms lies between the seconds at -2000 and -1000, and the tick is -999, one
        // millisecond past -1000.
        QTest::newRow("before the epoch") << qint64(-1500) << qint64(-999);
    }
    void ticksFallJustAfterTheSecond() {
        QFETCH(qint64, now);
        QFETCH(qint64, next);
        QCOMPARE(ClockTimer::nextTick(now), next);
    }

    // The wall clock runs on from GO and once jumps: set by hand or by the network (the
    // timer then fires at once), or a suspend (the timer fires as the machine wakes, if its
    // moment has passed). Every other wake is at the tick nextTick names. Each wake shows the
    // next second down, none skipped and none twice; only a jump that lands on the same
    // seconds field (a clock set back inside its second, a whole hour) finds nothing to show.
    void aJumpingClockNeitherSkipsNorRepeats_data() {
        // jumpMs is how far the wall clock moves at the jump, set whether it was set rather than
        // suspended, and idleWakes how many wakes show nothing new.
        QTest::addColumn<qint64>("jumpMs");
        QTest::addColumn<bool>("set");
        QTest::addColumn<int>("idleWakes");
        QTest::newRow("steady") << qint64(0) << true << 0;
        QTest::newRow("set forward half a second") << qint64(500) << true << 0;
        QTest::newRow("set forward 90 s") << qint64(90000) << true << 0;
        QTest::newRow("set back 400 ms") << qint64(-400) << true << 1;
        QTest::newRow("set back an hour") << qint64(-3600000) << true << 1;
        QTest::newRow("set back 1.5 s") << qint64(-1500) << true << 0;
        QTest::newRow("suspend 300 ms") << qint64(300) << false << 0;
        QTest::newRow("suspend 3.5 s") << qint64(3500) << false << 0;
        QTest::newRow("suspend an hour") << qint64(3600000) << false << 1;
        QTest::newRow("suspend an hour and a second") << qint64(3601000) << false << 0;
    }
    void aJumpingClockNeitherSkipsNorRepeats() {
        QFETCH(qint64, jumpMs);
        QFETCH(bool, set);
        QFETCH(int, idleWakes);
        ready("0:15:00", "0:01:00");
        const qint64 base = clock.EpochMs();
        // moveTo gives a wall time in milliseconds through the clock's millisecond offset from
        // base.
        const auto moveTo = [&](qint64 wallMs) { clock.ms = wallMs - base; };
        // GO falls 300 ms into a second.
        qint64 wall = base + 300;
        moveTo(wall);
        form->bGo_Click();
        // The jump comes 5.3 seconds after GO, between two ticks.
        const qint64 jumpAt = wall + 5300;
        // A jump of zero counts as already done, so the steady row never jumps.
        bool jumped = jumpMs == 0;
        int idle = 0;
        QString before = shown();
        for (int wake = 0; wake < 12; ++wake) {
            QVERIFY(form->t.isActive());
            const qint64 tick = ClockTimer::nextTick(wall);
            bool atTheJump = false;
            // The jump is taken when it falls before the coming tick: a set clock wakes at the
            // jumped time, a suspend wakes there only if the tick has passed and otherwise at the
            // tick.
            if (!jumped && jumpAt < tick) {
                jumped = true;
                wall = jumpAt + jumpMs;
                atTheJump = set || wall >= tick;
                if (!atTheJump) wall = tick;
            } else {
                wall = tick;
            }
            moveTo(wall);
            form->t_Timer();
            const QString now = shown();
            // An unreadable display gives -1.
            const int left = settings::parseTime(now).value_or(-1);
            // Only a wake at the jump may show the same text; every other wake must show one
            // second less than the last.
            if (now == before && atTheJump) {
                ++idle;
                continue;
            }
            QCOMPARE(left, settings::parseTime(before).value_or(-1) - 1);
            before = now;
        }
        QCOMPARE(idle, idleWakes);
    }

    void expiry_data() {
        QTest::addColumn<QString>("timesUpMessage");
        QTest::addColumn<bool>("isPopMessage");
        QTest::addColumn<QString>("expectedShown");
        QTest::newRow("message") << "TIME'S UP!" << false << "TIME'S UP!";
        QTest::newRow("empty message keeps the zero time") << "" << false << "0:00:00";
        // The box text comes from PopMessage, not from the times-up message shown.
        QTest::newRow("with the pop-up box") << "Stop talking" << true << "Stop talking";
    }
    void expiry() {
        QFETCH(QString, timesUpMessage);
        QFETCH(bool, isPopMessage);
        QFETCH(QString, expectedShown);
        State.TimesUpMessage = timesUpMessage;
        State.IsPopMessage = isPopMessage;
        State.PopMessage = "Next speaker, please";
        // Two seconds, warning 0: the second step reaches zero.
        ready("0:00:02", "0:00:00");
        // Starts true so a box that never opened cannot pass as one opened with the timer off.
        bool tickRanDuringBox = true;
        QString shownDuringBox;
        forms::setMessagePresenter([&](const forms::Message& m) {
            messages->shown << m;
            // Records the timer and the display at the moment the box opens.
            tickRanDuringBox = form->t.isActive();
            shownDuringBox = shown();
        });

        form->bGo_Click();
        step();
        step();

        QCOMPARE(shown(), expectedShown);
        // The alarm is the last cue.
        QCOMPARE(cues->names.last(), QString("alarm.wav"));
        QVERIFY(State.IsStopped);
        QVERIFY(!form->t.isActive());
        QCOMPARE(messages->shown.size(), isPopMessage ? 1 : 0);
        if (isPopMessage) {
            const forms::Message& box = messages->shown.first();
            // The box text is PopMessage after three spaces, and its title stays "TIME'S UP!" even
            // where TimesUpMessage is "Stop talking".
            QCOMPARE(box.text, QString("   Next speaker, please"));
            QCOMPARE(box.title, QString("TIME'S UP!"));
            QCOMPARE(box.icon, forms::Message::Icon::Exclamation);
            QVERIFY(box.aboveAll);
            // The timer was already off and the display final when the box opened.
            QVERIFY(!tickRanDuringBox);
            QCOMPARE(shownDuringBox, expectedShown);
        }
    }

    // SetTime 0:00:05, WarnTime 0:00:04: one step from GO the clock is red and ticking.
    void buttonsFromEveryState_data() {
        // running is GO and one step, at 0:00:04, red and ticking; paused adds PAUSE; expired
        // takes four more steps to zero.
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("expectedRunning");
        QTest::addColumn<QString>("expectedCue");
        QTest::addColumn<QString>("expectedShown");
        QTest::addColumn<QChar>("expectedColour");
        QTest::addColumn<bool>("expectedTicking");
        const QString none;
        QTest::newRow("ready, GO") << "ready"
                                   << "GO" << true << "start.wav"
                                   << "0:00:05" << QChar('w') << false;
        QTest::newRow("ready, PAUSE")
            << "ready"
            << "PAUSE" << false << none << "0:00:05" << QChar('w') << false;
        QTest::newRow("ready, RESET")
            << "ready"
            << "RESET" << false << none << "0:00:05" << QChar('w') << false;
        // GO while running plays the start cue and keeps 0:00:04.
        QTest::newRow("running, GO") << "running"
                                     << "GO" << true << "start.wav"
                                     << "0:00:04" << QChar('r') << true;
        // PAUSE keeps the red and the ticking flag.
        QTest::newRow("running, PAUSE") << "running"
                                        << "PAUSE" << false << "pause.wav"
                                        << "PAUSED" << QChar('r') << true;
        QTest::newRow("running, RESET")
            << "running"
            << "RESET" << false << none << "0:00:05" << QChar('w') << false;
        QTest::newRow("paused, GO") << "paused"
                                    << "GO" << true << "start.wav"
                                    << "0:00:04" << QChar('r') << true;
        // A second PAUSE changes nothing and plays no cue.
        QTest::newRow("paused, PAUSE")
            << "paused"
            << "PAUSE" << false << none << "PAUSED" << QChar('r') << true;
        QTest::newRow("paused, RESET")
            << "paused"
            << "RESET" << false << none << "0:00:05" << QChar('w') << false;
        // GO after the expiry starts over from the set time, in white.
        QTest::newRow("expired, GO") << "expired"
                                     << "GO" << true << "start.wav"
                                     << "0:00:05" << QChar('w') << false;
        // PAUSE after the expiry does nothing.
        QTest::newRow("expired, PAUSE")
            << "expired"
            << "PAUSE" << false << none << "TIME'S UP!" << QChar('r') << true;
        QTest::newRow("expired, RESET")
            << "expired"
            << "RESET" << false << none << "0:00:05" << QChar('w') << false;
    }
    void buttonsFromEveryState() {
        QFETCH(QString, from);
        QFETCH(QString, button);
        QFETCH(bool, expectedRunning);
        QFETCH(QString, expectedCue);
        QFETCH(QString, expectedShown);
        QFETCH(QChar, expectedColour);
        QFETCH(bool, expectedTicking);
        ready("0:00:05", "0:00:04");
        if (from != "ready") {
            form->bGo_Click();
            step();
        }
        if (from == "paused") form->bPause_Click();
        if (from == "expired")
            for (int second = 0; second < 4; ++second) step();
        cues->names.clear();

        // The button is chosen by name and its Click signal emitted, so the connection to the
        // handler is exercised too.
        gxButton* pressed = button == "GO"      ? form->bGo
                            : button == "PAUSE" ? form->bPause
                                                : form->bReset;
        emit pressed->Click();

        QCOMPARE(running(), expectedRunning);
        // IsStopped mirrors running in every row.
        QCOMPARE(State.IsStopped, !expectedRunning);
        QCOMPARE(cues->names, expectedCue.isEmpty() ? QStringList() : QStringList{expectedCue});
        QCOMPARE(shown(), expectedShown);
        QCOMPARE(colour(), expectedColour);
        // IsTicking is left as it was by PAUSE and by the expiry, and RESET clears it.
        QCOMPARE(State.IsTicking, expectedTicking);
    }

    // GO, the clock moves a second, GO again: the second GO takes the new second as its start, so
    // the tick right after finds no change and shows 0:15:00, and only the next second steps.
    void goWhileRunningTakesTheSecondAgain() {
        ready("0:15:00", "0:01:00");
        form->bGo_Click();
        ++clock.now;
        form->bGo_Click();
        form->t_Timer();
        QCOMPARE(shown(), QString("0:15:00"));
        QCOMPARE(cues->names, (QStringList{"start.wav", "start.wav"}));
        step();
        QCOMPARE(shown(), QString("0:14:59"));
    }

    // Nothing to count: GO expires at once, as the end of a countdown does, and never wraps
    // round to 23:59:59. An unreadable SetTime reads as 0:00:00.
    void goWithNothingLeftExpires_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::newRow("set time 0:00:00") << QByteArray("[Settings]\r\nSetTime=0:00:00\r\n");
        QTest::newRow("unreadable set time") << QByteArray("[Settings]\r\nSetTime=soon\r\n");
    }
    void goWithNothingLeftExpires() {
        QFETCH(QByteArray, settings);
        // The settings turn on the pop-up box and a zero warning after the SetTime line, and
        // Form_Load reads them into State.
        fixture::writeSettings(settings + "IsPopMessage=True\r\nWarnTime=0:00:00\r\n");
        form->Form_Load();
        // Set again after loading so cues are recorded whatever the load set.
        State.HasSoundDevice = true;
        cues->names.clear();
        QCOMPARE(State.RemainingTime, 0);

        // Each GO expires at once with the alarm and a box; the recorder returns at once, so the
        // first box is gone before the second GO.
        for (int go = 1; go <= 2; ++go) {
            form->bGo_Click();
            QCOMPARE(shown(), QString("TIME'S UP!"));
            QCOMPARE(form->state(), countdown::State::Expired);
            QVERIFY(!form->t.isActive());
            QCOMPARE(messages->shown.size(), go);
        }
        QCOMPARE(cues->names, (QStringList{"alarm.wav", "alarm.wav"}));
    }

    // Counting past zero, a set time of 0:00:00 goes straight to the times-up message and
    // counts the time over from there.
    void goWithNothingLeftCountsOver() {
        // Set and warning at zero with overtime on: GO shows the message with the alarm, and the
        // first second shows +0:00:01 in red.
        State.IsOvertime = true;
        ready("0:00:00", "0:00:00");
        form->bGo_Click();
        QCOMPARE(shown(), "TIME'S UP!");
        QCOMPARE(form->state(), countdown::State::Overtime);
        secondPasses();
        QCOMPARE(shown(), "+0:00:01");
        QCOMPARE(colour(), 'r');
        QCOMPARE(cues->names, QStringList{"alarm.wav"});
    }

    // The bus and the page can reset and start the clock while the times-up box waits; the
    // next expiry shows no second box over it, and once it is closed the next one shows again.
    void oneTimesUpBoxAtATime() {
        // The presenter acts as a box left open: inside it RESET, GO and one step expire the
        // one-second clock three times.
        State.IsPopMessage = true;
        ready("0:00:01", "0:00:00");
        int expiriesInsideTheBox = 0;
        forms::setMessagePresenter([&](const forms::Message& m) {
            messages->shown << m;
            for (; expiriesInsideTheBox < 3; ++expiriesInsideTheBox) {
                form->bReset_Click();
                form->bGo_Click();
                step();
                QCOMPARE(form->state(), countdown::State::Expired);
            }
        });
        form->bGo_Click();
        step();
        // Four expiries and four alarms, but only the first opens a box.
        QCOMPARE(expiriesInsideTheBox, 3);
        QCOMPARE(messages->shown.size(), 1);
        QCOMPARE(cues->names.count("alarm.wav"), 4);

        // With the box closed, the next expiry opens one again.
        form->bGo_Click();
        step();
        QCOMPARE(messages->shown.size(), 2);
    }

    // The click lands while UpdateTime lets waiting events run; what the tick does after
    // it must follow the click.
    void clickInsideATick_data() {
        QTest::addColumn<QString>("setTime");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("expectedShown");
        QTest::addColumn<QStringList>("expectedCues");
        QTest::newRow("RESET before the expiry") << "0:00:01"
                                                 << "RESET"
                                                 << "0:00:01" << QStringList{"start.wav"};
        QTest::newRow("PAUSE on a plain step") << "0:00:05"
                                               << "PAUSE"
                                               << "PAUSED" << QStringList{"start.wav", "pause.wav"};
    }
    void clickInsideATick() {
        QFETCH(QString, setTime);
        QFETCH(QString, button);
        QFETCH(QString, expectedShown);
        QFETCH(QStringList, expectedCues);
        // The window is placed and shown so real mouse clicks reach the buttons.
        form->Move(1500, 1500, 2450, 630);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        ready(setTime.toLatin1(), "0:01:00");
        form->bGo_Click();

        gxButton* target = button == "RESET" ? form->bReset : form->bPause;
        // The zero timeout fires only when the tick's UpdateTime processes events, so the click
        // lands in the middle of the step.
        QTimer::singleShot(0, target, [target] {
            // Inside the strip, which shows the buttons' lower part.
            QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(target->width() / 2, 9));
        });
        step();

        // RESET with one second left stops before the expiry: no alarm, no box, and the set time
        // shown; PAUSE shows its message after the pause cue.
        QCOMPARE(shown(), expectedShown);
        QCOMPARE(cues->names, expectedCues);
        QVERIFY(State.IsStopped);
        QVERIFY(!form->t.isActive());
        QVERIFY(messages->shown.isEmpty());
    }
};

// Supplies main for the clock tests.
QTEST_MAIN(ClockTest)
#include "tst_clock.moc"
