#include "settings/SettingsFolder.h"

#include "settings/SettingsLog.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace settings {

QString dataFolder(const QString& programFolder) {
    return QDir::cleanPath(programFolder + QStringLiteral("/../share/vandrelix-timer"));
}

QString settingsFolder(const QString& programFolder) {
    // Root may write anywhere, so a system install is told by its data folder too.
    if (QFileInfo(programFolder).isWritable() && !QFileInfo::exists(dataFolder(programFolder)))
        return programFolder;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/vandrelix-timer");
}

QString cueFile(const QString& programFolder, const QString& settingsFolder, const QString& name) {
    if (settingsFolder == programFolder || QFileInfo::exists(settingsFolder + name))
        return settingsFolder + name;
    return dataFolder(programFolder) + name;
}

void removeStaleSaves(const QString& settingsPath) {
    const QFileInfo settings(settingsPath);
    // The name QSaveFile gives the new file for the moment before it replaces the old one.
    const QRegularExpression leftOver(QStringLiteral("^%1\\.[A-Za-z0-9]{6}$")
                                          .arg(QRegularExpression::escape(settings.fileName())));
    const QDir folder = settings.absoluteDir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
        if (!leftOver.match(name).hasMatch()) continue;
        if (QFile::remove(folder.filePath(name)))
            qCDebug(lcSettings, "removed %ls, left by a save cut short",
                    qUtf16Printable(folder.filePath(name)));
        else
            qCWarning(lcSettings, "cannot remove %ls, left by a save cut short",
                      qUtf16Printable(folder.filePath(name)));
    }
}

}  // namespace settings
