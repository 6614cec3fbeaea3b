/*
 * Gives the primary screen's size in twips, or 0 when there is no screen, and keeps the pointer as
 * a single Qt override cursor.
 */
#include "forms/Screen.h"

#include "forms/Units.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace forms::Screen {

double Width() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? pixelsToTwips(s->geometry().width()) : 0.0;
}

double Height() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? pixelsToTwips(s->geometry().height()) : 0.0;
}

void setMousePointer(MousePointer pointer) {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    if (pointer == Hourglass) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

MousePointer mousePointer() {
    return QGuiApplication::overrideCursor() ? Hourglass : Default;
}

}  // namespace forms::Screen
