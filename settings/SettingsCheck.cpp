#include "settings/SettingsCheck.h"

#include "settings/ProfileFile.h"
#include "settings/SettingsFolder.h"
#include "settings/SettingsKeys.h"
#include "settings/SignalForms.h"
#include "settings/ValueForms.h"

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

// What the program does with a value of the key that does not read: %1 where ("Timer.ini:4"),
// %2 the key, %3 the value, %4 the default.
QString unreadableLine(const SettingKey& key) {
    using namespace keys;
    if (key.form == ValueForm::Time)
        return QStringLiteral(
            "%1: %2 \"%3\" is not a time: it reads as 0:00:00 (the default is %4)");
    if (same(key, BigFontBold))
        return QStringLiteral(
            "%1: %2 \"%3\" is not a truth (True or False): the time in full "
            "screen keeps the weight its font had (the default is %4)");
    if (key.form == ValueForm::Truth)
        return QStringLiteral(
            "%1: %2 \"%3\" is not a truth (True or False): it reads as False "
            "(the default is %4)");
    if (key.form == ValueForm::WholeNumber)
        return QStringLiteral(
            "%1: %2 \"%3\" is not a whole number: it reads as 0 (the default is %4)");
    if (isOneOf(key, {Left, Top}))
        return QStringLiteral(
            "%1: %2 \"%3\" is not a number: the strip does not go to a stored "
            "place (the default is %4)");
    if (isOneOf(key, {PrefLeft, PrefTop}))
        return QStringLiteral(
            "%1: %2 \"%3\" is not a number: that edge of the console is "
            "centred on the screen (the default is %4)");
    if (same(key, TaskBarHeight))
        return QStringLiteral(
            "%1: %2 \"%3\" is not a number: full screen leaves the window's "
            "size as it was (the default is %4)");
    if (key.form == ValueForm::Colour)
        return QStringLiteral("%1: %2 \"%3\" is not a colour (#RRGGBB): it keeps its default (%4)");
    if (same(key, keys::FlashAt))
        return QStringLiteral(
            "%1: %2 \"%3\" is not a choice (Never, Zero or Overtime): it reads as %4");
    if (same(key, StripScale))
        return QStringLiteral(
            "%1: %2 \"%3\" is not a choice of strip size (1, 1.5, 2 or 3): it reads as %4");
    if (same(key, BigFontSize))
        return QStringLiteral(
            "%1: %2 \"%3\" is not a number: the time in full screen keeps the "
            "size its font had (the default is %4)");
    // A port, the one form left that can fail.
    return QStringLiteral(
        "%1: %2 \"%3\" is not a port (1 to 65535): the page is served only "
        "when the command line asks for it (the default is %4)");
}

QString defaultText(const SettingKey& key) {
    if (same(key, keys::OvertimeColour)) return QStringLiteral("the warning colour");
    if (!key.defaultValue) return QStringLiteral("the size that fits the screen");
    if (!*key.defaultValue) return QStringLiteral("empty");
    return QString::fromLatin1(key.defaultValue);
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
                fault(QStringLiteral("%1: the timer never reads this line: it is no section, "
                                     "key or comment")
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
                    fault(QStringLiteral("%1: the timer never reads a section [%2]")
                              .arg(at(e.line), sectionShown));
                } else if (const auto first = sectionSeen.find(once); first != sectionSeen.end()) {
                    fault(QStringLiteral("%1: the timer reads only the first [%2] (line %3), "
                                         "never this one")
                              .arg(at(e.line), sectionShown)
                              .arg(first->second));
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
            fault(QStringLiteral("%1: %2 stands before any section, so the timer never reads it")
                      .arg(at(e.line), plain(e.name)));
            return;
        }
        if (!read) return;  // the section's own line says so
        const SettingKey* key = keys::find(section, e.name);
        if (!key) {
            fault(QStringLiteral("%1: the timer never reads a key %2 in [%3]")
                      .arg(at(e.line), plain(e.name), sectionShown));
            return;
        }
        const auto [first, isFirst] = keySeen.emplace(key->name, e.line);
        if (!isFirst) {
            fault(QStringLiteral("%1: the timer reads only the first %2 of [%3] (line %4), never "
                                 "this one")
                      .arg(at(e.line), QString::fromLatin1(key->name),
                           QString::fromLatin1(key->section))
                      .arg(first->second));
            return;
        }
        // An empty value reads as the default.
        const QString value = QString::fromUtf8(e.value.data(), qsizetype(e.value.size()));
        if (value.isEmpty() || readsInForm(*key, value)) return;
        fault(unreadableLine(*key).arg(at(e.line), QString::fromLatin1(key->name), plain(e.value),
                                       defaultText(*key)));
    });
    return found;
}

namespace {

Finding folderFinding(const QString& folder, const QString& programFolder) {
    QString why;
    if (!mayUseFolder(folder, programFolder, &why))
        return {QStringLiteral("%1; the timer runs on its defaults and writes nothing there")
                    .arg(plain(why)),
                true};
    const QFileInfo info(folder);
    if (info.isDir())
        return info.isWritable()
                   ? Finding{QStringLiteral("the settings folder %1 can be written")
                                 .arg(plain(folder))}
                   : Finding{QStringLiteral("the settings folder %1 cannot be written: changes "
                                            "are not saved")
                                 .arg(plain(folder)),
                             true};
    // Made with the first change, inside the nearest folder that exists.
    QString parent = folder;
    while (!QFileInfo(parent).isDir() && QFileInfo(parent).path() != parent)
        parent = QFileInfo(parent).path();
    if (!QFileInfo::exists(folder) && QFileInfo(parent).isWritable())
        return {QStringLiteral("the settings folder %1 is made at the first change")
                    .arg(plain(folder))};
    return {QStringLiteral("the settings folder %1 cannot be made: changes are not saved")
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
            found.append({QStringLiteral("%1 does not exist yet: every setting takes its default")
                              .arg(shown)});
            return found;
        case profile::ReadResult::Failed:
            found.append(
                {QStringLiteral("%1 cannot be read: every setting takes its default").arg(shown),
                 true});
            return found;
        case profile::ReadResult::Read:
            break;
    }
    if (!QFileInfo(path).isWritable())
        found.append(
            {QStringLiteral("%1 cannot be written: changes are not saved").arg(shown), true});
    found.append(checkContent(std::string_view(bytes.constData(), std::size_t(bytes.size())),
                              QFileInfo(path).fileName()));
    return found;
}

}  // namespace settings
