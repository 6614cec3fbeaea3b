#include "main/CountToEnd.h"

#include "settings/ValueForms.h"

#include <QCoreApplication>
#include <QDateTime>

namespace countdown {

std::optional<qint64> endOfCountTo(QTime clock, qint64 nowMs, const QTimeZone& zone,
                                   QString* error) {
    const QDate today = QDateTime::fromMSecsSinceEpoch(nowMs, zone).date();
    qint64 endMs = QDateTime(today, clock, zone).toMSecsSinceEpoch();
    // Within the second now running, the time is now, not tomorrow.
    if (endMs > nowMs - 1000 && endMs < nowMs + 1000) {
        if (error)
            //: the time of day asked for, as 14:30:00
            *error = QCoreApplication::translate(
                         "Main", "cannot count to %1: it is now or less than a second ahead")
                         .arg(clock.toString(QStringLiteral("HH:mm:ss")));
        return std::nullopt;
    }
    if (endMs < nowMs) endMs = QDateTime(today.addDays(1), clock, zone).toMSecsSinceEpoch();
    const qint64 end = endMs / 1000;
    if (end - nowMs / 1000 > settings::kSecondsPerDay - 1) {
        if (error)
            //: the time of day asked for, as 14:30:00
            *error = QCoreApplication::translate(
                         "Main", "cannot count to %1: it is more than 23:59:59 ahead")
                         .arg(clock.toString(QStringLiteral("HH:mm:ss")));
        return std::nullopt;
    }
    return end;
}

}  // namespace countdown
