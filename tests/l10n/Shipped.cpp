#include "l10n/Shipped.h"

namespace l10n {

QStringList shippedLanguages() {
    return QString::fromLatin1(SHIPPED_LANGUAGES).split(u' ');
}

QString tsPath(const QString& code) {
    return QStringLiteral(SOURCE_DIR "/translations/vandrelix-timer_%1.ts").arg(code);
}

QString qmPath(const QString& code) {
    return QStringLiteral(QM_DIR "/vandrelix-timer_%1.qm").arg(code);
}

}  // namespace l10n
