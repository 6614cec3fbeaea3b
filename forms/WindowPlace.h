#pragma once

class QWidget;

namespace forms {

// Some window managers, taking over a frameless tool window, report a place it is not at
// (the top-left corner) before it is first drawn, and nothing corrects it afterwards: the
// program would then save that place and map the pointer wrongly. Call this once for such a
// window: when it is shown, a place reported before it is on the screen that differs from
// the place it was shown at is answered by asking for that place again, once, which makes
// the window manager report the true one.
void keepPlaceWhenShown(QWidget& window);

}  // namespace forms
