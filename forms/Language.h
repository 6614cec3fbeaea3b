#pragma once

#include <QString>
#include <QStringList>

namespace forms {

// The language a program's texts are shown in, as the code of one of its translations
// (`shipped`, e.g. "de", "pt_BR"), or empty for English, the texts as written.
// `chosen` (a setting) wins when it names English or a shipped language; otherwise the first of
// the user's languages (`preferred`, most wanted first, as QLocale::uiLanguages() gives them)
// that is English or shipped. A language matches its regional forms both ways: "de_AT" takes
// "de", and "pt" takes "pt_BR". The C and POSIX locales are English.
QString pickLanguage(const QString& chosen, const QStringList& preferred,
                     const QStringList& shipped);

// Whether pickLanguage gives English whatever is shipped: the setting names English or nothing,
// and so does the first of the user's languages. The translations need not be listed then.
bool englishWhateverShipped(const QString& chosen, const QStringList& preferred);

// The codes of the translations `folder` holds, named `<base>_<code>.qm`.
QStringList shippedLanguages(const QString& folder, const QString& base);

// Installs on the running application the translation of `language` from `folder` and Qt's own
// for it, so its standard dialogs and buttons match; nothing for English (empty). Returns
// whether the program's own translation loaded.
bool installTranslations(const QString& folder, const QString& base, const QString& language);

}  // namespace forms
