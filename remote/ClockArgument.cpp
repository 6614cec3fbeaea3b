#include "remote/ClockArgument.h"

#include "remote/TimeArgument.h"

namespace remote {

namespace {

// Far more than any time of day needs.
constexpr int MostCharacters = 32;

ClockArgument failure(const QString& text, const QString& why) {
    return {std::nullopt, QStringLiteral("time of day %1 %2").arg(quoted(text), why)};
}

// One or two digits at `at`, moved past them; nothing when none stands there.
std::optional<int> twoDigits(QStringView text, qsizetype& at, bool exactlyTwo) {
    const qsizetype start = at;
    while (at < text.size() && at - start < 2 && text[at] >= u'0' && text[at] <= u'9') ++at;
    if (at == start || (exactlyTwo && at - start != 2)) return std::nullopt;
    return text.sliced(start, at - start).toInt();
}

}  // namespace

ClockArgument parseClockArgument(const QString& text) {
    if (text.size() > MostCharacters)
        return failure(text, QStringLiteral("is longer than %1 characters").arg(MostCharacters));
    const QString t = text.trimmed();
    if (t.isEmpty()) return {std::nullopt, QStringLiteral("the time of day is empty")};
    const QString form = QStringLiteral("is not a time of day; write 14:30, 14:30:15 or 2:30pm");

    // One pass, left to right: hours, minutes, optional seconds, optional am or pm.
    const QStringView v(t);
    qsizetype at = 0;
    const auto hours = twoDigits(v, at, false);
    if (!hours || at >= v.size() || v[at] != u':') return failure(text, form);
    ++at;
    const auto minutes = twoDigits(v, at, true);
    if (!minutes) return failure(text, form);
    int seconds = 0;
    if (at < v.size() && v[at] == u':') {
        ++at;
        const auto s = twoDigits(v, at, true);
        if (!s) return failure(text, form);
        seconds = *s;
    }
    while (at < v.size() && v[at] == u' ') ++at;
    const QStringView half = v.sliced(at);
    const bool am = half.compare(QLatin1String("am"), Qt::CaseInsensitive) == 0;
    const bool pm = half.compare(QLatin1String("pm"), Qt::CaseInsensitive) == 0;
    if (!half.isEmpty() && !am && !pm) return failure(text, form);

    if (*minutes > 59) return failure(text, QStringLiteral("has minutes beyond 59"));
    if (seconds > 59) return failure(text, QStringLiteral("has seconds beyond 59"));
    int hour = *hours;
    if (am || pm) {
        if (hour < 1 || hour > 12)
            return failure(text, QStringLiteral("has an hour that is not 1 to 12 before am or pm"));
        hour = hour % 12 + (pm ? 12 : 0);
    } else if (hour > 23) {
        return failure(text, QStringLiteral("has hours beyond 23"));
    }
    return {QTime(hour, *minutes, seconds), {}};
}

}  // namespace remote
