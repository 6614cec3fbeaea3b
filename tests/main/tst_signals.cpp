// The signals read from across the room: the caution stage before the warning, the stages'
// colours, the flash at zero and over time, and the menu's Signals, driven by a hand-moved
// wall clock with the cues recorded.
#include "global/mGlobal.h"
#include "main/Main.h"
#include "settings/ValueForms.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <memory>

using countdown::Stage;
using mGlobal::SettingsFile;
using mGlobal::State;

namespace {

QChar letter(Stage stage) {
    return countdown::stageName(stage)[0];
}

}  // namespace

class SignalsTest : public QObject {
    Q_OBJECT

    DrivenClock clock;
    std::unique_ptr<CueRecorder> cues;
    std::unique_ptr<MessageRecorder> messages;
    std::unique_ptr<Main> form;

    // What the second shows: the stage's letter (n, c, w, o) and the cues that sounded, by
    // their first letters in capitals (S start, W warning, T tick, A alarm).
    QString second() {
        QString token = letter(form->stage());
        for (const QString& cue : cues->names) token += cue[0].toUpper();
        cues->names.clear();
        return token;
    }

    // Both time labels in one colour: the stage's, or black on it while the time flashes.
    // Empty when the labels disagree.
    QString labelColours() const {
        const QPalette small = form->lblTimer->palette();
        const QColor text = small.color(QPalette::WindowText);
        const QColor bigText = forms::toQColor(form->lblTimerBig->Forecolor());
        const QColor bigBack = forms::toQColor(form->lblTimerBig->BackColor());
        if (text != bigText) return {};
        if (form->lblTimer->autoFillBackground()) {
            if (small.color(QPalette::Window) != bigBack) return {};
            return bigText.name() + " on " + bigBack.name();
        }
        if (bigBack != Qt::black) return {};
        return bigText.name();
    }

    // '#' inverted, '.' plain, '?' anything else.
    QChar frame() const {
        const QString colours = labelColours();
        const QString colour = form->shownColour().name();
        if (form->flashOn() && colours == "#000000 on " + colour) return '#';
        if (!form->flashOn() && colours == colour) return '.';
        return '?';
    }

    void load(const QByteArray& ini) {
        fixture::writeSettings(ini);
        form->Form_Load();
        cues->names.clear();
    }

    // The clock's second changes and t fires, as it does while it runs; stopped, only the
    // flash's timer fires, while it is on.
    void secondPasses() {
        ++clock.now;
        if (form->t.isActive())
            form->t_Timer();
        else if (form->tFlash.isActive())
            form->tFlash_Timer();
    }

    QAction* entry(QMenu* menu, const QString& text) {
        for (QAction* action : menu->actions())
            if (action->text() == text) return action;
        return nullptr;
    }

private slots:
    void initTestCase() {
        for (const QString& cue : fixture::AllCues) fixture::writeCue(cue);
    }
    void cleanupTestCase() { fixture::removeProgramFiles(); }

    void init() {
        State = {};
        SettingsFile.setINIfile(fixture::programFile("Timer.ini"));
        cues = std::make_unique<CueRecorder>();
        messages = std::make_unique<MessageRecorder>();
        form = std::make_unique<Main>(clock);
        clock.now = 10 * 3600;
    }
    void cleanup() {
        form.reset();
        messages.reset();
        cues.reset();
        QFile::remove(fixture::programFile("Timer.ini"));
    }

    // GO, then each second to zero: the stage and the cues of each. The caution time counts
    // only above the warning time; a countdown that starts inside a stage shows it at once
    // with the caution on, and keeps the old rule (no warning at all) with it off.
    void stages_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QStringList>("expected");
        const QByteArray six = "SetTime=0:00:06\nWarnTime=0:00:02\nCautionTime=0:00:04\n";
        QTest::newRow("caution above the warning")
            << "IsCaution=True\n" + six << QStringList{"nS", "n", "cW", "c", "wW", "wT", "wA"};
        QTest::newRow("caution off")
            << "IsCaution=False\n" + six << QStringList{"nS", "n", "n", "n", "wW", "wT", "wA"};
        QTest::newRow("caution at the warning time: no effect")
            << QByteArray(
                   "IsCaution=True\nSetTime=0:00:06\nWarnTime=0:00:02\n"
                   "CautionTime=0:00:02\n")
            << QStringList{"nS", "n", "n", "n", "wW", "wT", "wA"};
        QTest::newRow("caution below the warning time: no effect")
            << QByteArray(
                   "IsCaution=True\nSetTime=0:00:06\nWarnTime=0:00:02\n"
                   "CautionTime=0:00:01\n")
            << QStringList{"nS", "n", "n", "n", "wW", "wT", "wA"};
        QTest::newRow("silent: the stages without cues")
            << "IsCaution=True\nIsSilent=True\n" + six
            << QStringList{"n", "n", "c", "c", "w", "w", "w"};
        QTest::newRow("no warning cue: the caution cue still sounds")
            << "IsCaution=True\nIsWarning=False\n" + six
            << QStringList{"nS", "n", "cW", "c", "w", "wT", "wA"};
        QTest::newRow("starts at the caution time, without its cue")
            << QByteArray(
                   "IsCaution=True\nSetTime=0:00:04\nWarnTime=0:00:02\n"
                   "CautionTime=0:00:04\n")
            << QStringList{"cS", "c", "wW", "wT", "wA"};
        QTest::newRow("starts at the warning time, with the caution on")
            << QByteArray(
                   "IsCaution=True\nSetTime=0:00:02\nWarnTime=0:00:02\n"
                   "CautionTime=0:00:04\n")
            << QStringList{"wS", "wT", "wA"};
        QTest::newRow("starts at the warning time, with the caution off")
            << QByteArray("SetTime=0:00:02\nWarnTime=0:00:02\nCautionTime=0:00:04\n")
            << QStringList{"nS", "n", "nA"};
    }
    void stages() {
        QFETCH(QByteArray, ini);
        QFETCH(QStringList, expected);
        load("[Settings]\n" + ini);
        State.HasSoundDevice = true;
        QStringList seconds;
        form->bGo_Click();
        seconds << second();
        while (!State.IsStopped) {
            QCOMPARE(labelColours(), form->shownColour().name());
            ++clock.now;
            form->t_Timer();
            seconds << second();
        }
        QCOMPARE(seconds, expected);
        form->bReset_Click();
        QCOMPARE(form->stage(), Stage::Normal);
    }

    // The stages' colours from Timer.ini; a value that does not read keeps the default, and
    // the time over takes the warning's colour unless given its own.
    void colours_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QStringList>("expected");  // normal, caution, warning, overtime
        QTest::newRow("defaults") << QByteArray()
                                  << QStringList{"#ffffff", "#ffb000", "#ff0000", "#ff0000"};
        QTest::newRow("all four given")
            << QByteArray(
                   "TimeColour=#00ff00\nCautionColour=#0000FF\nWarningColour=#FF00FF\n"
                   "OvertimeColour= #123456 \n")
            << QStringList{"#00ff00", "#0000ff", "#ff00ff", "#123456"};
        QTest::newRow("the time over follows the warning")
            << QByteArray("WarningColour=#C00000\n")
            << QStringList{"#ffffff", "#ffb000", "#c00000", "#c00000"};
        QTest::newRow("unreadable values keep their defaults")
            << QByteArray(
                   "TimeColour=green\nCautionColour=#FFB00\nWarningColour=#GG0000\n"
                   "OvertimeColour=#1234567\n")
            << QStringList{"#ffffff", "#ffb000", "#ff0000", "#ff0000"};
    }
    void colours() {
        QFETCH(QByteArray, ini);
        QFETCH(QStringList, expected);
        load(
            "[Settings]\nIsCaution=True\nIsOvertime=True\nSetTime=0:00:03\n"
            "CautionTime=0:00:02\nWarnTime=0:00:01\n" +
            ini);
        QStringList seen;
        form->bGo_Click();
        seen << form->shownColour().name();
        for (int i = 0; i < 4; ++i) {
            ++clock.now;
            form->t_Timer();
            if (i != 2) seen << form->shownColour().name();  // zero keeps the warning
        }
        QCOMPARE(seen, expected);
        QCOMPARE(form->stage(), Stage::Overtime);
        QCOMPARE(labelColours(), expected.last());
    }

    // From zero, each second's frame ('#' inverted) over 26 seconds; the timer that flashes
    // a stopped clock runs only while there is a frame to come.
    void flashFrames_data() {
        QTest::addColumn<QByteArray>("flashAt");
        QTest::addColumn<bool>("isOvertime");
        QTest::addColumn<QString>("expected");
        const QString none(26, '.');
        const QString tenSeconds = "#.#.#.#.#." + QString(16, '.');
        QTest::newRow("never") << QByteArray("Never") << false << none;
        QTest::newRow("never, over time") << QByteArray("Never") << true << none;
        QTest::newRow("at zero, stopped") << QByteArray("Zero") << false << tenSeconds;
        QTest::newRow("at zero, over time") << QByteArray("Zero") << true << tenSeconds;
        QTest::newRow("over time, stopped: zero's ten seconds alone")
            << QByteArray("Overtime") << false << tenSeconds;
        QTest::newRow("over time")
            << QByteArray("overtime") << true << "#.#.#.#.#." + QString("#.........") + "#.....";
    }
    void flashFrames() {
        QFETCH(QByteArray, flashAt);
        QFETCH(bool, isOvertime);
        QFETCH(QString, expected);
        load("[Settings]\nSetTime=0:00:01\nFlashAt=" + flashAt +
             "\nIsOvertime=" + (isOvertime ? "True" : "False") + "\n");
        form->bGo_Click();
        ++clock.now;
        form->t_Timer();
        QString frames = frame();
        for (int i = 1; i < 26; ++i) {
            secondPasses();
            frames += frame();
        }
        QCOMPARE(frames, expected);
        if (!isOvertime) QVERIFY(!form->tFlash.isActive());
    }

    // RESET, a new start, added time and PAUSE end a flash at once, and the stopped clock's
    // flash timer with it.
    void flashStops_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("isOvertime");
        QTest::newRow("RESET") << "reset" << false;
        QTest::newRow("GO") << "go" << false;
        QTest::newRow("added time") << "add" << false;
        QTest::newRow("RESET over time") << "reset" << true;
        QTest::newRow("PAUSE over time") << "pause" << true;
    }
    void flashStops() {
        QFETCH(QString, how);
        QFETCH(bool, isOvertime);
        load(QByteArray("[Settings]\nSetTime=0:00:05\nFlashAt=Zero\nIsOvertime=") +
             (isOvertime ? "True" : "False") + "\n");
        form->bGo_Click();
        for (int i = 0; i < 5; ++i) secondPasses();
        QCOMPARE(frame(), QChar('#'));
        QCOMPARE(form->tFlash.isActive(), !isOvertime);
        if (how == "reset") form->bReset_Click();
        if (how == "go") form->go();
        if (how == "add") form->addTime(60);
        if (how == "pause") form->bPause_Click();
        QCOMPARE(frame(), QChar('.'));
        for (int i = 0; i < 4; ++i) {
            secondPasses();
            QCOMPARE(frame(), QChar('.'));
        }
    }

    // Assistive technology is told the stage as the window's description when it changes,
    // and never of a flash: through caution, warning and a flashing time over, the window
    // describes each stage in turn, and nothing once RESET makes it normal again.
    void stageForAssistiveTechnology() {
        load(
            "[Settings]\nIsCaution=True\nIsOvertime=True\nFlashAt=Overtime\nSetTime=0:00:04\n"
            "CautionTime=0:00:03\nWarnTime=0:00:02\n");
        QStringList told;
        QString frames;
        form->bGo_Click();
        for (int i = 0; i < 30; ++i) {
            ++clock.now;
            form->t_Timer();
            frames += frame();
            const QString description = form->accessibleDescription();
            if (told.isEmpty() || told.last() != description) told << description;
        }
        form->bReset_Click();
        told << form->accessibleDescription();
        QVERIFY(frames.contains('#'));
        QCOMPARE(told, QStringList({"caution", "warning", "overtime", ""}));
    }

    // Each entry of Signals is in the file at once, and read back at the next start.
    void signalsEntries_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("written");
        QTest::newRow("caution") << "Caution at 5:00"
                                 << "IsCaution"
                                 << "True";
        QTest::newRow("no flash") << "No flash"
                                  << "FlashAt"
                                  << "Never";
        QTest::newRow("flash at zero") << "Flash at zero"
                                       << "FlashAt"
                                       << "Zero";
        QTest::newRow("flash over time") << "Flash over time"
                                         << "FlashAt"
                                         << "Overtime";
    }
    void signalsEntries() {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QFETCH(QString, written);
        load("[Settings]\nFlashAt=Zero\n");
        QAction* action = entry(form->mnuSignals, text);
        QVERIFY(action);
        QCOMPARE(form->mnuFlashZero->isChecked(), true);
        action->trigger();
        QCOMPARE(SettingsFile.GetKey("Settings", key, {}), written);
        QVERIFY(action->isChecked());

        form = std::make_unique<Main>(clock);
        State = {};
        form->Form_Load();
        QVERIFY(entry(form->mnuSignals, text)->isChecked());
        if (key == "FlashAt") {
            const int marked = form->mnuNoFlash->isChecked() + form->mnuFlashZero->isChecked() +
                               form->mnuFlashOvertime->isChecked();
            QCOMPARE(marked, 1);
        }
    }

    // The caution entry names the time it is set to; turning it on or off shows a running
    // countdown's stage at once.
    void cautionEntryFollowsTheCountdown() {
        load("[Settings]\nCautionTime=0:02:30\nSetTime=0:02:00\nWarnTime=0:01:00\n");
        QCOMPARE(form->mnuCaution->text(), QString("Caution at 2:30"));
        form->bGo_Click();
        QCOMPARE(form->stage(), Stage::Normal);
        form->mnuCaution->trigger();
        QCOMPARE(form->stage(), Stage::Caution);
        QCOMPARE(labelColours(), QString("#ffb000"));
        form->mnuCaution->trigger();
        QCOMPARE(form->stage(), Stage::Normal);
        QCOMPARE(SettingsFile.GetKey("Settings", "IsCaution", {}), QString("False"));
    }
};

QTEST_MAIN(SignalsTest)
#include "tst_signals.moc"
