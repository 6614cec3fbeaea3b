#pragma once

#include <QString>
#include <optional>

// The forms of the keys that set the signals a speaker reads from afar: the stage colours,
// when the time flashes, and the strip's size.
namespace settings {

// "#RRGGBB", six hexadecimal digits in either case, with blanks around; 0xRRGGBB.
std::optional<unsigned> parseColour(const QString& text);
QString formatColour(unsigned rgb);

enum class FlashAt { Never, Zero, Overtime };

// "Never", "Zero" or "Overtime", in any letter case.
std::optional<FlashAt> parseFlashAt(const QString& text);
QString formatFlashAt(FlashAt moment);

// The strip's sizes: 1, 1.5, 2 or 3 times its own.
inline constexpr double StripScales[] = {1, 1.5, 2, 3};
// One of StripScales, written as a number ("1.5"); nothing for any other.
std::optional<double> parseStripScale(const QString& text);

}  // namespace settings
