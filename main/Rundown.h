#pragma once

#include <QList>
#include <QMetaObject>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <functional>
#include <optional>

class QObject;

namespace countdown {

// A segment as the window, the command line, the bus and the page show it.
struct RundownSegment {
    QString title;
    QString planned;  // "0:20:00", or "until 14:30"
    QString note;
};

// One run of a segment, by the wall clock: a segment run twice has two, one never started none.
struct RundownRun {
    int segment = 0;              // from 0
    qint64 started = 0;           // seconds since the epoch
    std::optional<qint64> ended;  // empty while it runs
    int planned = 0;  // seconds it was to run: its duration, or from its start to its end
    int paused = 0;   // seconds, the pauses that ended
    std::optional<qint64> pausedSince;  // while it is paused
    int added = 0;                      // seconds, signed
    // What it ran, its pauses left out, and that against what it was to run (positive:
    // over); until it ends, as it stands at now.
    int actual(qint64 now) const;
    int overUnder(qint64 now) const;
};

// A segment as the agenda's editor shows it: its cells as text, as the agenda file holds them.
struct AgendaRow {
    QString title;
    QString time;     // how long it runs, "0:20:00", or the time of day it ends, "until 14:30"
    QString warning;  // empty: the settings' warning time
    QString caution;  // empty: the settings' caution time
    QString then;     // "wait" (or empty) or "go"
    QString message;
    QString note;
    // The loaded agenda's segment the row was made from (from 0); -1 for a row added since.
    // What lets an edit keep the segment that runs, and the runs, with their segments.
    int source = -1;
    bool operator==(const AgendaRow&) const = default;
};

// The agenda: named segments, each a countdown of its own, run one after another, with their
// planned and actual times. What the window, the command line, the bus and the page see of it;
// segments are numbered from 0 here and from 1 wherever a person or a script sees them.
class Rundown {
public:
    virtual bool isLoaded() const = 0;
    // The agenda file's path; empty when none is loaded.
    virtual QString file() const = 0;
    virtual QList<RundownSegment> segments() const = 0;
    // The segment the countdown is; -1 when no agenda is loaded.
    virtual int current() const = 0;
    virtual QList<RundownRun> runs() const = 0;
    // The agenda's over or under so far, in seconds (positive: over): the runs that ended, and
    // the one running once it has run over.
    virtual int overUnder() const = 0;
    // The wall clock's second, as the runs count it, and the zone that makes it local.
    virtual qint64 now() const = 0;
    virtual QTimeZone zone() const = 0;

    // Loads the agenda file, in place of the one loaded, ready at its first segment. False,
    // with a line for each fault, for a file that does not read; nothing changes then.
    virtual bool load(const QString& path, QStringList* faults) = 0;
    // Writes the report and goes back to the set time.
    virtual void close() = 0;
    // Makes the next or the previous segment ready; nothing at the end of the list.
    virtual void next() = 0;
    virtual void previous() = 0;
    // Makes that segment ready; false, with why, for one that is not in the agenda.
    virtual bool goTo(int segment, QString* error) = 0;
    // The report as CSV: a row for each run.
    virtual QString report() const = 0;
    // Writes the report beside the agenda file (or in the settings folder when that folder
    // cannot be written); its path, or nothing with why.
    virtual std::optional<QString> saveReport(QString* error) = 0;

    // The loaded agenda's segments as rows to edit, each with its source; none when no agenda
    // is loaded.
    virtual QList<AgendaRow> rows() const = 0;
    // Why the row cannot be a segment, in the words of the agenda file's faults; empty when it
    // can.
    virtual QString rowFault(const AgendaRow& row) const = 0;
    // Writes the rows to path as an agenda file and makes them the agenda, path its file. The
    // segment that runs keeps running, a changed time taking effect at its RESET or the next
    // time it runs; one removed runs on as it was, and the nearest segment left (the one after
    // it, else the one before) takes its place at RESET or GO after its end. Runs keep their
    // segments; a removed segment's runs name it past the last. False, with why ("row 2: no
    // title"), for rows that cannot be an agenda or a file that cannot be written; nothing
    // changes then.
    virtual bool saveRows(const QList<AgendaRow>& rows, const QString& path, QString* error) = 0;

    // Calls slot whenever the agenda, its current segment or its runs may have changed.
    virtual QMetaObject::Connection onChange(QObject* context, std::function<void()> slot) = 0;

protected:
    ~Rundown() = default;
};

}  // namespace countdown
