/*
 * Rounds a double to the nearest 16- or 32-bit integer, ties to even, and gives no value for NaN,
 * infinity or a result out of range; roundInt16 puts a fallback in its place.
 */
#include "forms/Rounding.h"

#include <cmath>
#include <limits>

namespace forms {

namespace {

template <typename Int>
std::optional<Int> roundTo(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double r = std::nearbyint(value);  // default rounding mode: to nearest, ties to even
    // The range is checked after rounding: 32767.4 becomes 32767 and fits, while 32767.6 becomes
    // 32768 and is refused.
    if (r < double(std::numeric_limits<Int>::min()) || r > double(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return Int(r);
}

}  // namespace

std::optional<std::int16_t> toInt16(double value) {
    return roundTo<std::int16_t>(value);
}
std::optional<std::int32_t> toInt32(double value) {
    return roundTo<std::int32_t>(value);
}

std::int16_t roundInt16(double value, std::int16_t fallback) {
    return toInt16(value).value_or(fallback);
}

}  // namespace forms
