/*
 * Geometry helpers that decide which monitor a window belongs to and how to bring it back onto
 * one. monitors() lists screen rectangles in QGuiApplication::screens() order. screenUnder maps
 * monitorUnder's index back into that same list, so both depend on the screens being read in the
 * same order. watchMonitors sets the flag that severalMonitors reads once a screen is added or
 * removed, and it merges bursts of notices through a zero-interval single-shot timer.
 */
#include "forms/Monitors.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <algorithm>

namespace forms {

namespace {

// Once set it stays set, so a desktop that drops back to one monitor keeps the several-monitor
// rules.
bool monitorsCameOrWent = false;

qint64 area(const QRect& r) {
    // Computed in 64 bits so that large products cannot overflow int; an empty intersection counts
    // 0.
    return r.isEmpty() ? 0 : qint64(r.width()) * r.height();
}

// Squared gap between two rectangles; 0 when they touch or overlap.
qint64 gap(const QRect& a, const QRect& b) {
    // The distance between facing edges along each axis, or 0 where the spans overlap.
    const qint64 dx = std::max({qint64(0), qint64(b.x()) - (qint64(a.x()) + a.width()),
                                qint64(a.x()) - (qint64(b.x()) + b.width())});
    const qint64 dy = std::max({qint64(0), qint64(b.y()) - (qint64(a.y()) + a.height()),
                                qint64(a.y()) - (qint64(b.y()) + b.height())});
    // Squared only for comparison: a window 3 pixels right of and 4 below a monitor gives 25.
    return dx * dx + dy * dy;
}

}  // namespace

QList<QRect> monitors() {
    QList<QRect> rects;
    // geometry() rather than availableGeometry(), so panels and docks count as monitor area.
    for (const QScreen* screen : QGuiApplication::screens()) rects << screen->geometry();
    return rects;
}

bool severalMonitors() {
    return monitorsCameOrWent || QGuiApplication::screens().size() > 1;
}

void watchMonitors(QObject* context, std::function<void()> changed) {
    // A monitor that comes or goes sends several notices in a row; the window is placed
    // once, after the last.
    auto* settle = new QTimer(context);
    settle->setSingleShot(true);
    // Restarting a pending zero-interval timer folds the notices that arrive before the event loop
    // runs timers into a single call.
    settle->setInterval(0);
    QObject::connect(settle, &QTimer::timeout, context, std::move(changed));
    const auto watchGeometry = [context, settle](QScreen* screen) {
        QObject::connect(screen, &QScreen::geometryChanged, context, [settle] {
            // On a one-monitor desktop a geometry change alone triggers nothing; an added or
            // removed screen always does.
            if (severalMonitors()) settle->start();
        });
    };
    for (QScreen* screen : QGuiApplication::screens()) watchGeometry(screen);
    QObject::connect(qApp, &QGuiApplication::screenAdded, context,
                     [settle, watchGeometry](QScreen* screen) {
                         // A new screen gets its own geometry watch, since the loop above only saw
                         // the screens present at the time.
                         monitorsCameOrWent = true;
                         watchGeometry(screen);
                         settle->start();
                     });
    QObject::connect(qApp, &QGuiApplication::screenRemoved, context, [settle] {
        monitorsCameOrWent = true;
        settle->start();
    });
}

qsizetype monitorUnder(const QRect& window, const QList<QRect>& monitors) {
    qsizetype best = -1;
    qint64 bestOverlap = 0;
    for (qsizetype i = 0; i < monitors.size(); ++i) {
        const qint64 overlap = area(window.intersected(monitors[i]));
        // The strict comparison keeps the earlier monitor on a tie and needs a positive overlap,
        // so edges that merely touch count as none.
        if (overlap > bestOverlap) best = i, bestOverlap = overlap;
    }
    if (best >= 0) return best;
    for (qsizetype i = 0; i < monitors.size(); ++i)
        if (best < 0 || gap(window, monitors[i]) < gap(window, monitors[best])) best = i;
    return best;
}

qsizetype monitorHolding(const QRect& window, const QList<QRect>& monitors) {
    const QPoint centre = window.center();
    for (qsizetype i = 0; i < monitors.size(); ++i)
        if (monitors[i].contains(centre)) return i;
    return monitorUnder(window, monitors);
}

bool whollyOnAMonitor(const QRect& window, const QList<QRect>& monitors) {
    return std::any_of(monitors.begin(), monitors.end(),
                       [&](const QRect& monitor) { return monitor.contains(window); });
}

bool onNoMonitor(const QRect& window, const QList<QRect>& monitors) {
    return std::none_of(monitors.begin(), monitors.end(),
                        [&](const QRect& monitor) { return monitor.intersects(window); });
}

QRect movedOnto(const QRect& window, const QRect& monitor) {
    // In the one-screen correction's order: the left edge, then the right, then the top,
    // then the bottom.
    QRect moved = window;
    // The right-edge clamp runs after the left, so a 1200-wide window on a 1000-wide monitor at x
    // 0 ends at x -200, flush right.
    if (moved.left() < monitor.left()) moved.moveLeft(monitor.left());
    if (moved.left() > monitor.left() + monitor.width() - moved.width())
        moved.moveLeft(monitor.left() + monitor.width() - moved.width());
    if (moved.top() < monitor.top()) moved.moveTop(monitor.top());
    if (moved.top() > monitor.top() + monitor.height() - moved.height())
        moved.moveTop(monitor.top() + monitor.height() - moved.height());
    return moved;
}

QRect placeOnMonitors(const QRect& window, const QList<QRect>& monitors) {
    // With no monitors, or when the window already lies wholly on one, it is left where it is.
    if (monitors.isEmpty() || whollyOnAMonitor(window, monitors)) return window;
    return movedOnto(window, monitors[monitorUnder(window, monitors)]);
}

QScreen* screenUnder(const QRect& window) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    const qsizetype i = monitorUnder(window, monitors());
    // An index outside the current screen list, including -1, falls back to the primary screen.
    return i >= 0 && i < screens.size() ? screens[i] : QGuiApplication::primaryScreen();
}

}  // namespace forms
