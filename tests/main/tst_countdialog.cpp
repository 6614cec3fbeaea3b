// "Count to a time of day…" from the pop-up menu, over a real window on a driven wall clock:
// the dialog it opens, typed into and answered by the keyboard, what OK, a refused time and
// Cancel do to the countdown, and the dialog as a screen reader reads it.
#include "global/mGlobal.h"
#include "main/CountToDialog.h"
#include "main/Main.h"
#include "support/TestSupport.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <functional>
#include <memory>

using countdown::CountToDialog;
using mGlobal::State;

Q_DECLARE_METATYPE(countdown::State)

namespace {

QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

bool topmost(const QWidget& form) {
    return form.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

}  // namespace

class CountToTest : public QObject {
    Q_OBJECT

    DrivenClock clock;
    std::unique_ptr<CueRecorder> cues;
    std::unique_ptr<Main> form;

    // A key as the user types it: to the widget with the focus.
    static void type(int key) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(key)); }

    // Chooses the menu entry and runs whileOpen on the dialog it opens, once the field has
    // the focus. True when whileOpen left the dialog open; it is then cancelled, so a
    // failing test never hangs.
    bool withDialog(const std::function<void(CountToDialog&)>& whileOpen) {
        bool leftOpen = false;
        bool opened = false;
        QTimer::singleShot(0, form.get(), [&] {
            auto* dialog = form->findChild<CountToDialog*>();
            if (!dialog) return;
            opened = true;
            QApplication::setActiveWindow(dialog);
            if (QTest::qWaitFor([&] { return QApplication::focusWidget() == dialog->field(); }))
                whileOpen(*dialog);
            leftOpen = dialog->isVisible();
            if (leftOpen) dialog->reject();
        });
        form->mnuCountTo->trigger();
        if (!opened) qWarning("no dialog opened");
        return opened && leftOpen;
    }

    void setField(CountToDialog& dialog, QTime time) { dialog.field()->setTime(time); }

private slots:
    void initTestCase() {
        for (const QString& cue : fixture::AllCues) fixture::writeCue(cue);
    }
    void cleanupTestCase() { fixture::removeProgramFiles(); }

    void init() {
        State = {};
        State.PausedMessage = "PAUSED";
        clock.now = 10 * 3600;
        cues = std::make_unique<CueRecorder>();
        form = std::make_unique<Main>(clock);
        form->Form_Load();
        State.HasSoundDevice = true;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup() {
        form.reset();
        cues.reset();
    }

    void entryFollowsControlPanel() {
        const QList<QAction*> entries = form->mnuMenu->actions();
        const qsizetype panel = entries.indexOf(form->mnuControlPanel);
        QVERIFY(panel >= 0);
        QCOMPARE(entries.value(panel + 1), form->mnuCountTo);
        QCOMPARE(form->mnuCountTo->text(), QString::fromUtf8("Count to a time of day…"));
    }

    // The field starts at the next whole quarter hour at least a minute ahead, the
    // always-on-top window steps down while the dialog is up, and Escape changes nothing.
    void opensAtTheNextQuarterHour_data() {
        QTest::addColumn<int>("now");
        QTest::addColumn<QTime>("preset");
        QTest::addColumn<bool>("onTop");
        QTest::newRow("on the hour") << 10 * 3600 << QTime(10, 15) << true;
        QTest::newRow("a minute before a quarter") << 10 * 3600 + 14 * 60 << QTime(10, 15) << false;
        QTest::newRow("less than a minute before")
            << 10 * 3600 + 14 * 60 + 1 << QTime(10, 30) << true;
        QTest::newRow("late in the day") << 23 * 3600 + 50 * 60 << QTime(0, 0) << false;
    }
    void opensAtTheNextQuarterHour() {
        QFETCH(int, now);
        QFETCH(QTime, preset);
        QFETCH(bool, onTop);
        clock.now = now;
        if (onTop != State.IsOnTop) form->mnuOnTop->trigger();
        QCOMPARE(topmost(*form), onTop);
        QList<bool> topmostWhileOpen;

        const bool leftOpen = withDialog([&](CountToDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), "Count to a time of day");
            QCOMPARE(dialog.field()->time(), preset);
            QVERIFY(dialog.isModal());
            topmostWhileOpen << topmost(*form);
            type(Qt::Key_Escape);
        });

        QVERIFY(!leftOpen);
        QCOMPARE(topmostWhileOpen, QList<bool>{false});
        QCOMPARE(topmost(*form), onTop);
        QCOMPARE(form->state(), countdown::State::Ready);
        QCOMPARE(form->endTime(), std::nullopt);
    }

    // Typed by the keyboard alone: hours, minutes, Enter. The countdown starts at once,
    // with its cue, and counts to that time, tomorrow when it has passed today.
    void enterCountsToTheTypedTime_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QTime>("end");
        QTest::addColumn<int>("remaining");
        QTest::newRow("later today") << "1430" << QTime(14, 30) << 4 * 3600 + 30 * 60;
        QTest::newRow("passed, so tomorrow") << "0930" << QTime(9, 30) << 23 * 3600 + 30 * 60;
    }
    void enterCountsToTheTypedTime() {
        QFETCH(QString, typed);
        QFETCH(QTime, end);
        QFETCH(int, remaining);
        QVERIFY2(
            !QLocale::system().timeFormat(QLocale::ShortFormat).contains("AP", Qt::CaseInsensitive),
            "the suite runs in a 24-hour locale");

        const bool leftOpen = withDialog([&](CountToDialog&) {
            for (const QChar digit : typed) type(Qt::Key_0 + digit.digitValue());
            type(Qt::Key_Return);
        });

        QVERIFY(!leftOpen);
        QCOMPARE(form->state(), countdown::State::Running);
        QCOMPARE(form->endTime(), std::optional<QTime>(end));
        QCOMPARE(form->remainingTime(), remaining);
        QCOMPARE(cues->names, QStringList("start.wav"));
    }

    // A time the window refuses keeps the dialog open with the reason, as plain text, for
    // the field and the reader; the clock is left as it was until a time it takes.
    void aRefusedTimeShowsWhyAndChangesNothing() {
        form->go();
        form->pause();
        const int pausedAt = form->remainingTime();
        QString reason;

        const bool leftOpen = withDialog([&](CountToDialog& dialog) {
            QVERIFY(!dialog.reason()->isVisible());
            setField(dialog, QTime(10, 0));  // now
            type(Qt::Key_Return);
            QVERIFY(dialog.isVisible());
            QVERIFY(dialog.reason()->isVisible());
            reason = dialog.reason()->text();
            QCOMPARE(dialog.reason()->textFormat(), Qt::PlainText);
            QCOMPARE(accessible(dialog.field())->text(QAccessible::Description), reason);
            QCOMPARE(QApplication::focusWidget(), dialog.field());
            QCOMPARE(form->state(), countdown::State::Paused);
            QCOMPARE(form->endTime(), std::nullopt);
            QCOMPARE(form->remainingTime(), pausedAt);

            setField(dialog, QTime(10, 30));
            type(Qt::Key_Return);
        });

        QVERIFY(!leftOpen);
        QVERIFY2(reason.contains("10:00:00"), qPrintable(reason));
        QCOMPARE(form->state(), countdown::State::Running);
        QCOMPARE(form->endTime(), std::optional<QTime>(QTime(10, 30)));
    }

    // A time of day counted to stays while the dialog is cancelled; so does a countdown of
    // the set time.
    void cancelChangesNothing_data() {
        QTest::addColumn<int>("key");  // 0 for the Cancel button
        QTest::addColumn<bool>("countingToATime");
        QTest::newRow("Escape, counting down") << int(Qt::Key_Escape) << false;
        QTest::newRow("Cancel, counting down") << 0 << false;
        QTest::newRow("Escape, counting to a time") << int(Qt::Key_Escape) << true;
    }
    void cancelChangesNothing() {
        QFETCH(int, key);
        QFETCH(bool, countingToATime);
        if (countingToATime)
            QVERIFY(form->countTo(QTime(11, 0), nullptr));
        else
            form->go();
        const auto end = form->endTime();
        const int remaining = form->remainingTime();

        const bool leftOpen = withDialog([&](CountToDialog& dialog) {
            setField(dialog, QTime(12, 0));
            if (key) return type(key);
            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
        });

        QVERIFY(!leftOpen);
        QCOMPARE(form->state(), countdown::State::Running);
        QCOMPARE(form->endTime(), end);
        QCOMPARE(form->remainingTime(), remaining);
    }

    // Tab walks the field's hours and minutes, then OK and Cancel, and comes round.
    void tabWalksTheDialog() {
        QList<QWidget*> walked;
        withDialog([&](CountToDialog& dialog) {
            for (int i = 0; i < 4; ++i) {
                type(Qt::Key_Tab);
                walked << QApplication::focusWidget();
            }
            auto* buttons = dialog.findChild<QDialogButtonBox*>();
            QCOMPARE(walked,
                     QList<QWidget*>({dialog.field(), buttons->button(QDialogButtonBox::Ok),
                                      buttons->button(QDialogButtonBox::Cancel), dialog.field()}));
        });
    }

    void readByAScreenReader() {
        withDialog([&](CountToDialog& dialog) {
            QAccessibleInterface* window = accessible(&dialog);
            QCOMPARE(window->role(), QAccessible::Dialog);
            QCOMPARE(window->text(QAccessible::Name), "Count to a time of day");
            QVERIFY(!window->text(QAccessible::Description).isEmpty());

            QAccessibleInterface* field = accessible(dialog.field());
            QCOMPARE(field->role(), QAccessible::SpinBox);
            QCOMPARE(field->text(QAccessible::Name), "Time of day");
            QVERIFY(!field->text(QAccessible::Description).isEmpty());
            QStringList labels;
            for (const auto& [label, relation] : field->relations(QAccessible::Label))
                labels << label->text(QAccessible::Name);
            QCOMPARE(labels, QStringList("Time of day:"));

            QStringList buttons;
            for (QPushButton* button : dialog.findChildren<QPushButton*>())
                buttons << accessible(button)->text(QAccessible::Name);
            QCOMPARE(buttons, QStringList({"OK", "Cancel"}));
        });
    }

    // The system's own form, cut to hours, minutes and the am/pm marker.
    void hoursAndMinutesFormat_data() {
        QTest::addColumn<QString>("timeFormat");
        QTest::addColumn<QString>("expected");
        QTest::newRow("24-hour with seconds") << "HH:mm:ss"
                                              << "HH:mm";
        QTest::newRow("24-hour") << "H:mm"
                                 << "H:mm";
        QTest::newRow("12-hour with seconds") << "h:mm:ss AP"
                                              << "h:mm AP";
        QTest::newRow("marker first") << "AP h:mm:ss"
                                      << "AP h:mm";
        QTest::newRow("lower-case marker") << "h:mm:ss ap"
                                           << "h:mm ap";
        QTest::newRow("zone and milliseconds") << "HH:mm:ss.zzz t"
                                               << "HH:mm";
        QTest::newRow("quoted text first") << "'kl'. HH.mm.ss"
                                           << "'kl'. HH.mm";
        QTest::newRow("a quote") << "HH''mm:ss"
                                 << "HH''mm";
        QTest::newRow("quoted letters") << "H 'h' mm:ss"
                                        << "H 'h' mm";
    }
    void hoursAndMinutesFormat() {
        QFETCH(QString, timeFormat);
        QFETCH(QString, expected);
        QCOMPARE(countdown::hoursAndMinutesFormat(timeFormat), expected);
    }
};

QTEST_MAIN(CountToTest)
#include "tst_countdialog.moc"
