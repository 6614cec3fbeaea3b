/*
 * Turns a time field's text into a double and back. ReadNumber strips blanks, then takes either an
 * &H or &O whole number or the longest decimal prefix, and hands that prefix to std::from_chars.
 * WriteNumber and FormatWhole write values back for the fields and for the set-time preview.
 */
#include "console/FieldNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace console {

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// Stops at the first character that is not a digit of the base and keeps what was read so far:
// "1FZ" in base 16 gives 1×16+15 = 31, and "&O9" reads 0, since 9 is no octal digit.
double readWhole(const QString& digits, int base) {
    double value = 0;
    for (const QChar c : digits) {
        const int d = c.isDigit() ? c.digitValue() : c.toUpper().unicode() - 'A' + 10;
        if (c.unicode() > 0x7F || d < 0 || d >= base) break;
        value = value * base + d;
    }
    return value;
}

}  // namespace

double ReadNumber(const QString& text) {
    QString s;
    for (const QChar c : text)
        if (!isBlank(c)) s += c;

    if (s.size() >= 2 && s[0] == u'&') {
        const QChar kind = s[1].toUpper();
        if (kind == u'H') return readWhole(s.mid(2), 16);
        if (kind == u'O') return readWhole(s.mid(2), 8);
    }

    // The longest prefix that forms a number.
    auto at = [&](qsizetype k) { return k < s.size() ? s[k].unicode() : char16_t(0); };
    auto digit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
    qsizetype i = 0;
    const bool negative = at(i) == u'-';
    if (at(i) == u'+' || at(i) == u'-') ++i;
    std::string number;
    int wholeDigits = 0;  // significant digits before the point, for an out-of-range result
    while (digit(at(i))) {
        number += char(at(i++));
        // Leading zeros don't count, so "007.5" gives 1; only the size of the whole part feeds the
        // out-of-range test.
        if (wholeDigits > 0 || number.back() != '0') ++wholeDigits;
    }
    if (at(i) == u'.') {
        number += '.';
        ++i;
        while (digit(at(i))) number += char(at(i++));
    }
    // A lone sign or point, such as "-" or "+.", holds no digit and reads 0 without reaching
    // from_chars.
    if (number.find_first_of("0123456789") == std::string::npos) return 0;
    long exponent = 0;
    const char16_t e = at(i);
    if (e == u'E' || e == u'e' || e == u'D' || e == u'd') {
        qsizetype k = i + 1;
        const bool negativeExponent = at(k) == u'-';
        if (at(k) == u'+' || at(k) == u'-') ++k;
        while (digit(at(k))) exponent = std::min(exponent * 10 + (at(k++) - u'0'), 99999L);
        if (negativeExponent) exponent = -exponent;
        number += 'e' + std::to_string(exponent);
    }
    // from_chars reads the C form whatever the user's locale.
    double value = 0;
    const auto read = std::from_chars(number.data(), number.data() + number.size(), value);
    // On out of range, from_chars leaves value untouched, so the scale decides: "1E400" gives 1 +
    // 400 > 0 and reads as infinity, while "0.5E-400" gives 0 - 400 and reads 0.
    if (read.ec == std::errc::result_out_of_range)
        value = wholeDigits + exponent > 0 ? HUGE_VAL : 0.0;
    return negative ? -value : value;
}

QString WriteNumber(double value) {
    if (value == 0) return QStringLiteral("0");  // no "-0"
    return QString::number(value, 'g', 15).toUpper();
}

QString FormatWhole(double value, int digits) {
    const double whole = std::round(value);  // halves away from zero
    QString text = QString::number(std::fabs(whole), 'f', 0);
    if (text.size() < digits) text = QString(digits - text.size(), u'0') + text;
    return whole < 0 ? u'-' + text : text;
}

}  // namespace console
