// gxLabel: painting. Every step draws on the persistent surface; the widget
// only blits it. A step that cannot be done is skipped and the next one runs.
#include "controls/label/gxLabel.h"
#include "controls/label/gxLabelBlend.h"

#include "forms/Rounding.h"

namespace {

using forms::Black;
using forms::Grey;
using forms::LightGrey;
using forms::White;

std::int16_t borderWidthOf(std::int32_t borderEffect) {
    switch (borderEffect) {
        case 1:
        case 3:
        case 7:
            return 1;
        case 2:
        case 4:
            return 2;
        case 5:
        case 6:
        case 8:
            return 3;
        default:
            return 0;
    }
}

}  // namespace

void gxLabel::PaintLabel() {
    if (m_paintSuspended) return;
    forms::Surface& s = surface();
    const std::int16_t right = forms::roundInt16(s.ScaleWidth() - 1);
    const std::int16_t bottom = forms::roundInt16(s.ScaleHeight() - 1);
    m_borderWidth = borderWidthOf(m_borderEffect);

    s.Cls();
    if (m_gradient) PaintGradient();
    if (!m_picture.isNull()) PaintPicture();
    PaintBorder(right, bottom);
    if (m_titleBar) PaintTitleBar(right);
    PaintCaption();
    update();  // the widget shows the new surface
}

void gxLabel::PaintBorder(std::int16_t r, std::int16_t b) {
    forms::Surface& s = surface();
    switch (m_borderEffect) {
        case 1:  // thin raised
            s.ShadedBox(0, 0, r, b, White, Black, 0, 0);
            break;
        case 2:  // raised
            s.ShadedBox(0, 0, r, b, White, Black, 1, 0);
            s.ShadedBox(1, 1, r - 1, b - 1, LightGrey, Grey, 1, 1);
            break;
        case 3:  // thin sunken
            s.ShadedBox(0, 0, r, b, Black, White, 1, 0);
            break;
        case 4:  // sunken
            s.ShadedBox(0, 0, r, b, Grey, White, 0, -1);
            s.ShadedBox(1, 1, r - 1, b - 1, Black, LightGrey, 1, 0);
            break;
        case 5:  // grey ridge
            s.Box(0, 0, r, b, Grey);
            s.Box(1, 1, r, b, Grey);
            s.Box(0, 0, r - 1, b - 1, LightGrey);
            break;
        case 6:  // white groove
            s.Box(0, 0, r, b, White);
            s.Box(1, 1, r, b, White);
            s.Box(0, 0, r - 1, b - 1, Grey);
            break;
        case 7:  // single line
            s.Box(0, 0, r, b, Black);
            break;
        case 8:  // double line
            s.Box(0, 0, r, b, Black);
            s.Box(2, 2, r - 2, b - 2, Black);
            break;
        default:
            break;
    }
}

void gxLabel::PaintGradient() {
    forms::Surface& s = surface();
    std::optional<std::int32_t> steps;
    if (m_gradientDirection == 0)
        steps = forms::toInt32(s.ScaleWidth() - 1);
    else if (m_gradientDirection == 1)
        steps = forms::toInt32(s.ScaleHeight() - 1);
    if (!steps) return;
    const int width = s.width(), height = s.height();
    for (std::int32_t i = 0; i <= *steps; ++i) {
        // With a single band (Steps 0) the fraction is undefined: the band keeps the
        // drawing colour it had.
        if (*steps != 0) {
            const auto fraction = gxlabel::Fraction(i, *steps);
            s.setForeColor(gxlabel::BlendColor(m_gradientEndColor, m_gradientBeginColor, fraction));
        }
        if (m_gradientDirection == 0)
            s.Line(i, 0, i, height);
        else
            s.Line(0, i, width, i);
    }
}

void gxLabel::PaintPicture() {
    forms::Surface& s = surface();
    const double sw = s.ScaleWidth(), sh = s.ScaleHeight();
    const int w = m_borderWidth;
    const int t = m_titleBar ? m_titleBarHeight + 1 : 0;
    const int pw = m_picture.width(), ph = m_picture.height();  // imgBG's size
    switch (m_pictureEffect) {
        case 0:  // top left, inside the border and under the title bar
            s.PaintPicture(m_picture, w, t + w);
            break;
        case 1:  // centred; the border is not taken into account
            s.PaintPicture(m_picture, (sw - pw) / 2, (sh - ph - t) / 2 + t);
            break;
        case 2: {  // tiled, up to and including the limits; the border is drawn over it
            const auto limitX = forms::toInt16(sw - w), limitY = forms::toInt16(sh);
            const auto stepX = forms::toInt16(pw), stepY = forms::toInt16(ph);
            // A zero-size picture would never advance: nothing to draw.
            if (!limitX || !limitY || !stepX || !stepY || *stepX <= 0 || *stepY <= 0) break;
            for (int x = w; x <= *limitX; x += *stepX)
                for (int y = t + w; y <= *limitY; y += *stepY) s.PaintPicture(m_picture, x, y);
            break;
        }
        case 3:  // stretched over the inside
            s.PaintPicture(m_picture, w, t + w, sw - 2 * w, sh - t - 2 * w);
            break;
        default:
            break;
    }
}

void gxLabel::PaintTitleBar(std::int16_t right) {
    forms::Surface& s = surface();
    const int w = m_borderWidth, r = right - w;
    const int bottom = forms::toInt16(w + m_titleBarHeight).value_or(0);
    s.FilledBox(w, w, r, bottom, m_titleBarColor);
    switch (m_titleBarEffect) {
        case 1:  // black frame
            s.Box(w, w, r, bottom, Black);
            break;
        case 2:  // raised
            s.ShadedBox(w, w, r, bottom, White, Black, w, w - 1);
            break;
        case 3:  // sunken
            s.ShadedBox(w, w, r, bottom, Black, White, w, w - 1);
            break;
        default:
            break;
    }
}

void gxLabel::PaintCaption() {
    forms::Surface& s = surface();
    const QString& c = m_caption;
    const double tw = s.TextWidth(c), th = s.TextHeight(c);
    const double sw = s.ScaleWidth(), sh = s.ScaleHeight();
    const double w = m_borderWidth, tbh = m_titleBarHeight;

    switch (m_captionAlignX) {  // any other value leaves the position where it was
        case 0:
            s.setCurrentX(w + 2);
            break;
        case 1:
            s.setCurrentX(sw - tw - w - 2);
            break;
        case 2:
            s.setCurrentX((sw - tw) / 2);
            break;
    }
    switch (m_captionAlignY) {
        case 0:
            s.setCurrentY(w);
            break;
        case 1:
            s.setCurrentY(m_titleBar ? tbh - th + w : sh - th - w - 2);
            break;
        case 2:
            s.setCurrentY(m_titleBar ? (tbh - th) / 2 + w : (sh - th) / 2);
            break;
    }

    const std::int16_t px = forms::toInt16(s.CurrentX()).value_or(0);
    const std::int16_t py = forms::toInt16(s.CurrentY()).value_or(0);
    const auto printAt = [&](forms::Color colour, int x, int y) {
        s.setForeColor(colour);
        s.setCurrentX(x);
        s.setCurrentY(y);
        s.Print(c);
    };
    const auto printWithCopy = [&](forms::Color copyColour, int offset) {
        printAt(copyColour, px + offset, py + offset);
        printAt(m_forecolor, px, py);
    };
    switch (m_captionEffect) {
        case 0:  // plain, at the unrounded position
            s.setForeColor(m_forecolor);
            s.Print(c);
            break;
        case 1:  // raised
            printWithCopy(White, -1);
            break;
        case 2:  // sunken
            printWithCopy(White, 1);
            break;
        case 3:  // drop shadow
            printWithCopy(Grey, 2);
            break;
        default:
            break;
    }
}
