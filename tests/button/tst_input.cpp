/*
 * Drives real mouse and keyboard input into the owner-drawn button and checks both the order of
 * its events and the looks it draws. Recorder connects to the button's signals and, at each
 * emission, keeps the event name together with a copy of the surface image, so a test can see what
 * was drawn before and after a given event. Looks are told apart by the top edge's middle pixel,
 * or by whether the caption or highlight colour appears anywhere. Exits are awaited by moving the
 * real pointer away and waiting for MouseExit.
 */
#include "ButtonHost.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

namespace {

// A background distinct from white and grey, so the top-middle pixel tells flat from raised and
// sunken.
constexpr forms::Color Back = forms::rgb(10, 20, 30);
constexpr forms::Color Red = forms::rgb(255, 0, 0);
constexpr forms::Color Blue = forms::rgb(0, 0, 255);

// The button's events in the order they were raised, with what the surface showed then.
struct Recorder {
    QStringList events;
    QList<QImage> seen;
    // Button and position from the last MouseDown; the button stays 0 until one arrives.
    short button = 0;
    QPointF downAt;

    Recorder(gxButton& b, bool withMoves) {
        // Each note copies the image as it stands when the signal is emitted, before any redraw
        // that follows. The lambdas hold this, so the Recorder must stay where it is while the
        // button can still emit.
        const auto note = [this, &b](const char* name) {
            events << name;
            seen << b.surface().image();
        };
        QObject::connect(&b, &gxButton::Click, [=] { note("Click"); });
        QObject::connect(&b, &gxButton::MouseEnter, [=] { note("MouseEnter"); });
        QObject::connect(&b, &gxButton::MouseExit, [=] { note("MouseExit"); });
        QObject::connect(&b, &gxButton::MouseDown,
                         [=, this](short& Button, short&, float& X, float& Y) {
                             button = Button;
                             downAt = {X, Y};
                             note("MouseDown");
                         });
        QObject::connect(&b, &gxButton::MouseUp,
                         [=](short&, short&, float&, float&) { note("MouseUp"); });
        // Moves are recorded only when asked for; without them, the order holds only presses,
        // releases, clicks, entries and exits.
        if (withMoves)
            QObject::connect(&b, &gxButton::MouseMove,
                             [=](short&, short&, float&, float&) { note("MouseMove"); });
    }
    QString order() const { return events.join(' '); }
};

// Caption HHH in bold red on Back, highlighted in blue while hovered, so shows() can tell the
// normal look from the highlighted one.
forms::PropertyBag styled(int style, bool enabled = true) {
    return storedForm({{"ButtonStyle", style},
                       {"Caption", "HHH"},
                       {"BackColor", Back},
                       {"Enabled", enabled},
                       {"CaptionHighlight", true},
                       {"HighlightColor", Blue},
                       {"FontColor", Red},
                       {"Font", QFont("DejaVu Sans", 14, QFont::Bold)}});
}

// The top edge's middle pixel: white while raised, grey while sunken, background when flat.
QRgb topMiddle(const QImage& image) {
    // On a 40-pixel-wide button, this is column 20.
    return image.pixel(image.width() / 2, 0);
}

bool shows(const QImage& image, forms::Color colour) {
    return !pixelsOf(image, rgbOf(colour)).isEmpty();
}

// Fails the calling test if no MouseExit arrives within 2 seconds.
void waitForExit(ButtonHost& host) {
    QSignalSpy exited(&host.button(), &gxButton::MouseExit);
    host.pointerAway();
    QVERIFY(exited.wait(2000));
}

}  // namespace

class InputTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        // No mouse button stays down for the next test.
        if (QApplication::mouseButtons() != Qt::NoButton)
            QTest::mouseRelease(QApplication::activeWindow(), Qt::LeftButton);
    }

    // Press, pressed look, release, release look, and Click only when released over.
    void clicks_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<Qt::MouseButton>("mouseButton");
        QTest::addColumn<QPoint>("releaseAt");
        QTest::addColumn<QString>("order");
        QTest::addColumn<forms::Color>("afterwards");  // top middle pixel
        // Release points are in the button's coordinates, so (−30, 12) lies left of the 40 × 24
        // button.
        const QPoint over(20, 12), outside(-30, 12);
        QTest::newRow("style 0 over")
            << 0 << Qt::LeftButton << over << "MouseDown MouseUp Click" << forms::White;
        QTest::newRow("style 0 outside")
            << 0 << Qt::LeftButton << outside << "MouseDown MouseUp" << forms::White;
        QTest::newRow("style 1 over, hot again")
            << 1 << Qt::LeftButton << over << "MouseDown MouseUp Click" << forms::White;
        // Released outside, style 1 goes back flat and shows the background; released over it, the
        // button is hot again and shows white.
        QTest::newRow("style 1 outside, flat")
            << 1 << Qt::LeftButton << outside << "MouseDown MouseUp" << Back;
        QTest::newRow("right button")
            << 0 << Qt::RightButton << over << "MouseDown MouseUp" << forms::White;
    }
    void clicks() {
        QFETCH(int, style);
        QFETCH(Qt::MouseButton, mouseButton);
        QFETCH(QPoint, releaseAt);
        QFETCH(QString, order);
        QFETCH(forms::Color, afterwards);
        ButtonHost host(styled(style), {40, 24}, {.tabStop = false});
        QTest::mouseMove(&host.button(), {20, 12});
        // Created after the first move, so the entry that move raises is not recorded.
        Recorder recorder(host.button(), false);
        QTest::mousePress(&host.button(), mouseButton, {}, {20, 12});
        QTest::mouseRelease(&host.button(), mouseButton, {}, releaseAt);

        QCOMPARE(recorder.order(), order);
        QCOMPARE(recorder.button, mouseButton == Qt::LeftButton
                                      ? forms::CustomControl::LeftButton
                                      : forms::CustomControl::RightButton);
        QCOMPARE(recorder.downAt, QPointF(20, 12));
        // The snapshot taken at MouseUp still shows the sunken grey edge, because the release look
        // is drawn after MouseUp.
        const int up = int(recorder.events.indexOf("MouseUp"));
        QCOMPARE(topMiddle(recorder.seen[up]), rgbOf(forms::Grey));  // still pressed
        QCOMPARE(topMiddle(host.image()), rgbOf(afterwards));
    }

    // Entry on the first move, then moves only; the exit once the pointer has gone.
    // MouseEnter comes before the hot look is drawn, MouseExit after the normal look is back.
    void pointerCycle() {
        ButtonHost host(styled(1), {40, 24}, {.tabStop = false});
        Recorder recorder(host.button(), true);
        QTest::mouseMove(&host.button(), {10, 10});
        QCOMPARE(topMiddle(host.image()), rgbOf(forms::White));
        QTest::mouseMove(&host.button(), {12, 10});
        waitForExit(host);
        // The first move raises MouseMove ahead of MouseEnter.
        QCOMPARE(recorder.order(), "MouseMove MouseEnter MouseMove MouseExit");
        // Snapshots 1 and 3 are taken at MouseEnter and MouseExit; both show a flat edge, before
        // the hot look is drawn and after the normal look is back.
        QCOMPARE(topMiddle(recorder.seen[1]), rgbOf(Back));
        QCOMPARE(topMiddle(recorder.seen[3]), rgbOf(Back));
    }

    // The highlight colour shows while the pointer is over an enabled button.
    void captionHighlight() {
        ButtonHost host(styled(5), {80, 30});
        QVERIFY(shows(host.image(), Red));
        QTest::mouseMove(&host.button(), {10, 10});
        QVERIFY(shows(host.image(), Blue));
        QVERIFY(!shows(host.image(), Red));
        waitForExit(host);
        QVERIFY(shows(host.image(), Red));
        QVERIFY(!shows(host.image(), Blue));
    }

    void enabledChangesUnderThePointer() {
        ButtonHost host(styled(5), {80, 30});
        QTest::mouseMove(&host.button(), {10, 10});
        // Disabling while hovered draws the caption grey, with no highlight.
        host.button().setEnabled(false);
        QVERIFY(shows(host.image(), forms::Grey));
        QVERIFY(!shows(host.image(), Blue));
        waitForExit(host);
        QVERIFY(shows(host.image(), forms::Grey));

        QTest::mouseMove(&host.button(), {10, 10});
        // Enabling under the pointer draws the normal red caption, not the highlight.
        host.button().setEnabled(true);
        QVERIFY(shows(host.image(), Red));
        QVERIFY(!shows(host.image(), Blue));
    }

    // Which exits redraw the normal look: a highlighted enabled button, and styles 1 and 4
    // whether enabled or not.
    void exitRedraw_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("highlight");
        QTest::addColumn<bool>("redrawn");
        QTest::newRow("style 0") << 0 << true << false << false;
        QTest::newRow("style 0 highlighted") << 0 << true << true << true;
        QTest::newRow("style 0 disabled highlighted") << 0 << false << true << false;
        QTest::newRow("style 1 disabled") << 1 << false << false << true;
        QTest::newRow("style 4") << 4 << true << false << true;
    }
    void exitRedraw() {
        QFETCH(int, style);
        QFETCH(bool, enabled);
        QFETCH(bool, highlight);
        QFETCH(bool, redrawn);
        ButtonHost host(styled(style, enabled), {40, 24}, {.tabStop = false});
        host.button().setCaptionHighlight(highlight);
        QTest::mouseMove(&host.button(), {10, 10});
        const QRgb marker = qRgb(1, 2, 3);
        // A marker pixel written straight onto the surface survives the exit only if nothing
        // repaints, so a changed pixel means the normal look was redrawn.
        host.button().surface().PSet(20, 12, forms::rgb(1, 2, 3));
        waitForExit(host);
        QCOMPARE(host.at(20, 12) != marker, redrawn);
    }

    // Only the release of Enter clicks; the space bar never does.
    void keys_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<int>("clicks");
        QTest::newRow("Return") << Qt::Key_Return << 1;
        QTest::newRow("keypad Enter") << Qt::Key_Enter << 1;
        QTest::newRow("space") << Qt::Key_Space << 0;
        QTest::newRow("letter") << Qt::Key_A << 0;
    }
    void keys() {
        QFETCH(Qt::Key, key);
        QFETCH(int, clicks);
        ButtonHost host(styled(1), {40, 24});
        QSignalSpy clicked(&host.button(), &gxButton::Click);
        host.window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&host.window()));
        host.button().setFocus();
        QCOMPARE(QApplication::focusWidget(), &host.button());
        QTest::keyPress(QApplication::focusWidget(), key);
        // Pressing alone never clicks; the count is checked again after the release.
        QCOMPARE(clicked.count(), 0);
        QTest::keyRelease(QApplication::focusWidget(), key);
        QCOMPARE(clicked.count(), clicks);
    }

    // Holding Enter repeats the key; nothing clicks until the real release.
    void holdingEnter() {
        ButtonHost host(styled(1), {40, 24});
        QSignalSpy clicked(&host.button(), &gxButton::Click);
        host.window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&host.window()));
        host.button().setFocus();
        QWidget* focused = QApplication::focusWidget();
        QCOMPARE(focused, &host.button());
        QTest::keyPress(focused, Qt::Key_Return);
        for (int i = 0; i < 3; ++i) {
            // Pairs sent with autorepeat set, as a held key produces; none of these releases may
            // click.
            QKeyEvent up(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r", true);
            QApplication::sendEvent(focused, &up);
            QKeyEvent down(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
            QApplication::sendEvent(focused, &down);
        }
        QCOMPARE(clicked.count(), 0);
        QTest::keyRelease(focused, Qt::Key_Return);
        QCOMPARE(clicked.count(), 1);
    }

    void accessKey_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<int>("clicks");
        QTest::newRow("Alt+S on &Save") << "&Save" << Qt::Key_S << 1;
        QTest::newRow("Alt+C on &Save") << "&Save" << Qt::Key_C << 0;
        QTest::newRow("Alt+C on &Cancel") << "&Cancel" << Qt::Key_C << 1;
    }
    void accessKey() {
        QFETCH(QString, caption);
        QFETCH(Qt::Key, key);
        QFETCH(int, clicks);
        ButtonHost host(storedForm({{"ButtonStyle", 1}, {"Caption", caption}}));
        QSignalSpy clicked(&host.button(), &gxButton::Click);
        host.window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&host.window()));
        // Alt with the key goes to the window, not to the button, which clicks only when the key
        // matches the caption's access key.
        QTest::keyClick(&host.window(), key, Qt::AltModifier);
        QCOMPARE(clicked.count(), clicks);
    }

    // A disabled button sees the pointer but shows no hot or pressed look and never clicks.
    void disabledButton() {
        ButtonHost host(storedForm({{"ButtonStyle", 1}, {"Caption", "&Save"}, {"Enabled", false}}));
        Recorder recorder(host.button(), true);
        // The image before any input; neither hovering nor clicking may change it.
        const QImage normal = host.image();
        QTest::mouseMove(&host.button(), {10, 10});
        QCOMPARE(host.image(), normal);
        QTest::mouseClick(&host.button(), Qt::LeftButton, {}, {10, 10});
        QCOMPARE(host.image(), normal);
        host.window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&host.window()));
        host.button().setFocus();
        // Enter and the access key Alt+S are both sent, yet the order checked below holds no
        // Click.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(&host.window(), Qt::Key_S, Qt::AltModifier);
        waitForExit(host);
        // Moves are dropped before comparing, leaving only the entry and the exit.
        recorder.events.removeAll("MouseMove");
        QCOMPARE(recorder.order(), "MouseEnter MouseExit");
    }
};

// Factory that main hands to runTestClasses along with the other button test classes.
QObject* newInputTest() {
    return new InputTest;
}

#include "tst_input.moc"
