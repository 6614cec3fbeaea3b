/*
 * Keeps control properties in a hash keyed by the lower-cased name, along with the spelling each
 * was written with. A write drops any value equal to its default, so a later read with that
 * default gives it back unchanged. Every typed reader goes through ReadProperty and then converts
 * by a type check or toNumber. When the conversion fails it returns no value rather than a guess.
 */
#include "forms/PropertyBag.h"

#include "forms/Png.h"
#include "forms/Rounding.h"

#include <QPixmap>
#include <cmath>

namespace forms {

namespace {

bool sameValue(const QVariant& a, const QVariant& b) {
    // Images are compared pixel by pixel, and any two null images count as equal.
    if (a.typeId() == QMetaType::QImage && b.typeId() == QMetaType::QImage) {
        const auto x = a.value<QImage>(), y = b.value<QImage>();
        return (x.isNull() && y.isNull()) || x == y;
    }
    // An invalid variant equals only another invalid one, so writing an empty value with an empty
    // default removes the entry.
    if (!a.isValid() || !b.isValid()) return a.isValid() == b.isValid();
    // Only an equivalent ordering counts; values that cannot be compared are treated as different,
    // and so they are stored.
    return QVariant::compare(a, b) == QPartialOrdering::Equivalent;
}

std::optional<double> toNumber(const QVariant& v) {
    switch (v.typeId()) {
        case QMetaType::Bool:
            // True reads as the number -1 and false as 0.
            return v.toBool() ? -1.0 : 0.0;  // the old runtime's True
        case QMetaType::QString: {
            bool ok = false;
            // Surrounding spaces are allowed, so " 12 " reads as 12; any other text gives no
            // value.
            const double d = v.toString().trimmed().toDouble(&ok);
            if (ok) return d;
            return std::nullopt;
        }
        default: {
            bool ok = false;
            const double d = v.toDouble(&ok);
            if (ok && std::isfinite(d)) return d;
            return std::nullopt;
        }
    }
}

}  // namespace

QVariant PropertyBag::ReadProperty(const QString& name, const QVariant& defaultValue) const {
    // The name is lower-cased, so "Caption" and "caption" find the same entry.
    const auto it = m_entries.constFind(name.toLower());
    return it == m_entries.constEnd() ? defaultValue : it->value;
}

void PropertyBag::WriteProperty(const QString& name, const QVariant& value,
                                const QVariant& defaultValue) {
    const QString key = name.toLower();
    // Writing the default erases any earlier value, so the next read falls back to whatever
    // default the reader passes.
    if (sameValue(value, defaultValue)) {
        m_entries.remove(key);
        return;
    }
    // insert replaces an existing entry, including the spelling of its name.
    m_entries.insert(key, {name, value});
}

bool PropertyBag::contains(const QString& name) const {
    return m_entries.contains(name.toLower());
}

QStringList PropertyBag::keys() const {
    QStringList names;
    for (const auto& e : m_entries) names << e.name;
    // Sorted without regard to case, so the order does not follow the hash.
    names.sort(Qt::CaseInsensitive);
    return names;
}

std::optional<bool> PropertyBag::readFlag(const QString& name, bool defaultValue) const {
    const QVariant v = ReadProperty(name, defaultValue);
    // A missing flag reads as its default, which arrives as a bool.
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        if (s.compare("True", Qt::CaseInsensitive) == 0) return true;
        if (s.compare("False", Qt::CaseInsensitive) == 0) return false;
    }
    // Any other number is true when it is non-zero, so -1, 1 and "2" all read as true.
    if (const auto d = toNumber(v)) return *d != 0.0;
    return std::nullopt;
}

std::optional<std::int16_t> PropertyBag::readInt16(const QString& name,
                                                   std::int16_t defaultValue) const {
    const auto d = toNumber(ReadProperty(name, defaultValue));
    // Rounding and range are left to toInt16; a value that is not a number gives no value.
    return d ? toInt16(*d) : std::nullopt;
}

std::optional<std::int32_t> PropertyBag::readInt32(const QString& name,
                                                   std::int32_t defaultValue) const {
    const auto d = toNumber(ReadProperty(name, defaultValue));
    return d ? toInt32(*d) : std::nullopt;
}

std::optional<float> PropertyBag::readSingle(const QString& name, float defaultValue) const {
    const auto d = toNumber(ReadProperty(name, defaultValue));
    // A magnitude beyond float's largest finite value gives no value rather than infinity.
    if (!d || std::fabs(*d) > 3.4028234663852886e38) return std::nullopt;
    return float(*d);
}

std::optional<QString> PropertyBag::readText(const QString& name,
                                             const QString& defaultValue) const {
    const QVariant v = ReadProperty(name, defaultValue);
    // canConvert decides, so a type QVariant cannot turn into text gives no value.
    if (!v.canConvert<QString>()) return std::nullopt;
    return v.toString();
}

std::optional<QFont> PropertyBag::readFont(const QString& name, const QFont& defaultValue) const {
    const QVariant v = ReadProperty(name, defaultValue);
    if (v.typeId() != QMetaType::QFont) return std::nullopt;
    return v.value<QFont>();
}

std::optional<Picture> PropertyBag::readPicture(const QString& name) const {
    // A missing picture reads as a null image, which is a valid picture meaning none.
    const QVariant v = ReadProperty(name, QImage());
    if (v.typeId() == QMetaType::QImage) return v.value<QImage>();
    if (v.typeId() == QMetaType::QPixmap) return v.value<QPixmap>().toImage();
    if (v.typeId() == QMetaType::QString) {  // a resource or file path
        const QString path = v.toString();
        // Paths ending in .png go through the fixed PNG reader; any other path lets QImage choose
        // the format.
        const QImage image = path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)
                                 ? readPng(path)
                                 : QImage(path);
        // A path that loads nothing gives no value rather than an empty picture.
        if (!image.isNull()) return image;
    }
    return std::nullopt;
}

std::optional<Color> PropertyBag::readColor(const QString& name, Color defaultValue) const {
    // The default is passed as a signed integer, the same form writeColor stores.
    const auto d = toNumber(ReadProperty(name, std::int32_t(defaultValue)));
    if (!d) return std::nullopt;
    const double r = std::nearbyint(*d);
    // Both 32-bit ranges are accepted after rounding: 0x8000000F arrives either as 2147483663 or
    // as -2147483633.
    if (r < -2147483648.0 || r > 4294967295.0) return std::nullopt;
    // Negative values take Color's signed constructor and the rest its unsigned one.
    return r < 0 ? Color(std::int32_t(r)) : Color(std::uint32_t(r));
}

void PropertyBag::writeColor(const QString& name, Color value, Color defaultValue) {
    // Value and default are both written as signed integers, so the default comparison in
    // WriteProperty sees a single form.
    WriteProperty(name, std::int32_t(value), std::int32_t(defaultValue));
}

}  // namespace forms
