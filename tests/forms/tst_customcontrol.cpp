// The custom-control base: twips geometry, life cycle, the container's side, and the
// mouse and key notifications with their old argument conventions.
#include "forms/CustomControl.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

namespace {

// Probe turns each notification the base class delivers into one text line in log, so a test can
// compare the exact order and arguments the base hands to its handlers.
class Probe : public forms::CustomControl {
public:
    // 2160 x 1035 twips are asked for, and geometryIsInTwips expects 144 x 69 pixels from them: 15
    // twips to a pixel at zoom 1.
    explicit Probe(QWidget* parent = nullptr) : CustomControl(parent, 2160, 1035) {}
    QStringList log;
    // Exposes the protected tmrMouseEnter so theContainersSide can check its interval and that it
    // is not running.
    QTimer& timer() { return tmrMouseEnter; }
    // Forwards to the protected PropertyChanged so a test can watch the public propertyChanged
    // signal it is expected to raise.
    void notify(const QString& name) { PropertyChanged(name); }

protected:
    void UserControl_Show() override { log << "Show"; }
    void UserControl_Resize() override { log << "Resize"; }
    // A line such as "Down 2 1 3.5 4" reads as button 2, shift 1, x 3.5, y 4.
    void UserControl_MouseDown(short& b, short& s, float& x, float& y) override {
        log << QString("Down %1 %2 %3 %4").arg(b).arg(s).arg(x).arg(y);
    }
    // Moves and releases log only the button; the other arguments are left unnamed.
    void UserControl_MouseMove(short& b, short&, float&, float&) override {
        log << QString("Move %1").arg(b);
    }
    void UserControl_MouseUp(short& b, short&, float&, float&) override {
        log << QString("Up %1").arg(b);
    }
    void UserControl_Click() override { log << "Click"; }
    void UserControl_DblClick() override { log << "DblClick"; }
    void UserControl_KeyUp(short& key, short& shift) override {
        log << QString("KeyUp %1 %2").arg(key).arg(shift);
    }
    void UserControl_AccessKeyPress(short& ascii) override {
        // The code is shown as a character, so Alt+S is expected to log "AccessKey S".
        log << QString("AccessKey %1").arg(QChar(ascii));
    }
    void UserControl_EnterFocus() override { log << "EnterFocus"; }
    void UserControl_ExitFocus() override { log << "ExitFocus"; }
};

// Builds a mouse event in widget coordinates and delivers it synchronously, so the handler has
// already logged by the time send returns.
void send(QWidget* w, QEvent::Type type, Qt::MouseButton button, QPointF at,
          Qt::KeyboardModifiers modifiers = {}) {
    // After a release no button is held any more; for a press, a double click or a move, the given
    // button counts as held.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent e(type, at, w->mapToGlobal(at), button, held, modifiers);
    QApplication::sendEvent(w, &e);
}

}  // namespace

class TestCustomControl : public QObject {
    Q_OBJECT

private slots:
    // At 15 twips a pixel, Move(150, 300, 1500, 750) gives 10, 20, 100, 50 pixels, setWidth(3000)
    // gives 200 and setHeight(15) exactly 1. Width and Height read back the twips as they were
    // set.
    void geometryIsInTwips() {
        QWidget window;
        Probe p(&window);
        QCOMPARE(p.size(), QSize(144, 69));  // 2160 x 1035 twips
        QCOMPARE(p.surface().width(), 144);
        QCOMPARE(p.surface().height(), 69);
        p.Move(150, 300, 1500, 750);
        QCOMPARE(p.geometry(), QRect(10, 20, 100, 50));
        QCOMPARE(p.Width(), 1500.0);
        QCOMPARE(p.Height(), 750.0);
        p.setWidth(3000);
        QCOMPARE(p.width(), 200);
        p.setHeight(15);
        QCOMPARE(p.height(), 1);
    }

    // Zoomed, the twips stay the control's own; the widget and its surface's image grow
    // around them, the image one device pixel for each of the widget's.
    void zoomKeepsTheControlsOwnSize_data() {
        // Each row gives the zoom, the twips passed to Move, the widget geometry and the control's
        // own size. With odd sizes at 1.5, 1515 x 765 twips are 101 x 51 own pixels; 151.5 and
        // 76.5 come out as 151 x 76, and the corner 10, 20 becomes 15, 30. At 3 the same twips
        // give exactly 303 x 153.
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QRectF>("twips");
        QTest::addColumn<QRect>("widget");
        QTest::addColumn<QSize>("own");
        QTest::newRow("1") << 1.0 << QRectF(150, 300, 1500, 750) << QRect(10, 20, 100, 50)
                           << QSize(100, 50);
        QTest::newRow("1.5") << 1.5 << QRectF(150, 300, 1500, 750) << QRect(15, 30, 150, 75)
                             << QSize(100, 50);
        QTest::newRow("1.5, odd sizes")
            << 1.5 << QRectF(150, 300, 1515, 765) << QRect(15, 30, 151, 76) << QSize(101, 51);
        QTest::newRow("2") << 2.0 << QRectF(150, 300, 1500, 750) << QRect(20, 40, 200, 100)
                           << QSize(100, 50);
        QTest::newRow("3") << 3.0 << QRectF(150, 300, 1515, 765) << QRect(30, 60, 303, 153)
                           << QSize(101, 51);
    }
    void zoomKeepsTheControlsOwnSize() {
        QFETCH(double, zoom);
        QFETCH(QRectF, twips);
        QFETCH(QRect, widget);
        QFETCH(QSize, own);
        QWidget window;
        Probe p(&window);
        // The zoom is set before Move, so the twips are converted with it already in place.
        p.setZoom(zoom);
        p.Move(twips.x(), twips.y(), twips.width(), twips.height());
        QCOMPARE(p.geometry(), widget);
        QCOMPARE(p.Width(), twips.width());
        QCOMPARE(p.Height(), twips.height());
        // The surface and its image are read only once the window has been shown and exposed.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The surface reports its size in own pixels, while its image has the widget's zoomed
        // size.
        QCOMPARE(QSize(p.surface().width(), p.surface().height()), own);
        QCOMPARE(p.surface().image().size(), widget.size());

        // Back to its own size, the corner where it was; and zoomed again from there.
        p.setZoom(1);
        // Back at zoom 1 the control keeps the top-left pixel it had while zoomed (15, 30 at 1.5),
        // not the one its twips would give; only the size goes back to its own.
        QCOMPARE(p.geometry(), QRect(widget.topLeft(), own));
        QCOMPARE(p.surface().image().size(), own);
        p.setZoom(zoom);
        QCOMPARE(p.geometry(), widget);
        // While zoomed, setWidth still stores 3000 twips, which are 200 own pixels; the widget is
        // 200 times the zoom wide, cut to an int (300 at 1.5).
        p.setWidth(3000);
        QCOMPARE(p.Width(), 3000.0);
        QCOMPARE(p.width(), int(200 * zoom));
    }

    // At zoom 1, a 30 x 20 pixel resize reaches the surface unchanged and brings exactly one
    // Resize notification.
    void showAndResizeAreTold() {
        Probe p;
        p.show();
        // This only requires Show to be among the logged lines.
        QVERIFY(p.log.contains("Show"));
        p.log.clear();
        p.resize(30, 20);
        QCOMPARE(p.log, QStringList{"Resize"});
        QCOMPARE(p.surface().width(), 30);
        QCOMPARE(p.surface().height(), 20);
    }

    void theContainersSide() {
        QWidget window;
        // The control takes its ambient font from its parent widget.
        QFont ambient("DejaVu Serif", 11);
        window.setFont(ambient);
        Probe p(&window);
        QCOMPARE(p.AmbientFont(), ambient);
        // User mode is on by default and can be turned off with setUserMode.
        QVERIFY(p.AmbientUserMode());
        p.setUserMode(false);
        QVERIFY(!p.AmbientUserMode());

        QSignalSpy changed(&p, &forms::CustomControl::propertyChanged);
        p.notify("Caption");
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), QString("Caption"));

        // ToolTipText gives back the raw text, but the widget's tool tip holds it HTML-escaped, so
        // the markup is shown as text and not rendered. An empty text clears the tool tip.
        p.setToolTipText("<b>a & b</b>");
        QCOMPARE(p.ToolTipText(), QString("<b>a & b</b>"));
        QVERIFY(p.toolTip().contains("&lt;b&gt;a &amp; b&lt;/b&gt;"));
        p.setToolTipText(QString());
        QVERIFY(p.toolTip().isEmpty());

        // The focus policy follows two settings: NoFocus while CanGetFocus is off; once it is on,
        // StrongFocus while TabStop holds and ClickFocus after TabStop is turned off.
        QCOMPARE(p.focusPolicy(), Qt::NoFocus);  // no focus unless the control asks
        p.setCanGetFocus(true);
        QCOMPARE(p.focusPolicy(), Qt::StrongFocus);
        p.setTabStop(false);
        QVERIFY(!p.TabStop());
        QCOMPARE(p.focusPolicy(), Qt::ClickFocus);

        // A freshly built control has its mouse-enter timer set to 50 ms and not running.
        QCOMPARE(p.timer().interval(), 50);
        QVERIFY(!p.timer().isActive());
    }

    // Expected button codes are left 1, right 2 and middle 4, and Shift gives 1; Control with Alt
    // gives 6. Coordinates arrive unrounded (3.5). The move has no event button but Left held, and
    // logs 1, so moves report the held buttons. The right-button release brings no Click.
    void mouseArgumentsFollowTheOldConventions() {
        Probe p;
        p.resize(40, 30);
        send(&p, QEvent::MouseButtonPress, Qt::RightButton, {3.5, 4}, Qt::ShiftModifier);
        send(&p, QEvent::MouseButtonRelease, Qt::RightButton, {3.5, 4});
        send(&p, QEvent::MouseButtonPress, Qt::MiddleButton, {1, 1},
             Qt::ControlModifier | Qt::AltModifier);
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), p.mapToGlobal(QPointF(2, 2)),
                         Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(&p, &move);
        QCOMPARE(p.log, (QStringList{"Down 2 1 3.5 4", "Up 2", "Down 4 6 1 1", "Move 1"}));
    }

    // Zoomed, the handlers hear the control's own pixels; the widget's last pixel still
    // clicks.
    void mouseInTheControlsOwnPixels_data() {
        // Each row gives the zoom and the Down line for a press at widget pixel 9, 6, which the
        // handler hears divided by the zoom: 4.5, 3 at zoom 2, and 6, 4 at 1.5.
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QString>("down");
        QTest::newRow("1") << 1.0 << "Down 1 0 9 6";
        QTest::newRow("1.5") << 1.5 << "Down 1 0 6 4";
        QTest::newRow("2") << 2.0 << "Down 1 0 4.5 3";
        QTest::newRow("3") << 3.0 << "Down 1 0 3 2";
    }
    void mouseInTheControlsOwnPixels() {
        QFETCH(double, zoom);
        QFETCH(QString, down);
        Probe p;
        p.resize(40, 30);
        // The last-pixel check below expects own coordinates under 40 x 30, so the resize sets the
        // control's own size and the zoom scales the widget around it.
        p.setZoom(zoom);
        // Drops whatever the resize and the zoom logged, leaving only the mouse lines.
        p.log.clear();
        send(&p, QEvent::MouseButtonPress, Qt::LeftButton, {9, 6});
        send(&p, QEvent::MouseButtonRelease, Qt::LeftButton, {9, 6});
        QCOMPARE(p.log, (QStringList{down, "Up 1", "Click"}));

        // The widget's last device pixel is in the control's last own pixel.
        p.log.clear();
        // At zoom 1.5 a 40 x 30 control is 60 x 45 pixels, so the last pixel 59, 44 divides to
        // about 39.3, 29.3.
        const QPointF last(p.width() - 1, p.height() - 1);
        send(&p, QEvent::MouseButtonPress, Qt::LeftButton, last);
        send(&p, QEvent::MouseButtonRelease, Qt::LeftButton, last);
        QCOMPARE(p.log.size(), 3);
        // Fields 3 and 4 of "Down b s x y", counted from zero, are x and y.
        const double x = p.log[0].section(' ', 3, 3).toDouble();
        const double y = p.log[0].section(' ', 4, 4).toDouble();
        // Any point inside the last own pixel is accepted, because the division need not give a
        // round value; on failure the whole logged line is printed.
        QVERIFY2(x >= 39 && x < 40 && y >= 29 && y < 30, qPrintable(p.log[0]));
        QCOMPARE(p.log.mid(1), (QStringList{"Up 1", "Click"}));
    }

    void aClickAndADoubleClickInTheContainersOrder() {
        Probe p;
        p.resize(40, 30);
        send(&p, QEvent::MouseButtonPress, Qt::LeftButton, {5, 5});
        send(&p, QEvent::MouseButtonRelease, Qt::LeftButton, {5, 5});
        QCOMPARE(p.log, (QStringList{"Down 1 0 5 5", "Up 1", "Click"}));

        // Qt's double click: press, release, double click, release.
        p.log.clear();
        // The first release gives the Click; the double-click event gives DblClick with no second
        // Down, and its release gives only an Up, with no second Click.
        send(&p, QEvent::MouseButtonPress, Qt::LeftButton, {5, 5});
        send(&p, QEvent::MouseButtonRelease, Qt::LeftButton, {5, 5});
        send(&p, QEvent::MouseButtonDblClick, Qt::LeftButton, {5, 5});
        send(&p, QEvent::MouseButtonRelease, Qt::LeftButton, {5, 5});
        QCOMPARE(p.log, (QStringList{"Down 1 0 5 5", "Up 1", "Click", "DblClick", "Up 1"}));

        // A release outside the control is no click.
        p.log.clear();
        send(&p, QEvent::MouseButtonPress, Qt::LeftButton, {5, 5});
        // x 50 lies beyond the control's 40-pixel width, so only the Up is logged.
        send(&p, QEvent::MouseButtonRelease, Qt::LeftButton, {50, 5});
        QCOMPARE(p.log, (QStringList{"Down 1 0 5 5", "Up 1"}));
    }

    // IsMouseOver is false whenever the control itself is not what lies under the pointer: a child
    // on top of it, a point outside it, or another window in front.
    void theWindowUnderThePointer() {
        QWidget window;
        window.setGeometry(100, 100, 300, 200);
        Probe p(&window);
        p.setGeometry(10, 10, 150, 100);
        auto* child = new QWidget(&p);
        child->setGeometry(100, 50, 30, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Moves the real pointer to a point given in the control's own pixel coordinates.
        const auto pointerAt = [&](QPoint local) { QCursor::setPos(p.mapToGlobal(local)); };

        pointerAt({20, 20});
        QVERIFY(p.IsMouseOver());
        // 110, 60 lies inside the child placed at 100, 50 with a size of 30 x 30.
        pointerAt({110, 60});  // a child widget on top
        QVERIFY(!p.IsMouseOver());
        // x 200 is beyond the control's 150-pixel width but still inside the 300-pixel-wide
        // window.
        pointerAt({200, 20});  // outside the control, inside its window
        QVERIFY(!p.IsMouseOver());

        // Another window in front of the control.
        QWidget front;
        // The front window covers the control's first 40 x 40 pixels, so 20, 20 is hidden and 60,
        // 60 is not.
        front.setGeometry(QRect(p.mapToGlobal(QPoint(0, 0)), QSize(40, 40)));
        front.show();
        QVERIFY(QTest::qWaitForWindowExposed(&front));
        pointerAt({20, 20});
        QVERIFY(!p.IsMouseOver());
        pointerAt({60, 60});
        QVERIFY(p.IsMouseOver());
    }

    // Alt with a listed access key reaches the control through keys sent to its window, and other
    // keys are ignored. Setting AccessKeys again replaces the old key rather than adding to it.
    // Focus coming in and then leaving gives EnterFocus, then ExitFocus.
    void accessKeysAndFocusAreTold() {
        QWidget window;
        Probe p(&window);
        Probe other(&window);
        p.setCanGetFocus(true);
        other.setCanGetFocus(true);
        p.setAccessKeys("S");
        QCOMPARE(p.AccessKeys(), QString("S"));
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        p.log.clear();

        QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
        QTest::keyClick(&window, Qt::Key_C, Qt::AltModifier);  // not this control's key
        QCOMPARE(p.log, QStringList{"AccessKey S"});

        p.setAccessKeys("C");  // the new key replaces the old
        p.log.clear();
        QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
        QTest::keyClick(&window, Qt::Key_C, Qt::AltModifier);
        QCOMPARE(p.log, QStringList{"AccessKey C"});

        // Focus starts on the other control, so after the log is cleared it holds only p gaining
        // focus and losing it.
        other.setFocus(Qt::OtherFocusReason);
        p.log.clear();
        p.setFocus(Qt::OtherFocusReason);
        other.setFocus(Qt::OtherFocusReason);
        QCOMPARE(p.log, (QStringList{"EnterFocus", "ExitFocus"}));
    }

    // Return with Shift is expected to give key 13 and shift 1. A release marked as auto-repeat by
    // the last constructor argument gives no KeyUp.
    void keyUpGivesTheOldKeyCodes() {
        Probe p;
        QKeyEvent enter(QEvent::KeyRelease, Qt::Key_Return, Qt::ShiftModifier);
        QApplication::sendEvent(&p, &enter);
        QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Space, {}, QString(), true);
        QApplication::sendEvent(&p, &repeat);  // auto-repeat: not told
        QCOMPARE(p.log, QStringList{"KeyUp 13 1"});
    }
};

// Factory that main passes to runTestClasses.
QObject* newTestCustomControl() {
    return new TestCustomControl;
}

#include "tst_customcontrol.moc"
