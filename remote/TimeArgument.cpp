#include "remote/TimeArgument.h"

#include "settings/ValueForms.h"

#include <QStringList>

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

// A time's text taken apart in one pass: "M", "M:SS" or "H:MM:SS", or counts of hours,
// minutes and seconds in that order, each optional, as "1h 30m" or "90s".
class TimeText {
public:
    explicit TimeText(const QString& text) : m_text(text) {}

    // The fields of "M", "M:SS" or "H:MM:SS"; nothing when the text is not of that form.
    std::optional<QStringList> clockFields() const {
        QStringList fields;
        qsizetype at = 0;
        for (;;) {
            const qsizetype start = at;
            while (at < m_text.size() && isDigit(m_text[at])) ++at;
            const qsizetype length = at - start;
            if (length == 0 || (!fields.isEmpty() && length != 2)) return std::nullopt;
            fields << m_text.sliced(start, length);
            if (at == m_text.size()) return fields;
            if (m_text[at] != u':' || fields.size() == 3) return std::nullopt;
            ++at;
        }
    }

    // The seconds of "1h30m", "1h 30m", "10 m", "90s"; nothing when the text is not of that form.
    std::optional<std::int64_t> unitTotal() const {
        std::int64_t total = 0;
        qsizetype at = 0;
        for (const auto& [unit, scale] : {std::pair{u'h', 3600}, {u'm', 60}, {u's', 1}}) {
            skipBlanks(at);
            // A count belongs to this unit only if the unit's letter follows it; otherwise the
            // same digits are tried for the next unit.
            qsizetype end = at;
            while (end < m_text.size() && isDigit(m_text[end])) ++end;
            if (end == at) continue;
            const QString digits = m_text.sliced(at, end - at);
            skipBlanks(end);
            if (end < m_text.size() && m_text[end].toLower() == unit) {
                total += number(digits) * scale;
                at = end + 1;
            }
        }
        if (at != m_text.size()) return std::nullopt;
        return total;
    }

private:
    static bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
    void skipBlanks(qsizetype& at) const {
        while (at < m_text.size() && m_text[at] == u' ') ++at;
    }

    const QString& m_text;
};

}  // namespace

QString quoted(const QString& text) {
    constexpr int Longest = 40;
    QString shown = text.size() > Longest ? text.left(Longest) + QStringLiteral("...") : text;
    for (QChar& c : shown)
        if (!c.isPrint()) c = u'?';
    return u'"' + shown + u'"';
}

TimeArgument parseTimeArgument(const QString& text) {
    if (text.size() > MostCharacters)
        return failure(text, QStringLiteral("is longer than %1 characters").arg(MostCharacters));
    const QString t = text.trimmed();
    if (t.isEmpty()) return {std::nullopt, QStringLiteral("the time is empty")};
    if (t.startsWith(u'-')) return failure(text, QStringLiteral("is negative"));

    // Read left to right without going back more than one number, so the work grows with the
    // text's length and nothing else.
    TimeText read(t);
    if (const auto fields = read.clockFields()) {
        const QStringList& f = *fields;
        if (f.size() == 1) return fromSeconds(text, number(f[0]) * 60);
        const auto seconds = [&](const QString& field) -> std::optional<std::int64_t> {
            const std::int64_t n = number(field);
            if (n > 59) return std::nullopt;
            return n;
        };
        if (f.size() == 2) {
            const auto s = seconds(f[1]);
            if (!s) return failure(text, QStringLiteral("has seconds beyond 59"));
            return fromSeconds(text, number(f[0]) * 60 + *s);
        }
        const auto min = seconds(f[1]);
        if (!min) return failure(text, QStringLiteral("has minutes beyond 59"));
        const auto s = seconds(f[2]);
        if (!s) return failure(text, QStringLiteral("has seconds beyond 59"));
        return fromSeconds(text, number(f[0]) * 3600 + *min * 60 + *s);
    }
    if (const auto total = read.unitTotal()) return fromSeconds(text, *total);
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
