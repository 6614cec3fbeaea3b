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

enum class Kind { Box, Line };

struct Step {
    int ring;  // 0: always drawn; k: drawn once borderSize reaches k (ring 1 always)
    Kind kind;
    At x1, y1, x2, y2;
    Color colour;
};

constexpr Step RaisedSteps[] = {
    {1, Kind::Box, n(0), n(0), f(0), f(0), White},
    {1, Kind::Line, n(1), f(0), f(0), f(0), Black},
    {1, Kind::Line, f(0), f(0), f(0), n(0), Black},
    {2, Kind::Box, n(1), n(1), f(1), f(1), LightGrey},
    {2, Kind::Line, n(1), f(1), f(1), f(1), Grey},
    {2, Kind::Line, f(1), f(1), f(1), n(1), Grey},
    {3, Kind::Box, n(2), n(2), f(2), f(2), LightGrey},
    {3, Kind::Line, n(2), f(2), f(2), f(2), Grey},
    {3, Kind::Line, f(2), f(2), f(2), n(2), Grey},
};

// The outer ring's right column ends at row -1 so that it reaches row 0.
constexpr Step SunkenSteps[] = {
    {1, Kind::Box, n(0), n(0), f(0), f(0), Grey},
    {1, Kind::Line, n(0), f(0), f(0), f(0), White},
    {1, Kind::Line, f(0), f(0), f(0), n(-1), White},
    {2, Kind::Box, n(1), n(1), f(1), f(1), Black},
    {2, Kind::Line, n(1), f(1), f(1), f(1), LightGrey},
    {2, Kind::Line, f(1), f(1), f(1), n(1), LightGrey},
    {3, Kind::Box, n(2), n(2), f(2), f(2), Grey},
    {3, Kind::Line, n(2), f(2), f(2), f(2), LightGrey},
    {3, Kind::Line, f(2), f(2), f(2), n(2), LightGrey},
};

constexpr Step Style2Steps[] = {
    {0, Kind::Box, n(0), n(0), f(0), f(0), White},
    {0, Kind::Box, n(0), n(0), f(1), f(1), Black},
    {0, Kind::Box, n(1), n(1), f(2), f(2), White},
    {0, Kind::Box, n(2), n(2), f(2), f(2), LightGrey},
    {0, Kind::Line, n(2), f(2), f(2), f(2), Grey},
    {0, Kind::Line, f(2), f(2), f(2), n(2), Grey},
};

constexpr Step Style3Steps[] = {
    {0, Kind::Box, n(0), n(0), f(0), f(0), Black},
    {0, Kind::Box, n(0), n(0), f(1), f(1), White},
    {0, Kind::Box, n(1), n(1), f(2), f(2), Black},
    {0, Kind::Box, n(2), n(2), f(3), f(3), White},
    {0, Kind::Box, n(3), n(3), f(3), f(3), LightGrey},
    {0, Kind::Line, n(3), f(3), f(3), f(3), Grey},
    {0, Kind::Line, f(3), f(3), f(3), n(3), Grey},
};

constexpr Step Style3PressedSteps[] = {
    {0, Kind::Box, n(0), n(0), f(0), f(0), Black},
    {0, Kind::Box, n(0), n(0), f(1), f(1), White},
    {0, Kind::Box, n(1), n(1), f(2), f(2), Black},
    {0, Kind::Box, n(2), n(2), f(2), f(2), Grey},
    {0, Kind::Line, n(2), f(2), f(2), f(2), LightGrey},
    {0, Kind::Line, f(2), f(2), f(2), n(2), LightGrey},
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
        if (s.kind == Kind::Box)
            surface.Box(x1, y1, x2, y2, s.colour);
        else
            surface.Line(x1, y1, x2, y2, s.colour);
    }
}

}  // namespace gxButtonFrames
