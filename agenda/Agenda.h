#pragma once

#include "agenda/Segment.h"
#include "main/CountdownFace.h"
#include "main/Rundown.h"

#include <QDateTime>
#include <QObject>

class WallClock;

namespace agenda {

// The countdown the face counts for a segment.
countdown::Segment onFace(const Segment& segment);

// Runs an agenda on the countdown: loads each segment onto the face, notes each run's start,
// pauses, time added and end by the wall clock as the face changes, and goes on to the next
// segment at zero when the segment says so, or at GO after its end.
class Agenda : public QObject, public countdown::Rundown {
    Q_OBJECT

public:
    Agenda(countdown::Face& face, const WallClock& clock);

    // The agenda Timer.ini names, as at the last start; silence when there is none or it no
    // longer reads.
    void loadStored();
    // The program ends: the report is written while the agenda stays for the next start.
    void finish();

    bool isLoaded() const override { return !m_segments.isEmpty(); }
    QString file() const override { return m_file; }
    QList<countdown::RundownSegment> segments() const override;
    int current() const override { return isLoaded() ? m_current : -1; }
    QList<countdown::RundownRun> runs() const override { return m_runs; }
    int overUnder() const override;
    qint64 now() const override;
    QTimeZone zone() const override;

    bool load(const QString& path, QStringList* faults) override;
    void close() override;
    void next() override;
    void previous() override;
    bool goTo(int segment, QString* error) override;
    QList<countdown::AgendaRow> rows() const override;
    QString rowFault(const countdown::AgendaRow& row) const override;
    bool saveRows(const QList<countdown::AgendaRow>& rows, const QString& path,
                  QString* error) override;
    QString report() const override;
    std::optional<QString> saveReport(QString* error) override;
    QMetaObject::Connection onChange(QObject* context, std::function<void()> slot) override;

signals:
    void Changed();

private:
    // The segments as the agenda of the file at path, ready at the first.
    void take(const QList<Segment>& segments, const QString& path);
    // The edited segments in place of the loaded ones, the one running left running.
    void takeEdited(const QList<countdown::AgendaRow>& rows, const QList<Segment>& segments,
                    const QString& path);
    // What GO after the current segment's end does.
    void followOn();
    // Readies that segment on the face; the run of the one before ends if it had not.
    void makeReady(int segment);
    // Follows the face: a run begins at GO, pauses and goes on, and ends at zero, at RESET or
    // when another segment is made ready.
    void faceChanged();
    void beginRun();
    void endRun();
    // At GO after a segment's end, or at its zero when it goes on by itself.
    void startNext();
    void unload();

    countdown::Face& m_face;
    const WallClock& m_clock;
    QList<Segment> m_segments;
    // Segments an edit removed while they had runs: the report still names them. A run's
    // segment past the last of m_segments is one of these.
    QList<Segment> m_retired;
    // The segment running was removed by an edit: it runs on until RESET or GO after its end
    // readies m_current in its place.
    bool m_orphan = false;
    QString m_file;
    QDateTime m_loaded;
    int m_current = 0;
    QList<countdown::RundownRun> m_runs;
    bool m_runOpen = false;
    countdown::State m_last = countdown::State::Ready;
    bool m_reporting = false;  // the runs since the last report are not yet written
};

}  // namespace agenda
