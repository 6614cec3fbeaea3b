#pragma once

#include <QRect>
#include <QSize>

namespace forms {

// Window and child geometry is kept in twips; everything inside a control is pixels.
inline constexpr int TwipsPerPixel = 15;

int twipsToPixels(double twips);
inline double pixelsToTwips(int pixels) {
    return double(pixels) * TwipsPerPixel;
}
QRect twipsToPixels(double left, double top, double width, double height);

// A control drawn zoom times its own size stands on its parent at these pixels. Lengths are
// cut to whole pixels and places rounded; a length taken back is rounded up, so for a zoom of
// 1 or more a control's own size comes back whole from its zoomed one.
int zoomedLength(int pixels, double zoom);
int unzoomedLength(int pixels, double zoom);
QSize zoomed(const QSize& size, double zoom);
QRect zoomed(const QRect& rect, double zoom);

// X11 keeps window coordinates in 16 bits: a place beyond them would wrap.
bool fitsPixelRange(double twips);

}  // namespace forms
