/*
 * Puts the message to the speaker in a borderless tool window under the compact strip, framed in
 * blue. The constructor builds the line inside it and watches the main window, so each move,
 * resize, show or hide of that window calls follow. Callers may also call follow directly. follow
 * decides whether the banner is wanted and copies the strip's stay-on-top state. It then sizes the
 * line for its text, between the strip's width and the monitor's, and places the frame with
 * bannerPlace.
 */
#include "main/MessageBanner.h"

#include "forms/Monitors.h"
#include "global/mGlobal.h"
#include "main/Main.h"
#include "main/MessageLine.h"

#include <QEvent>
#include <QScreen>
#include <algorithm>

namespace countdown {

namespace {

// The strip's blue, as a frame of one pixel.
constexpr int Border = 1;

}  // namespace

QRect bannerPlace(const QRect& strip, const QSize& size, const QRect& monitor) {
    const int width = std::min(size.width(), monitor.width());
    // The banner is centred on the strip, then kept within the monitor's sides. For example, a
    // 300-pixel banner under a 200-pixel strip at left 0, on a monitor starting at 0, would start
    // at -50 and is pulled to 0.
    const int left = std::clamp(strip.left() + (strip.width() - width) / 2, monitor.left(),
                                monitor.left() + monitor.width() - width);
    const int below = strip.top() + strip.height();
    const bool roomBelow = below + size.height() <= monitor.top() + monitor.height();
    // Without room below the monitor's bottom, the banner's bottom meets the strip's top instead.
    return {left, roomBelow ? below : strip.top() - size.height(), width, size.height()};
}

MessageBanner::MessageBanner(Main& form)
    : QWidget(&form, Qt::Tool | Qt::FramelessWindowHint), m_form(form) {
    // Showing it must not take the focus from the speaker's slides.
    setAttribute(Qt::WA_ShowWithoutActivating);
    QPalette frame = palette();
    frame.setColor(QPalette::Window, Qt::blue);
    setPalette(frame);
    setAutoFillBackground(true);

    m_line = new MessageLine(this);
    // Named as the line it holds.
    setWindowTitle(m_line->accessibleName());
    m_line->setFont(form.font());
    m_line->setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_line);
    connect(m_line, &MessageLine::dismissed, &form, &Main::dismissMessage);
    form.installEventFilter(this);
}

void MessageBanner::follow() {
    const bool wanted =
        m_form.messageShows() && m_form.isVisible() && m_form.lblTimer->isVisibleTo(&m_form);
    if (!wanted) {
        hide();
        return;
    }
    const bool onTop = m_form.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) != onTop) mGlobal::SetOnTop(*this, onTop);

    const QRect strip = m_form.geometry();
    const QList<QRect> monitors = forms::monitors();
    const qsizetype under = forms::monitorUnder(strip, monitors);
    const QRect monitor = under >= 0 ? monitors[under] : m_form.screen()->geometry();
    // The line is at least the strip's width and at most the monitor's, each less the frame on
    // both sides.
    const QSize inner = m_line->sizeFor(strip.width() - 2 * Border, monitor.width() - 2 * Border);
    setGeometry(bannerPlace(strip, inner + QSize(2 * Border, 2 * Border), monitor));
    m_line->setGeometry(rect().adjusted(Border, Border, -Border, -Border));
    show();
}

bool MessageBanner::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            follow();
            break;
        default:
            break;
    }
    // The event goes on to the base filter, so the strip still gets it.
    return QWidget::eventFilter(watched, event);
}

}  // namespace countdown
