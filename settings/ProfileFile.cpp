#include "settings/ProfileFile.h"
#include "settings/SettingsLog.h"
#include "settings/TextBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace settings::profile {

namespace {

using namespace bytes;

constexpr std::string_view kEol = "\r\n";

// ASCII folding only: the names the program uses are ASCII, and folding other letters
// would depend on a locale the file does not record.
char folded(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (folded(a[i]) != folded(b[i])) return false;
    return true;
}

// Names handed in behave like C strings: they end at the first NUL.
std::string_view cString(std::string_view s) {
    return s.substr(0, s.find('\0'));
}

// What is written must stay on one line, or it would inject lines of its own.
std::string_view oneLine(std::string_view s) {
    return s.substr(0, s.find_first_of({"\0\r\n", 3}));
}

struct Line {
    std::size_t begin;  // first byte
    std::size_t end;    // one past the last byte, before the line end
    std::size_t next;   // one past the line end
    std::string_view text;
};

// Calls f(line) for each line until f gives false.
template <typename F>
void forEachLine(std::string_view content, F&& f) {
    std::size_t pos = bodyStart(content);
    while (pos < content.size()) {
        const std::size_t end = content.find_first_of("\r\n", pos);
        Line line{pos, end == std::string_view::npos ? content.size() : end, 0, {}};
        line.next = line.end;
        if (line.next < content.size()) {
            if (content[line.next] == '\r' && line.next + 1 < content.size() &&
                content[line.next + 1] == '\n')
                line.next += 2;
            else
                line.next += 1;
        }
        line.text = content.substr(line.begin, line.end - line.begin);
        if (!f(line)) return;
        pos = line.next;
    }
}

std::optional<std::string_view> sectionName(std::string_view line) {
    while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
    if (line.empty() || line.front() != '[') return std::nullopt;
    const std::size_t close = line.rfind(']');
    if (close == 0 || close == std::string_view::npos) return std::nullopt;
    return trimmed(line.substr(1, close - 1));
}

struct KeyLine {
    std::string_view name;
    std::string_view value;
};

// Call only for lines that are not section lines.
std::optional<KeyLine> keyLine(std::string_view line) {
    while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
    if (line.empty() || line.front() == ';') return std::nullopt;
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    return KeyLine{trimmed(line.substr(0, eq)), trimmed(line.substr(eq + 1))};
}

// Files made on other systems often quote a value whole; only a value with a double quote at
// each end loses them, so a lone quote or quotes inside are part of the text.
std::string_view unquoted(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

bool isBlankLine(std::string_view line) {
    return trimmed(line).empty();
}

}  // namespace

std::string_view cutToLimit(std::string_view v) {
    if (v.size() <= kValueLimit) return v;
    std::size_t cut = kValueLimit;
    // Find the lead byte of the character at the cut; drop it if it runs past the cut.
    std::size_t lead = cut;
    while (lead > 0 && cut - lead < 3 && (static_cast<unsigned char>(v[lead]) & 0xC0) == 0x80)
        --lead;
    const auto b = static_cast<unsigned char>(v[lead]);
    const std::size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    if (lead < cut && lead + length > cut) cut = lead;
    return v.substr(0, cut);
}

namespace {

std::string cutValue(std::string_view v) {
    return std::string(cutToLimit(v));
}

std::string sectionHeader(std::string_view section) {
    return "[" + std::string(section) + "]" + std::string(kEol);
}

std::string keyText(std::string_view key, std::string_view value) {
    return std::string(key) + "=" + std::string(value) + std::string(kEol);
}

// Removing a line between one that ends in a lone CR and one that starts with LF would
// fuse the two into a CR LF; finish the earlier line's end as CR LF instead.
std::string erased(std::string_view content, std::size_t from, std::size_t to) {
    std::string out(content.substr(0, from));
    if (from > 0 && content[from - 1] == '\r' && to < content.size() && content[to] == '\n')
        out += '\n';
    out += content.substr(to);
    return out;
}

std::optional<std::string> withoutSection(std::string_view content, std::string_view section) {
    std::string out;
    std::size_t copiedTo = 0;
    bool inside = false;
    bool changed = false;
    forEachLine(content, [&](const Line& line) {
        if (const auto name = sectionName(line.text)) {
            const bool match = sameName(*name, section);
            if (match && !inside) {
                out += content.substr(copiedTo, line.begin - copiedTo);
                changed = true;
            } else if (!match && inside) {
                copiedTo = line.begin;
            }
            inside = match;
        }
        return true;
    });
    if (!changed) return std::nullopt;
    if (!inside) out += content.substr(copiedTo);
    return out;
}

}  // namespace

std::string lookup(std::string_view content, std::string_view section, std::string_view key,
                   std::string_view fallback) {
    section = trimmed(cString(section));
    key = trimmed(cString(key));
    std::optional<std::string> found;
    bool inside = false;
    forEachLine(content, [&](const Line& line) {
        if (const auto name = sectionName(line.text)) {
            if (inside) return false;  // only the first section of the name counts
            inside = sameName(*name, section);
            return true;
        }
        if (!inside) return true;
        const auto kl = keyLine(line.text);
        if (kl && sameName(kl->name, key)) {
            found = cutValue(unquoted(kl->value));
            return false;
        }
        return true;
    });
    return found ? *found : cutValue(cString(fallback));
}

void forEachEntry(std::string_view content, const std::function<void(const Entry&)>& f) {
    std::size_t number = 0;
    forEachLine(content, [&](const Line& line) {
        ++number;
        const std::string_view text = trimmed(line.text);
        if (const auto name = sectionName(line.text))
            f({Entry::Section, number, *name, {}});
        else if (const auto kl = keyLine(line.text))
            f({Entry::Key, number, kl->name, cutToLimit(unquoted(kl->value))});
        else
            f({text.empty()          ? Entry::Blank
               : text.front() == ';' ? Entry::Comment
                                     : Entry::Other,
               number,
               {},
               {}});
        return true;
    });
}

std::optional<std::string> edited(std::string_view content, std::string_view section,
                                  std::optional<std::string_view> key,
                                  std::optional<std::string_view> value) {
    section = trimmed(oneLine(section));
    if (!key) return withoutSection(content, section);
    const std::string_view name = trimmed(oneLine(*key));

    // The first section of the name: where its key line is, and its last non-blank line.
    std::optional<Line> header, match, lastFilled;
    bool inside = false;
    forEachLine(content, [&](const Line& line) {
        if (sectionName(line.text)) {
            if (inside) return false;
            if (sameName(*sectionName(line.text), section)) {
                inside = true;
                header = lastFilled = line;
            }
            return true;
        }
        if (!inside) return true;
        if (const auto kl = keyLine(line.text); kl && sameName(kl->name, name)) {
            match = line;
            return false;
        }
        if (!isBlankLine(line.text)) lastFilled = line;
        return true;
    });

    if (!value) {
        if (!match) return std::nullopt;
        return erased(content, match->begin, match->next);
    }
    const std::string_view text = oneLine(*value);
    std::string out;
    if (match) {
        // Keep the name as the file spells it.
        const std::string line = keyText(keyLine(match->text)->name, text);
        if (content.substr(match->begin, match->next - match->begin) == line) return std::nullopt;
        out = std::string(content.substr(0, match->begin)) + line +
              std::string(content.substr(match->next));
    } else if (header) {
        const std::size_t at = lastFilled->next;
        out = std::string(content.substr(0, at));
        if (lastFilled->next == lastFilled->end) out += kEol;  // the file's last line, unended
        out += keyText(name, text);
        out += content.substr(at);
    } else {
        out = std::string(content);
        if (out.size() > bodyStart(content) && out.back() != '\r' && out.back() != '\n')
            out += kEol;
        out += sectionHeader(section) + keyText(name, text);
    }
    return out;
}

namespace {

ReadResult unreadable(const QString& path, const QString& reason) {
    qCDebug(lcSettings, "cannot read %ls: %ls", qUtf16Printable(path), qUtf16Printable(reason));
    return ReadResult::Failed;
}

bool notSaved(const QString& path, const QString& reason) {
    qCWarning(lcSettings, "cannot save %ls: %ls", qUtf16Printable(path), qUtf16Printable(reason));
    return false;
}

}  // namespace

ReadResult readFile(const QString& path, QByteArray& bytes) {
    const QFileInfo info(path);
    if (!info.exists()) return ReadResult::Missing;
    if (!info.isFile()) return unreadable(path, QStringLiteral("not a file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return unreadable(path, file.errorString());
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return unreadable(path, file.errorString());
    return ReadResult::Read;
}

bool replaceFile(const QString& path, const QByteArray& bytes) {
    // QSaveFile writes a sibling temporary file, flushes it and renames it over the old
    // one on commit; with no direct-write fallback a failure leaves the old file alone.
    // No path: the timer keeps no settings file (its folder is not the user's alone).
    if (path.isEmpty()) {
        qCDebug(lcSettings, "not saved: the timer keeps no settings file");
        return false;
    }
    // The settings folder outside the program's is made with the first setting saved.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return notSaved(path, file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return notSaved(path, reason);
    }
    if (!file.commit()) return notSaved(path, file.errorString());
    return true;
}

std::string getString(const QString& path, std::string_view section, std::string_view key,
                      std::string_view fallback) {
    QByteArray bytes;
    if (readFile(path, bytes) != ReadResult::Read) return lookup({}, section, key, fallback);
    return lookup(std::string_view(bytes.constData(), std::size_t(bytes.size())), section, key,
                  fallback);
}

bool writeString(const QString& path, std::string_view section, std::optional<std::string_view> key,
                 std::optional<std::string_view> value) {
    QByteArray bytes;
    const ReadResult read = readFile(path, bytes);
    // Never overwrite what could not be read.
    if (read == ReadResult::Failed) return notSaved(path, QStringLiteral("it cannot be read"));
    if (read == ReadResult::Missing && (!key || !value)) return true;  // nothing to delete
    const std::optional<std::string> out =
        edited(std::string_view(bytes.constData(), std::size_t(bytes.size())), section, key, value);
    if (!out) return true;
    return replaceFile(path, QByteArray(out->data(), qsizetype(out->size())));
}

}  // namespace settings::profile
