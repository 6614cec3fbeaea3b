#include "forms/Png.h"

#include <QFile>
#include <QImageReader>

namespace forms {

QImage readPng(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QImageReader reader(&file, QByteArrayLiteral("png"));
    // With detection on, a named format is still offered to every plugin first.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace forms
