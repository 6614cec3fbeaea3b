#pragma once

#include "forms/StoredControl.h"

// The countdown window's stored definition of its custom controls.
struct MainDefinition {
    forms::StoredControl gxlLogo;
    forms::StoredControl lblTimerBig;
    forms::StoredControl lblBgText;
    forms::StoredControl bExit;
    forms::StoredControl bGo;
    forms::StoredControl bPause;
    forms::StoredControl bReset;
};

// Made for each window anew, its captions in the language installed at the time.
MainDefinition StoredMain();
