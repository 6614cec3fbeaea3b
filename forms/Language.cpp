/*
 * Picks a language for the interface from a setting and the user's locale list, then installs Qt's
 * and the program's translators. match handles one wanted code: it normalises it, treats English
 * as a hit that yields empty, then tries an exact code, the bare language, and finally any
 * regional form. pickLanguage and englishWhateverShipped walk the candidates in the same order, so
 * the second can answer without the folder being listed.
 */
#include "forms/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <optional>

namespace forms {

namespace {

bool isEnglish(const QString& code) {
    return code == QLatin1String("C") || code == QLatin1String("POSIX") ||
           code.section(u'_', 0, 0).compare(QLatin1String("en"), Qt::CaseInsensitive) == 0;
}

// "de-DE" and "de_DE.UTF-8" alike become "de_DE".
QString normalised(QString code) {
    code.replace(u'-', u'_');
    return code.section(u'.', 0, 0).section(u'@', 0, 0);
}

std::optional<QString> match(const QString& wanted, const QStringList& shipped) {
    const QString code = normalised(wanted);
    // An empty entry is no choice, so the caller moves on to the next one.
    if (code.isEmpty()) return std::nullopt;
    // English is checked before the shipped list, so asking for English gives the empty code even
    // when an en translation is shipped.
    if (isEnglish(code)) return QString();
    const QString language = code.section(u'_', 0, 0);
    // Three passes in order of closeness: wanting "de_AT" with {"de_DE","de"} takes "de" in the
    // second pass, while wanting "pt" with {"pt_BR"} reaches "pt_BR" only in the third.
    for (const QString& s : shipped)
        if (s.compare(code, Qt::CaseInsensitive) == 0) return s;
    for (const QString& s : shipped)
        if (s.compare(language, Qt::CaseInsensitive) == 0) return s;
    for (const QString& s : shipped)
        if (s.section(u'_', 0, 0).compare(language, Qt::CaseInsensitive) == 0) return s;
    return std::nullopt;
}

}  // namespace

QString pickLanguage(const QString& chosen, const QStringList& preferred,
                     const QStringList& shipped) {
    if (const auto picked = match(chosen, shipped)) return *picked;
    for (const QString& wanted : preferred)
        if (const auto picked = match(wanted, shipped)) return *picked;
    return {};
}

bool englishWhateverShipped(const QString& chosen, const QStringList& preferred) {
    // Only the first non-empty entry counts. A non-English first choice could fall back to English
    // if it is not shipped, so the answer is false.
    if (const QString setting = normalised(chosen); !setting.isEmpty()) return isEnglish(setting);
    for (const QString& wanted : preferred)
        if (const QString code = normalised(wanted); !code.isEmpty()) return isEnglish(code);
    // Nothing asked for at all: pickLanguage returns empty, which is English.
    return true;
}

QStringList shippedLanguages(const QString& folder, const QString& base) {
    const QString prefix = base + u'_', suffix = QStringLiteral(".qm");
    QStringList codes;
    // Matched by hand: a name filter is a regular expression, whose engine costs the start.
    for (const QString& file : QDir(folder).entryList(QDir::Files))
        if (file.startsWith(prefix) && file.endsWith(suffix) &&
            file.size() > prefix.size() + suffix.size())
            codes << file.mid(prefix.size()).chopped(suffix.size());
    return codes;
}

bool installTranslations(const QString& folder, const QString& base, const QString& language) {
    if (language.isEmpty()) return false;
    QCoreApplication* app = QCoreApplication::instance();
    // Qt's own first: the program's, installed last, is asked first.
    auto* qt = new QTranslator(app);
    // A missing Qt translation is not an error; the program's own texts can still be translated.
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    auto* own = new QTranslator(app);
    // On this failure the Qt translator installed above stays installed.
    if (!own->load(base + u'_' + language, folder)) {
        delete own;
        return false;
    }
    QCoreApplication::installTranslator(own);
    return true;
}

}  // namespace forms
