/*
 * Wraps fontconfig's start-up, keeping its header out of the declaring header.
 */
#include "forms/FontConfiguration.h"

#include <fontconfig/fontconfig.h>

namespace forms {

void loadFontConfiguration() {
    FcInit();
}

}  // namespace forms
