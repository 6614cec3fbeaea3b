// The agenda as rows of text to edit, each checked as the file's rows are, and the edited rows
// saved and taken as the agenda while its segment runs on.
#include "agenda/Agenda.h"
#include "agenda/AgendaFile.h"
#include "global/mGlobal.h"
#include "settings/SettingsKeys.h"
#include "settings/ValueForms.h"

#include <QCoreApplication>
#include <QFileInfo>

using countdown::AgendaRow;

namespace agenda {

namespace {

// An end in the time column: "until 14:30", as the rundown shows a planned end. The editor reads
// it back, so it is a word of the agenda's own, as the file's column names are.
constexpr QLatin1StringView Until("until");

QString timeText(const std::optional<int>& seconds) {
    return seconds ? settings::formatTime(*seconds) : QString();
}

// The row's cells as a file's row with every column would hold them.
SegmentCells cellsOf(const AgendaRow& row) {
    SegmentCells cells{row.title,   QString(),   QString(), row.warning,
                       row.caution, row.message, row.then,  row.note};
    const QString time = row.time.trimmed();
    if (time.startsWith(Until, Qt::CaseInsensitive))
        cells.end = time.mid(Until.size()).trimmed();
    else
        cells.duration = time;
    return cells;
}

}  // namespace

QList<AgendaRow> Agenda::rows() const {
    QList<AgendaRow> shown;
    for (qsizetype i = 0; i < m_segments.size(); ++i) {
        const Segment& s = m_segments[i];
        const QString time =
            s.end ? Until + u' ' + s.end->toString(s.end->second() ? u"HH:mm:ss" : u"HH:mm")
                  : timeText(s.duration);
        shown.append({s.title, time, timeText(s.warning), timeText(s.caution),
                      s.then == Then::Go ? QStringLiteral("go") : QStringLiteral("wait"), s.message,
                      s.note, int(i)});
    }
    return shown;
}

QString Agenda::rowFault(const AgendaRow& row) const {
    QStringList reasons;
    readSegment(cellsOf(row), &reasons);
    return reasons.join(QStringLiteral("; "));
}

bool Agenda::saveRows(const QList<AgendaRow>& rows, const QString& path, QString* error) {
    const auto refuse = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    if (rows.isEmpty())
        return refuse(QCoreApplication::translate("Agenda", "an agenda has at least one segment"));
    if (rows.size() > MaxSegments)
        return refuse(QCoreApplication::translate("Agenda", "an agenda has at most %1 segments")
                          .arg(MaxSegments));
    QList<Segment> segments;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QStringList reasons;
        const std::optional<Segment> segment = readSegment(cellsOf(rows[i]), &reasons);
        if (!segment)
            //: %1 is the row's number; %2 why it is not a segment.
            return refuse(QCoreApplication::translate("Agenda", "row %1: %2")
                              .arg(QString::number(i + 1), reasons.join(QStringLiteral("; "))));
        segments.append(*segment);
    }
    if (!saveAgenda(path, segments, error)) return false;
    if (isLoaded())
        takeEdited(rows, segments, path);
    else
        take(segments, path);
    return true;
}

void Agenda::takeEdited(const QList<AgendaRow>& rows, const QList<Segment>& segments,
                        const QString& path) {
    const qsizetype before = m_segments.size();
    // Where each loaded segment went; -1 for one removed.
    QList<int> moved(before, -1);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const int source = rows[i].source;
        if (source >= 0 && source < before && moved[source] < 0) moved[source] = int(i);
    }

    // Runs follow their segments; those of a removed segment, and of one retired before,
    // name it among the retired, past the last segment.
    QList<Segment> retired;
    QList<int> retiredFrom;  // the old number of each
    for (countdown::RundownRun& run : m_runs) {
        const int old = run.segment;
        if (old < before && moved[old] >= 0) {
            run.segment = moved[old];
            continue;
        }
        qsizetype at = retiredFrom.indexOf(old);
        if (at < 0) {
            retired.append(old < before ? m_segments[old] : m_retired.value(old - before));
            retiredFrom.append(old);
            at = retired.size() - 1;
        }
        run.segment = int(segments.size() + at);
    }

    // The segment running, or the nearest one kept: after it, else before it, else the first.
    int current = moved[m_current];
    const bool removed = current < 0;
    for (qsizetype i = m_current + 1; current < 0 && i < before; ++i) current = moved[i];
    for (qsizetype i = m_current - 1; current < 0 && i >= 0; --i) current = moved[i];
    if (current < 0) current = 0;

    m_segments = segments;
    m_retired = retired;
    const QString file = QFileInfo(path).absoluteFilePath();
    if (file != m_file) {
        m_file = file;
        mGlobal::SettingsFile.SaveKey(settings::keys::AgendaFile, m_file);
    }
    // Nothing counts yet: the countdown shows the segment as it now is.
    if (m_face.state() == countdown::State::Ready) {
        makeReady(current);
        return;
    }
    m_current = current;
    m_orphan = removed;
    followOn();
    m_face.updateSegment(onFace(m_segments[m_current]));
    emit Changed();
}

}  // namespace agenda
