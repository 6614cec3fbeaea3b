#pragma once

#include <QList>
#include <QString>
#include <string_view>

// What a check of the settings finds, one line each, for the user to read: Timer.ini as the
// program reads it, and the folder it lives in. Nothing here writes or makes anything.
namespace settings {

struct Finding {
    QString line;  // plain text: whatever came from the file has its control characters replaced
    bool fault = false;  // false: the line says that this part is well
};

// Every value that does not read in its form, with what it reads as, and every line the
// program never reads: a section or key it does not know, a key before any section, a
// section or key given again, a line that is none of these. Each line starts with the file's
// name and the line's number ("Timer.ini:4: ").
QList<Finding> checkContent(std::string_view content, const QString& fileName);

// The settings folder: whether the timer may use it and can write there; then, when it may,
// its Timer.ini as checkContent sees it, or that it cannot be read or written.
QList<Finding> checkSettings(const QString& folder, const QString& programFolder);

}  // namespace settings
