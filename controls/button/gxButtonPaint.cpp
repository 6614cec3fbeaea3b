#include "controls/button/gxButton.h"
#include "controls/button/gxButtonFrames.h"

#include "forms/Rounding.h"

using gxButtonFrames::Frame;

namespace {

// The right column and bottom row, taken afresh by every look.
struct Edges {
    int R;
    int B;
};
Edges edgesOf(const forms::Surface& s) {
    return {forms::roundInt16(s.ScaleWidth() - 1), forms::roundInt16(s.ScaleHeight() - 1)};
}

// The hot shadow reaches the right and bottom edges; the normal one leaves a margin.
void drawShadow(forms::Surface& s, Edges e, forms::Color colour, bool hot) {
    if (hot) {
        s.FilledBox(4, e.B - 4, e.R, e.B, colour);
        s.FilledBox(e.R - 3, 4, e.R, e.B, colour);
    } else {
        s.FilledBox(3, e.B - 4, e.R - 1, e.B - 2, colour);
        s.FilledBox(e.R - 3, 4, e.R - 1, e.B - 2, colour);
    }
}

}  // namespace

void gxButton::DrawButtonUp() {
    if (m_loading) return;
    forms::Surface& s = surface();
    const Edges e = edgesOf(s);
    s.Cls();
    PaintIcon();
    PaintCaption();
    switch (m_buttonStyle) {
        case 0:
            gxButtonFrames::draw(s, Frame::Raised, e.R, e.B, m_borderSize);
            break;
        case 1:
            // Flat at run time; the outline only shows where the button is in a designer.
            if (!AmbientUserMode()) s.Box(0, 0, e.R, e.B, forms::Black);
            break;
        case 2:
            gxButtonFrames::draw(s, Frame::Style2, e.R, e.B, m_borderSize);
            break;
        case 3:
            gxButtonFrames::draw(s, Frame::Style3, e.R, e.B, m_borderSize);
            break;
        case 4:
            DrawButtonFace();
            drawShadow(s, e, m_shadowColor, false);
            break;
        default:
            break;
    }
    if (m_hasFocus) DrawFocusRect(true);
    update();
}

// Styles 0, 2 and 3 keep what stands and only draw icon and caption again, which is how a
// highlight colour reaches the screen.
void gxButton::DrawButtonHot() {
    forms::Surface& s = surface();
    const Edges e = edgesOf(s);
    if (m_buttonStyle == 1) {
        s.Cls();
        gxButtonFrames::draw(s, Frame::Raised, e.R, e.B, m_borderSize);
    } else if (m_buttonStyle == 4) {
        s.Cls();
        DrawButtonFace();
        drawShadow(s, e, m_shadowColor, true);
    }
    PaintIcon();
    PaintCaption();
    if (m_hasFocus) DrawFocusRect(true);
    update();
}

// Only the frame or the shadow changes; icon and caption stay where they were.
void gxButton::DrawButtonDown() {
    forms::Surface& s = surface();
    const Edges e = edgesOf(s);
    s.Cls();
    switch (m_buttonStyle) {
        case 0:
        case 1:
        case 2:
            gxButtonFrames::draw(s, Frame::Sunken, e.R, e.B, m_borderSize);
            break;
        case 3:
            gxButtonFrames::draw(s, Frame::Style3Pressed, e.R, e.B, m_borderSize);
            break;
        case 4:
            DrawButtonFace();
            break;
        default:
            break;
    }
    PaintIcon();
    PaintCaption();
    if (m_hasFocus) DrawFocusRect(true);
    update();
}

// The visible face is columns 0..R-4 and rows 0..B-5; the margin strips cover the rest, a
// background picture included.
void gxButton::DrawButtonFace() {
    forms::Surface& s = surface();
    const Edges e = edgesOf(s);
    if (s.BackPicture().isNull()) s.FilledBox(0, 0, e.R - 4, e.B - 4, m_faceColor);
    for (int ring = 0; ring < 3 && m_borderSize > ring; ++ring)
        s.Box(ring, ring, e.R - 4 - ring, e.B - 5 - ring, forms::Black);
    s.FilledBox(0, e.B - 4, e.R, e.B, s.BackColor());
    s.FilledBox(e.R - 3, 0, e.R, e.B, s.BackColor());
    PaintIcon();
    PaintCaption();
}

// Centring assumes a 16 x 16 icon whatever the picture's size.
void gxButton::PaintIcon() {
    forms::Surface& s = surface();
    const int x = m_iconX < 0 ? forms::roundInt16((s.ScaleWidth() - 16) / 2) : m_iconX;
    const int y = m_iconY < 0 ? forms::roundInt16((s.ScaleHeight() - 16) / 2) : m_iconY;
    const bool disabledLook = !m_enabled && !m_disabledIcon.isNull();
    s.PaintPicture(disabledLook ? m_disabledIcon : m_enabledIcon, x, y);
}

// Each character stands at the caption's x plus the width of everything before it, less
// one "&" width per "&" dropped so far; centring measures the caption with its "&"s.
void gxButton::PaintCaption() {
    forms::Surface& s = surface();
    const qsizetype amp = m_caption.indexOf(QLatin1Char('&'));
    if (amp >= 0) {
        const QString key = m_caption.mid(amp + 1, 1);
        if (key != AccessKeys()) setAccessKeys(key);
    }

    int x = m_captionX == -1 ? forms::roundInt16((s.ScaleWidth() - s.TextWidth(m_caption)) / 2)
                             : m_captionX;
    const int y = m_captionY == -1
                      ? forms::roundInt16((s.ScaleHeight() - s.TextHeight(m_caption) - 1) / 2)
                      : m_captionY;
    s.setCurrentX(x);
    s.setCurrentY(y);
    const double ampWidth = s.TextWidth(QStringLiteral("&"));
    for (qsizetype i = 0; i < m_caption.size(); ++i) {
        if (m_caption[i] == QLatin1Char('&')) {
            s.Font().setUnderline(true);
            x = forms::roundInt16(x - ampWidth, std::int16_t(x));
            continue;
        }
        s.Print(QString(m_caption[i]));
        s.Font().setUnderline(false);
        s.setCurrentX(x + s.TextWidth(m_caption.left(i + 1)));
        s.setCurrentY(y);
    }
    // A trailing "&" would otherwise leave the underline on for the next paint.
    s.Font().setUnderline(false);
}

// Dots on every other pixel, corners left out, BorderSize + 2 pixels inside the edges.
void gxButton::DrawFocusRect(bool bDrawRect) {
    if (m_loading || !m_tabStopFlag) return;
    forms::Surface& s = surface();
    const auto inset = forms::toInt16(double(m_borderSize) + 2);
    if (!inset) return;
    const int left = *inset, top = *inset;
    const int right = forms::roundInt16(s.ScaleWidth() - (*inset + 1));
    const int bottom = forms::roundInt16(s.ScaleHeight() - (*inset + 1));
    if (!bDrawRect) {
        s.Box(left, top, right, bottom, s.BackColor());
        DrawButtonUp();
        return;
    }
    for (int x = left + 1; x <= right - 1; x += 2) {
        s.PSet(x, top, forms::Black);
        s.PSet(x, bottom, forms::Black);
    }
    for (int y = top + 1; y <= bottom - 1; y += 2) {
        s.PSet(left, y, forms::Black);
        s.PSet(right, y, forms::Black);
    }
    update();
}
