// Window handling on a 1024 x 768 pixel screen (15360 x 11520 twips): the snap to the
// screen's edges, which mouse buttons open the pop-up menu where, the menu's entries and
// what each one changes and writes, and the full-screen time's default size.
#include "forms/Surface.h"
#include "forms/Units.h"
#include "global/mGlobal.h"
#include "main/BigTimeFont.h"
#include "main/Main.h"
#include "main/MainLayout.h"
#include "settings/ValueForms.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <memory>

using mGlobal::SettingsFile;
using mGlobal::State;

namespace {

// Drives a Main form through Qt Test with a fresh form for each test function and a clock the test
// advances by hand. init resets the global State and settings file so no row sees another's
// choices. It also swaps the form's PopupMenu and ShowConsole hooks for a counter and a failing
// check, so menu openings are counted without a real menu, and a console may open only where a
// test installs its own hook. Tests either set layout and geometry directly or go through load,
// then send mouse events or trigger menu actions and read back geometry, window flags, State and
// Timer.ini.
bool topmost(const QWidget& form) {
    return form.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

// Columns of the image that hold a light pixel, as [first, last]; first is -1 for none.
std::pair<int, int> lightColumns(const QImage& image) {
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) > 200) {
                // The first light column found is kept, and every later one overwrites last, so
                // the pair spans the outermost light columns even with dark gaps between.
                if (first < 0) first = x;
                last = x;
                // One light pixel is enough to mark the column, so the scan moves on to the next
                // x.
                break;
            }
    return {first, last};
}

}  // namespace

// Every test function gets its own form from init, while State and SettingsFile are globals shared
// with the code under test. That is why init clears them and cleanup removes the files again.
class WindowTest : public QObject {
    Q_OBJECT

    DrivenClock clock;
    // Built after State is cleared and the settings file is set, so its constructor sees the fresh
    // values; reset in cleanup before the files go.
    std::unique_ptr<Main> form;
    // Counts calls of the form's PopupMenu hook; a row's expected count is 1 or 0 from a fresh
    // start.
    int menusShown = 0;

    // The file as start-up finds it, loaded and shown.
    void load(const QByteArray& ini) {
        // The file must exist before Form_Load, which reads the place and flags from it; showing
        // and waiting for exposure comes last, so that geometry and mapToGlobal are real.
        fixture::writeSettings(ini);
        form->Form_Load();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    // Returns nullptr when no menu action has exactly that text; callers check with QVERIFY before
    // use.
    QAction* entry(const QString& text) {
        for (QAction* action : form->mnuMenu->actions())
            if (action->text() == text) return action;
        return nullptr;
    }

private slots:
    void init() {
        // Value-initialises every State field, so flags set by an earlier test or row cannot carry
        // over.
        State = {};
        SettingsFile.setINIfile(fixture::programFile("Timer.ini"));
        form = std::make_unique<Main>(clock);
        menusShown = 0;
        // Replaces the real pop-up, which would block in its own event loop, with a counter that
        // returns at once.
        form->PopupMenu = [this] { ++menusShown; };
        // Any test that reaches the console without installing its own hook fails here.
        form->ShowConsole = [] { QFAIL("the console opened"); };
    }
    void cleanup() {
        // The form goes first, so nothing it does on destruction finds its files already removed.
        form.reset();
        fixture::removeProgramFiles();
    }

    // Positions in twips; the window stands on whole pixels, so 200 twips is 195 (13
    // pixels) and 400 is 405 (27 pixels). The compact window is 163 x 42 pixels (2445 x 630
    // twips), so it touches the right edge at 12915 and the bottom at 10890.
    void snap_data() {
        QTest::addColumn<bool>("sticky");
        QTest::addColumn<int>("distance");
        QTest::addColumn<QPointF>("place");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QPointF>("expected");
        // These are the Qt::MouseButtons bit values for no button, the right button and the middle
        // button, sent as the buttons held during the move.
        const int none = 0, right = 2, middle = 4;
        // 200 twips is 13 pixels, 13 short of the top and less than the 20 pixels of 300 twips, so
        // the top snaps to 0. 300 twips is exactly 20 pixels and stays, so only a gap strictly
        // below the distance snaps.
        QTest::newRow("top 200 within 300")
            << true << 300 << QPointF(3000, 200) << none << QPointF(3000, 0);
        QTest::newRow("top 300 at the distance")
            << true << 300 << QPointF(3000, 300) << none << QPointF(3000, 300);
        QTest::newRow("top 400 beyond it")
            << true << 300 << QPointF(3000, 400) << none << QPointF(3000, 405);
        QTest::newRow("left edge") << true << 300 << QPointF(150, 3000) << none << QPointF(0, 3000);
        QTest::newRow("left at the distance")
            << true << 300 << QPointF(300, 3000) << none << QPointF(300, 3000);
        // 12630 twips is 842 pixels, 19 short of the right-edge place at 861, so it snaps. 12615
        // is 841, exactly 20 short, so it stays.
        QTest::newRow("right edge")
            << true << 300 << QPointF(12630, 3000) << none << QPointF(12915, 3000);
        QTest::newRow("right at the distance")
            << true << 300 << QPointF(12615, 3000) << none << QPointF(12615, 3000);
        // 10605 twips is 707 pixels, 19 above the bottom-edge place at 726, so it snaps; 10590 is
        // 706, exactly 20, and stays.
        QTest::newRow("bottom edge")
            << true << 300 << QPointF(3000, 10605) << none << QPointF(3000, 10890);
        QTest::newRow("bottom at the distance")
            << true << 300 << QPointF(3000, 10590) << none << QPointF(3000, 10590);
        // A place beyond both the right and bottom edges is pulled back on each axis, to 12915 and
        // 10890.
        QTest::newRow("corner beyond two edges")
            << true << 300 << QPointF(14000, 11000) << none << QPointF(12915, 10890);
        QTest::newRow("right button held")
            << true << 300 << QPointF(3000, 150) << right << QPointF(3000, 0);
        QTest::newRow("middle button held")
            << true << 300 << QPointF(150, 3000) << middle << QPointF(0, 3000);
        // With a distance of 0, only a place beyond an edge moves: 150 twips inside stays, and
        // -150 or 13500 is pulled back to the edge.
        QTest::newRow("distance 0, at the top")
            << true << 0 << QPointF(3000, 0) << none << QPointF(3000, 0);
        QTest::newRow("distance 0, near the top")
            << true << 0 << QPointF(3000, 150) << none << QPointF(3000, 150);
        QTest::newRow("distance 0, beyond the top")
            << true << 0 << QPointF(3000, -150) << none << QPointF(3000, 0);
        QTest::newRow("distance 0, beyond the right")
            << true << 0 << QPointF(13500, 3000) << none << QPointF(12915, 3000);
        // With -300 the window may stand up to 300 twips beyond an edge: -150 stays where it is,
        // while -450 is further out and is pulled to 0.
        QTest::newRow("negative distance, a little beyond")
            << true << -300 << QPointF(-150, 3000) << none << QPointF(-150, 3000);
        QTest::newRow("negative distance, further beyond")
            << true << -300 << QPointF(-450, 3000) << none << QPointF(0, 3000);
        // With sticky off, even a place partly off the screen stays as set.
        QTest::newRow("sticky off, near the top")
            << false << 300 << QPointF(3000, 150) << none << QPointF(3000, 150);
        QTest::newRow("sticky off, partly off the screen")
            << false << 300 << QPointF(-600, 11010) << none << QPointF(-600, 11010);
    }
    void snap() {
        QFETCH(bool, sticky);
        QFETCH(int, distance);
        QFETCH(QPointF, place);
        QFETCH(int, buttons);
        QFETCH(QPointF, expected);
        // The compact layout fixes the 163 x 42 window that the edge places in the data assume.
        mGlobal::SetLayout(*form, false);
        State.IsSticky = sticky;
        State.StickyDistance = distance;
        // 2450 x 630 twips become 163 x 42 whole pixels, which the second check confirms still
        // holds after the snap.
        form->Move(place.x(), place.y(), 2450, 630);

        const QPoint at(80, 12);
        // A move with no button changing, but with the row's buttons held, sent straight to the
        // time label; this is the path that snaps, apart from a left-button drag.
        QMouseEvent move(QEvent::MouseMove, at, form->lblTimer->mapToGlobal(at), Qt::NoButton,
                         Qt::MouseButtons(buttons), Qt::NoModifier);
        QApplication::sendEvent(form->lblTimer, &move);

        // Left and Top report twips, so the expected places are the twip values of whole-pixel
        // positions.
        QCOMPARE(QPointF(form->Left(), form->Top()), expected);
        QCOMPARE(form->size(), QSize(163, 42));
    }

    // In the compact layout the time takes every click but the buttons'; full screen, the
    // big time and the bare black take them, the title, button and logo strips do not.
    // Points are in the window.
    void buttonsThatOpenTheMenu_data() {
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("opens");
        const int left = Qt::LeftButton, right = Qt::RightButton, middle = Qt::MiddleButton;
        const QPoint time(80, 12), goButton(56, 33), bigTime(500, 300), bare(500, 120),
            title(500, 20), strip(500, 70), logo(500, 710);
        QTest::newRow("compact time, left") << false << time << left << false;
        QTest::newRow("compact time, right") << false << time << right << true;
        QTest::newRow("compact time, middle") << false << time << middle << true;
        QTest::newRow("GO!, right") << false << goButton << right << false;
        QTest::newRow("big time, left") << true << bigTime << left << false;
        QTest::newRow("big time, right") << true << bigTime << right << true;
        QTest::newRow("big time, middle") << true << bigTime << middle << false;
        QTest::newRow("bare window, left") << true << bare << left << false;
        QTest::newRow("bare window, right") << true << bare << right << true;
        QTest::newRow("bare window, middle") << true << bare << middle << false;
        QTest::newRow("title strip, right") << true << title << right << false;
        QTest::newRow("button strip, right") << true << strip << right << false;
        QTest::newRow("logo strip, right") << true << logo << right << false;
    }
    void buttonsThatOpenTheMenu() {
        QFETCH(bool, fullScreen);
        QFETCH(QPoint, point);
        QFETCH(int, button);
        QFETCH(bool, opens);
        mGlobal::SetLayout(*form, fullScreen);
        // childAt gives the topmost child under the point, or null on bare window, where the press
        // then goes to the form itself.
        QWidget* target = form->childAt(point);
        if (!target) target = form.get();
        // The test events need coordinates local to the widget that receives them.
        const QPoint local = target->mapFrom(form.get(), point);

        // A left press on the compact time holds on until the release.
        bool released = false;
        // A left press on the compact time does not return until the release, so the release is
        // queued first on a zero-delay timer and fires from inside the press's own event handling.
        // For other presses it fires during QTRY_VERIFY's event processing instead.
        QTimer::singleShot(0, target, [&] {
            QTest::mouseRelease(target, Qt::MouseButton(button), {}, local);
            released = true;
        });
        QTest::mousePress(target, Qt::MouseButton(button), {}, local);
        // Waits until the queued release has run, so the count below reflects the whole click.
        QTRY_VERIFY(released);

        // Exactly one opening is expected where the menu opens, so a second opening per click also
        // fails.
        QCOMPARE(menusShown, opens ? 1 : 0);
    }

    // The window follows the pointer's travel from the press until the release, and the
    // countdown goes on meanwhile.
    void dragMovesTheWindowWithThePointer() {
        // Left 1500 and Top 3000 twips place the window at 100, 200 pixels; bGo_Click starts the
        // countdown whose ticks are checked during the drag.
        load("[Settings]\nLeft=1500\nTop=3000\n");
        form->bGo_Click();
        const QPoint grip(80, 12);
        const QPoint pressedAt = form->lblTimer->mapToGlobal(grip);
        const auto moveTo = [&](QPoint global) {
            QTest::mouseMove(form->lblTimer, global - form->lblTimer->mapToGlobal(QPoint()));
        };
        QList<QPoint> places;
        bool ticked = false;
        // Runs inside the drag that mousePress below enters, so every move, tick and the release
        // happen while the button is still held.
        QTimer::singleShot(0, form.get(), [&] {
            moveTo(pressedAt + QPoint(30, 40));
            places << form->pos();
            moveTo(pressedAt + QPoint(-50, 10));
            places << form->pos();
            const QString before = form->lblTimer->text();
            // Advancing the driven clock by a second must change the shown time while the drag is
            // still in progress; qWaitFor keeps events flowing for up to 5 seconds.
            clock.now += 1;
            ticked = QTest::qWaitFor([&] { return form->lblTimer->text() != before; }, 5000);
            QTest::mouseRelease(form->lblTimer, Qt::LeftButton, {}, grip);
        });

        QTest::mousePress(form->lblTimer, Qt::LeftButton, {}, grip);

        // The window keeps its offset from the pointer: from 100, 200, a travel of +30, +40 gives
        // 130, 240, and a travel of -50, +10 gives 50, 210.
        QCOMPARE(places, QList<QPoint>({{130, 240}, {50, 210}}));
        QVERIFY(ticked);
        QCOMPARE(form->pos(), QPoint(50, 210));
        // Once let go, the pointer moves without the window.
        moveTo(pressedAt + QPoint(200, 200));
        QCOMPARE(form->pos(), QPoint(50, 210));
        QVERIFY(form->t.isActive());
    }

    // The drop snaps as a move over the time would, without one; the drag itself follows
    // the pointer wherever it goes. Places in pixels; the distance is 300 twips (20 pixels).
    void aDropSnaps_data() {
        QTest::addColumn<bool>("sticky");
        QTest::addColumn<QPoint>("dropped");
        QTest::addColumn<QPoint>("snapped");
        QTest::newRow("near the top") << true << QPoint(100, 10) << QPoint(100, 0);
        QTest::newRow("partly beyond the left edge") << true << QPoint(-20, 300) << QPoint(0, 300);
        // At 850, 720 the window is 11 pixels from the right-edge place 861 and 6 from the bottom
        // place 726, both under 20, so the drop lands on 861, 726.
        QTest::newRow("near the bottom right corner")
            << true << QPoint(850, 720) << QPoint(861, 726);
        QTest::newRow("away from the edges") << true << QPoint(300, 300) << QPoint(300, 300);
        QTest::newRow("sticky off, near the top") << false << QPoint(100, 10) << QPoint(100, 10);
    }
    void aDropSnaps() {
        QFETCH(bool, sticky);
        QFETCH(QPoint, dropped);
        QFETCH(QPoint, snapped);
        // Stored twips give the start at 100, 200 pixels; StickyDistance 300 twips is the 20
        // pixels the rows use.
        load(QByteArray("[Settings]\nLeft=1500\nTop=3000\nIsSticky=") +
             (sticky ? "True" : "False") + "\n[Hidden]\nStickyDistance=300\n");
        const QPoint grip(80, 12);
        const QPoint pressedAt = form->lblTimer->mapToGlobal(grip);
        QPoint whileHeld;
        QTimer::singleShot(0, form.get(), [&] {
            // The pointer travels by dropped minus the starting place 100, 200, so while held the
            // window stands exactly at dropped, even beyond an edge.
            QTest::mouseMove(form->lblTimer, pressedAt + dropped - QPoint(100, 200) -
                                                 form->lblTimer->mapToGlobal(QPoint()));
            whileHeld = form->pos();
            QTest::mouseRelease(form->lblTimer, Qt::LeftButton, {}, grip);
        });

        QTest::mousePress(form->lblTimer, Qt::LeftButton, {}, grip);

        // While held, no snapping happens; the drag follows the pointer.
        QCOMPARE(whileHeld, dropped);
        // Only the release applies the snap, with the same rule as a move over the time.
        QCOMPARE(form->pos(), snapped);
    }

    void menuEntries() {
        QStringList entries;
        for (const QAction* action : form->mnuMenu->actions())
            entries << (action->isSeparator()   ? "-"
                        : action->isCheckable() ? "[ ] " + action->text()
                                                : action->text());
        QCOMPARE(entries,
                 QStringList({"[ ] Always on top", "[ ] Full Screen mode", "[ ] Sticky",
                              "[ ] Shhhhh!", "[ ] Count past zero", "Signals", "Strip size", "-",
                              "Control Panel", "Count to a time of day…", "Agenda", "-", "Exit"}));
    }

    // Each choice is in the file as soon as it is made, and the mark always shows the flag.
    void toggles_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("initially");
        QTest::newRow("Always on top") << "Always on top"
                                       << "IsOnTop" << true;
        QTest::newRow("Sticky") << "Sticky"
                                << "IsSticky" << true;
        QTest::newRow("Shhhhh!") << "Shhhhh!"
                                 << "IsSilent" << false;
        QTest::newRow("Count past zero") << "Count past zero"
                                         << "IsOvertime" << false;
    }
    void toggles() {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QFETCH(bool, initially);
        load("[Settings]\nLeft=1500\nTop=3000\n");
        // Maps each settings key to the State field it mirrors; a row's key must be one of these
        // four, since value() gives a null pointer for any other.
        const QMap<QString, bool*> flags = {{"IsOnTop", &State.IsOnTop},
                                            {"IsSticky", &State.IsSticky},
                                            {"IsSilent", &State.IsSilent},
                                            {"IsOvertime", &State.IsOvertime}};
        // A reference, so reads below see the field as the menu action changes it.
        bool& flag = *flags.value(key);
        QAction* action = entry(text);
        QVERIFY(action);
        QCOMPARE(action->isChecked(), initially);

        // Two triggers flip the flag and then flip it back, so each row checks both values and
        // ends in its starting state.
        for (const bool expected : {!initially, initially}) {
            action->trigger();
            QCOMPARE(flag, expected);
            QCOMPARE(action->isChecked(), expected);
            // GetKey's "none" fallback makes a key that was never written fail the comparison
            // instead of matching a default.
            QCOMPARE(SettingsFile.GetKey("Settings", key, "none"), settings::formatTruth(expected));
            // Every toggle, not only Always on top, must leave the window's stay-on-top flag
            // matching State.IsOnTop.
            QCOMPARE(topmost(*form), State.IsOnTop);
        }
        QVERIFY(form->isVisible());
        // 1500, 3000 twips are 100, 200 pixels; no toggle moves, resizes or hides the window or
        // switches it to full screen.
        QCOMPARE(form->geometry(), QRect(100, 200, 163, 42));
        QCOMPARE(State.IsFullScreen, false);
    }

    // Going full screen keeps the compact place; coming back does not overwrite it.
    void fullScreenComesBackToTheSamePlace() {
        load("[Settings]\nLeft=1500\nTop=3000\nIsOnTop=True\n");
        // 4500, 6000 twips are 300, 400 pixels; the file still holds the loaded 1500, 3000 until
        // something writes it.
        form->Move(4500, 6000, form->Width(), form->Height());

        form->mnuFullScreen->trigger();
        QVERIFY(State.IsFullScreen);
        QVERIFY(form->mnuFullScreen->isChecked());
        // Full screen fills 1024 pixels across and 738 down on this 768-pixel screen.
        QCOMPARE(form->geometry(), QRect(0, 0, 1024, 738));
        QVERIFY(form->lblTimerBig->isVisible());
        QCOMPARE(SettingsFile.GetKey("Settings", "IsFullScreen", "none"), QString("True"));
        // Going full screen writes the compact place, so the file now holds the moved 4500, 6000
        // rather than the loaded values.
        QCOMPARE(SettingsFile.GetKey("Settings", "Left", "none"), QString("4500"));
        QCOMPARE(SettingsFile.GetKey("Settings", "Top", "none"), QString("6000"));

        form->mnuFullScreen->trigger();
        QVERIFY(!State.IsFullScreen);
        QVERIFY(!form->mnuFullScreen->isChecked());
        // Coming back restores 300, 400 pixels, and the file still holds 4500 rather than any
        // full-screen coordinate.
        QCOMPARE(form->geometry(), QRect(300, 400, 163, 42));
        QVERIFY(form->lblTimer->isVisible());
        QCOMPARE(SettingsFile.GetKey("Settings", "IsFullScreen", "none"), QString("False"));
        QCOMPARE(SettingsFile.GetKey("Settings", "Left", "none"), QString("4500"));
        QVERIFY(topmost(*form));
    }

    void controlPanelLiftsAlwaysOnTop_data() {
        QTest::addColumn<bool>("onTop");
        QTest::newRow("always on top") << true;
        QTest::newRow("ordinary") << false;
    }
    void controlPanelLiftsAlwaysOnTop() {
        QFETCH(bool, onTop);
        load(onTop ? "[Settings]\nIsOnTop=True\n" : "[Settings]\nIsOnTop=False\n");
        QCOMPARE(topmost(*form), onTop);
        QList<bool> topmostWhileOpen;
        // The replaced hook records whether the window is topmost while the console runs; it is
        // called synchronously from the trigger.
        form->ShowConsole = [&] { topmostWhileOpen << topmost(*form); };

        form->mnuControlPanel->trigger();

        // One opening, with the window not topmost during it, whether or not it was topmost
        // before.
        QCOMPARE(topmostWhileOpen, QList<bool>{false});
        // Afterwards the flag comes back to what the file set, and State.IsOnTop is left
        // unchanged.
        QCOMPARE(topmost(*form), onTop);
        QVERIFY(form->isVisible());
        QCOMPARE(State.IsOnTop, onTop);
    }

    void exitSavesThePlace() {
        load("[Settings]\nLeft=1500\nTop=3000\n");
        form->Move(4500, 6000, form->Width(), form->Height());
        form->mnuExit->trigger();
        // Exit hides the form and writes the compact place; 4500, 6000 are the twips of the moved
        // window.
        QVERIFY(!form->isVisible());
        QCOMPARE(SettingsFile.GetKey("Settings", "Left", "none"), QString("4500"));
        QCOMPARE(SettingsFile.GetKey("Settings", "Top", "none"), QString("6000"));
    }

    // A thirtieth of the inner height in twips, unless "23:59:59" or one of the messages
    // would not then fit in 95% of the width; then the largest whole size at which all do.
    // Sizes in pixels.
    void bigFontDefault_data() {
        QTest::addColumn<QSize>("inner");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("keepsTheTallSize");
        const QStringList defaults = {"TIME'S UP!", "PAUSED"};
        const QStringList twelve = {"TIME'S UP!", "COFFEE BREAK"};
        const QStringList twenty = {"TIME'S UP!", "BACK AFTER THE BREAK"};
        QTest::newRow("1024 x 768") << QSize(1024, 738) << QStringList() << false;
        QTest::newRow("1280 x 1024") << QSize(1280, 994) << QStringList() << false;
        QTest::newRow("1920 x 1080") << QSize(1920, 1050) << QStringList() << false;
        QTest::newRow("3840 x 1080") << QSize(3840, 1050) << QStringList() << true;
        // 60 pixels are 900 twips, so the tall size is 30 points, small enough that the time fits
        // across 1024 pixels.
        QTest::newRow("a thin strip") << QSize(1024, 60) << QStringList() << true;
        QTest::newRow("TIME'S UP! on 1024 x 768") << QSize(1024, 738) << defaults << false;
        QTest::newRow("TIME'S UP! on 1280 x 1024") << QSize(1280, 994) << defaults << false;
        QTest::newRow("TIME'S UP! on 1920 x 1080") << QSize(1920, 1050) << defaults << false;
        QTest::newRow("TIME'S UP! on 3840 x 1080") << QSize(3840, 1050) << defaults << false;
        QTest::newRow("TIME'S UP! on a thin strip") << QSize(1024, 60) << defaults << true;
        QTest::newRow("12 characters paused on 1920 x 1080")
            << QSize(1920, 1050) << twelve << false;
        QTest::newRow("20 characters paused on 1024 x 768") << QSize(1024, 738) << twenty << false;
        QTest::newRow("20 characters paused on 1280 x 1024") << QSize(1280, 994) << twenty << false;
    }
    void bigFontDefault() {
        QFETCH(QSize, inner);
        QFETCH(QStringList, messages);
        QFETCH(bool, keepsTheTallSize);
        QFont font("Arial");
        font.setBold(true);
        // Measures the widest of the longest time and every message, in bold Arial at a given
        // point size, on a 1 x 1 surface used only for its metrics.
        const auto widest = [&](double size) {
            forms::Surface surface;
            surface.resize(1, 1);
            surface.setFont(font);
            surface.Font().setPointSizeF(size);
            double width = surface.TextWidth("23:59:59");
            for (const QString& message : messages)
                width = std::max(width, surface.TextWidth(message));
            return width;
        };
        // The fit is measured in pixels against 95% of the inner width; for 1024 pixels, that is
        // 972.8.
        const double room = inner.width() * 0.95;
        // For 738 pixels, 11070 twips divided by 30 gives 369 points.
        const double tall = forms::pixelsToTwips(inner.height()) / 30.0;

        // Width and height go in as twips, as the form would pass them.
        const float size = DefaultBigFontSize(font, messages, forms::pixelsToTwips(inner.width()),
                                              forms::pixelsToTwips(inner.height()));

        QVERIFY2(widest(size) <= room, qPrintable(QString("%1 points").arg(size)));
        if (keepsTheTallSize) {
            // When the tall size already fits, it is used exactly, fraction included.
            QCOMPARE(size, float(tall));
        } else {
            // Otherwise the result is a whole point size below the tall size, and one point more
            // must overflow the room, so it is the largest whole size that fits.
            QCOMPARE(size, std::floor(size));
            QVERIFY(size < tall);
            QVERIFY2(widest(size + 1) > room, qPrintable(QString("%1 points").arg(size)));
        }
    }

    // Full screen with no size stored shows the whole of the widest time, and of the
    // messages the file gives or the console saves while it is full screen.
    void fullScreenShowsTheWholeTime_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("savedInTheConsole");
        const QByteArray defaults = "[Settings]\nIsFullScreen=True\n";
        QTest::newRow("the widest time") << defaults << "23:59:59" << false;
        QTest::newRow("the times-up message") << defaults << "TIME'S UP!" << false;
        QTest::newRow("a long paused message") << defaults + "PausedMessage=BACK AFTER THE BREAK\n"
                                               << "BACK AFTER THE BREAK" << false;
        QTest::newRow("a long paused message saved in the console")
            << defaults << "BACK AFTER THE BREAK" << true;
    }
    void fullScreenShowsTheWholeTime() {
        QFETCH(QByteArray, ini);
        QFETCH(QString, caption);
        QFETCH(bool, savedInTheConsole);
        // This is load spelt out, with the hook for the console set between the show and the
        // trigger.
        fixture::writeSettings(ini);
        form->Form_Load();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        if (savedInTheConsole) {
            // Setting PausedMessage from the console hook stands for the user saving it there
            // while the window is full screen; the layout must then allow for the longer text.
            form->ShowConsole = [&] { State.PausedMessage = caption; };
            form->mnuControlPanel->trigger();
        }
        // The caption is set directly, so the check covers the size chosen at load or after the
        // console, not any wait for the countdown.
        form->lblTimerBig->setCaption(caption);

        // The big time's drawing surface, as one image across the full 1024-pixel width.
        const QImage image = form->lblTimerBig->surface().image();
        QCOMPARE(image.width(), 1024);
        const auto [first, last] = lightColumns(image);
        // A dark column must remain at both sides: a light pixel in column 0 or 1023 means the
        // text was clipped, and first of -1 means nothing was drawn.
        QVERIFY2(first > 0 && last < image.width() - 1,
                 qPrintable(QString("drawn from column %1 to %2").arg(first).arg(last)));
    }
};

QTEST_MAIN(WindowTest)
#include "tst_window.moc"
