/*
 * Adds an event filter, owned by the window, that records where the window stood when the program
 * showed it. A spontaneous move that arrives before the window is exposed, to a different place,
 * is answered once by moving the window back from the event loop. Any spontaneous move disarms the
 * filter until the next program-made show.
 */
#include "forms/WindowPlace.h"

#include <QEvent>
#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace forms {

namespace {

class PlaceKeeper : public QObject {
public:
    explicit PlaceKeeper(QWidget& window) : QObject(&window), m_window(window) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &m_window) return false;
        // Only a show made by the program arms the filter, and each such show records the place
        // again.
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            m_place = m_window.pos();
            m_armed = true;
        } else if (event->type() == QEvent::Move && event->spontaneous() && m_armed) {
            // Once the window is on the screen, a move is the user's or the window
            // manager's own and stands.
            const QWindow* handle = m_window.windowHandle();
            if (handle && handle->isExposed()) {
                m_armed = false;
            } else if (m_window.pos() != m_place) {
                m_armed = false;
                // Deferred with a zero timer, so the move is asked for after this event has been
                // handled.
                QTimer::singleShot(0, this, [this] { m_window.move(m_place); });
            }
        }
        return false;
    }

private:
    QWidget& m_window;
    QPoint m_place;
    bool m_armed = false;
};

}  // namespace

void keepPlaceWhenShown(QWidget& window) {
    new PlaceKeeper(window);
}

}  // namespace forms
