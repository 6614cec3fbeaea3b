#include "forms/Units.h"

#include <cmath>

namespace forms {

int twipsToPixels(double twips) {
    return int(std::nearbyint(twips / TwipsPerPixel));
}

QRect twipsToPixels(double left, double top, double width, double height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

bool fitsPixelRange(double twips) {
    return std::isfinite(twips) && std::fabs(twips / TwipsPerPixel) <= 32767;
}

}  // namespace forms
