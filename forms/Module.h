#pragma once

#include <QString>
#include <QtGlobal>

// The program's own modules: parts that pull in large libraries (the web server, the audio
// back end) live in shared objects of their own, opened the first time they are needed, so a
// timer that never uses them never maps those libraries.
namespace forms {

// The entry point of module lib<name>.so, looked for beside the program, then in
// ../lib/vandrelix-timer from it (the package's layout), then in the folders added below.
// All its symbols are resolved as it opens, and it stays open. Null, with the reason, when it
// cannot be found or opened or lacks the entry.
QFunctionPointer moduleEntry(const QString& name, const char* entry, QString* error);

// Another folder to look in, after the program's own; tests run from other folders.
void addModuleFolder(const QString& folder);

}  // namespace forms
