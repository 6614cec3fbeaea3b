#include "remote/TimeArgument.h"

#include "settings/ValueForms.h"

#include <QRegularExpression>

namespace remote {

namespace {

constexpr int Shortest = 1;
constexpr int Longest = settings::kSecondsPerDay - 1;

// Digits beyond this many can only be out of range; counting them could overflow.
constexpr int MostDigits = 9;

// Far more than any time needs; the patterns below need not see a caller's megabytes.
constexpr int MostCharacters = 64;

std::int64_t number(const QString& digits) {
    if (digits.size() > MostDigits) return std::int64_t(Longest) + 1;
    return digits.toLongLong();
}

TimeArgument failure(const QString& text, const QString& why) {
    return {std::nullopt, QStringLiteral("time %1 %2").arg(quoted(text), why)};
}

TimeArgument fromSeconds(const QString& text, std::int64_t seconds) {
    if (seconds < Shortest || seconds > Longest)
        return failure(text, QStringLiteral("must lie between 0:00:01 and 23:59:59"));
    return {int(seconds), {}};
}

}  // namespace

QString quoted(const QString& text) {
    constexpr int Longest = 40;
    QString shown = text.size() > Longest ? text.left(Longest) + QStringLiteral("...") : text;
    for (QChar& c : shown)
        if (!c.isPrint()) c = u'?';
    return u'"' + shown + u'"';
}

TimeArgument parseTimeArgument(const QString& text) {
    // [0-9] rather than \d, which would take digits of every script.
    static const QRegularExpression minutesOnly(QStringLiteral("^[0-9]+$"));
    static const QRegularExpression minutesSeconds(QStringLiteral("^([0-9]+):([0-9]{2})$"));
    static const QRegularExpression hoursMinutesSeconds(
        QStringLiteral("^([0-9]+):([0-9]{2}):([0-9]{2})$"));
    static const QRegularExpression units(
        QStringLiteral("^(?:([0-9]+) *h)? *(?:([0-9]+) *m)? *(?:([0-9]+) *s)?$"),
        QRegularExpression::CaseInsensitiveOption);

    if (text.size() > MostCharacters)
        return failure(text, QStringLiteral("is longer than %1 characters").arg(MostCharacters));
    const QString t = text.trimmed();
    if (t.isEmpty()) return {std::nullopt, QStringLiteral("the time is empty")};
    if (t.startsWith(u'-')) return failure(text, QStringLiteral("is negative"));

    if (minutesOnly.match(t).hasMatch()) return fromSeconds(text, number(t) * 60);

    const auto seconds = [&](const QString& field) -> std::optional<std::int64_t> {
        const std::int64_t n = number(field);
        if (n > 59) return std::nullopt;
        return n;
    };
    if (const auto m = minutesSeconds.match(t); m.hasMatch()) {
        const auto s = seconds(m.captured(2));
        if (!s) return failure(text, QStringLiteral("has seconds beyond 59"));
        return fromSeconds(text, number(m.captured(1)) * 60 + *s);
    }
    if (const auto m = hoursMinutesSeconds.match(t); m.hasMatch()) {
        const auto min = seconds(m.captured(2));
        if (!min) return failure(text, QStringLiteral("has minutes beyond 59"));
        const auto s = seconds(m.captured(3));
        if (!s) return failure(text, QStringLiteral("has seconds beyond 59"));
        return fromSeconds(text, number(m.captured(1)) * 3600 + *min * 60 + *s);
    }
    if (const auto m = units.match(t); m.hasMatch()) {
        // Each unit may stand alone, so a count of 90 seconds is as good as 1m 30s.
        std::int64_t total = 0;
        for (const auto& [group, scale] : {std::pair{1, 3600}, {2, 60}, {3, 1}})
            total += number(m.captured(group)) * scale;
        return fromSeconds(text, total);
    }
    return failure(text,
                   QStringLiteral("is not a time; write 5, 5:30, 1:05:30, 90s, 10m or 1h30m"));
}

TimeArgument parseAmountArgument(const QString& text) {
    const QString t = text.trimmed();
    const bool negative = t.startsWith(u'-');
    const QString magnitude = negative || t.startsWith(u'+') ? t.mid(1) : t;
    // The sign is taken off here, so "--5" or "+-5" reads as a negative time and fails.
    const TimeArgument parsed = parseTimeArgument(magnitude);
    if (!parsed.seconds)
        return {std::nullopt, QStringLiteral("cannot add %1: %2").arg(quoted(text), parsed.error)};
    return {negative ? -*parsed.seconds : *parsed.seconds, {}};
}

}  // namespace remote
