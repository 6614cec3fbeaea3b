#pragma once

#include <QString>
#include <optional>

namespace remote {

// The time given on the command line or to SetTime: "5" (minutes), "5:30" (minutes and
// seconds), "1:05:30", or counts of hours, minutes and seconds in that order, such as "90s",
// "5 min", "1h30m", "1h 5m 30s", "1h30" (the last count without a unit is of the next smaller
// unit) or "1.5h" (a fraction that comes to whole seconds); from 0:00:01 to 23:59:59.
struct TimeArgument {
    std::optional<int> seconds;  // of the countdown, when the text reads as one
    QString error;               // one line naming what is wrong, otherwise
};

TimeArgument parseTimeArgument(const QString& text);
// The same, the error said of subject in place of "time \"5:75\"" and naming no forms to write a
// time in: an agenda file names the column and its cell.
TimeArgument parseTimeArgument(const QString& text, const QString& subject);

// An amount to add to a running countdown: a time as above with an optional sign, "1m",
// "-30s", "+1:00"; its seconds are negative when it takes time away.
TimeArgument parseAmountArgument(const QString& text);

// The text as it may stand in a one-line message: quoted, control characters shown as
// '?', long texts cut short.
QString quoted(const QString& text);

}  // namespace remote
