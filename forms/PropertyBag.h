#pragma once

#include "forms/Color.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>

namespace forms {

// A picture property: a null image means "none". Icons keep their alpha channel.
using Picture = QImage;

// The stored definition of one control on a window: named values, keys matched without
// regard to case. A value equal to the default it is written with is left out, so the
// stored data holds only what differs.
class PropertyBag {
public:
    QVariant ReadProperty(const QString& name, const QVariant& defaultValue = {}) const;
    void WriteProperty(const QString& name, const QVariant& value,
                       const QVariant& defaultValue = {});

    bool contains(const QString& name) const;
    QStringList keys() const;

    // Typed reads of the kinds the controls store. No value when the stored value cannot
    // be converted to the kind, so the caller can keep what it had.
    std::optional<bool> readFlag(const QString& name, bool defaultValue) const;
    std::optional<std::int16_t> readInt16(const QString& name, std::int16_t defaultValue) const;
    std::optional<std::int32_t> readInt32(const QString& name, std::int32_t defaultValue) const;
    std::optional<float> readSingle(const QString& name, float defaultValue) const;
    std::optional<QString> readText(const QString& name, const QString& defaultValue) const;
    std::optional<QFont> readFont(const QString& name, const QFont& defaultValue) const;
    std::optional<Picture> readPicture(const QString& name) const;

    // Colours are stored as the old runtime kept them, as signed 32-bit integers (a system
    // colour is negative). Reading also takes the unsigned form a C++ caller may have
    // written (0x8000000F), so both spellings give the same colour.
    std::optional<Color> readColor(const QString& name, Color defaultValue) const;
    void writeColor(const QString& name, Color value, Color defaultValue);

private:
    struct Entry {
        QString name;  // as first written, for listing
        QVariant value;
    };
    QHash<QString, Entry> m_entries;  // keyed by the lower-case name
};

}  // namespace forms
