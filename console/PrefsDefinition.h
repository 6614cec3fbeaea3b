#pragma once

#include "forms/StoredControl.h"

// The console's stored definition of its custom controls.
struct PrefsDefinition {
    forms::StoredControl cmdSave;
    forms::StoredControl gxLabel1;  // the banner
    forms::StoredControl gxLabel3;  // "Visit My Website"
    forms::StoredControl gxLabel2;  // "E-mail Me"
    forms::StoredControl cmdCancel;
};

// Made for each window anew, its captions in the language installed at the time.
PrefsDefinition StoredPrefs();
