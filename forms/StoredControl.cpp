#include "forms/StoredControl.h"

namespace forms {

PropertyBag storedBag(std::initializer_list<std::pair<const char*, QVariant>> entries) {
    PropertyBag bag;
    for (const auto& [key, value] : entries) bag.WriteProperty(key, value);
    return bag;
}

QVariant storedFont(const char* family, double points, bool bold, bool underline) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

}  // namespace forms
