#pragma once

class Main;

namespace mGlobal {

// Lays the main window out full-screen or compact. Reads the "Hidden" keys (full screen)
// or "Left" and "Top" (compact) afresh each time.
void SetLayout(Main& form, bool IsFullScreen);

}  // namespace mGlobal
