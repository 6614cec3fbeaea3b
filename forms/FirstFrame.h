#pragma once

#include <functional>

class QWidget;

namespace forms {

// Runs work once the window has painted its first frame and handed it to the window system,
// so what the first frame does not need never delays it; work given before then runs in the
// order given. Call it before the window shows. A window that has not painted within
// LatestFirstFrameMs (hidden, or a compositor that never asks) runs the work then all the same.
inline constexpr int LatestFirstFrameMs = 2000;
void afterFirstFrame(QWidget& window, std::function<void()> work);

}  // namespace forms
