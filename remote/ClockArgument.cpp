#include "remote/ClockArgument.h"

#include "remote/TimeArgument.h"

#include <QCoreApplication>

namespace remote {

namespace {

// Far more than any time of day needs.
constexpr int MostCharacters = 32;

// why: a fault said of the subject, %1, and nothing else.
ClockArgument failure(const char* why, const QString& subject) {
    return {std::nullopt, QCoreApplication::translate("CommandLine", why).arg(subject)};
}

// One or two digits at `at`, moved past them; nothing when none stands there.
std::optional<int> twoDigits(QStringView text, qsizetype& at, bool exactlyTwo) {
    const qsizetype start = at;
    while (at < text.size() && at - start < 2 && text[at] >= u'0' && text[at] <= u'9') ++at;
    if (at == start || (exactlyTwo && at - start != 2)) return std::nullopt;
    return text.sliced(start, at - start).toInt();
}

// subject: the text as the error names it; hint: the error adds the forms a time of day is
// written in.
ClockArgument parseClock(const QString& text, const QString& subject, bool hint) {
    if (text.size() > MostCharacters)
        return {std::nullopt,
                QCoreApplication::translate("CommandLine", "%1 is longer than %2 characters")
                    .arg(subject, QString::number(MostCharacters))};
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {std::nullopt,
                QCoreApplication::translate("CommandLine", "the time of day is empty")};
    const auto notAClock = [&] {
        ClockArgument fault =
            failure(QT_TRANSLATE_NOOP("CommandLine", "%1 is not a time of day"), subject);
        if (hint)
            //: %1 is a fault, as in: time of day "25.00" is not a time of day. The forms are
            //: what the program reads: keep them as they are.
            fault.error =
                QCoreApplication::translate("CommandLine", "%1; write 14:30, 14:30:15 or 2:30pm")
                    .arg(fault.error);
        return fault;
    };

    // One pass, left to right: hours, minutes, optional seconds, optional am or pm.
    const QStringView v(t);
    qsizetype at = 0;
    const auto hours = twoDigits(v, at, false);
    if (!hours || at >= v.size() || v[at] != u':') return notAClock();
    ++at;
    const auto minutes = twoDigits(v, at, true);
    if (!minutes) return notAClock();
    int seconds = 0;
    if (at < v.size() && v[at] == u':') {
        ++at;
        const auto s = twoDigits(v, at, true);
        if (!s) return notAClock();
        seconds = *s;
    }
    while (at < v.size() && v[at] == u' ') ++at;
    const QStringView half = v.sliced(at);
    const bool am = half.compare(QLatin1String("am"), Qt::CaseInsensitive) == 0;
    const bool pm = half.compare(QLatin1String("pm"), Qt::CaseInsensitive) == 0;
    if (!half.isEmpty() && !am && !pm) return notAClock();

    if (*minutes > 59)
        return failure(QT_TRANSLATE_NOOP("CommandLine", "%1 has minutes beyond 59"), subject);
    if (seconds > 59)
        return failure(QT_TRANSLATE_NOOP("CommandLine", "%1 has seconds beyond 59"), subject);
    int hour = *hours;
    if (am || pm) {
        if (hour < 1 || hour > 12)
            //: am and pm are what the program reads: keep them as they are.
            return failure(QT_TRANSLATE_NOOP("CommandLine",
                                             "%1 has an hour that is not 1 to 12 before am or pm"),
                           subject);
        hour = hour % 12 + (pm ? 12 : 0);
    } else if (hour > 23) {
        return failure(QT_TRANSLATE_NOOP("CommandLine", "%1 has hours beyond 23"), subject);
    }
    return {QTime(hour, *minutes, seconds), {}};
}

}  // namespace

ClockArgument parseClockArgument(const QString& text) {
    //: %1 is the time of day given, in quotes, as in: time of day "25:00" has hours beyond 23
    return parseClock(
        text, QCoreApplication::translate("CommandLine", "time of day %1").arg(quoted(text)), true);
}

ClockArgument parseClockArgument(const QString& text, const QString& subject) {
    return parseClock(text, subject, false);
}

}  // namespace remote
