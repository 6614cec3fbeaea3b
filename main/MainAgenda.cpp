// The agenda in the window: the segment and the next one in full screen and on the strip's
// tooltip, and the keys that step through it.
#include "main/Main.h"
#include "main/Rundown.h"

void Main::setRundown(countdown::Rundown& rundown) {
    m_rundown = &rundown;
}
