#pragma once

namespace forms {

// Has fontconfig read its configuration and its caches now, as Qt's font database otherwise
// does at the window's first text. Run on a thread of its own while the window system is
// reached, it takes that wait off the first frame; fontconfig is safe to start from two threads.
void loadFontConfiguration();

}  // namespace forms
