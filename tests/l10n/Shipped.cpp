/*
 * Turns the build's SHIPPED_LANGUAGES, SOURCE_DIR and QM_DIR macros into the list of language
 * codes, QtTest data rows for them, and each language's .ts and .qm path.
 */
#include "l10n/Shipped.h"

#include <QTest>

namespace l10n {

QStringList shippedLanguages() {
    return QString::fromLatin1(SHIPPED_LANGUAGES).split(u' ');
}

void addLanguageRows(bool withEnglish) {
    QTest::addColumn<QString>("code");
    // The English row comes before every shipped language's row.
    if (withEnglish) QTest::newRow("en") << QStringLiteral("en");
    for (const QString& code : shippedLanguages()) QTest::newRow(qPrintable(code)) << code;
}

QString tsPath(const QString& code) {
    return QStringLiteral(SOURCE_DIR "/translations/vandrelix-timer_%1.ts").arg(code);
}

QString qmPath(const QString& code) {
    return QStringLiteral(QM_DIR "/vandrelix-timer_%1.qm").arg(code);
}

}  // namespace l10n
