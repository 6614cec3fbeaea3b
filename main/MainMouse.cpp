// The mouse on a window without a title bar: the compact time is the handle it is dragged
// by, it snaps to the screen's edges, and a right-click opens the pop-up menu.
#include "forms/CustomControl.h"
#include "forms/Monitors.h"
#include "forms/Units.h"
#include "global/mGlobal.h"
#include "main/Main.h"

#include <QMouseEvent>
#include <QScreen>

using forms::CustomControl;
using mGlobal::State;

namespace {

// Qt's left, right and middle buttons have the same bits as the handlers' buttons.
short buttonBits(Qt::MouseButtons buttons) {
    return short(buttons & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton));
}

// Hands the plain time label's mouse to the window's handlers, and keeps it from the title
// strip underneath.
class TimeLabelMouse : public QObject {
public:
    explicit TimeLabelMouse(Main& form) : QObject(&form), m_form(form) {
        form.lblTimer->setMouseTracking(true);  // the snap also runs with no button held
        form.lblTimer->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            // The second press of a double click goes down like any other.
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                m_form.lblTimer_MouseDown(buttonBits(static_cast<QMouseEvent*>(event)->button()));
                return true;
            case QEvent::MouseMove:
                m_form.lblTimer_MouseMove(buttonBits(static_cast<QMouseEvent*>(event)->buttons()));
                return true;
            case QEvent::MouseButtonRelease:
                m_form.lblTimer_MouseUp(buttonBits(static_cast<QMouseEvent*>(event)->button()));
                return true;
            default:
                return false;
        }
    }

private:
    Main& m_form;
};

}  // namespace

void Main::ConnectMouse() {
    new TimeLabelMouse(*this);
    connect(lblTimerBig, &gxLabel::MouseUp, this,
            [this](short& Button, short&, float&, float&) { lblTimerBig_MouseUp(Button); });
}

// The drag returns only once the strip is dropped, and no move over the time may follow
// the drop, so the drop snaps as such a move would.
void Main::lblTimer_MouseDown(short Button) {
    if (Button != CustomControl::LeftButton) return;
    mGlobal::DragWindow(*this);
    SnapToScreenEdges();
}

void Main::lblTimer_MouseMove(short Button) {
    if (Button == CustomControl::LeftButton) mGlobal::DragWindow(*this);
    SnapToScreenEdges();
}

void Main::lblTimer_MouseUp(short Button) {
    if (Button == CustomControl::LeftButton)
        mGlobal::DragWindow(*this);
    else if (Button == CustomControl::RightButton || Button == CustomControl::MiddleButton)
        PopupMenu();
}

void Main::lblTimerBig_MouseUp(short Button) {
    if (Button == CustomControl::RightButton) PopupMenu();
}

void Main::Form_MouseUp(short Button) {
    if (Button == CustomControl::RightButton) PopupMenu();
}

void Main::mouseReleaseEvent(QMouseEvent* event) {
    Form_MouseUp(buttonBits(event->button()));
}

// Each test sees the place the tests before it left. The whole screen counts, task bar and
// all, and a window partly beyond an edge comes back to it. With several monitors the edges
// are those of the monitor the strip stands on, so it also snaps to an edge between two.
void Main::SnapToScreenEdges() {
    if (!State.IsSticky) return;
    const double D = State.StickyDistance;
    const QList<QRect> monitors = forms::monitors();
    const qsizetype under = forms::monitorUnder(geometry(), monitors);
    const QRect screen =
        forms::severalMonitors() && under >= 0 ? monitors[under] : this->screen()->geometry();
    const double screenLeft = forms::pixelsToTwips(screen.left());
    const double screenTop = forms::pixelsToTwips(screen.top());
    const double SW = forms::pixelsToTwips(screen.width());
    const double SH = forms::pixelsToTwips(screen.height());
    const double W = Width(), H = Height();
    const auto moveTo = [&](double left, double top) { Move(left, top, W, H); };

    if (Top() - screenTop < D) moveTo(Left(), screenTop);
    if (Top() - screenTop > SH - H - D) moveTo(Left(), screenTop + SH - H);
    if (Left() - screenLeft < D) moveTo(screenLeft, Top());
    if (Left() - screenLeft > SW - W - D) moveTo(screenLeft + SW - W, Top());
}
