#include "remote/TimeArgument.h"

#include "settings/ValueForms.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdint>
#include <utility>

namespace remote {

namespace {

constexpr int Shortest = 1;
constexpr int Longest = settings::kSecondsPerDay - 1;

// Digits beyond this many can only be out of range; counting them could overflow.
constexpr int MostDigits = 9;

// Far more than any time needs; the patterns below need not see a caller's megabytes.
constexpr int MostCharacters = 64;

std::int64_t number(QStringView digits) {
    if (digits.size() > MostDigits) return std::int64_t(Longest) + 1;
    return digits.toLongLong();
}

// why: a fault said of the subject, %1, and nothing else.
TimeArgument failure(const char* why, const QString& subject) {
    return {std::nullopt, QCoreApplication::translate("CommandLine", why).arg(subject)};
}

TimeArgument fromSeconds(std::int64_t seconds, const QString& subject) {
    if (seconds < Shortest || seconds > Longest)
        return failure(QT_TRANSLATE_NOOP("CommandLine", "%1 must lie between 0:00:01 and 23:59:59"),
                       subject);
    return {int(seconds), {}};
}

constexpr std::pair<QLatin1String, int> UnitWords[] = {
    {QLatin1String("h"), 3600},     {QLatin1String("hr"), 3600},    {QLatin1String("hrs"), 3600},
    {QLatin1String("hour"), 3600},  {QLatin1String("hours"), 3600}, {QLatin1String("m"), 60},
    {QLatin1String("min"), 60},     {QLatin1String("mins"), 60},    {QLatin1String("minute"), 60},
    {QLatin1String("minutes"), 60}, {QLatin1String("s"), 1},        {QLatin1String("sec"), 1},
    {QLatin1String("secs"), 1},     {QLatin1String("second"), 1},   {QLatin1String("seconds"), 1}};

// The seconds a unit's word stands for, in any letter case; 0 for a word that is no unit.
int scaleOf(QStringView word) {
    for (const auto& [name, scale] : UnitWords)
        if (word.compare(name, Qt::CaseInsensitive) == 0) return scale;
    return 0;
}

// A count as written: digits, and after a point the digits of a fraction.
struct Count {
    QStringView whole;
    QStringView fraction;
};

// The seconds of a count of a unit; nothing when they are not whole.
std::optional<std::int64_t> secondsOf(const Count& count, int scale) {
    QStringView fraction = count.fraction;
    while (fraction.endsWith(u'0')) fraction.chop(1);
    // An hour is 2^4 * 3^2 * 5^2 seconds: a fraction of more digits never makes whole seconds.
    if (fraction.size() > 4) return std::nullopt;
    int tenths = 1;
    for (qsizetype i = 0; i < fraction.size(); ++i) tenths *= 10;
    const int parts = fraction.isEmpty() ? 0 : fraction.toInt() * scale;
    if (parts % tenths != 0) return std::nullopt;
    return number(count.whole) * scale + parts / tenths;
}

// A time's text taken apart in one pass: "M", "M:SS" or "H:MM:SS", or counts of hours,
// minutes and seconds in that order, each optional, as "1h 30m", "5 min", "1.5h" or "90s".
class TimeText {
public:
    explicit TimeText(const QString& text) : m_text(text) {}

    // The fields of "M", "M:SS" or "H:MM:SS"; nothing when the text is not of that form.
    std::optional<QStringList> clockFields() const {
        QStringList fields;
        qsizetype at = 0;
        for (;;) {
            const qsizetype start = at;
            skipDigits(at);
            const qsizetype length = at - start;
            if (length == 0 || (!fields.isEmpty() && length != 2)) return std::nullopt;
            fields << m_text.sliced(start, length);
            if (at == m_text.size()) return fields;
            if (m_text[at] != u':' || fields.size() == 3) return std::nullopt;
            ++at;
        }
    }

    struct Units {
        std::int64_t seconds = 0;
        bool wholeSeconds = true;  // false when a fraction leaves part of a second
    };

    // The seconds of "1h30m", "1h 30", "5 min", "2m30", "1.5h", "90s"; nothing when the text
    // is not of that form. A count with no unit after the last one is of the next smaller
    // unit: "1h30" is an hour and a half, "2m30" two and a half minutes.
    std::optional<Units> unitTotal() const {
        Units total;
        int previous = 0;  // the seconds of the unit read last
        qsizetype at = 0;
        while (at < m_text.size()) {
            const std::optional<Count> count = readCount(at);
            if (!count) return std::nullopt;
            skipBlanks(at);
            const qsizetype word = at;
            while (at < m_text.size() && isLetter(m_text[at])) ++at;
            int scale = 0;
            if (at > word) {
                scale = scaleOf(QStringView(m_text).sliced(word, at - word));
                if (scale == 0 || (previous != 0 && scale >= previous)) return std::nullopt;
            } else {
                if (at != m_text.size() || previous <= 1) return std::nullopt;
                scale = previous / 60;
            }
            if (const auto seconds = secondsOf(*count, scale))
                total.seconds += *seconds;
            else
                total.wholeSeconds = false;
            previous = scale;
            skipBlanks(at);
        }
        return total;
    }

private:
    static bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
    static bool isLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
    void skipDigits(qsizetype& at) const {
        while (at < m_text.size() && isDigit(m_text[at])) ++at;
    }
    void skipBlanks(qsizetype& at) const {
        while (at < m_text.size() && m_text[at] == u' ') ++at;
    }

    // "5" or "1.5"; nothing when no digit stands at `at`, or none after a point.
    std::optional<Count> readCount(qsizetype& at) const {
        const QStringView text(m_text);
        const qsizetype start = at;
        skipDigits(at);
        if (at == start) return std::nullopt;
        Count count{text.sliced(start, at - start), {}};
        if (at < m_text.size() && m_text[at] == u'.') {
            const qsizetype fraction = ++at;
            skipDigits(at);
            if (at == fraction) return std::nullopt;
            count.fraction = text.sliced(fraction, at - fraction);
        }
        return count;
    }

    const QString& m_text;
};

// subject: the text as the error names it; hint: the error adds the forms a time is written in.
TimeArgument parseTime(const QString& text, const QString& subject, bool hint) {
    if (text.size() > MostCharacters)
        return {std::nullopt,
                QCoreApplication::translate("CommandLine", "%1 is longer than %2 characters")
                    .arg(subject, QString::number(MostCharacters))};
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {std::nullopt, QCoreApplication::translate("CommandLine", "the time is empty")};
    if (t.startsWith(u'-'))
        return failure(QT_TRANSLATE_NOOP("CommandLine", "%1 is negative"), subject);

    // Read left to right without going back more than one number, so the work grows with the
    // text's length and nothing else.
    TimeText read(t);
    if (const auto fields = read.clockFields()) {
        const QStringList& f = *fields;
        if (f.size() == 1) return fromSeconds(number(f[0]) * 60, subject);
        const auto seconds = [&](const QString& field) -> std::optional<std::int64_t> {
            const std::int64_t n = number(field);
            if (n > 59) return std::nullopt;
            return n;
        };
        const char* const secondsBeyond =
            QT_TRANSLATE_NOOP("CommandLine", "%1 has seconds beyond 59");
        if (f.size() == 2) {
            const auto s = seconds(f[1]);
            if (!s) return failure(secondsBeyond, subject);
            return fromSeconds(number(f[0]) * 60 + *s, subject);
        }
        const auto min = seconds(f[1]);
        if (!min)
            return failure(QT_TRANSLATE_NOOP("CommandLine", "%1 has minutes beyond 59"), subject);
        const auto s = seconds(f[2]);
        if (!s) return failure(secondsBeyond, subject);
        return fromSeconds(number(f[0]) * 3600 + *min * 60 + *s, subject);
    }
    if (const auto units = read.unitTotal()) {
        if (!units->wholeSeconds)
            return failure(QT_TRANSLATE_NOOP("CommandLine", "%1 is not a whole number of seconds"),
                           subject);
        return fromSeconds(units->seconds, subject);
    }
    //: %1 names the text given: time "5:75x", or an agenda file's column and cell, as in:
    //: duration "5:75x"
    TimeArgument notATime = failure(QT_TRANSLATE_NOOP("CommandLine", "%1 is not a time"), subject);
    if (hint)
        //: %1 is a fault, as in: time "5:75x" is not a time. The forms are what the program
        //: reads: keep them as they are.
        notATime.error = QCoreApplication::translate(
                             "CommandLine", "%1; write 5, 5:30, 1:05:30, 90s, 10m or 1h30m")
                             .arg(notATime.error);
    return notATime;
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
    //: %1 is the time given, in quotes, as in: time "5:75" has seconds beyond 59
    return parseTime(text, QCoreApplication::translate("CommandLine", "time %1").arg(quoted(text)),
                     true);
}

TimeArgument parseTimeArgument(const QString& text, const QString& subject) {
    return parseTime(text, subject, false);
}

TimeArgument parseAmountArgument(const QString& text) {
    const QString t = text.trimmed();
    const bool negative = t.startsWith(u'-');
    const QString magnitude = negative || t.startsWith(u'+') ? t.mid(1) : t;
    // The sign is taken off here, so "--5" or "+-5" reads as a negative time and fails.
    const TimeArgument parsed = parseTimeArgument(magnitude);
    if (!parsed.seconds)
        return {std::nullopt, QCoreApplication::translate("CommandLine", "cannot add %1: %2")
                                  .arg(quoted(text), parsed.error)};
    return {negative ? -*parsed.seconds : *parsed.seconds, {}};
}

}  // namespace remote
