// Feeds arbitrary texts to the time reader of the command line and the bus. Besides not
// crashing: a text over the length limit is refused before it is read, an accepted time lies
// in the countdown's range, and the one-pass reader takes exactly what the patterns of the
// time forms take, with the same seconds; a fraction is worked out digit by digit here.
#include "remote/TimeArgument.h"

#include <QRegularExpression>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::int64_t Longest = 24 * 3600 - 1;

[[noreturn]] void fault(const char* what) {
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

std::int64_t number(const QString& digits) {
    return digits.size() > 9 ? Longest + 1 : digits.toLongLong();
}

// The seconds of a count of a unit, "1.5" hours say, worked out digit by digit; nothing when
// they are not whole.
std::optional<std::int64_t> secondsOf(const QString& whole, const QString& fraction, int scale) {
    // The fraction's digits times the scale, as decimal digits, last digit first.
    std::string product;
    int carry = 0;
    for (qsizetype i = fraction.size() - 1; i >= 0; --i) {
        const int digit = (fraction[i].unicode() - u'0') * scale + carry;
        product.push_back(char('0' + digit % 10));
        carry = digit / 10;
    }
    for (; carry > 0; carry /= 10) product.push_back(char('0' + carry % 10));
    std::int64_t part = 0;
    std::int64_t place = 1;
    for (std::size_t i = 0; i < product.size(); ++i) {
        if (i < std::size_t(fraction.size())) {
            if (product[i] != '0') return std::nullopt;
        } else {
            part += (product[i] - '0') * place;
            place *= 10;
        }
    }
    return number(whole) * scale + part;
}

// The time forms written as patterns: the reference for texts short enough to match quickly.
std::optional<std::int64_t> byPatterns(const QString& t) {
    static const QRegularExpression clock(
        QStringLiteral("^([0-9]+)(?::([0-9]{2}))?(?::([0-9]{2}))?$"));
    const QString count = QStringLiteral("([0-9]+)(?:\\.([0-9]+))?");
    const QString hours = QStringLiteral(" *(?:h|hr|hrs|hour|hours)");
    const QString minutes = QStringLiteral(" *(?:m|min|mins|minute|minutes)");
    const QString seconds = QStringLiteral(" *(?:s|sec|secs|second|seconds)");
    const auto pattern = [](const QString& text) {
        return QRegularExpression(u'^' + text + u'$', QRegularExpression::CaseInsensitiveOption);
    };
    // Each with the scales of its counts in order.
    static const std::pair<QRegularExpression, std::vector<int>> unitForms[] = {
        {pattern("(?:" + count + hours + ")? *(?:" + count + minutes + ")? *(?:" + count + seconds +
                 ")?"),
         {3600, 60, 1}},
        // The last count without a unit is of the next smaller one.
        {pattern(count + hours + " *" + count), {3600, 60}},
        {pattern("(?:" + count + hours + ")? *" + count + minutes + " *" + count), {3600, 60, 1}},
    };
    std::int64_t total = 0;
    if (const auto m = clock.match(t); m.hasMatch()) {
        if (!m.hasCaptured(2)) {
            total = number(m.captured(1)) * 60;
        } else if (!m.hasCaptured(3)) {
            if (number(m.captured(2)) > 59) return std::nullopt;
            total = number(m.captured(1)) * 60 + number(m.captured(2));
        } else {
            if (number(m.captured(2)) > 59 || number(m.captured(3)) > 59) return std::nullopt;
            total =
                number(m.captured(1)) * 3600 + number(m.captured(2)) * 60 + number(m.captured(3));
        }
    } else {
        bool matched = false;
        for (const auto& [form, scales] : unitForms) {
            const auto u = form.match(t);
            if (!u.hasMatch()) continue;
            matched = true;
            for (std::size_t i = 0; i < scales.size(); ++i) {
                const auto part =
                    secondsOf(u.captured(int(2 * i + 1)), u.captured(int(2 * i + 2)), scales[i]);
                if (!part) return std::nullopt;
                total += *part;
            }
            break;
        }
        if (!matched) return std::nullopt;
    }
    if (total < 1 || total > Longest) return std::nullopt;
    return total;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const remote::TimeArgument parsed = remote::parseTimeArgument(text);
    if (parsed.seconds && (*parsed.seconds < 1 || *parsed.seconds > Longest))
        fault("an accepted time lies outside 0:00:01 to 23:59:59");
    if (parsed.seconds.has_value() == !parsed.error.isEmpty())
        fault("a time comes with exactly one of seconds and an error");
    if (text.size() > 64) {
        if (parsed.seconds || !parsed.error.contains(QStringLiteral("longer than")))
            fault("a long text is refused for its length");
        return 0;
    }
    const QString t = text.trimmed();
    const std::optional<std::int64_t> expected = t.startsWith(u'-') ? std::nullopt : byPatterns(t);
    if (expected.has_value() != parsed.seconds.has_value() ||
        (expected && *expected != *parsed.seconds))
        fault("the reader and the patterns disagree");

    const remote::TimeArgument amount = remote::parseAmountArgument(text);
    if (amount.seconds && (std::abs(*amount.seconds) < 1 || std::abs(*amount.seconds) > Longest))
        fault("an accepted amount lies outside the countdown's range");
    return 0;
}
