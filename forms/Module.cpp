#include "forms/Module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

namespace forms {

namespace {

QStringList& addedFolders() {
    static QStringList folders;
    return folders;
}

}  // namespace

void addModuleFolder(const QString& folder) {
    if (!addedFolders().contains(folder)) addedFolders() << folder;
}

QFunctionPointer moduleEntry(const QString& name, const char* entry, QString* error) {
    const QString program = QCoreApplication::applicationDirPath();
    const QStringList folders =
        QStringList{program, program + QStringLiteral("/../lib/vandrelix-timer")} + addedFolders();
    const QString file = QStringLiteral("lib%1.so").arg(name);
    for (const QString& folder : folders) {
        const QString path = QDir(folder).absoluteFilePath(file);
        if (!QFileInfo(path).isFile()) continue;
        QLibrary library(path);
        // A missing symbol shows now, not as a crash at its first use.
        library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        if (!library.load()) {
            if (error) *error = library.errorString();
            return nullptr;
        }
        const QFunctionPointer found = library.resolve(entry);
        if (!found && error)
            //: A module without its entry: %1 is the library's path, %2 the entry's name.
            *error = QCoreApplication::translate("Forms", "%1 has no %2")
                         .arg(path, QLatin1String(entry));
        return found;
    }
    //: A module not found: %1 is the library's file name.
    if (error) *error = QCoreApplication::translate("Forms", "no %1 beside the program").arg(file);
    return nullptr;
}

}  // namespace forms
