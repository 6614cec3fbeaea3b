#pragma once

#include "agenda/Segment.h"
#include "main/Rundown.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

// The report of an agenda's runs, for a spreadsheet: one row a run, in the order they started.
namespace agenda {

// Columns: title, planned, started, ended, actual, paused, added, over/under. Lengths of time
// are H:MM:SS (added and over/under signed, + for more), times of day HH:MM:SS in zone; a run
// still going shows no end and its figures as they stand at now.
QString reportText(const QList<Segment>& segments, const QList<countdown::RundownRun>& runs,
                   qint64 now, const QTimeZone& zone);

// "NAME-report-YYYY-MM-DD-HHMM.csv" for the agenda file and the local time it was loaded, in
// folder.
QString reportPath(const QString& agendaPath, const QDateTime& loaded, const QString& folder);

}  // namespace agenda
