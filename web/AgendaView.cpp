/*
 * Builds the agenda object the page gets: for each segment of a loaded rundown, its number from 1,
 * title, planned time, note and the runs made of it, with run clock times in the rundown's time
 * zone. Runs are matched to segments by index, so each segment scans the whole run list. An
 * unloaded rundown gives an empty object.
 */
#include "web/AgendaView.h"

#include "main/Rundown.h"
#include "settings/ValueForms.h"

#include <QDateTime>
#include <QJsonArray>

namespace web {

namespace {

// Only the time of day is kept, so a run that starts on a different day shows just its clock.
QString clockOf(qint64 seconds, const QTimeZone& zone) {
    return QDateTime::fromSecsSinceEpoch(seconds, zone).toString(u"HH:mm:ss");
}

QJsonObject runJson(const countdown::RundownRun& run, qint64 now, const QTimeZone& zone) {
    QJsonObject json{{"started", clockOf(run.started, zone)},
                     {"planned", settings::formatTime(run.planned)},
                     {"actual", settings::formatTime(run.actual(now))},
                     {"overUnder", settings::formatSignedTime(run.overUnder(now))}};
    // A run that has ended gets its end clock; one still going gets "running" instead, never both.
    if (run.ended)
        json.insert("ended", clockOf(*run.ended, zone));
    else
        json.insert("running", true);
    return json;
}

}  // namespace

QJsonObject agendaJson(const countdown::Rundown& rundown) {
    if (!rundown.isLoaded()) return {};
    // Read once, so every run in one answer is measured at the same moment.
    const qint64 now = rundown.now();
    const QList<countdown::RundownRun> runs = rundown.runs();
    QJsonArray segments;
    const QList<countdown::RundownSegment> list = rundown.segments();
    for (int i = 0; i < list.size(); ++i) {
        QJsonArray ran;
        for (const countdown::RundownRun& run : runs)
            if (run.segment == i) ran.append(runJson(run, now, rundown.zone()));
        QJsonObject segment{{"n", i + 1},
                            {"title", list[i].title},
                            {"planned", list[i].planned},
                            {"note", list[i].note},
                            {"runs", ran}};
        if (i == rundown.current()) segment.insert("current", true);
        segments.append(segment);
    }
    // current() is a 0-based index, compared with i above; adding one makes it match a segment's
    // "n".
    return {{"current", rundown.current() + 1},
            {"segmentCount", int(list.size())},
            {"overUnder", settings::formatSignedTime(rundown.overUnder())},
            {"segments", segments}};
}

}  // namespace web
