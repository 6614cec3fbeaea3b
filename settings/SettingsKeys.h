#pragma once

#include <QString>
#include <QtGlobal>
#include <span>
#include <string_view>

// Every key the program keeps in Timer.ini, so a name or a default is spelled in one place.
namespace settings {

// How a value is written, in the words the README uses.
enum class ValueForm { Time, Truth, Number, WholeNumber, Text, Port, Colour, Choice };

QString formName(ValueForm form);

struct SettingKey {
    const char* section;
    const char* name;
    // nullptr: worked out where the key is read. A text a person reads (a message) is marked
    // for translation, in the context "Settings", and reads translated while the file lacks it.
    const char* defaultValue;
    ValueForm form;
    // The program writes it itself; the others are only ever set by hand.
    bool written;
};

namespace keys {

inline constexpr SettingKey SetTime{"Settings", "SetTime", "0:15:00", ValueForm::Time, true};
inline constexpr SettingKey WarnTime{"Settings", "WarnTime", "0:01:00", ValueForm::Time, true};
inline constexpr SettingKey IsWarning{"Settings", "IsWarning", "True", ValueForm::Truth, true};
inline constexpr SettingKey TimesUpMessage{"Settings", "TimesUpMessage",
                                           QT_TRANSLATE_NOOP("Settings", "TIME'S UP!"),
                                           ValueForm::Text, true};
inline constexpr SettingKey PausedMessage{
    "Settings", "PausedMessage", QT_TRANSLATE_NOOP("Settings", "PAUSED"), ValueForm::Text, true};
inline constexpr SettingKey IsPopMessage{"Settings", "IsPopMessage", "False", ValueForm::Truth,
                                         true};
inline constexpr SettingKey PopMessage{"Settings", "PopMessage",
                                       QT_TRANSLATE_NOOP("Settings", "Your time has expired!"),
                                       ValueForm::Text, true};
inline constexpr SettingKey IsOnTop{"Settings", "IsOnTop", "True", ValueForm::Truth, true};
inline constexpr SettingKey IsFullScreen{"Settings", "IsFullScreen", "False", ValueForm::Truth,
                                         true};
inline constexpr SettingKey IsSticky{"Settings", "IsSticky", "True", ValueForm::Truth, true};
inline constexpr SettingKey IsSilent{"Settings", "IsSilent", "False", ValueForm::Truth, true};
inline constexpr SettingKey IsOvertime{"Settings", "IsOvertime", "False", ValueForm::Truth, true};
// The signals a speaker reads from afar: a caution stage before the warning, the colour of each
// stage, a flash at zero and a larger strip. Absent, the strip is as it always was.
inline constexpr SettingKey IsCaution{"Settings", "IsCaution", "False", ValueForm::Truth, true};
inline constexpr SettingKey CautionTime{"Settings", "CautionTime", "0:05:00", ValueForm::Time,
                                        false};
inline constexpr SettingKey TimeColour{"Settings", "TimeColour", "#FFFFFF", ValueForm::Colour,
                                       false};
inline constexpr SettingKey CautionColour{"Settings", "CautionColour", "#FFB000", ValueForm::Colour,
                                          false};
inline constexpr SettingKey WarningColour{"Settings", "WarningColour", "#FF0000", ValueForm::Colour,
                                          false};
// Empty: the warning colour.
inline constexpr SettingKey OvertimeColour{"Settings", "OvertimeColour", "", ValueForm::Colour,
                                           false};
inline constexpr SettingKey FlashAt{"Settings", "FlashAt", "Never", ValueForm::Choice, true};
inline constexpr SettingKey StripScale{"Settings", "StripScale", "1", ValueForm::Choice, true};
// Empty: the system's language. One the program has no translation for is not used.
inline constexpr SettingKey Language{"Settings", "Language", "", ValueForm::Text, false};
inline constexpr SettingKey Left{"Settings", "Left", "0", ValueForm::Number, true};
inline constexpr SettingKey Top{"Settings", "Top", "0", ValueForm::Number, true};
inline constexpr SettingKey PrefLeft{"Settings", "PrefLeft", "1500", ValueForm::Number, true};
inline constexpr SettingKey PrefTop{"Settings", "PrefTop", "1500", ValueForm::Number, true};

inline constexpr SettingKey StickyDistance{"Hidden", "StickyDistance", "300",
                                           ValueForm::WholeNumber, false};
inline constexpr SettingKey TaskBarHeight{"Hidden", "TaskBarHeight", "450", ValueForm::Number,
                                          false};
inline constexpr SettingKey BigFontName{"Hidden", "BigFontName", "Arial", ValueForm::Text, false};
inline constexpr SettingKey BigFontBold{"Hidden", "BigFontBold", "True", ValueForm::Truth, false};
// The largest size at which the time fits the screen.
inline constexpr SettingKey BigFontSize{"Hidden", "BigFontSize", nullptr, ValueForm::Number, false};
inline constexpr SettingKey LogoText{"Hidden", "LogoText", "", ValueForm::Text, false};

// Absent: the page is served only when the command line asks for it.
inline constexpr SettingKey WebPort{"Web", "Port", "", ValueForm::Port, false};
inline constexpr SettingKey WebLan{"Web", "Lan", "False", ValueForm::Truth, false};

// The stock messages to the speaker, offered by the page and sent by number ("--message=1").
inline constexpr SettingKey Message1{
    "Messages", "1", QT_TRANSLATE_NOOP("Settings", "Wrap up, please"), ValueForm::Text, false};
inline constexpr SettingKey Message2{
    "Messages", "2", QT_TRANSLATE_NOOP("Settings", "Five minutes left"), ValueForm::Text, false};
inline constexpr SettingKey Message3{
    "Messages", "3", QT_TRANSLATE_NOOP("Settings", "Time for questions"), ValueForm::Text, false};
inline constexpr SettingKey Message4{
    "Messages", "4", QT_TRANSLATE_NOOP("Settings", "Please speak up"), ValueForm::Text, false};
inline constexpr SettingKey Message5{
    "Messages", "5", QT_TRANSLATE_NOOP("Settings", "Please slow down"), ValueForm::Text, false};
inline constexpr SettingKey Message6{"Messages", "6", "", ValueForm::Text, false};
inline constexpr SettingKey Message7{"Messages", "7", "", ValueForm::Text, false};
inline constexpr SettingKey Message8{"Messages", "8", "", ValueForm::Text, false};
inline constexpr SettingKey Message9{"Messages", "9", "", ValueForm::Text, false};
inline constexpr SettingKey StockMessages[] = {Message1, Message2, Message3, Message4, Message5,
                                               Message6, Message7, Message8, Message9};

// The agenda loaded, loaded again at the next start; absent while none is.
inline constexpr SettingKey AgendaFile{"Agenda", "File", "", ValueForm::Text, true};

// All of the above, in the README's order.
std::span<const SettingKey> allKeys();

// The key of that section and name, matched as the file matches them (ASCII letters in any
// case); nullptr for one the program never reads.
const SettingKey* find(std::string_view section, std::string_view name);
// Whether the program reads any key of that section.
bool knowsSection(std::string_view section);

}  // namespace keys

}  // namespace settings
