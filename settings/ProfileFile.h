#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The reader and writer of the settings file, on its raw bytes. The file is 8-bit text;
// nothing here decodes it, so every byte of a line a write does not touch survives.
//
// Format, as the reader sees it:
// - Lines end at CR LF, LF or CR. A UTF-8 byte-order mark before the first line is skipped.
// - "[Name]" (blanks allowed before "[") opens section Name; the name is the text
//   between "[" and the last "]", without surrounding blanks.
// - "Key=Value" inside a section: the key is the text before the first "=", the value the
//   text after it, both without surrounding blanks (space and tab). A value that then starts
//   and ends with a double quote is read without those two quotes, blanks inside kept.
// - Lines starting with ";" and all other lines are ignored by the reader, kept by the writer.
// - Section and key names match without regard to ASCII letter case; the first matching
//   section, and the first matching key in it, win.
// Lines the writer writes end with CR LF.
namespace settings::profile {

// Values are cut to this many bytes, backing off so a UTF-8 character is never split.
constexpr std::size_t kValueLimit = 254;
std::string_view cutToLimit(std::string_view value);

// The value of key in section, or fallback when the section or key is missing; cut to
// kValueLimit. An empty value ("" too) is given as it is (empty), not as the fallback.
std::string lookup(std::string_view content, std::string_view section, std::string_view key,
                   std::string_view fallback);

// The content after a write, or no value when the write changes nothing.
// key and value mirror the classic profile call: no key deletes every section of that
// name with all its lines; no value deletes the key's line; otherwise the key's line is
// replaced in place, or added at the end of its section, or the section is added at the
// end of the file.
std::optional<std::string> edited(std::string_view content, std::string_view section,
                                  std::optional<std::string_view> key,
                                  std::optional<std::string_view> value);

// As lookup, on the file at path; a missing or unreadable file, or a folder, gives the
// fallback the same way a missing section does.
std::string getString(const QString& path, std::string_view section, std::string_view key,
                      std::string_view fallback);

// As edited, on the file at path. A missing file is created when there is something to
// write. The file is replaced atomically, so it holds either the old or the new content;
// false when nothing could be written (the file is then unchanged).
bool writeString(const QString& path, std::string_view section, std::optional<std::string_view> key,
                 std::optional<std::string_view> value);

// One line as the reader sees it, numbered from 1. A section line gives its name; a key line
// (inside a section or before the first) its name and its value as lookup gives it.
struct Entry {
    enum Kind { Blank, Comment, Section, Key, Other };
    Kind kind;
    std::size_t line;
    std::string_view name;
    std::string_view value;
};
// Calls f(entry) for every line of content.
void forEachEntry(std::string_view content, const std::function<void(const Entry&)>& f);

// Whole-file helpers shared with the line-based operations.
enum class ReadResult { Missing, Read, Failed };
ReadResult readFile(const QString& path, QByteArray& bytes);
bool replaceFile(const QString& path, const QByteArray& bytes);

}  // namespace settings::profile
