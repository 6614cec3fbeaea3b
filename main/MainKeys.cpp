// The keyboard on a window without a title bar: Tab walks the strip's buttons and Space or
// Enter presses the one with the focus, the Menu key and Shift+F10 open the pop-up menu at
// the time, Escape leaves the full-screen layout, and Page Down and Page Up step through an
// agenda.
#include "global/mGlobal.h"
#include "main/Main.h"
#include "main/Rundown.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QShortcut>

using mGlobal::State;

namespace {

bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Enter clicks by the button's own rule, on its release; Space does the same on the strip.
// A release counts only after its press on the same button: the press of Enter that chose
// a menu entry or closed a message box lets go over the strip.
class StripKeys : public QObject {
public:
    explicit StripKeys(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Space && !isEnter(key->key())) || key->isAutoRepeat())
            return false;
        if (event->type() == QEvent::KeyPress) {
            m_pressedOn = watched;
            m_pressed = key->key();
            return false;
        }
        const bool pressedHere = m_pressedOn == watched && m_pressed == key->key();
        m_pressedOn = nullptr;
        if (!pressedHere) return true;
        if (isEnter(key->key())) return false;
        auto* button = static_cast<gxButton*>(watched);
        if (button->Enabled()) emit button->Click();
        return true;
    }

private:
    QPointer<QObject> m_pressedOn;
    int m_pressed = 0;
};

}  // namespace

void Main::ConnectKeys() {
    // Reached by Tab while their tab stop stays off, so they still draw no focus rectangle.
    gxButton* const strip[] = {bExit, bGo, bPause, bReset};
    auto* keys = new StripKeys(this);
    for (gxButton* button : strip) {
        button->setFocusPolicy(Qt::StrongFocus);
        button->installEventFilter(keys);
    }
    for (std::size_t i = 1; i < std::size(strip); ++i) setTabOrder(strip[i - 1], strip[i]);
    // The window's first focus: GO!, not EXIT.
    bGo->setFocus();

    PopupMenuAt = [this](const QPoint& place) { mnuMenu->exec(place); };
    const auto menuAtTheTime = [this] {
        const QWidget* time = State.IsFullScreen ? static_cast<QWidget*>(lblTimerBig) : lblTimer;
        PopupMenuAt(time->mapToGlobal(time->rect().center()));
    };
    for (const QKeySequence& menuKey :
         {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)})
        new QShortcut(menuKey, this, menuAtTheTime);

    new QShortcut(QKeySequence(Qt::Key_Escape), this, [this] {
        if (State.IsFullScreen) mnuFullScreen->trigger();
    });
    // The agenda steps nothing past its ends, and without one there is nothing to step.
    new QShortcut(QKeySequence(Qt::Key_PageDown), this, [this] {
        if (m_rundown) m_rundown->next();
    });
    new QShortcut(QKeySequence(Qt::Key_PageUp), this, [this] {
        if (m_rundown) m_rundown->previous();
    });
}
