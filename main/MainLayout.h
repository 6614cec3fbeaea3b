#pragma once

class Main;

namespace mGlobal {

// Lays the main window out full-screen or compact. Reads the "Hidden" keys (full screen)
// or "Left" and "Top" (compact) afresh each time.
void SetLayout(Main& form, bool IsFullScreen);

}  // namespace mGlobal

namespace countdown {

// Lays the compact strip out again at the chosen scale, its top-left corner where it stands;
// a strip that runs off its monitor at the new size then comes wholly onto it.
void resizeStrip(Main& form);

}  // namespace countdown
