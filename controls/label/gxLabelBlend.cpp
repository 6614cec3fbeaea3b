/*
 * Interpolates gradient colours in fixed point, with 10000 standing for 1. Fraction turns step i
 * of steps into such a value, and BlendColor splits both colours into bytes. It then interpolates
 * each byte, rounds with halves to even, and repacks the bytes into a colour.
 */
#include "controls/label/gxLabelBlend.h"

namespace gxlabel {

std::int64_t divideHalfEven(std::int64_t n, std::int64_t d) {
    std::int64_t q = n / d, r = n % d;
    // C++ truncates toward zero, so -7/2 gives q=-3 and r=-1; the step below corrects this to q=-4
    // and r=1.
    if (r < 0) {  // floor division, so that 0 <= r < d
        --q;
        r += d;
    }
    // For 5/2, q=2 and r=1, so 2r equals d with q even, leaving 2. For 7/2, q=3 and r=1, so it
    // rounds up to 4.
    if (2 * r > d || (2 * r == d && (q & 1) != 0)) ++q;
    return q;
}

std::int64_t Fraction(std::int64_t i, std::int64_t steps) {
    return divideHalfEven(i * FixedOne, steps);
}

ColorParts SplitColor(forms::Color v) {
    return {std::int16_t(v & 0xFF), std::int16_t(v >> 8 & 0xFF), std::int16_t(v >> 16 & 0xFF)};
}

namespace {

std::int64_t blendPart(std::int64_t end, std::int64_t begin, std::int64_t fraction) {
    return divideHalfEven(begin * FixedOne + (end - begin) * fraction, FixedOne);
}

}  // namespace

forms::Color BlendColor(forms::Color End, forms::Color Begin, std::int64_t fraction) {
    const ColorParts e = SplitColor(End), b = SplitColor(Begin);
    const auto red = blendPart(e.Red, b.Red, fraction);
    const auto green = blendPart(e.Green, b.Green, fraction);
    const auto blue = blendPart(e.Blue, b.Blue, fraction);
    // Red returns to the low byte and blue to the third, matching SplitColor.
    return forms::Color(red + 256 * green + 65536 * blue);
}

}  // namespace gxlabel
