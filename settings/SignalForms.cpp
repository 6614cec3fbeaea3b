/*
 * Reads and writes the text forms of the signal keys: colours as #RRGGBB, the flash moment by
 * name, and the strip scale as one of a fixed set of numbers.
 */
#include "settings/SignalForms.h"

#include "settings/ValueForms.h"

namespace settings {

std::optional<unsigned> parseColour(const QString& text) {
    const QString t = text.trimmed();
    // Exactly seven characters after trimming, so "#FFF" or "#FF8000FF" give nothing.
    if (t.size() != 7 || t[0] != u'#') return std::nullopt;
    unsigned rgb = 0;
    for (qsizetype i = 1; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        unsigned digit;
        if (c >= u'0' && c <= u'9')
            digit = unsigned(c - u'0');
        else if (c >= u'a' && c <= u'f')
            digit = unsigned(c - u'a' + 10);
        else if (c >= u'A' && c <= u'F')
            digit = unsigned(c - u'A' + 10);
        else
            return std::nullopt;
        // Each hexadecimal digit shifts in four bits: "#FF8000" ends as 0xFF8000.
        rgb = rgb * 16 + digit;
    }
    return rgb;
}

QString formatColour(unsigned rgb) {
    // Bits above the colour's 24 are dropped and the digits padded: 0xAB writes as "#0000AB".
    return QStringLiteral("#%1").arg(rgb & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

std::optional<FlashAt> parseFlashAt(const QString& text) {
    const QString t = text.trimmed();
    // Matches against formatFlashAt's names, so each name is spelled only there.
    for (const FlashAt moment : {FlashAt::Never, FlashAt::Zero, FlashAt::Overtime})
        if (t.compare(formatFlashAt(moment), Qt::CaseInsensitive) == 0) return moment;
    return std::nullopt;
}

QString formatFlashAt(FlashAt moment) {
    switch (moment) {
        case FlashAt::Never:
            return QStringLiteral("Never");
        case FlashAt::Zero:
            return QStringLiteral("Zero");
        case FlashAt::Overtime:
            return QStringLiteral("Overtime");
    }
    return {};
}

std::optional<double> parseStripScale(const QString& text) {
    const auto value = parseDouble(text);
    if (!value) return std::nullopt;
    for (const double scale : StripScales)
        if (*value == scale) return scale;
    return std::nullopt;
}

}  // namespace settings
