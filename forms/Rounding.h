#pragma once

#include <cstdint>
#include <optional>

namespace forms {

// Halves go to the even neighbour (2.5 -> 2, 3.5 -> 4); no value when the result
// does not fit, which the callers report as an overflow.
std::optional<std::int16_t> toInt16(double value);
std::optional<std::int32_t> toInt32(double value);

// For drawing code, where a value that does not fit simply falls back.
std::int16_t roundInt16(double value, std::int16_t fallback = 0);

}  // namespace forms
