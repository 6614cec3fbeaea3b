#pragma once

#include <QString>
#include <QTime>
#include <QtGlobal>
#include <optional>

namespace agenda {

// What the timer does when a segment's countdown reaches zero: wait for the speaker, or go on
// to the next segment at once.
enum class Then { Wait, Go };

// One named countdown of an agenda.
struct Segment {
    QString title;
    std::optional<int> duration;  // seconds, 1 to 86399
    std::optional<QTime> end;     // a time of day, when the segment ends at one instead
    std::optional<int> warning;   // seconds; empty: the settings' warning time
    std::optional<int> caution;   // seconds; empty: the settings' caution time
    QString message;              // shown to the speaker as the segment starts; empty: none
    Then then = Then::Wait;
    QString note;  // for the page's rundown only

    bool operator==(const Segment&) const = default;
};

// An agenda is planned by hand; a file beyond these is a mistake, not a longer agenda.
inline constexpr int MaxSegments = 200;
inline constexpr qint64 MaxFileBytes = 256 * 1024;

}  // namespace agenda
