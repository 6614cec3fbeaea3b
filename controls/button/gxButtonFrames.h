#pragma once

#include "forms/Surface.h"

#include <cstdint>

namespace gxButtonFrames {

enum class Frame {
    Raised,        // normal look of style 0, hot look of style 1
    Sunken,        // pressed look of styles 0, 1 and 2
    Style2,        // normal look of style 2
    Style3,        // normal look of style 3
    Style3Pressed  // pressed look of style 3
};

// Draws the frame along the edges of a button whose right column is R and bottom row B.
// Raised and sunken frames have one ring, a second when borderSize is above 1 and a third
// when it is above 2; the fixed frames ignore it.
void draw(forms::Surface& surface, Frame frame, int R, int B, std::int32_t borderSize);

}  // namespace gxButtonFrames
