#include "remote/Bus.h"

#include <QCryptographicHash>
#include <QDir>

namespace remote {

QString serviceName(const QString& programFolder) {
    QString folder = QDir(programFolder).canonicalPath();
    if (folder.isEmpty()) folder = QDir(programFolder).absolutePath();
    const QByteArray hash =
        QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).left(16);
    // An element of a bus name may not begin with a digit.
    return QLatin1String(Interface) + QStringLiteral(".f") + QString::fromLatin1(hash.toHex());
}

}  // namespace remote
