#include "forms/StoredControl.h"

#include <QFontDatabase>

namespace forms {

PropertyBag storedBag(std::initializer_list<std::pair<const char*, QVariant>> entries) {
    PropertyBag bag;
    for (const auto& [key, value] : entries) bag.WriteProperty(key, value);
    return bag;
}

namespace {

bool tahomaInstalled() {
    // Asked once: each asking has fontconfig resolve the name anew.
    static const bool installed = QFontDatabase::hasFamily(QStringLiteral("Tahoma"));
    return installed;
}

}  // namespace

QFont windowFont(const QString& family, double points, bool bold, bool underline) {
    QFont font(family);
    // Where Tahoma is not installed, fontconfig would pick a much wider face and captions
    // sized for Tahoma would be cut; Liberation Sans narrowed a little has its widths.
    if (family.compare(QLatin1String("Tahoma"), Qt::CaseInsensitive) == 0 && !tahomaInstalled()) {
        font.setFamily(QStringLiteral("Liberation Sans"));
        font.setStretch(95);
    }
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

QVariant storedFont(const char* family, double points, bool bold, bool underline) {
    return windowFont(QString::fromUtf8(family), points, bold, underline);
}

}  // namespace forms
