#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// The text forms in which the program stores its settings. Every parse gives no value
// when the text does not convert, so a caller can keep the value it had.
namespace settings {

constexpr int kSecondsPerDay = 24 * 60 * 60;

// Times of day are whole seconds, 0 (0:00:00) to 86399 (23:59:59). Any other count
// wraps around the day: -1 is 23:59:59, 86400 is 0:00:00.
int wrapTime(std::int64_t seconds);

// "h:nn:ss": hour without a leading zero, as in "0:15:00".
QString formatTime(std::int64_t seconds);
// A signed length of time: "+0:01:30" for more, "-0:00:45" for less, "0:00:00" for none.
QString formatSignedTime(std::int64_t seconds);
// Accepts "h:nn:ss" and "h:nn" (one or two digits a field, hours 0-23, minutes and
// seconds 0-59), with blanks around.
std::optional<int> parseTime(const QString& text);

// Written "True" / "False"; read as those words in any letter case, or as a number
// (0 is false, any other number true).
QString formatTruth(bool value);
std::optional<bool> parseTruth(const QString& text);

// Numbers are written and read in the C locale, whatever the user's locale, so a file
// moves between machines. Whole numbers carry no decimal point ("1500"); others use the
// shortest text that reads back to the same value.
QString formatSingle(float value);
QString formatDouble(double value);
std::optional<float> parseSingle(const QString& text);
std::optional<double> parseDouble(const QString& text);

// A number rounded to the nearest integer, halves to the even one ("2.5" -> 2,
// "3.5" -> 4); no value when it does not fit.
std::optional<std::int16_t> parseInt16(const QString& text);
std::optional<std::int32_t> parseInt32(const QString& text);

// Text from outside as the user sees it: control characters replaced, so no escape sequence
// reaches a terminal; with keepLineBreaks the line feeds of a text of several lines stay.
QString plainText(QString text, bool keepLineBreaks = false);

}  // namespace settings
