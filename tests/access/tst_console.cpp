// The console as a screen reader reads it: each field named by its caption, and by its
// frame where captions repeat, each caption tied to its field, the frames named groups, and
// Save pressed by the reader's action as a click presses it.
#include "console/Prefs.h"
#include "controls/button/gxButton.h"
#include "controls/label/gxLabel.h"
#include "forms/Frame.h"
#include "forms/Label.h"
#include "forms/TextBox.h"
#include "global/mGlobal.h"
#include "main/Main.h"
#include "support/TestSupport.h"

#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <memory>

using mGlobal::State;

namespace {

// A null object is passed straight through, so an unknown field name makes the iface check fail.
QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

}  // namespace

// QtTest runs init before and cleanup after each test function, and before each data row, so every
// case starts from a fresh window.
class ConsoleTest : public QObject {
    Q_OBJECT

    DrivenClock clock;
    std::unique_ptr<Main> form;
    std::unique_ptr<Prefs> console;

    // Data rows carry names, not pointers, because the data functions run before init has made the
    // widgets.
    QWidget* field(const QString& name) const {
        const QHash<QString, QWidget*> fields = {{"txtHours", console->txtHours},
                                                 {"txtMinutes", console->txtMinutes},
                                                 {"txtSeconds", console->txtSeconds},
                                                 {"txtWarnHrs", console->txtWarnHrs},
                                                 {"txtWarnMins", console->txtWarnMins},
                                                 {"txtWarnSecs", console->txtWarnSecs},
                                                 {"txtTimesUpMessage", console->txtTimesUpMessage},
                                                 {"txtPausedMessage", console->txtPausedMessage},
                                                 {"txtMessage", console->txtMessage}};
        return fields.value(name);
    }

private slots:
    // Removing the program's files before and after each test means every case starts from the
    // default settings.
    void init() {
        fixture::removeProgramFiles();
        // Resets the global countdown state so one test's saved time does not carry into the next.
        State = {};
        form = std::make_unique<Main>(clock);
        form->Form_Load();
        // The callback refreshes the main window's time after Save, which saveByPress checks
        // through lblTimer.
        console = std::make_unique<Prefs>(form.get(), [this] { form->UpdateTime(); });
        console->Form_Load();
        console->show();
        // Focus moves and key handling in these tests need the console to be the active window.
        QApplication::setActiveWindow(console.get());
        QVERIFY(QTest::qWaitForWindowActive(console.get()));
    }
    // The console goes first, because it was given the main form and must not outlive it.
    void cleanup() {
        console.reset();
        form.reset();
        fixture::removeProgramFiles();
    }

    void fieldNames_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("name");
        // An empty caption means the field must have no label relation at all.
        QTest::addColumn<QString>("caption");  // the label tied to it, if one is
        QTest::newRow("set hours") << "txtHours"
                                   << "Countdown From: Hours"
                                   << "Hours";
        QTest::newRow("set minutes") << "txtMinutes"
                                     << "Countdown From: Minutes"
                                     << "Minutes";
        QTest::newRow("set seconds") << "txtSeconds"
                                     << "Countdown From: Seconds"
                                     << "Seconds";
        QTest::newRow("warning hours") << "txtWarnHrs"
                                       << "Sound Warning At: Hours"
                                       << "Hours";
        QTest::newRow("warning minutes") << "txtWarnMins"
                                         << "Sound Warning At: Minutes"
                                         << "Minutes";
        QTest::newRow("warning seconds") << "txtWarnSecs"
                                         << "Sound Warning At: Seconds"
                                         << "Seconds";
        QTest::newRow("times-up message") << "txtTimesUpMessage"
                                          << "Time's up message"
                                          << "Time's up message:";
        QTest::newRow("paused message") << "txtPausedMessage"
                                        << "Pause message"
                                        << "Pause message:";
        QTest::newRow("pop-up message") << "txtMessage"
                                        << "Popup message at times-up" << QString();
    }
    void fieldNames() {
        QFETCH(QString, field);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QAccessibleInterface* iface = accessible(this->field(field));
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::EditableText);
        // The name joins the frame's title to the caption wherever "Hours" and the like appear
        // twice.
        QCOMPARE(iface->text(QAccessible::Name), name);

        QStringList labels;
        // relations gives label and relation pairs; only the labels' names are compared.
        for (const auto& [label, relation] : iface->relations(QAccessible::Label))
            labels << label->text(QAccessible::Name);
        QCOMPARE(labels, caption.isEmpty() ? QStringList() : QStringList(caption));
    }

    // Where the captions repeat, the frame around the fields says which is which.
    void framesAreNamedGroups() {
        const struct {
            QWidget* frame;
            QWidget* inside;
            const char* name;
        } frames[] = {{console->Frame1, console->txtHours, "Countdown From"},
                      {console->Frame2, console->txtWarnHrs, "Sound Warning At"}};
        for (const auto& f : frames) {
            QAccessibleInterface* iface = accessible(f.frame);
            QCOMPARE(iface->role(), QAccessible::Grouping);
            QCOMPARE(iface->text(QAccessible::Name), f.name);
            // The field's accessible parent must be the group, so a reader can announce the frame
            // around it.
            QCOMPARE(accessible(f.inside)->parent(), iface);
        }
    }

    void buttonsAndLinks() {
        const struct {
            QWidget* control;
            QAccessible::Role role;
            const char* name;
            const char* key;
        } controls[] = {{console->cmdSave, QAccessible::PushButton, "Save", "Alt+S"},
                        {console->cmdCancel, QAccessible::PushButton, "Cancel", "Alt+C"},
                        {console->gxLabel3, QAccessible::Link, "Visit My Website", ""},
                        {console->gxLabel2, QAccessible::Link, "E-mail Me", ""},
                        {console->chkIsWarning, QAccessible::CheckBox, "Sound Warning At", ""}};
        for (const auto& c : controls) {
            QAccessibleInterface* iface = accessible(c.control);
            QCOMPARE(iface->role(), c.role);
            QCOMPARE(iface->text(QAccessible::Name), c.name);
            // Links and the check box have no mnemonic, so their accelerator text must be empty.
            QCOMPARE(iface->text(QAccessible::Accelerator), c.key);
            // A check box is not required to offer a press action. Every other control is.
            QVERIFY(iface->actionInterface()->actionNames().contains(
                        QAccessibleActionInterface::pressAction()) ||
                    c.role == QAccessible::CheckBox);
        }
    }

    // The field that had the focus tidies its number before Save reads it, as when Save is
    // clicked: 75 minutes are kept as 59, not carried over into 1:15:00.
    void saveByPress() {
        // Putting focus in the field first makes Save run the same focus-out tidy that a click
        // triggers.
        console->txtMinutes->setFocus();
        QTRY_VERIFY(console->txtMinutes->hasFocus());
        console->txtMinutes->setText("75");
        accessible(console->cmdSave)
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        // The dialog may close after doAction returns, so the check is retried until it holds.
        QTRY_VERIFY(!console->isVisible());
        QCOMPARE(console->result(), int(QDialog::Accepted));
        // 59 minutes are 3540 seconds; had 75 been carried over, the time would be 4500.
        QCOMPARE(State.SetTime, 59 * 60);
        QCOMPARE(form->lblTimer->text(), "0:59:00");
    }
};

// One of the factories main passes to runTestClasses.
QObject* newConsoleTest() {
    return new ConsoleTest;
}

#include "tst_console.moc"
