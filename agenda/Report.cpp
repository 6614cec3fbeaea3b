/*
 * Builds the CSV report of an agenda's runs and the path it is saved under. reportText writes one
 * row per entry of runs, in the list's order, looks each title up in segments by the run's index
 * and quotes it with cell. Times of day come from clock in the given zone, and lengths of time
 * from the settings' formatters.
 */
#include "agenda/Report.h"

#include "settings/ValueForms.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace agenda {

namespace {

// Quoted as the agenda file quotes, so a title with a comma stays one cell.
QString cell(const QString& text) {
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r') && !text.contains(u';'))
        return text;
    return u'"' + QString(text).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString clock(qint64 epochSecond, const QTimeZone& zone) {
    return QDateTime::fromSecsSinceEpoch(epochSecond, zone).toString(u"HH:mm:ss");
}

}  // namespace

QString reportText(const QList<Segment>& segments, const QList<countdown::RundownRun>& runs,
                   qint64 now, const QTimeZone& zone) {
    QStringList lines{QStringLiteral("title,planned,started,ended,actual,paused,added,over/under")};
    for (const countdown::RundownRun& run : runs) {
        // A run whose index is not below the segment count gets an empty title instead of reading
        // past the list.
        const QString title =
            run.segment < segments.size() ? segments[run.segment].title : QString();
        lines << QStringList{cell(title),
                             settings::formatTime(run.planned),
                             clock(run.started, zone),
                             run.ended ? clock(*run.ended, zone) : QString(),
                             settings::formatTime(run.actual(now)),
                             settings::formatTime(run.paused),
                             settings::formatSignedTime(run.added),
                             settings::formatSignedTime(run.overUnder(now))}
                     .join(u',');
    }
    // Every line, the header and the last row included, ends with CRLF; with no runs the text is
    // the header line alone.
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

QString reportPath(const QString& agendaPath, const QDateTime& loaded, const QString& folder) {
    // completeBaseName drops only the last suffix, so "talk.v2.csv" gives a name beginning
    // "talk.v2-report-", followed by the loaded time.
    const QString name = QFileInfo(agendaPath).completeBaseName() + QStringLiteral("-report-") +
                         loaded.toString(u"yyyy-MM-dd-HHmm") + QStringLiteral(".csv");
    return QDir(folder).filePath(name);
}

}  // namespace agenda
