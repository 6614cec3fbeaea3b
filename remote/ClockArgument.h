#pragma once

#include <QString>
#include <QTime>
#include <optional>

namespace remote {

// A time of day to count to, as --until, the bus's CountTo and the page give it: "14:30",
// "14:30:15", or on the twelve-hour clock "2:30pm", "2:30 pm", "2:30 PM" (12:00am is
// midnight, 12:00pm noon).
struct ClockArgument {
    std::optional<QTime> time;  // when the text reads as one
    QString error;              // one line naming what is wrong, otherwise
};

ClockArgument parseClockArgument(const QString& text);
// The same, the error said of subject in place of "time of day \"25:00\"" and naming no forms to
// write one in: an agenda file names the column and its cell.
ClockArgument parseClockArgument(const QString& text, const QString& subject);

}  // namespace remote
