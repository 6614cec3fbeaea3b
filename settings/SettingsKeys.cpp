/*
 * Holds the one list of every setting key and answers questions about it: the list is checked
 * while compiling so that no section and name pair appears twice, and lookups walk it, comparing
 * names with ASCII letters folded to lower case. formName gives the README's word for a value
 * form.
 */
#include "settings/SettingsKeys.h"

#include <array>

namespace settings {

QString formName(ValueForm form) {
    switch (form) {
        case ValueForm::Time:
            return QStringLiteral("time");
        case ValueForm::Truth:
            return QStringLiteral("truth");
        case ValueForm::Number:
            return QStringLiteral("number");
        case ValueForm::WholeNumber:
            return QStringLiteral("whole number");
        case ValueForm::Text:
            return QStringLiteral("text");
        case ValueForm::Port:
            return QStringLiteral("port");
        case ValueForm::Colour:
            return QStringLiteral("colour");
        case ValueForm::Choice:
            return QStringLiteral("choice");
    }
    // Reached only for a value outside the enumeration; gives an empty string.
    return {};
}

namespace keys {

namespace {

// The order here is the order allKeys gives out; a key defined in SettingsKeys.h but not listed
// here is neither found nor checked for duplicates.
constexpr std::array kAll{
    SetTime,    WarnTime,       IsWarning,     TimesUpMessage, PausedMessage, IsPopMessage,
    PopMessage, IsOnTop,        IsFullScreen,  IsSticky,       IsSilent,      IsOvertime,
    IsCaution,  CautionTime,    TimeColour,    CautionColour,  WarningColour, OvertimeColour,
    FlashAt,    StripScale,     Language,      Left,           Top,           PrefLeft,
    PrefTop,    StickyDistance, TaskBarHeight, BigFontName,    BigFontBold,   BigFontSize,
    LogoText,   WebPort,        WebLan,        Message1,       Message2,      Message3,
    Message4,   Message5,       Message6,      Message7,       Message8,      Message9,
    AgendaFile,
};

// Names are compared as the file compares them, without regard to letter case.
constexpr bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Only A to Z fold, so the bytes of any other letter must match exactly.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Compares every pair once, in quadratic time, while compiling; the static_assert below stops the
// build when two keys share a section and a name in any letter case.
constexpr bool eachKeyOnce() {
    for (std::size_t i = 0; i < kAll.size(); ++i)
        for (std::size_t j = i + 1; j < kAll.size(); ++j)
            if (sameName(kAll[i].section, kAll[j].section) && sameName(kAll[i].name, kAll[j].name))
                return false;
    return true;
}
static_assert(eachKeyOnce(), "a key is listed twice");

}  // namespace

std::span<const SettingKey> allKeys() {
    return kAll;
}

// Returns a pointer into kAll, which lives as long as the program; the first match wins, and the
// compile-time check leaves at most one.
const SettingKey* find(std::string_view section, std::string_view name) {
    for (const SettingKey& key : kAll)
        if (sameName(key.section, section) && sameName(key.name, name)) return &key;
    return nullptr;
}

bool knowsSection(std::string_view section) {
    for (const SettingKey& key : kAll)
        if (sameName(key.section, section)) return true;
    return false;
}

}  // namespace keys

}  // namespace settings
