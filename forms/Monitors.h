#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <functional>

class QScreen;

// Where a window goes on a desktop of several monitors, in pixels. The places are pure
// functions of the window and the monitors, so the rules can be tested apart from a desktop.
namespace forms {

// The present monitors, the primary first.
QList<QRect> monitors();

// Whether the monitors' rules apply: the desktop has more than one monitor, or a monitor
// came or went since watchMonitors was first called. A desktop that has only ever had one
// monitor keeps the one-screen rules, which measure from the primary screen's corner.
bool severalMonitors();

// Calls changed, once the change has settled, after each monitor that comes or goes and
// each change of a monitor's geometry while there are several. Lives as long as context.
void watchMonitors(QObject* context, std::function<void()> changed);

// The monitor the window stands on: the one it overlaps most or, overlapping none, the
// nearest; a tie goes to the earlier one. -1 when there is no monitor.
qsizetype monitorUnder(const QRect& window, const QList<QRect>& monitors);

// The monitor that holds the window's centre or, with the centre on none, the one the
// window stands on. -1 when there is no monitor.
qsizetype monitorHolding(const QRect& window, const QList<QRect>& monitors);

// Whether the window lies wholly on one monitor, or on none at all.
bool whollyOnAMonitor(const QRect& window, const QList<QRect>& monitors);
bool onNoMonitor(const QRect& window, const QList<QRect>& monitors);

// The window moved by the least distance wholly onto the monitor. One larger than the
// monitor ends at its right or bottom edge, as the one-screen correction leaves it.
QRect movedOnto(const QRect& window, const QRect& monitor);

// Where a window left at that place belongs: there, when it lies wholly on a monitor;
// otherwise moved onto the monitor it stands on.
QRect placeOnMonitors(const QRect& window, const QList<QRect>& monitors);

// The screen a window stands on, by monitorUnder; the primary screen when there is none.
QScreen* screenUnder(const QRect& window);

}  // namespace forms
