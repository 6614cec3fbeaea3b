/*
 * Converts twips to whole pixels and scales pixel lengths by a zoom. Zoomed lengths are cut down
 * and lengths taken back are rounded up, so the two stay consistent.
 */
#include "forms/Units.h"

#include <cmath>

namespace forms {

int twipsToPixels(double twips) {
    // Rounds to nearest with ties to even: 337.5 twips is 22.5 pixels, which becomes 22.
    return int(std::nearbyint(twips / TwipsPerPixel));
}

QRect twipsToPixels(double left, double top, double width, double height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

namespace {

// Zoomed lengths are products of small whole numbers and 1.5, 2 or 3: exact but for noise.
constexpr double Noise = 1e-9;

}  // namespace

int zoomedLength(int pixels, double zoom) {
    // Noise keeps an exact product computed a hair low from losing a pixel: 7 at 1.5 is 10.5,
    // floored to 10.
    return int(std::floor(pixels * zoom + Noise));
}

int unzoomedLength(int pixels, double zoom) {
    // Round trip: 10 / 1.5 is 6.67, which rounds up to 7, the length that zoomed to 10.
    return int(std::ceil(pixels / zoom - Noise));
}

QSize zoomed(const QSize& size, double zoom) {
    return {zoomedLength(size.width(), zoom), zoomedLength(size.height(), zoom)};
}

QRect zoomed(const QRect& rect, double zoom) {
    const QPoint place(int(std::lround(rect.x() * zoom)), int(std::lround(rect.y() * zoom)));
    return {place, zoomed(rect.size(), zoom)};
}

bool fitsPixelRange(double twips) {
    return std::isfinite(twips) && std::fabs(twips / TwipsPerPixel) <= 32767;
}

}  // namespace forms
