#pragma once

class QWidget;

namespace forms {

// Shows the window, on the desktop the user is on, above the others, and gives it the focus.
// The request may come from another program, which window managers hold back as focus
// stealing unless it is marked as the user's own, as a task-bar button's is.
void bringToFront(QWidget& window);

}  // namespace forms
