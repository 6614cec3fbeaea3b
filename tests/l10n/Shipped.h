#pragma once

// The languages the program ships, as the build compiles them.
#include <QString>
#include <QStringList>

namespace l10n {

QStringList shippedLanguages();
// A QtTest column "code" with a row for each shipped language, after English's ("en") when
// asked for, as the yardstick.
void addLanguageRows(bool withEnglish = false);
// The Qt Linguist source of a language, and what the build made of it.
QString tsPath(const QString& code);
QString qmPath(const QString& code);

}  // namespace l10n
