// The countdown window to a screen reader and on the keyboard: a window named by its title
// whose time labels read what they show, whose buttons Tab reaches and Space or Enter
// presses, whose menu opens from the keyboard at the time, and whose full-screen layout
// Escape leaves.
#include "global/mGlobal.h"
#include "main/Main.h"
#include "settings/SettingsKeys.h"
#include "support/TestSupport.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <memory>

using mGlobal::State;

namespace {

QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

QString name(QObject* object) {
    return accessible(object)->text(QAccessible::Name);
}

}  // namespace

class StripTest : public QObject {
    Q_OBJECT

    DrivenClock clock;
    std::unique_ptr<CueRecorder> cues;
    std::unique_ptr<MessageRecorder> messages;
    std::unique_ptr<Main> form;
    QList<QPoint> menusAt;

    void start(const QByteArray& ini = "[Settings]\r\n") {
        fixture::writeSettings(ini);
        form = std::make_unique<Main>(clock);
        form->PopupMenu = [] { QFAIL("the menu opened at the pointer"); };
        form->PopupMenuAt = [this](const QPoint& place) { menusAt << place; };
        form->ShowConsole = [] { QFAIL("the console opened"); };
        form->Form_Load();
        State.HasSoundDevice = true;
        form->show();
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    // A key as the user types it: to the widget with the focus.
    void type(int key, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : form.get(), Qt::Key(key), modifiers);
    }

    void press(QObject* control) {
        accessible(control)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }

    // The second the wall clock moves on, with t running.
    void secondPasses() {
        ++clock.now;
        if (form->t.isActive()) form->t_Timer();
    }

private slots:
    void initTestCase() {
        for (const QString& cue : fixture::AllCues) fixture::writeCue(cue);
    }
    void cleanupTestCase() { fixture::removeProgramFiles(); }

    void init() {
        State = {};
        menusAt.clear();
        cues = std::make_unique<CueRecorder>();
        messages = std::make_unique<MessageRecorder>();
    }
    void cleanup() {
        form.reset();
        messages.reset();
        cues.reset();
    }

    void windowAndButtons() {
        start();
        QAccessibleInterface* window = accessible(form.get());
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), "Vandrelix Timer");
        const QList<gxButton*> strip = {form->bExit, form->bGo, form->bPause, form->bReset};
        QStringList names;
        for (gxButton* button : strip) {
            QCOMPARE(accessible(button)->role(), QAccessible::PushButton);
            QVERIFY(accessible(button)->state().focusable);
            names << name(button);
        }
        QCOMPARE(names, QStringList({"EXIT", "GO!", "PAUSE", "RESET"}));
    }

    // Both time labels read what they show, whichever layout shows it; GO! pressed by the
    // reader starts the clock with its cue, as a click does.
    void timeLabelsRead() {
        start();
        const auto read = [&] {
            const QString small = name(form->lblTimer);
            return name(form->lblTimerBig) == small ? small : QStringLiteral("labels differ");
        };
        QCOMPARE(accessible(form->lblTimer)->role(), QAccessible::StaticText);
        QCOMPARE(accessible(form->lblTimerBig)->role(), QAccessible::StaticText);
        QCOMPARE(read(), "0:15:00");

        press(form->bGo);
        QTRY_VERIFY(!State.IsStopped);
        QCOMPARE(cues->names, QStringList("start.wav"));
        secondPasses();
        QCOMPARE(read(), "0:14:59");

        press(form->bPause);
        QTRY_VERIFY(State.IsStopped);
        QCOMPARE(read(), State.PausedMessage);

        press(form->bGo);
        QTRY_VERIFY(!State.IsStopped);
        State.RemainingTime = 1;
        secondPasses();
        QCOMPARE(read(), State.TimesUpMessage);
    }

    // From GO!, the window's first focus, Tab walks the strip left to right and round
    // again; Space and Enter, pressed and let go, press the button with the focus.
    void tabSpaceAndEnter() {
        start();
        QTRY_COMPARE(QApplication::focusWidget(), form->bGo);
        const QImage unfocused = form->bPause->surface().image();
        QList<QWidget*> walked;
        for (int i = 0; i < 4; ++i) {
            type(Qt::Key_Tab);
            walked << QApplication::focusWidget();
            if (walked.last() == form->bPause)
                QCOMPARE(form->bPause->surface().image(), unfocused);  // no focus rectangle
        }
        QCOMPARE(walked, QList<QWidget*>({form->bPause, form->bReset, form->bExit, form->bGo}));
        QVERIFY(accessible(form->bGo)->state().focused);

        // A key let go here that went down elsewhere (the Enter that chose a menu entry or
        // closed a message box) presses nothing.
        QTest::keyRelease(form->bGo, Qt::Key_Return);
        QTest::keyRelease(form->bGo, Qt::Key_Space);
        QVERIFY(State.IsStopped);

        type(Qt::Key_Space);
        QVERIFY(!State.IsStopped);
        QCOMPARE(cues->names, QStringList("start.wav"));
        type(Qt::Key_Tab);
        type(Qt::Key_Return);
        QCOMPARE(form->state(), countdown::State::Paused);
        type(Qt::Key_Tab);
        secondPasses();
        type(Qt::Key_Space);
        QCOMPARE(form->state(), countdown::State::Ready);
        QCOMPARE(form->lblTimer->text(), "0:15:00");
    }

    // The Menu key and Shift+F10 open the menu at the time, in either layout.
    void menuKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("Menu, compact") << int(Qt::Key_Menu) << Qt::KeyboardModifiers() << false;
        QTest::newRow("Shift+F10, compact")
            << int(Qt::Key_F10) << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
        QTest::newRow("Menu, full screen") << int(Qt::Key_Menu) << Qt::KeyboardModifiers() << true;
        QTest::newRow("Shift+F10, full screen")
            << int(Qt::Key_F10) << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
    }
    void menuKeys() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, fullScreen);
        start(fullScreen ? "[Settings]\r\nIsFullScreen=True\r\n" : "[Settings]\r\n");
        QWidget* time = fullScreen ? static_cast<QWidget*>(form->lblTimerBig) : form->lblTimer;
        QVERIFY(time->isVisible());
        type(key, modifiers);
        QCOMPARE(menusAt, QList<QPoint>({time->mapToGlobal(time->rect().center())}));
        type(Qt::Key_F10);  // F10 alone is no menu key
        QCOMPARE(menusAt.size(), 1);
    }

    // Escape does what the menu's "Full Screen mode" does in the full-screen layout, and
    // nothing in the compact one.
    void escape_data() {
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("full screen") << true;
        QTest::newRow("compact") << false;
    }
    void escape() {
        QFETCH(bool, fullScreen);
        start(fullScreen ? "[Settings]\r\nIsFullScreen=True\r\nLeft=1500\r\nTop=1500\r\n"
                         : "[Settings]\r\nLeft=1500\r\nTop=1500\r\n");
        const QSize compact(163, 42);
        QCOMPARE(form->size() == compact, !fullScreen);
        type(Qt::Key_Escape);
        QVERIFY(!State.IsFullScreen);
        QVERIFY(!form->mnuFullScreen->isChecked());
        QCOMPARE(form->size(), compact);
        QVERIFY(form->lblTimer->isVisible());
        mGlobal::SettingsFile.setINIfile(fixture::programFile("Timer.ini"));
        QCOMPARE(mGlobal::SettingsFile.GetKey(settings::keys::IsFullScreen), "False");
    }
};

QObject* newStripTest() {
    return new StripTest;
}

#include "tst_strip.moc"
