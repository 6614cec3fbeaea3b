#pragma once

#include <functional>

class QWidget;

namespace forms {

// Runs work once, the first time the user acts on the window: a mouse button or a key pressed
// on it, before the press itself is handled. What only a user's action needs (the sound back
// end: a countdown started by hand begins so) waits for that.
void afterFirstTouch(QWidget& window, std::function<void()> work);

}  // namespace forms
