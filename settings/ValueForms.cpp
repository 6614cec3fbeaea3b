/*
 * Converts setting values between text and numbers, times and truths without the user's locale:
 * numbers go through from_chars and to_chars on the trimmed UTF-8 bytes, whole numbers are parsed
 * as doubles and then rounded, times are split at colons into at most three fields, and plainText
 * replaces control characters in text meant for display.
 */
#include "settings/ValueForms.h"
#include "settings/TextBytes.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace settings {

namespace {

using namespace bytes;

// Plain decimal notation only: from_chars alone would also take "inf", "nan" and
// hexadecimal digits after a sign we strip ourselves.
bool looksDecimal(std::string_view s) {
    std::size_t i = 0;
    // One leading sign is allowed; digits may stand before or after the point, so ".5" and "5."
    // pass but "." alone does not.
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++expDigits;
        // An e must be followed by at least one digit: "1e" fails, "1e-3" passes.
        if (expDigits == 0) return false;
    }
    return i == s.size();
}

template <typename Float>
std::optional<Float> parseFloat(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::string_view s = trimmed(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    // Only spaces and tabs are trimmed; any other blank left at either end fails this test.
    if (!looksDecimal(s)) return std::nullopt;
    bool negative = false;
    // from_chars takes no '+', so the sign is removed here and put back after, "-0" giving
    // negative zero.
    if (s.front() == '+' || s.front() == '-') {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    Float value{};
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // An overflowing value reports out of range; isfinite also rules out any infinity.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

template <typename Float>
QString formatFloat(Float value) {
    std::array<char, 64> buffer{};
    // to_chars without a format gives the shortest text that reads back to the same value; 64
    // bytes hold that for any float or double.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return QString::fromLatin1(buffer.data(), int(result.ptr - buffer.data()));
}

template <typename Int>
std::optional<Int> parseRounded(const QString& text) {
    const std::optional<double> value = parseDouble(text);
    if (!value) return std::nullopt;
    const double r = std::nearbyint(*value);  // default rounding mode: halves to even
    // A value outside Int's range gives nothing rather than wrapping: "40000" is no int16.
    if (r < double(std::numeric_limits<Int>::min()) || r > double(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return Int(r);
}

// One or two digits.
std::optional<int> field(std::string_view s) {
    if (s.empty() || s.size() > 2) return std::nullopt;
    int value = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

int wrapTime(std::int64_t seconds) {
    // The remainder keeps the sign of the count, so -1 gives -1 here and becomes 86399 below.
    const std::int64_t r = seconds % kSecondsPerDay;
    return int(r < 0 ? r + kSecondsPerDay : r);
}

QString formatTime(std::int64_t seconds) {
    const int t = wrapTime(seconds);
    return QStringLiteral("%1:%2:%3")
        .arg(t / 3600)
        .arg(t / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(t % 60, 2, 10, QLatin1Char('0'));
}

QString formatSignedTime(std::int64_t seconds) {
    if (seconds == 0) return formatTime(0);
    return (seconds > 0 ? u'+' : u'-') + formatTime(seconds > 0 ? seconds : -seconds);
}

std::optional<int> parseTime(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::string_view s = trimmed(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    std::array<int, 3> parts{0, 0, 0};
    std::size_t count = 0;
    while (true) {
        const std::size_t colon = s.find(':');
        // A fourth field gives nothing: "1:02:03:04" fails here before that field is read.
        if (count == parts.size()) return std::nullopt;
        // With no colon left, substr takes the rest; an empty field, as in "1::00", fails.
        const std::optional<int> v = field(s.substr(0, colon));
        if (!v) return std::nullopt;
        parts[count++] = *v;
        if (colon == std::string_view::npos) break;
        s.remove_prefix(colon + 1);
    }
    // A lone number such as "15" is no time; with two fields the seconds stay 0, so "0:15" gives
    // 900.
    if (count < 2) return std::nullopt;
    if (parts[0] > 23 || parts[1] > 59 || parts[2] > 59) return std::nullopt;
    return parts[0] * 3600 + parts[1] * 60 + parts[2];
}

QString formatTruth(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

std::optional<bool> parseTruth(const QString& text) {
    const std::string bytes = text.toStdString();
    std::string t(trimmed(bytes));
    for (char& c : t) c = (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    if (t == "true") return true;
    if (t == "false") return false;
    // Not one of the words: the number form, "0.0" reading false and "2" true.
    const std::optional<double> number = parseDouble(text);
    if (!number) return std::nullopt;
    return *number != 0.0;
}

QString formatSingle(float value) {
    return formatFloat(value);
}
QString formatDouble(double value) {
    return formatFloat(value);
}
std::optional<float> parseSingle(const QString& text) {
    return parseFloat<float>(text);
}
std::optional<double> parseDouble(const QString& text) {
    return parseFloat<double>(text);
}

std::optional<std::int16_t> parseInt16(const QString& text) {
    return parseRounded<std::int16_t>(text);
}
std::optional<std::int32_t> parseInt32(const QString& text) {
    return parseRounded<std::int32_t>(text);
}

QString plainText(QString text, bool keepLineBreaks) {
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control && !(keepLineBreaks && c == u'\n'))
            c = QChar::ReplacementCharacter;
    return text;
}

}  // namespace settings
