/*
 * Gives the settings file the interface of a key-and-section store: single keys are read and
 * written through the profile functions, while the other questions (whether a section or key
 * exists, counts, renames) scan the file's lines here, seeing them as ended by CR or CR LF. While
 * m_holding is set, GetKey reads the file once into m_held and looks every key up in that copy;
 * each method that writes drops the copy first, so the next read sees the file again. Counts past
 * kCounterMax give 0, and the writing methods, RenameKey apart, answer 1 for done and 0 otherwise.
 */
#include "settings/clsINIFunctions.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <string>
#include <string_view>

#include "settings/ProfileFile.h"
#include "settings/TextBytes.h"
#include "settings/ValueForms.h"

namespace {

namespace profile = settings::profile;
using namespace settings::bytes;

// Counts are kept in 16 bits: past this they give 0, and a longer text is no key line.
constexpr int kCounterMax = 32767;

std::string_view view(const QByteArray& b) {
    return {b.constData(), std::size_t(b.size())};
}

// Lines as the line tests see them: ended by CR or CR LF; a lone LF is part of the line.
template <typename F>
void forEachTextLine(std::string_view content, F&& f) {
    // A byte-order mark at the start is skipped and never passed as part of the first line.
    std::size_t pos = bodyStart(content);
    while (pos < content.size()) {
        const std::size_t cr = content.find('\r', pos);
        if (cr == std::string_view::npos) {
            // The last piece, with no CR after it, is passed whatever the callback answers; a file
            // ending in CR gives no empty last line.
            f(content.substr(pos));
            return;
        }
        // The callback returns false to stop the walk.
        if (!f(content.substr(pos, cr - pos))) return;
        pos = cr + 1;
        // CR LF counts as one ending: "a\r\nb" gives "a" and "b", while "a\nb\r" gives one line
        // holding the LF.
        if (pos < content.size() && content[pos] == '\n') ++pos;
    }
}

std::size_t characterCount(std::string_view utf8) {
    std::size_t n = 0;
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), which makes one per
    // character.
    for (char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

bool isKeyLine(std::string_view line) {
    // The byte length is a cheap first test, since a line never has more characters than bytes;
    // only a long line is counted.
    if (line.size() > std::size_t(kCounterMax) && characterCount(line) > std::size_t(kCounterMax))
        return false;
    // Any '=' makes a key line, wherever it stands; a bracketed line holding one is a key line
    // too.
    return line.find('=') != std::string_view::npos;
}

bool isSectionLine(std::string_view line) {
    return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

std::string header(const QString& section) {
    return "[" + section.toStdString() + "]";
}

}  // namespace

bool clsINIFunctions::filePresent() const {
    return QFileInfo(m_INIfile).isFile();
}

QString clsINIFunctions::GetKey(const QString& Section, const QString& Key,
                                const QString& Default) {
    std::string value;
    // The held copy is read on the first GetKey after it was dropped and kept until a write drops
    // it again.
    if (m_holding) {
        if (!m_held) {
            QByteArray bytes;
            // Missing or unreadable reads as empty, as getString takes it.
            m_held = profile::readFile(m_INIfile, bytes) == profile::ReadResult::Read
                         ? bytes
                         : QByteArray();
        }
        value = profile::lookup(view(*m_held), Section.toStdString(), Key.toStdString(),
                                Default.toStdString());
    } else {
        value = profile::getString(m_INIfile, Section.toStdString(), Key.toStdString(),
                                   Default.toStdString());
    }
    if (value.empty()) return Default;  // an empty value reads as the default too
    // The value ends at its first NUL byte; with none, find gives npos and min keeps the whole
    // value.
    value.resize(std::min(value.size(), value.find('\0')));
    return QString::fromStdString(value);
}

short clsINIFunctions::SaveKey(const QString& Section, const QString& Key,
                               const QString& KeyValue) {
    // The held copy would otherwise still show the value from before this write.
    m_held.reset();
    // A write that fails leaves the file as it was; the result says so, though no caller reads it.
    return profile::writeString(m_INIfile, Section.toStdString(), Key.toStdString(),
                                KeyValue.toStdString())
               ? 1
               : 0;
}

QString clsINIFunctions::GetKey(const settings::SettingKey& key) {
    // A text's default may be a message a person reads, marked for translation; it is never
    // written back unless saved. Times, numbers and choices are data.
    if (!key.defaultValue) return GetKey(key, QString());
    return GetKey(key, key.form == settings::ValueForm::Text
                           ? QCoreApplication::translate("Settings", key.defaultValue)
                           : QString::fromUtf8(key.defaultValue));
}

QString clsINIFunctions::GetKey(const settings::SettingKey& key, const QString& Default) {
    return GetKey(QString::fromUtf8(key.section), QString::fromUtf8(key.name), Default);
}

short clsINIFunctions::SaveKey(const settings::SettingKey& key, const QString& KeyValue) {
    return SaveKey(QString::fromUtf8(key.section), QString::fromUtf8(key.name), KeyValue);
}

bool clsINIFunctions::IsKey(const QString& strText) {
    return isKeyLine(strText.toStdString());
}

bool clsINIFunctions::IsSection(const QString& strText) {
    return isSectionLine(strText.toStdString());
}

std::optional<bool> clsINIFunctions::ExistSection(const QString& Section) {
    if (!filePresent()) return false;
    QByteArray bytes;
    // A file that exists but cannot be read gives no answer, while a missing one gives false.
    if (profile::readFile(m_INIfile, bytes) != profile::ReadResult::Read) return std::nullopt;
    const std::string wanted = header(Section);
    std::optional<bool> result;
    forEachTextLine(view(bytes), [&](std::string_view line) {
        // Only the exact line "[Section]" matches, letter case and blanks as written; the walk
        // stops at the first match.
        result = line == wanted;
        return !*result;
    });
    return result;
}

bool clsINIFunctions::ExistKey(const QString& Section, const QString& Key) {
    if (!filePresent() || !ExistSection(Section).value_or(false)) return false;
    QByteArray bytes;
    if (profile::readFile(m_INIfile, bytes) != profile::ReadResult::Read) return false;
    const std::string wanted = header(Section);
    const std::string key = Key.toStdString();
    bool inside = false;
    bool found = false;
    forEachTextLine(view(bytes), [&](std::string_view line) {
        if (!inside) {
            // Lines before the section's header are passed over; the first header line that
            // matches opens it.
            inside = line == wanted;
            return true;
        }
        // A key line counts when it starts with the key's bytes; neither blanks nor letter case in
        // the file are folded.
        if (isKeyLine(line) && line.substr(0, key.size()) == key) {
            found = true;
            return false;
        }
        return !isSectionLine(line);
    });
    return found;
}

short clsINIFunctions::GetNumKeys(const QString& Section) {
    if (!ExistSection(Section).value_or(false) || !filePresent()) return 0;
    QByteArray bytes;
    if (profile::readFile(m_INIfile, bytes) != profile::ReadResult::Read) return 0;
    const std::string wanted = header(Section);
    bool inside = false;
    int count = 0;
    forEachTextLine(view(bytes), [&](std::string_view line) {
        if (!inside) {
            inside = line == wanted;
            return true;
        }
        // Counting stops at the next section line, so only key lines of the first matching section
        // count.
        if (isSectionLine(line)) return false;
        count += isKeyLine(line);
        // Stops as soon as the count passes kCounterMax, which then gives 0.
        return count <= kCounterMax;
    });
    return count > kCounterMax ? 0 : short(count);
}

int clsINIFunctions::GetTotalKeys() {
    if (!filePresent()) return 0;
    QByteArray bytes;
    if (profile::readFile(m_INIfile, bytes) != profile::ReadResult::Read) return 0;
    int count = 0;
    forEachTextLine(view(bytes), [&](std::string_view line) {
        count += isKeyLine(line);
        return count <= kCounterMax;
    });
    return count > kCounterMax ? 0 : count;
}

int clsINIFunctions::GetTotalSections() {
    if (!filePresent()) return 0;
    QByteArray bytes;
    if (profile::readFile(m_INIfile, bytes) != profile::ReadResult::Read) return 0;
    int count = 0;
    forEachTextLine(view(bytes), [&](std::string_view line) {
        count += isSectionLine(line);
        return count <= kCounterMax;
    });
    return count > kCounterMax ? 0 : count;
}

short clsINIFunctions::DeleteSection(const QString& Section) {
    // The copy is dropped before the checks, so even a refused call makes the next GetKey read the
    // file again.
    m_held.reset();
    if (!filePresent() || !ExistSection(Section).value_or(false)) return 0;
    // No key and no value here; DeleteKey passes the key with no value, and DeleteKeyValue the key
    // with an empty value.
    return profile::writeString(m_INIfile, Section.toStdString(), std::nullopt, std::nullopt) ? 1
                                                                                              : 0;
}

short clsINIFunctions::DeleteKey(const QString& Section, const QString& Key) {
    m_held.reset();
    if (!filePresent() || !ExistSection(Section).value_or(false) || !ExistKey(Section, Key))
        return 0;
    return profile::writeString(m_INIfile, Section.toStdString(), Key.toStdString(), std::nullopt)
               ? 1
               : 0;
}

short clsINIFunctions::DeleteKeyValue(const QString& Section, const QString& Key) {
    m_held.reset();
    if (!filePresent() || !ExistSection(Section).value_or(false) || !ExistKey(Section, Key))
        return 0;
    return profile::writeString(m_INIfile, Section.toStdString(), Key.toStdString(), "") ? 1 : 0;
}

short clsINIFunctions::RenameKey(const QString& Section, const QString& OldKeyName,
                                 const QString& NewKeyName) {
    // Codes: 1 no file, 2 no such section, 3 no old key, 4 the new name already taken, 0 once the
    // move is made.
    if (!filePresent()) return 1;
    if (!ExistSection(Section).value_or(false)) return 2;
    if (!ExistKey(Section, OldKeyName)) return 3;
    if (ExistKey(Section, NewKeyName)) return 4;
    const QString value = GetKey(Section, OldKeyName, QString());
    DeleteKey(Section, OldKeyName);
    SaveKey(Section, NewKeyName, value);
    return 0;
}

short clsINIFunctions::RenameSection(const QString& OldSectionName, const QString& NewSectionName) {
    m_held.reset();
    if (!filePresent() || !ExistSection(OldSectionName).value_or(false)) return 0;
    // Refused when the new name is already a section, so no two headers come to share it.
    if (ExistSection(NewSectionName).value_or(false)) return 0;
    QByteArray bytes;
    if (profile::readFile(m_INIfile, bytes) != profile::ReadResult::Read) return 0;
    const std::string_view content = view(bytes);
    const std::string oldHeader = header(OldSectionName);
    const std::string newHeader = header(NewSectionName);

    QByteArray out;
    // Room for the new header and for CR LF endings that may replace lone CRs.
    out.reserve(bytes.size() + qsizetype(newHeader.size()) + 1024);
    // The byte-order mark, if any, is copied as it stood, since forEachTextLine skips it.
    out.append(content.substr(0, bodyStart(content)));
    bool renamed = false;
    forEachTextLine(content, [&](std::string_view line) {
        // Only the first exact header is renamed; a later one of the same name stays.
        if (!renamed && line == oldHeader) {
            out.append(newHeader);
            renamed = true;
        } else {
            out.append(line);
        }
        // Every line is written back ended by CR LF, the last one too, whatever ending it had; a
        // lone LF inside a line stays.
        out.append("\r\n");
        return true;
    });
    return profile::replaceFile(m_INIfile, out) ? 1 : 0;
}

void clsINIFunctions::GetFormProperties(settings::FormPlacement& WhatForm,
                                        const QString& WhatSection) {
    using namespace settings;
    if (!filePresent()) return;
    const QString name = WhatForm.name();
    // A stored value that does not read leaves that part of the window as it is.
    const auto state = parseInt16(GetKey(WhatSection, name + "_WinState", QStringLiteral("0")));
    // A state that does not read, or lies outside Normal to Maximized, leaves the window state as
    // it was.
    if (state && *state >= FormPlacement::Normal && *state <= FormPlacement::Maximized)
        WhatForm.setWindowState(*state);
    // Placement is read only for a window in the normal state, as SaveFormProperties stores it
    // only then.
    if (WhatForm.windowState() != FormPlacement::Normal) return;

    // With no stored left, the default centres the window across the screen's width; the top below
    // does the same over its height.
    const QString centredLeft = formatDouble((WhatForm.screenWidth() - WhatForm.width()) / 2);
    if (const auto v = parseSingle(GetKey(WhatSection, name + "_Left", centredLeft)))
        WhatForm.setLeft(*v);
    // The centred defaults use the size from before this call, since they are worked out before
    // width and height are read.
    if (const auto v =
            parseSingle(GetKey(WhatSection, name + "_Width", formatDouble(WhatForm.width()))))
        WhatForm.setWidth(*v);
    const QString centredTop = formatDouble((WhatForm.screenHeight() - WhatForm.height()) / 2);
    if (const auto v = parseSingle(GetKey(WhatSection, name + "_Top", centredTop)))
        WhatForm.setTop(*v);
    if (const auto v =
            parseSingle(GetKey(WhatSection, name + "_Height", formatDouble(WhatForm.height()))))
        WhatForm.setHeight(*v);
}

void clsINIFunctions::SaveFormProperties(const settings::FormPlacement& WhatForm,
                                         const QString& WhatSection) {
    using namespace settings;
    const QString name = WhatForm.name();
    const int state = WhatForm.windowState();
    // The state is saved in every case, as its number.
    SaveKey(WhatSection, name + "_WinState", QString::number(state));
    if (state != FormPlacement::Normal) return;  // keep the last normal placement
    // Each value is narrowed to float and written in the shortest form that reads back, so 1500
    // writes as "1500" with no point.
    SaveKey(WhatSection, name + "_Left", formatSingle(float(WhatForm.left())));
    SaveKey(WhatSection, name + "_Width", formatSingle(float(WhatForm.width())));
    SaveKey(WhatSection, name + "_Top", formatSingle(float(WhatForm.top())));
    SaveKey(WhatSection, name + "_Height", formatSingle(float(WhatForm.height())));
}
