#include "main/BigTimeFont.h"

#include "forms/Surface.h"
#include "forms/Units.h"
#include "main/WrappedText.h"

#include <algorithm>
#include <cmath>

namespace {

// Measured as the label draws it, on a surface.
double widestTextWidth(const QFont& font, float size, const QStringList& messages) {
    forms::Surface surface;
    surface.resize(1, 1);
    surface.setFont(font);
    surface.Font().setPointSizeF(size);
    double widest = surface.TextWidth(QStringLiteral("23:59:59"));
    for (const QString& message : messages) widest = std::max(widest, surface.TextWidth(message));
    return widest;
}

}  // namespace

float DefaultBigFontSize(QFont font, const QStringList& messages, double innerWidth,
                         double innerHeight) {
    const float tall = float(innerHeight / 30);
    // A twentieth of the width stays free, half at each side.
    const double room = forms::twipsToPixels(innerWidth) * 0.95;
    const double width = widestTextWidth(font, tall, messages);
    if (tall <= 0 || width <= room) return tall;

    // Glyph widths grow almost in proportion with the size, but hinting rounds them either
    // way, so the estimate is walked down until it fits and up while the next size still does.
    const auto fits = [&](float size) { return widestTextWidth(font, size, messages) <= room; };
    float size = std::floor(float(tall * room / width));
    while (size > 1 && !fits(size)) --size;
    while (size + 1 < tall && fits(size + 1)) ++size;
    return std::max(size, 1.0f);
}

float MessageFontSize(QFont font, const QString& text, QSizeF room, float largest) {
    // Broken into lines, a text can fit at one size and not at the one below, so the sizes
    // are walked down from the largest rather than halved.
    for (float size = std::floor(largest); size > 1; --size) {
        font.setPointSizeF(size);
        const QSizeF needed = countdown::wrappedTextSize(font, text, room.width());
        if (needed.width() <= room.width() && needed.height() <= room.height()) return size;
    }
    return 1;
}
