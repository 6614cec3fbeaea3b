#include "forms/Units.h"

#include <cmath>

namespace forms {

int twipsToPixels(double twips) {
    return int(std::nearbyint(twips / TwipsPerPixel));
}

QRect twipsToPixels(double left, double top, double width, double height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

}  // namespace forms
