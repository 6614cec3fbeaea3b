#pragma once

#include <QRect>

namespace forms {

// Window and child geometry is kept in twips; everything inside a control is pixels.
inline constexpr int TwipsPerPixel = 15;

int twipsToPixels(double twips);
inline double pixelsToTwips(int pixels) {
    return double(pixels) * TwipsPerPixel;
}
QRect twipsToPixels(double left, double top, double width, double height);

// X11 keeps window coordinates in 16 bits: a place beyond them would wrap.
bool fitsPixelRange(double twips);

}  // namespace forms
