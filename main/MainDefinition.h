#pragma once

#include "forms/PropertyBag.h"

// One custom control as the countdown window stores it: its place on its parent in twips
// and the property bag it is loaded from.
struct StoredControl {
    double left = 0, top = 0, width = 0, height = 0;
    forms::PropertyBag properties;
};

// The countdown window's stored definition of its custom controls.
struct MainDefinition {
    StoredControl gxlLogo;
    StoredControl lblTimerBig;
    StoredControl lblBgText;
    StoredControl bExit;
    StoredControl bGo;
    StoredControl bPause;
    StoredControl bReset;
};

const MainDefinition& StoredMain();
