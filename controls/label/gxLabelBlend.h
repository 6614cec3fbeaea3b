#pragma once

#include "forms/Color.h"

#include <cstdint>

// The gradient's colour arithmetic, in four-decimal fixed point: a value of
// 10000 stands for 1. Kept apart from the painting so it can be tested on its own.
namespace gxlabel {

inline constexpr std::int64_t FixedOne = 10000;

// n / d rounded to the nearest integer, halves to the even neighbour; d > 0.
std::int64_t divideHalfEven(std::int64_t n, std::int64_t d);

// i / steps rounded to four decimals; steps > 0.
std::int64_t Fraction(std::int64_t i, std::int64_t steps);

struct ColorParts {
    std::int16_t Red = 0;
    std::int16_t Green = 0;
    std::int16_t Blue = 0;
};
ColorParts SplitColor(forms::Color v);

// Begin + (End - Begin) x Fraction for each of red, green and blue, exact in four-decimal
// fixed point, then rounded to an integer with halves to even.
forms::Color BlendColor(forms::Color End, forms::Color Begin, std::int64_t fraction);

}  // namespace gxlabel
