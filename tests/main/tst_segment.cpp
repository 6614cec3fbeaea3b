// An agenda's segment in place of the set time, driven by a hand-moved wall clock: what
// RESET returns to, its own warning and caution times, a segment that ends at a time of day,
// GO at the end, and the time added.
#include "global/mGlobal.h"
#include "main/Main.h"
#include "settings/ValueForms.h"
#include "support/TestSupport.h"

#include <QTest>
#include <memory>

using countdown::Segment;
using countdown::Stage;
using mGlobal::State;

Q_DECLARE_METATYPE(countdown::Segment)

class SegmentTest : public QObject {
    Q_OBJECT

    DrivenClock clock;
    std::unique_ptr<CueRecorder> cues;
    std::unique_ptr<MessageRecorder> messages;
    std::unique_ptr<Main> form;

    // The wall clock's second changes; t fires while it is on, as the real one does.
    void step() {
        ++clock.now;
        if (form->t.isActive()) form->t_Timer();
    }

private slots:
    void init() {
        State = {};
        State.SetTime = 15 * 60;
        State.WarnTime = 60;
        State.CautionTime = 300;
        State.TimesUpMessage = "TIME'S UP!";
        cues = std::make_unique<CueRecorder>();
        messages = std::make_unique<MessageRecorder>();
        form = std::make_unique<Main>(clock);
        clock.now = 10 * 3600;
        form->bReset_Click();
    }
    void cleanup() {
        form.reset();
        messages.reset();
        cues.reset();
    }

    // Ready at the segment, RESET returns to it after a run, and unloading returns to the
    // set time; nothing of it reaches the settings.
    void resetReturnsToTheSegment() {
        form->loadSegment({.seconds = 90});
        QCOMPARE(form->remainingTime(), 90);
        QCOMPARE(form->startTime(), 90);
        QCOMPARE(form->state(), countdown::State::Ready);
        form->go();
        step();
        step();
        QCOMPARE(form->remainingTime(), 88);
        form->reset();
        QCOMPARE(form->remainingTime(), 90);
        form->unloadSegment();
        QCOMPARE(form->remainingTime(), 15 * 60);
        QCOMPARE(State.SetTime, 15 * 60);
    }

    // Each second's stage from GO: the segment's own times where it has them, the settings'
    // otherwise; a caution time of its own turns the caution stage on.
    void ownWarningAndCaution_data() {
        QTest::addColumn<bool>("isCaution");
        QTest::addColumn<Segment>("segment");
        QTest::addColumn<QString>("expected");
        QTest::newRow("the settings' warning") << false << Segment{.seconds = 62} << "nnw";
        QTest::newRow("its own warning") << false << Segment{.seconds = 6, .warning = 4} << "nnwww";
        QTest::newRow("its own caution")
            << false << Segment{.seconds = 6, .warning = 2, .caution = 4} << "nnccww";
        QTest::newRow("the settings' caution, when on")
            << true << Segment{.seconds = 302, .warning = 2} << "nnc";
        QTest::newRow("the settings' caution, off") << false << Segment{.seconds = 302} << "nnn";
    }
    void ownWarningAndCaution() {
        QFETCH(bool, isCaution);
        QFETCH(Segment, segment);
        QFETCH(QString, expected);
        State.IsCaution = isCaution;
        form->loadSegment(segment);
        form->go();
        QString stages = countdown::stageName(form->stage()).left(1);
        while (stages.size() < expected.size()) {
            step();
            stages += countdown::stageName(form->stage()).left(1);
        }
        QCOMPARE(stages, expected);
        QCOMPARE(form->warnTime(), segment.warning.value_or(State.WarnTime));
    }

    // Ready, a segment that ends at a time of day shows what is left until it; GO counts to it.
    void endsAtATimeOfDay() {
        form->loadSegment({.end = QTime(10, 30)});
        QCOMPARE(form->remainingTime(), 30 * 60);
        QVERIFY(!form->endTime());
        clock.now += 60;
        form->go();
        QCOMPARE(form->endTime(), QTime(10, 30));
        QCOMPARE(form->remainingTime(), 29 * 60);
        form->reset();
        QVERIFY(!form->endTime());
        QCOMPARE(form->remainingTime(), 29 * 60);
    }

    // GO at zero or counting past it goes on, when something is set to; otherwise the
    // countdown runs again as ever.
    void goAtTheEnd_data() {
        QTest::addColumn<bool>("isOvertime");
        QTest::addColumn<bool>("hooked");
        QTest::newRow("stopped at zero") << false << true;
        QTest::newRow("counting past zero") << true << true;
        QTest::newRow("stopped at zero, nothing set") << false << false;
    }
    void goAtTheEnd() {
        QFETCH(bool, isOvertime);
        QFETCH(bool, hooked);
        State.IsOvertime = isOvertime;
        int calls = 0;
        if (hooked) form->setGoAfterEnd([&] { ++calls; });
        form->loadSegment({.seconds = 2});
        form->go();
        step();
        step();
        step();
        QVERIFY(form->state() == countdown::State::Expired ||
                form->state() == countdown::State::Overtime);
        const int overtime = form->overtime();
        form->go();
        QCOMPARE(calls, hooked ? 1 : 0);
        if (hooked) {
            QCOMPARE(form->overtime(), overtime);
        } else {
            QCOMPARE(form->state(), countdown::State::Running);
            QCOMPARE(form->remainingTime(), 2);
        }
    }

    // The net time added since the last RESET: taken away, added, and paying off time over.
    void addedTime() {
        State.IsOvertime = true;
        form->loadSegment({.seconds = 120});
        form->go();
        form->addTime(60);
        form->addTime(-30);
        QCOMPARE(form->addedTime(), 30);
        form->addTime(-600);  // never below a second
        QCOMPARE(form->remainingTime(), 1);
        QCOMPARE(form->addedTime(), 30 - 149);
        step();
        step();
        step();
        QCOMPARE(form->overtime(), 2);
        form->addTime(1);
        QCOMPARE(form->addedTime(), 30 - 149 + 1);
        form->reset();
        QCOMPARE(form->addedTime(), 0);
    }
};

QTEST_MAIN(SegmentTest)
#include "tst_segment.moc"
