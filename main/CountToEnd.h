#pragma once

#include <QString>
#include <QTime>
#include <QTimeZone>
#include <optional>

namespace countdown {

// The instant, in seconds since the epoch, of the next time zone's clock shows clock after
// nowMs: today while it is still ahead, else tomorrow. Nothing, with why, when that is now or
// less than a second ahead, or more than 23:59:59 away (tomorrow's, on a day the clock is put
// back).
std::optional<qint64> endOfCountTo(QTime clock, qint64 nowMs, const QTimeZone& zone,
                                   QString* error);

}  // namespace countdown
