#pragma once

#include <cstddef>
#include <string_view>

// Byte-level helpers shared by the profile file and the value forms, which both work on
// the file's 8-bit text as it stands.
namespace settings::bytes {

inline constexpr std::string_view kBom = "\xEF\xBB\xBF";

inline bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

inline std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Where the text starts after a UTF-8 byte-order mark, which is kept but never read.
inline std::size_t bodyStart(std::string_view content) {
    return content.substr(0, kBom.size()) == kBom ? kBom.size() : 0;
}

}  // namespace settings::bytes
