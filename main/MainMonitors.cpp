// Monitors that come and go while the program runs: a projector unplugged mid-talk must not
// take the timer with it.
#include "forms/Monitors.h"
#include "forms/Units.h"
#include "global/mGlobal.h"
#include "main/Main.h"
#include "main/MainLayout.h"

using mGlobal::State;

// The strip is placed as at start-up. A window manager may have got there first and pulled
// a strip from a monitor that went only partly onto another, so partly on one is not enough.
// The place is not written: EXIT writes where the strip stands then, as ever.
void Main::KeepOnMonitors() {
    if (State.IsFullScreen)
        mGlobal::SetLayout(*this, true);
    else
        PlaceOnMonitors();
}

void Main::PlaceOnMonitors() {
    const QRect place = forms::placeOnMonitors(geometry(), forms::monitors());
    if (place != geometry())
        Move(forms::pixelsToTwips(place.x()), forms::pixelsToTwips(place.y()), Width(), Height());
}
