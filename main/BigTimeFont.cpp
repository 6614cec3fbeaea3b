#include "main/BigTimeFont.h"

#include "forms/Surface.h"
#include "forms/Units.h"

#include <cmath>

namespace {

// Measured as the label draws it, on a surface.
double widestTimeWidth(const QFont& font, float size) {
    forms::Surface surface;
    surface.resize(1, 1);
    surface.setFont(font);
    surface.Font().setPointSizeF(size);
    return surface.TextWidth(QStringLiteral("23:59:59"));
}

}  // namespace

float DefaultBigFontSize(QFont font, double innerWidth, double innerHeight) {
    const float tall = float(innerHeight / 30);
    // A twentieth of the width stays free, half at each side.
    const double room = forms::twipsToPixels(innerWidth) * 0.95;
    const double width = widestTimeWidth(font, tall);
    if (tall <= 0 || width <= room) return tall;

    // Glyph widths grow almost in proportion with the size; hinting may round them up.
    float size = std::floor(float(tall * room / width));
    while (size > 1 && widestTimeWidth(font, size) > room) --size;
    return std::max(size, 1.0f);
}
