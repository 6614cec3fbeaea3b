#include "settings/SettingsCheck.h"

#include "settings/ProfileFile.h"
#include "settings/SettingsFolder.h"
#include "settings/SettingsKeys.h"
#include "settings/SignalForms.h"
#include "settings/ValueForms.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstring>
#include <map>
#include <string>

namespace settings {

namespace {

QString plain(const QString& text) {
    return plainText(text);
}

QString plain(std::string_view text) {
    return plainText(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

bool same(const SettingKey& a, const SettingKey& b) {
    return std::strcmp(a.section, b.section) == 0 && std::strcmp(a.name, b.name) == 0;
}

bool isOneOf(const SettingKey& key, std::initializer_list<SettingKey> keys) {
    for (const SettingKey& k : keys)
        if (same(key, k)) return true;
    return false;
}

// As the program reads the key where it uses it.
bool readsInForm(const SettingKey& key, const QString& value) {
    switch (key.form) {
        case ValueForm::Time:
            return parseTime(value).has_value();
        case ValueForm::Truth:
            return parseTruth(value).has_value();
        case ValueForm::Number:
            return same(key, keys::TaskBarHeight) ? parseDouble(value).has_value()
                                                  : parseSingle(value).has_value();
        case ValueForm::WholeNumber:
            return parseInt32(value).has_value();
        case ValueForm::Port: {
            // As the page's start takes it.
            bool ok = false;
            const int port = value.trimmed().toInt(&ok);
            return ok && port >= 1 && port <= 65535;
        }
        case ValueForm::Colour:
            return parseColour(value).has_value();
        case ValueForm::Choice:
            return same(key, keys::FlashAt) ? parseFlashAt(value).has_value()
                                            : parseStripScale(value).has_value();
        case ValueForm::Text:
            return true;
    }
    return true;
}

QString defaultText(const SettingKey& key) {
    if (same(key, keys::OvertimeColour))
        return QCoreApplication::translate("Check", "the warning colour");
    if (!key.defaultValue)
        return QCoreApplication::translate("Check", "the size that fits the screen");
    //: A key's default when it is an empty text.
    if (!*key.defaultValue) return QCoreApplication::translate("Check", "empty");
    return QString::fromLatin1(key.defaultValue);
}

// What the program does with a value of the key that does not read, at where ("Timer.ini:4").
// The values Timer.ini holds stay as the file writes them, so the texts take them as arguments.
QString unreadableLine(const SettingKey& key, const QString& where, const QString& value) {
    using namespace keys;
    const auto line = [&](const char* text, const auto&... words) {
        return QCoreApplication::translate("Check", text)
            .arg(where, QString::fromLatin1(key.name), value, defaultText(key), words...);
    };
    const QString truths[] = {formatTruth(true), formatTruth(false)};
    if (key.form == ValueForm::Time)
        //: %1 the file and line, %2 the key, %3 its value, %4 the default, %5 the time it reads
        //: as.
        return line(QT_TRANSLATE_NOOP(
                        "Check", "%1: %2 \"%3\" is not a time: it reads as %5 (the default is %4)"),
                    formatTime(0));
    if (same(key, BigFontBold))
        //: %1 the file and line, %2 the key, %3 its value, %4 the default; %5 and %6 the
        //: file's words for true and false.
        return line(QT_TRANSLATE_NOOP("Check",
                                      "%1: %2 \"%3\" is not a truth (%5 or %6): the time in full "
                                      "screen keeps the weight its font had (the default is %4)"),
                    truths[0], truths[1]);
    if (key.form == ValueForm::Truth)
        //: %1 the file and line, %2 the key, %3 its value, %4 the default; %5 and %6 the
        //: file's words for true and false.
        return line(QT_TRANSLATE_NOOP("Check",
                                      "%1: %2 \"%3\" is not a truth (%5 or %6): it reads as %6 "
                                      "(the default is %4)"),
                    truths[0], truths[1]);
    if (key.form == ValueForm::WholeNumber)
        //: %1 the file and line, %2 the key, %3 its value, %4 the default, %5 the number it
        //: reads as.
        return line(QT_TRANSLATE_NOOP("Check",
                                      "%1: %2 \"%3\" is not a whole number: it reads as %5 (the "
                                      "default is %4)"),
                    QString::number(0));
    if (isOneOf(key, {Left, Top}))
        //: %1 the file and line, %2 the key, %3 its value, %4 the default.
        return line(QT_TRANSLATE_NOOP("Check",
                                      "%1: %2 \"%3\" is not a number: the strip does not go to a "
                                      "stored place (the default is %4)"));
    if (isOneOf(key, {PrefLeft, PrefTop}))
        //: %1 the file and line, %2 the key, %3 its value, %4 the default.
        return line(QT_TRANSLATE_NOOP("Check",
                                      "%1: %2 \"%3\" is not a number: that edge of the console is "
                                      "centred on the screen (the default is %4)"));
    if (same(key, TaskBarHeight))
        //: %1 the file and line, %2 the key, %3 its value, %4 the default.
        return line(QT_TRANSLATE_NOOP("Check",
                                      "%1: %2 \"%3\" is not a number: full screen leaves the "
                                      "window's size as it was (the default is %4)"));
    if (key.form == ValueForm::Colour)
        //: %1 the file and line, %2 the key, %3 its value, %4 the default, %5 the form a colour
        //: is written in.
        return line(QT_TRANSLATE_NOOP(
                        "Check", "%1: %2 \"%3\" is not a colour (%5): it keeps its default (%4)"),
                    QStringLiteral("#RRGGBB"));
    if (same(key, keys::FlashAt))
        //: %1 the file and line, %2 the key, %3 its value, %4 the default; %5 to %7 the
        //: choices as the file writes them.
        return line(QT_TRANSLATE_NOOP(
                        "Check", "%1: %2 \"%3\" is not a choice (%5, %6 or %7): it reads as %4"),
                    formatFlashAt(FlashAt::Never), formatFlashAt(FlashAt::Zero),
                    formatFlashAt(FlashAt::Overtime));
    if (same(key, StripScale))
        //: %1 the file and line, %2 the key, %3 its value, %4 the default; %5 to %8 the sizes
        //: as the file writes them.
        return line(QT_TRANSLATE_NOOP("Check",
                                      "%1: %2 \"%3\" is not a choice of strip size (%5, %6, %7 or "
                                      "%8): it reads as %4"),
                    formatDouble(StripScales[0]), formatDouble(StripScales[1]),
                    formatDouble(StripScales[2]), formatDouble(StripScales[3]));
    if (same(key, BigFontSize))
        //: %1 the file and line, %2 the key, %3 its value, %4 the default.
        return line(QT_TRANSLATE_NOOP("Check",
                                      "%1: %2 \"%3\" is not a number: the time in full screen "
                                      "keeps the size its font had (the default is %4)"));
    // A port, the one form left that can fail.
    //: %1 the file and line, %2 the key, %3 its value, %4 the default; %5 and %6 the lowest and
    //: the highest port.
    return line(QT_TRANSLATE_NOOP("Check",
                                  "%1: %2 \"%3\" is not a port (%5 to %6): the page is served "
                                  "only when the command line asks for it (the default is %4)"),
                QString::number(1), QString::number(65535));
}

}  // namespace

QList<Finding> checkContent(std::string_view content, const QString& fileName) {
    QList<Finding> found;
    const auto fault = [&](const QString& line) { found.append({line, true}); };
    const auto at = [&](std::size_t line) {
        return QStringLiteral("%1:%2").arg(fileName).arg(line);
    };

    // The reader takes the first section of a name and the first key of a name in it.
    std::map<std::string, std::size_t> sectionSeen;
    std::map<std::string, std::size_t> keySeen;
    std::string_view section;
    QString sectionShown;
    bool inSection = false, read = false;
    profile::forEachEntry(content, [&](const profile::Entry& e) {
        switch (e.kind) {
            case profile::Entry::Blank:
            case profile::Entry::Comment:
                return;
            case profile::Entry::Other:
                //: %1 is the file and the line's number, as in: Timer.ini:4
                fault(QCoreApplication::translate("Check",
                                                  "%1: the timer never reads this line: it is no "
                                                  "section, key or comment")
                          .arg(at(e.line)));
                return;
            case profile::Entry::Section: {
                inSection = true;
                section = e.name;
                sectionShown = plain(e.name);
                keySeen.clear();
                read = false;
                // Known names are ASCII, so lower case makes them one spelling.
                const std::string once = sectionShown.toLower().toStdString();
                if (!keys::knowsSection(e.name)) {
                    //: %1 is the file and the line's number; %2 the section's name as the file
                    //: has it.
                    fault(QCoreApplication::translate("Check",
                                                      "%1: the timer never reads a section [%2]")
                              .arg(at(e.line), sectionShown));
                } else if (const auto first = sectionSeen.find(once); first != sectionSeen.end()) {
                    //: %1 is the file and the line's number; %2 the section's name; %3 the
                    //: number of the line that holds the first.
                    fault(QCoreApplication::translate("Check",
                                                      "%1: the timer reads only the first [%2] "
                                                      "(line %3), never this one")
                              .arg(at(e.line), sectionShown, QString::number(first->second)));
                } else {
                    sectionSeen.emplace(once, e.line);
                    read = true;
                }
                return;
            }
            case profile::Entry::Key:
                break;
        }
        if (!inSection) {
            //: %1 is the file and the line's number; %2 the key's name as the file has it.
            fault(QCoreApplication::translate(
                      "Check", "%1: %2 stands before any section, so the timer never reads it")
                      .arg(at(e.line), plain(e.name)));
            return;
        }
        if (!read) return;  // the section's own line says so
        const SettingKey* key = keys::find(section, e.name);
        if (!key) {
            //: %1 is the file and the line's number; %2 the key's name; %3 the section's.
            fault(QCoreApplication::translate("Check", "%1: the timer never reads a key %2 in [%3]")
                      .arg(at(e.line), plain(e.name), sectionShown));
            return;
        }
        const auto [first, isFirst] = keySeen.emplace(key->name, e.line);
        if (!isFirst) {
            //: %1 is the file and the line's number; %2 the key's name; %3 the section's; %4 the
            //: number of the line that holds the first.
            fault(QCoreApplication::translate("Check",
                                              "%1: the timer reads only the first %2 of [%3] "
                                              "(line %4), never this one")
                      .arg(at(e.line), QString::fromLatin1(key->name),
                           QString::fromLatin1(key->section), QString::number(first->second)));
            return;
        }
        // An empty value reads as the default.
        const QString value = QString::fromUtf8(e.value.data(), qsizetype(e.value.size()));
        if (value.isEmpty() || readsInForm(*key, value)) return;
        fault(unreadableLine(*key, at(e.line), plain(e.value)));
    });
    return found;
}

namespace {

Finding folderFinding(const QString& folder, const QString& programFolder) {
    QString why;
    if (!mayUseFolder(folder, programFolder, &why))
        //: %1 says why the timer may not use its settings folder.
        return {QCoreApplication::translate(
                    "Check", "%1; the timer runs on its defaults and writes nothing there")
                    .arg(plain(why)),
                true};
    const QFileInfo info(folder);
    if (info.isDir())
        return info.isWritable()
                   ? Finding{QCoreApplication::translate("Check",
                                                         "the settings folder %1 can be written")
                                 .arg(plain(folder))}
                   : Finding{QCoreApplication::translate("Check",
                                                         "the settings folder %1 cannot be "
                                                         "written: changes are not saved")
                                 .arg(plain(folder)),
                             true};
    // Made with the first change, inside the nearest folder that exists.
    QString parent = folder;
    while (!QFileInfo(parent).isDir() && QFileInfo(parent).path() != parent)
        parent = QFileInfo(parent).path();
    if (!QFileInfo::exists(folder) && QFileInfo(parent).isWritable())
        return {QCoreApplication::translate("Check",
                                            "the settings folder %1 is made at the first change")
                    .arg(plain(folder))};
    return {QCoreApplication::translate(
                "Check", "the settings folder %1 cannot be made: changes are not saved")
                .arg(plain(folder)),
            true};
}

}  // namespace

QList<Finding> checkSettings(const QString& folder, const QString& programFolder) {
    QList<Finding> found{folderFinding(folder, programFolder)};
    if (!mayUseFolder(folder, programFolder, nullptr)) return found;

    const QString path = folder + QStringLiteral("/Timer.ini");
    const QString shown = plain(path);
    QByteArray bytes;
    switch (profile::readFile(path, bytes)) {
        case profile::ReadResult::Missing:
            //: %1 is the settings file, with its path.
            found.append({QCoreApplication::translate(
                              "Check", "%1 does not exist yet: every setting takes its default")
                              .arg(shown)});
            return found;
        case profile::ReadResult::Failed:
            found.append({QCoreApplication::translate(
                              "Check", "%1 cannot be read: every setting takes its default")
                              .arg(shown),
                          true});
            return found;
        case profile::ReadResult::Read:
            break;
    }
    if (!QFileInfo(path).isWritable())
        found.append(
            {QCoreApplication::translate("Check", "%1 cannot be written: changes are not saved")
                 .arg(shown),
             true});
    found.append(checkContent(std::string_view(bytes.constData(), std::size_t(bytes.size())),
                              QFileInfo(path).fileName()));
    return found;
}

}  // namespace settings
