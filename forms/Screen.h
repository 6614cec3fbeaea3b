#pragma once

namespace forms::Screen {

// The primary screen's size in twips.
double Width();
double Height();

enum MousePointer { Default = 0, Hourglass = 11 };
// The application-wide pointer: the hourglass stays until it is set back to the default.
void setMousePointer(MousePointer pointer);
MousePointer mousePointer();

}  // namespace forms::Screen
