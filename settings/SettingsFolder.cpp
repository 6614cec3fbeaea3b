#include "settings/SettingsFolder.h"

#include "settings/SettingsLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace settings {

QString dataFolder(const QString& programFolder) {
    return QDir::cleanPath(programFolder + QStringLiteral("/../share/vandrelix-timer"));
}

QString configFolder() {
    // Used as given, a relative one would follow the working folder into anyone's folder.
    const QString given = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (QDir::isAbsolutePath(given)) return QDir::cleanPath(given);
    return QDir::homePath() + QStringLiteral("/.config");
}

QString settingsFolder(const QString& programFolder) {
    // Root may write anywhere, so a system install is told by its data folder too.
    if (QFileInfo(programFolder).isWritable() && !QFileInfo::exists(dataFolder(programFolder)))
        return programFolder;
    return configFolder() + QStringLiteral("/vandrelix-timer");
}

bool mayUseFolder(const QString& folder, const QString& programFolder, QString* error) {
    if (folder == programFolder) return true;
    // A folder not made yet is made by the first save, inside the nearest one that exists.
    QString existing = QDir::cleanPath(folder);
    struct stat info {};
    while (::stat(QFile::encodeName(existing).constData(), &info) != 0) {
        const QString parent = QFileInfo(existing).path();
        if (parent == existing) return true;  // nothing exists: nothing can be made either
        existing = parent;
    }
    const bool made = existing == QDir::cleanPath(folder);
    const auto refuse = [&](const QString& own, const QString& parent) {
        if (error) *error = made ? own.arg(folder) : parent.arg(folder, existing);
        return false;
    };
    if (info.st_uid != ::geteuid())
        return refuse(
            QCoreApplication::translate("Check", "the settings folder %1 belongs to another user"),
            //: %1 is the settings folder, %2 the nearest folder above it that exists.
            QCoreApplication::translate("Check",
                                        "the settings folder %1 would be made in %2, which "
                                        "belongs to another user"));
    // A group of the user's own is theirs alone: some systems give every folder its write bit.
    if ((info.st_mode & S_IWOTH) || ((info.st_mode & S_IWGRP) && info.st_gid != ::getegid()))
        return refuse(
            QCoreApplication::translate("Check", "others may write the settings folder %1"),
            //: %1 is the settings folder, %2 the nearest folder above it that exists.
            QCoreApplication::translate("Check",
                                        "the settings folder %1 would be made in %2, which "
                                        "others may write"));
    return true;
}

QString cueFile(const QString& programFolder, const QString& settingsFolder, const QString& name) {
    if (settingsFolder.isEmpty()) return dataFolder(programFolder) + name;
    if (settingsFolder == programFolder || QFileInfo::exists(settingsFolder + name))
        return settingsFolder + name;
    return dataFolder(programFolder) + name;
}

void removeStaleSaves(const QString& settingsPath) {
    const QFileInfo settings(settingsPath);
    // The name QSaveFile gives the new file for the moment before it replaces the old one.
    const QString prefix = settings.fileName() + u'.';
    const auto leftOver = [&](const QString& name) {
        if (name.size() != prefix.size() + 6 || !name.startsWith(prefix)) return false;
        for (const QChar c : QStringView(name).mid(prefix.size()))
            if (c > u'z' || !c.isLetterOrNumber()) return false;
        return true;
    };
    const QDir folder = settings.absoluteDir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
        if (!leftOver(name)) continue;
        if (QFile::remove(folder.filePath(name)))
            qCDebug(lcSettings, "removed %ls, left by a save cut short",
                    qUtf16Printable(folder.filePath(name)));
        else
            qCWarning(lcSettings, "cannot remove %ls, left by a save cut short",
                      qUtf16Printable(folder.filePath(name)));
    }
}

}  // namespace settings
