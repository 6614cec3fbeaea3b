// The countdown window on two monitors side by side: 1024 x 768 at the left, the taller
// 1280 x 1024 to its right. Places are in pixels; Timer.ini holds them in twips (15 to one).
#include "console/Prefs.h"
#include "global/mGlobal.h"
#include "main/Main.h"
#include "main/MainLayout.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <memory>

using mGlobal::SettingsFile;
using mGlobal::State;

namespace {

// Pixels become the twips Timer.ini stores, 15 to the pixel, so place(100, 200) gives
// "Left=1500\nTop=3000\n".
QByteArray place(int left, int top) {
    return "Left=" + QByteArray::number(left * 15) + "\nTop=" + QByteArray::number(top * 15) + "\n";
}

// Reads Timer.ini as raw bytes; if the file cannot be opened the result is empty, so a comparison
// with the written text fails instead of passing.
QByteArray fileText() {
    QFile file(fixture::programFile("Timer.ini"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Second starts at x = 1024, the right edge of First, and reaches 1024 down where First stops at
// 768; initTestCase checks that the platform gives Second this geometry.
const QRect First(0, 0, 1024, 768);
const QRect Second(1024, 0, 1280, 1024);

}  // namespace

class MonitorsTest : public QObject {
    Q_OBJECT

    DrivenClock clock;
    // A new Main is made for each test in init and destroyed in cleanup, so no window position
    // carries over from one row to the next.
    std::unique_ptr<Main> form;

    // The compact strip at that place, as the compact layout puts it there.
    void stripAt(int left, int top) {
        // Writes only the stored place and applies the compact layout, which must put the 163 x 42
        // strip exactly there with no correction, even across the inner edge.
        fixture::writeSettings("[Settings]\n" + place(left, top));
        mGlobal::SetLayout(*form, false);
        QCOMPARE(form->geometry(), QRect(left, top, 163, 42));
    }

private slots:
    void initTestCase() {
        // Every expected rectangle below depends on these two monitors, so the whole run stops
        // here if the platform is set up otherwise.
        QCOMPARE(QGuiApplication::screens().size(), 2);
        QCOMPARE(QGuiApplication::screens().at(1)->geometry(), Second);
    }
    void init() {
        // Flags such as IsFullScreen or IsSticky, set by settings or by an earlier test, are
        // cleared before the next form is built.
        State = {};
        SettingsFile.setINIfile(fixture::programFile("Timer.ini"));
        form = std::make_unique<Main>(clock);
    }
    void cleanup() {
        // The form goes before the program files are removed.
        form.reset();
        fixture::removeProgramFiles();
        // EXIT ends the application's event loop for good; one run to its end clears that,
        // so the modal boxes of later tests run.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        // Returns once the zero-delay quit above fires.
        QCoreApplication::exec();
    }

    // A strip wholly on a monitor starts where it was left; one partly off every monitor
    // comes onto the one it overlaps most, or the nearest, by the least way. Full screen
    // takes the monitor that holds the centre of the place the strip was left at.
    void startsWhereItWasLeft_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QRect>("window");
        QTest::newRow("on the first") << place(100, 200) << QRect(100, 200, 163, 42);
        QTest::newRow("on the second") << place(1500, 300) << QRect(1500, 300, 163, 42);
        QTest::newRow("on the second, lower than the first reaches")
            << place(1500, 900) << QRect(1500, 900, 163, 42);
        // The strip spans 900 to 1063, 124 pixels on the first and 39 on the second, so it moves
        // left to 1024 - 163 = 861.
        QTest::newRow("across the inner edge, more on the first")
            << place(900, 300) << QRect(861, 300, 163, 42);
        // Spanning 1000 to 1163 puts 24 pixels on the first and 139 on the second, so the strip
        // moves right to 1024.
        QTest::newRow("across the inner edge, more on the second")
            << place(1000, 300) << QRect(1024, 300, 163, 42);
        // The second's right edge is 2304, and 2304 - 163 = 2141.
        QTest::newRow("half off the outer edge") << place(2250, 300) << QRect(2141, 300, 163, 42);
        // The bottom at 1142 passes 1024, so the top becomes 1024 - 42 = 982.
        QTest::newRow("beyond the bottom of the second")
            << place(1500, 1100) << QRect(1500, 982, 163, 42);
        // At 3000 the strip touches no monitor; the second is nearest, so the strip goes to its
        // right edge.
        QTest::newRow("on a monitor that has gone")
            << place(3000, 300) << QRect(2141, 300, 163, 42);
        // 32 pixels below the first but 361 left of the second, so the strip goes to the first,
        // with top 768 - 42 = 726.
        QTest::newRow("below the first, on no monitor")
            << place(500, 800) << QRect(500, 726, 163, 42);
        // Raw twips here: about -33 and -60 pixels, pulled in to the top left corner.
        QTest::newRow("off the left and top edges")
            << QByteArray("Left=-500\nTop=-900\n") << QRect(0, 0, 163, 42);
        QTest::newRow("far beyond the outer edge")
            << QByteArray("Left=1000000\nTop=4500\n") << QRect(2141, 300, 163, 42);
        // A huge negative Left and a Top far below both monitors still resolve to the first
        // monitor's bottom left corner.
        QTest::newRow("far below and left of every monitor")
            << QByteArray("Left=-1e30\nTop=1000000\n") << QRect(0, 726, 163, 42);
        QTest::newRow("position not a number")
            << QByteArray("Left=abc\nTop=1500\n") << QRect(1, 1, 239, 133);
        // The full screen window is 30 pixels shorter than each monitor: 768 gives 738, 1024 gives
        // 994.
        QTest::newRow("full screen, left on the first")
            << "IsFullScreen=True\n" + place(100, 200) << QRect(0, 0, 1024, 738);
        QTest::newRow("full screen, left on the second")
            << "IsFullScreen=True\n" + place(1500, 300) << QRect(1024, 0, 1280, 994);
        // The centre of the stored place, near (3081, 321), is on no monitor, so full screen takes
        // the second.
        QTest::newRow("full screen, left on a monitor that has gone")
            << "IsFullScreen=True\n" + place(3000, 300) << QRect(1024, 0, 1280, 994);
        QTest::newRow("full screen, left far beyond the outer edge")
            << QByteArray("IsFullScreen=True\nLeft=1000000\nTop=4500\n")
            << QRect(1024, 0, 1280, 994);
        QTest::newRow("full screen, place not a number")
            << QByteArray("IsFullScreen=True\nLeft=abc\n") << QRect(0, 0, 1024, 738);
    }
    void startsWhereItWasLeft() {
        QFETCH(QByteArray, settings);
        QFETCH(QRect, window);
        const QByteArray ini = "[Settings]\n" + settings;
        fixture::writeSettings(ini);

        // Form_Load reads the settings and places the window before it is shown.
        form->Form_Load();
        form->show();
        // The geometry is compared only once the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));

        QCOMPARE(form->geometry(), window);
        QCOMPARE(fileText(), ini);  // the correction is written only at EXIT
        // On EXIT a strip's corrected place is written back in twips, e.g. 861 becomes 12915,
        // while full screen leaves the file as it was.
        emit form->bExit->Click();
        if (State.IsFullScreen) {
            QCOMPARE(fileText(), ini);
        } else {
            QCOMPARE(SettingsFile.GetKey("Settings", "Left", "none"),
                     QString::number(window.x() * 15));
            QCOMPARE(SettingsFile.GetKey("Settings", "Top", "none"),
                     QString::number(window.y() * 15));
        }
    }

    // The big time is fitted to the monitor it is shown on, as on one screen of that size.
    void fullScreenOnTheStripsMonitorAndBack_data() {
        QTest::addColumn<QPoint>("strip");
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QRect>("bigTime");
        QTest::addColumn<double>("fontSize");
        // The big time is half the window's height and centred in it: 738 / 2 = 369 at (738 - 369)
        // / 2 = 184, and on the second 497 at 248; the font grows with the monitor, 182 to 227.
        QTest::newRow("on the first")
            << QPoint(100, 200) << QRect(0, 0, 1024, 738) << QRect(0, 184, 1024, 369) << 182.0;
        QTest::newRow("on the second")
            << QPoint(1500, 300) << QRect(1024, 0, 1280, 994) << QRect(0, 248, 1280, 497) << 227.0;
        QTest::newRow("across the inner edge, its centre on the second")
            << QPoint(1000, 300) << QRect(1024, 0, 1280, 994) << QRect(0, 248, 1280, 497) << 227.0;
        // Spanning 942 to 1105, the strip's centre at 1023.5 is still on the first, though most of
        // it is on the second.
        QTest::newRow("across the inner edge, its centre on the first")
            << QPoint(942, 300) << QRect(0, 0, 1024, 738) << QRect(0, 184, 1024, 369) << 182.0;
    }
    void fullScreenOnTheStripsMonitorAndBack() {
        QFETCH(QPoint, strip);
        QFETCH(QRect, window);
        QFETCH(QRect, bigTime);
        QFETCH(double, fontSize);
        stripAt(strip.x(), strip.y());

        form->mnuFullScreen->trigger();
        QCOMPARE(form->geometry(), window);
        QCOMPARE(form->lblTimerBig->geometry(), bigTime);
        QCOMPARE(form->lblTimerBig->Font().pointSizeF(), fontSize);
        // The logo is a full-width band 57 pixels high along the bottom of the full screen window.
        QCOMPARE(form->gxlLogo->geometry(), QRect(0, window.height() - 57, window.width(), 57));

        // A second trigger leaves full screen and puts the strip back, at its compact size, where
        // it was.
        form->mnuFullScreen->trigger();
        QCOMPARE(form->geometry(), QRect(strip, QSize(163, 42)));
    }

    // A strip made larger from the menu comes wholly onto the monitor it stood on, though it
    // may then overlap the other more.
    void aLargerStripStaysOnItsMonitor_data() {
        QTest::addColumn<QPoint>("strip");
        QTest::addColumn<QRect>("window");
        // The last scale gives 489 x 126; 800 + 489 passes 1024, so the left becomes 1024 - 489 =
        // 535.
        QTest::newRow("near the inner edge of the first")
            << QPoint(800, 300) << QRect(535, 300, 489, 126);
        // 726 + 126 = 852 passes 768, so the top becomes 768 - 126 = 642.
        QTest::newRow("at the bottom of the first")
            << QPoint(100, 726) << QRect(100, 642, 489, 126);
        QTest::newRow("near the inner edge of the second")
            << QPoint(1030, 300) << QRect(1030, 300, 489, 126);
        // The compact strip stood at 1000, more on the second, so the larger one is put wholly on
        // the second at 1024.
        QTest::newRow("across the inner edge, more on the second")
            << QPoint(1000, 300) << QRect(1024, 300, 489, 126);
        // Both edges are pulled in: 2304 - 489 = 1815 and 1024 - 126 = 898.
        QTest::newRow("at the bottom corner of the taller second")
            << QPoint(2000, 950) << QRect(1815, 898, 489, 126);
    }
    void aLargerStripStaysOnItsMonitor() {
        QFETCH(QPoint, strip);
        QFETCH(QRect, window);
        stripAt(strip.x(), strip.y());
        form->mnuStripScales.last()->trigger();
        QCOMPARE(form->geometry(), window);
    }

    // The one-screen comparisons and distances, measured from the edges of the monitor the strip
    // stands on: the edge between the two counts like any other.
    void snapsToTheEdgesOfItsMonitor_data() {
        QTest::addColumn<QPoint>("dropped");
        QTest::addColumn<QPoint>("snapped");
        // StickyDistance 300 twips is 20 pixels; the right edge at 1013 is 11 from 1024, so the
        // strip snaps to 861.
        QTest::newRow("near the inner edge, on the first") << QPoint(850, 300) << QPoint(861, 300);
        // The right edge at 1004 is exactly 20 from 1024, and the strip stays put, so only a gap
        // below the distance snaps.
        QTest::newRow("as far from the inner edge as the distance")
            << QPoint(841, 300) << QPoint(841, 300);
        // Its left edge is 6 pixels from the second's left edge at 1024.
        QTest::newRow("near the inner edge, on the second")
            << QPoint(1030, 300) << QPoint(1024, 300);
        QTest::newRow("across the inner edge, more on the first")
            << QPoint(900, 300) << QPoint(861, 300);
        QTest::newRow("across the inner edge, more on the second")
            << QPoint(1000, 300) << QPoint(1024, 300);
        // The bottom at 762 is 6 from 768, so the top becomes 726.
        QTest::newRow("near the bottom of the first") << QPoint(500, 720) << QPoint(500, 726);
        QTest::newRow("near the bottom of the taller second")
            << QPoint(1500, 970) << QPoint(1500, 982);
        QTest::newRow("in the middle of the second") << QPoint(1500, 700) << QPoint(1500, 700);
        // The top snaps to 0 and the right edge at 2293, 11 from 2304, snaps over to 2141.
        QTest::newRow("near the top and outer edge of the second")
            << QPoint(2130, 10) << QPoint(2141, 0);
    }
    void snapsToTheEdgesOfItsMonitor() {
        QFETCH(QPoint, dropped);
        QFETCH(QPoint, snapped);
        stripAt(100, 100);
        // Stickiness is turned on after stripAt, so the layout it applies does not snap the strip.
        State.IsSticky = true;
        State.StickyDistance = 300;
        // Move takes twips and puts the strip at the dropped place unsnapped; the snap comes in
        // the mouse-move handler that follows.
        form->Move(dropped.x() * 15, dropped.y() * 15, form->Width(), form->Height());

        form->lblTimer_MouseMove(0);

        QCOMPARE(form->pos(), snapped);
    }

    // The offscreen platform cannot take a monitor away; a notice that one changed runs
    // the same handler, here with the window left where a monitor went.
    void aChangeOfMonitorsBringsTheWindowBack_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QRect>("stranded");
        QTest::addColumn<QRect>("window");
        QTest::newRow("the strip beyond the second")
            << place(1500, 300) << QRect(3000, 300, 163, 42) << QRect(2141, 300, 163, 42);
        QTest::newRow("the strip partly beyond the second")
            << place(1500, 300) << QRect(2250, 300, 163, 42) << QRect(2141, 300, 163, 42);
        QTest::newRow("the strip below the first")
            << place(100, 200) << QRect(100, 900, 163, 42) << QRect(100, 726, 163, 42);
        // Full screen fills the monitor of the place the strip was left at.
        QTest::newRow("full screen") << "IsFullScreen=True\n" + place(1500, 300)
                                     << QRect(3000, 0, 1280, 994) << QRect(1024, 0, 1280, 994);
    }
    void aChangeOfMonitorsBringsTheWindowBack() {
        QFETCH(QByteArray, settings);
        QFETCH(QRect, stranded);
        QFETCH(QRect, window);
        const QByteArray ini = "[Settings]\n" + settings;
        fixture::writeSettings(ini);
        form->Form_Load();
        // Move takes twips, so the stranded rectangle is scaled by 15 in all four values.
        form->Move(stranded.x() * 15, stranded.y() * 15, stranded.width() * 15,
                   stranded.height() * 15);
        QCOMPARE(form->geometry(), stranded);

        QScreen* second = QGuiApplication::screens().at(1);
        emit second->geometryChanged(second->geometry());

        // QTRY_COMPARE lets the event loop run until the handler has moved the window back.
        QTRY_COMPARE(form->geometry(), window);
        // The window is moved back but nothing is written to Timer.ini.
        QCOMPARE(fileText(), ini);
    }

    void consoleOpensOnTheStripsMonitor_data() {
        QTest::addColumn<QPoint>("strip");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QPoint>("console");
        // The console is 309 x 323; centred on the first it stands at (357, 222), on the
        // second at (1509, 350).
        QTest::newRow("stored on the second")
            << QPoint(100, 200) << QByteArray("PrefLeft=18000\nPrefTop=1500\n")
            << QPoint(1200, 100);
        QTest::newRow("stored partly on the second")
            << QPoint(100, 200) << QByteArray("PrefLeft=33000\nPrefTop=1500\n")
            << QPoint(2200, 100);
        QTest::newRow("stored on no monitor, the strip on the second")
            << QPoint(1500, 300) << QByteArray("PrefLeft=45000\nPrefTop=1500\n")
            << QPoint(1509, 350);
        QTest::newRow("stored on no monitor, the strip on the first")
            << QPoint(100, 200) << QByteArray("PrefLeft=45000\nPrefTop=1500\n") << QPoint(357, 222);
        QTest::newRow("stored below the first, the strip on the first")
            << QPoint(100, 200) << QByteArray("PrefLeft=1500\nPrefTop=12000\n") << QPoint(357, 222);
        QTest::newRow("left not a number, the strip on the second")
            << QPoint(1500, 300) << QByteArray("PrefLeft=abc\nPrefTop=1500\n") << QPoint(1509, 100);
    }
    void consoleOpensOnTheStripsMonitor() {
        QFETCH(QPoint, strip);
        QFETCH(QByteArray, stored);
        QFETCH(QPoint, console);
        fixture::writeSettings("[Settings]\n" + place(strip.x(), strip.y()) + stored);
        form->Form_Load();
        // Checks that the strip stands on the intended monitor before the console is opened.
        QCOMPARE(form->pos(), strip);

        // The console gets the form as its parent and an empty callback.
        Prefs dialog(form.get(), [] {});
        dialog.Form_Load();

        QCOMPARE(dialog.pos(), console);
    }

    // The times-up box stands above every window, so it has no parent to centre on.
    void popUpBoxOpensOnTheStripsMonitor_data() {
        QTest::addColumn<QPoint>("strip");
        QTest::addColumn<QRect>("monitor");
        QTest::newRow("the strip on the first") << QPoint(100, 200) << First;
        QTest::newRow("the strip on the second") << QPoint(1500, 300) << Second;
    }
    void popUpBoxOpensOnTheStripsMonitor() {
        QFETCH(QPoint, strip);
        QFETCH(QRect, monitor);
        stripAt(strip.x(), strip.y());
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));

        QRect box;
        // MsgBox runs the box modally, so this zero-delay timer fires inside its loop and waits
        // until the box is the active modal widget.
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(QApplication::activeModalWidget());
            auto* shown = QApplication::activeModalWidget();
            box = shown->geometry();
            // Accepting the box ends its loop so that MsgBox returns.
            static_cast<QMessageBox*>(shown)->accept();
        });
        forms::MsgBox(form.get(), {"   Your time has expired!", "TIME'S UP!",
                                   forms::Message::Icon::Exclamation, true});

        QVERIFY(monitor.contains(box));
        // Allows 2 pixels between the centres, for integer rounding when the box is centred.
        QVERIFY2((box.center() - monitor.center()).manhattanLength() <= 2,
                 qPrintable(
                     QString("box centred at %1,%2").arg(box.center().x()).arg(box.center().y())));
    }
};

// QTEST_MAIN makes the QApplication whose event loop cleanup runs and quits.
QTEST_MAIN(MonitorsTest)
#include "tst_monitors.moc"
