#pragma once

#include "forms/Color.h"

#include <QString>
#include <cstdint>

// The values a stored button falls back to for a key it does not hold. A newly placed
// button starts from these too, except for its CaptionX and HighlightColor.
namespace gxButtonDefaults {

inline constexpr forms::Color BackColor = forms::ButtonFace;
inline constexpr std::int32_t ButtonStyle = 0;
inline constexpr std::int32_t BorderSize = 2;
inline QString Caption() {
    return QStringLiteral("gxButton1");
}
inline constexpr bool CaptionHighlight = false;
inline constexpr std::int16_t CaptionX = -1;
inline constexpr std::int16_t CaptionY = -1;
inline constexpr bool Enabled = true;
inline constexpr forms::Color FaceColor = forms::rgb(255, 0, 0);
inline constexpr forms::Color FontColor = forms::Black;
inline constexpr forms::Color HighlightColor = forms::Black;
inline constexpr std::int16_t IconX = 5;
inline constexpr std::int16_t IconY = -1;
inline constexpr forms::Color ShadowColor = forms::Grey;

}  // namespace gxButtonDefaults
