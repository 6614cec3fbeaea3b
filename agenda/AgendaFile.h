#pragma once

#include "agenda/Segment.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The agenda file: the segments of an agenda as a CSV table, as a spreadsheet saves it.
//
// The text is UTF-8, with or without a byte-order mark, at most 256 KiB. Fields are separated
// by commas or by semicolons, whichever the header row uses; lines end with CRLF, LF or CR. A
// field in double quotes may hold separators and line breaks, and "" stands for a quote in it.
// Blanks around a field are ignored, and a row whose fields are all empty is skipped.
//
// The first row is the header: the names of the columns, in any order and any letter case.
//   title     the segment's name; required, and filled on every row
//   duration  how long the segment runs, as the command line writes a time: 5 (minutes),
//             5:30, 1:05:30, 90s, 10m, 1h30m; from 0:00:01 to 23:59:59
//   end       the time of day the segment runs to instead: 14:30, 14:30:15, 2:30pm
//             The header has at least one of duration and end, and every row fills exactly one.
//   warning   when the warning comes, as a time like duration; empty: the settings' time
//   caution   when the caution comes, likewise
//   message   a message shown to the speaker as the segment starts: one line, at most 120
//             characters
//   then      what happens at zero: wait (when empty) for the next segment to be started, or go
//             on to it at once; in any letter case
//   note      a note for the page's rundown
// A column of any other name is refused, so a misspelt column loses nothing unseen. A column
// with no name may stand in the header only if all its cells are empty. An agenda has from 1
// to 200 segments.
//
// A file that does not read is refused whole, with one line for each fault (the first 20, then
// how many more), naming the file and the physical line the row begins on:
//   agenda.csv:1: no title column
//   agenda.csv:4: duration "2O:00" is not a time
// A fault of the whole file, one that cannot be read or is too large, names no line.
namespace agenda {

// The segments of the text, or nothing when it does not read, with its faults in `faults`, one
// line each, naming fileName (a file's name, not its path).
std::optional<QList<Segment>> readAgenda(const QByteArray& bytes, const QString& fileName,
                                         QStringList* faults);

// One row's cells by column: what the row holds, or nothing for a column the table does not have.
struct SegmentCells {
    std::optional<QString> title, duration, end, warning, caution, message, then, note;
};

// The segment the cells make, or nothing, with each reason it cannot be one appended to
// reasons, as a file's fault lines say them but without the file and the line.
std::optional<Segment> readSegment(const SegmentCells& cells, QStringList* reasons);

// The file at path read whole, as readAgenda reads it; one fault line when it cannot be read or
// is too large.
std::optional<QList<Segment>> loadAgenda(const QString& path, QStringList* faults);

// A file that reads back to the same segments: UTF-8 with a byte-order mark (spreadsheets read
// it as UTF-8 only with one), commas, CRLF, a header of every column, fields quoted where they
// hold a separator, a quote or a line break. A duration, warning or caution is written h:mm:ss,
// an end HH:MM, or HH:MM:SS when it has seconds.
QByteArray agendaText(const QList<Segment>& segments);

// Writes agendaText to path through a temporary file, so a failure leaves the old file as it was.
bool saveAgenda(const QString& path, const QList<Segment>& segments, QString* error);

}  // namespace agenda
