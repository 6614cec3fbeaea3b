// Feeds arbitrary texts to the time reader of the command line and the bus. Besides not
// crashing: a text over the length limit is refused before it is read, an accepted time lies
// in the countdown's range, and the one-pass reader takes exactly what the patterns of the
// time forms take, with the same seconds.
#include "remote/TimeArgument.h"

#include <QRegularExpression>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

constexpr std::int64_t Longest = 24 * 3600 - 1;

[[noreturn]] void fault(const char* what) {
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

std::int64_t number(const QString& digits) {
    return digits.size() > 9 ? Longest + 1 : digits.toLongLong();
}

// The time forms written as patterns: the reference for texts short enough to match quickly.
std::optional<std::int64_t> byPatterns(const QString& t) {
    static const QRegularExpression clock(
        QStringLiteral("^([0-9]+)(?::([0-9]{2}))?(?::([0-9]{2}))?$"));
    static const QRegularExpression units(
        QStringLiteral("^(?:([0-9]+) *h)? *(?:([0-9]+) *m)? *(?:([0-9]+) *s)?$"),
        QRegularExpression::CaseInsensitiveOption);
    std::int64_t seconds = 0;
    if (const auto m = clock.match(t); m.hasMatch()) {
        if (!m.hasCaptured(2)) {
            seconds = number(m.captured(1)) * 60;
        } else if (!m.hasCaptured(3)) {
            if (number(m.captured(2)) > 59) return std::nullopt;
            seconds = number(m.captured(1)) * 60 + number(m.captured(2));
        } else {
            if (number(m.captured(2)) > 59 || number(m.captured(3)) > 59) return std::nullopt;
            seconds =
                number(m.captured(1)) * 3600 + number(m.captured(2)) * 60 + number(m.captured(3));
        }
    } else if (const auto u = units.match(t); u.hasMatch()) {
        seconds = number(u.captured(1)) * 3600 + number(u.captured(2)) * 60 + number(u.captured(3));
    } else {
        return std::nullopt;
    }
    if (seconds < 1 || seconds > Longest) return std::nullopt;
    return seconds;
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
