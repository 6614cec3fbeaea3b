#pragma once

#include <QColor>
#include <cstdint>

namespace forms {

// 0..0xFFFFFF is RGB with red in the low byte; a value with the top bit set names a
// system colour by its index in the low bits, resolved through the application palette.
using Color = std::uint32_t;

inline constexpr Color SystemColorFlag = 0x80000000u;
inline constexpr Color ButtonFace = 0x8000000Fu;
inline constexpr Color White = 0xFFFFFFu;
inline constexpr Color Black = 0;
inline constexpr Color Grey = 0x808080u;
inline constexpr Color LightGrey = 0xE0E0E0u;

constexpr Color rgb(int red, int green, int blue) {
    return Color(red & 0xFF) | Color(green & 0xFF) << 8 | Color(blue & 0xFF) << 16;
}
constexpr bool isSystemColor(Color c) {
    return (c & SystemColorFlag) != 0;
}

QColor toQColor(Color c);

}  // namespace forms
