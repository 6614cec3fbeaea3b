#include "controls/button/gxButtonFrames.h"

#include <span>

namespace gxButtonFrames {

namespace {

using forms::Black;
using forms::Color;
using forms::Grey;
using forms::LightGrey;
using forms::White;

// A coordinate counted from the top-left (n) or back from the right column or bottom row.
struct At {
    bool fromFar;
    int n;
    int on(int far) const { return fromFar ? far - n : n; }
};
constexpr At n(int v) {
    return {false, v};
}
constexpr At f(int v) {
    return {true, v};
}

struct Step {
    int ring;  // 0: always drawn; k: drawn once borderSize reaches k (ring 1 always)
    At x1, y1, x2, y2;
    Color frame;
    bool shaded;  // then the bottom and right edges are drawn over in shade
    Color shade;
    int startX, endY;
};
constexpr Step box(At x1, At y1, At x2, At y2, Color colour) {
    return {0, x1, y1, x2, y2, colour, false, 0, 0, 0};
}
// A ring inset from every edge, with the shaded bottom edge starting at startX and the
// shaded right edge running up to, not including, row endY.
constexpr Step ring(int ring, int inset, Color frame, Color shade, int startX, int endY) {
    return {ring, n(inset), n(inset), f(inset), f(inset), frame, true, shade, startX, endY};
}

constexpr Step RaisedSteps[] = {
    ring(1, 0, White, Black, 1, 0),
    ring(2, 1, LightGrey, Grey, 1, 1),
    ring(3, 2, LightGrey, Grey, 2, 2),
};

// The outer ring's right column ends at row -1 so that it reaches row 0.
constexpr Step SunkenSteps[] = {
    ring(1, 0, Grey, White, 0, -1),
    ring(2, 1, Black, LightGrey, 1, 1),
    ring(3, 2, Grey, LightGrey, 2, 2),
};

constexpr Step Style2Steps[] = {
    box(n(0), n(0), f(0), f(0), White),
    box(n(0), n(0), f(1), f(1), Black),
    box(n(1), n(1), f(2), f(2), White),
    ring(0, 2, LightGrey, Grey, 2, 2),
};

constexpr Step Style3Steps[] = {
    box(n(0), n(0), f(0), f(0), Black), box(n(0), n(0), f(1), f(1), White),
    box(n(1), n(1), f(2), f(2), Black), box(n(2), n(2), f(3), f(3), White),
    ring(0, 3, LightGrey, Grey, 3, 3),
};

constexpr Step Style3PressedSteps[] = {
    box(n(0), n(0), f(0), f(0), Black),
    box(n(0), n(0), f(1), f(1), White),
    box(n(1), n(1), f(2), f(2), Black),
    ring(0, 2, Grey, LightGrey, 2, 2),
};

std::span<const Step> stepsOf(Frame frame) {
    switch (frame) {
        case Frame::Raised:
            return RaisedSteps;
        case Frame::Sunken:
            return SunkenSteps;
        case Frame::Style2:
            return Style2Steps;
        case Frame::Style3:
            return Style3Steps;
        case Frame::Style3Pressed:
            return Style3PressedSteps;
    }
    return {};
}

bool drawn(int ring, std::int32_t borderSize) {
    return ring <= 1 || borderSize >= ring;
}

}  // namespace

void draw(forms::Surface& surface, Frame frame, int R, int B, std::int32_t borderSize) {
    for (const Step& s : stepsOf(frame)) {
        if (!drawn(s.ring, borderSize)) continue;
        const int x1 = s.x1.on(R), y1 = s.y1.on(B), x2 = s.x2.on(R), y2 = s.y2.on(B);
        if (s.shaded)
            surface.ShadedBox(x1, y1, x2, y2, s.frame, s.shade, s.startX, s.endY);
        else
            surface.Box(x1, y1, x2, y2, s.frame);
    }
}

}  // namespace gxButtonFrames
