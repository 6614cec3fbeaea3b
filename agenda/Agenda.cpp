/*
 * Runs a loaded agenda on the countdown face, one segment at a time. take, makeReady or startNext
 * put a segment on the face, and faceChanged, called on every face change, turns state changes
 * into runs that record start, pauses, added time and end by the wall clock. A run is open only
 * between beginRun and endRun, and the open run is always the last entry of m_runs. Readying
 * another segment, unloading or finishing closes that run first. Any begun run sets m_reporting,
 * so that finish or unload writes a report.
 */
#include "agenda/Agenda.h"

#include "agenda/AgendaFile.h"
#include "agenda/Report.h"
#include "global/mGlobal.h"
#include "main/WallClock.h"
#include "remote/CommandLine.h"
#include "settings/SettingsKeys.h"
#include "settings/ValueForms.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

using countdown::State;

namespace agenda {

countdown::Segment onFace(const Segment& segment) {
    return {segment.duration, segment.end, segment.warning, segment.caution};
}

namespace {

QString noAgenda() {
    return QCoreApplication::translate("Agenda", "no agenda is loaded");
}

// Data, untranslated: the page's agenda carries it as it is.
QString planned(const Segment& segment) {
    // The planned end is shown without seconds; a segment with neither end nor duration shows the
    // time formatted from 0.
    if (segment.end) return QStringLiteral("until ") + segment.end->toString(u"HH:mm");
    return settings::formatTime(segment.duration.value_or(0));
}

}  // namespace

Agenda::Agenda(countdown::Face& face, const WallClock& clock) : m_face(face), m_clock(clock) {
    m_face.onChange(this, [this] { faceChanged(); });
}

qint64 Agenda::now() const {
    const qint64 ms = m_clock.EpochMs();
    // Integer division truncates toward zero, so negative times are floored by hand: -1500 ms
    // gives -1 from the division and -500 from the remainder, so the result is -2, the second that
    // holds it.
    return ms / 1000 - (ms % 1000 < 0 ? 1 : 0);
}

QTimeZone Agenda::zone() const {
    return m_clock.Zone();
}

QList<countdown::RundownSegment> Agenda::segments() const {
    QList<countdown::RundownSegment> shown;
    for (const Segment& segment : m_segments)
        shown.append({segment.title, planned(segment), segment.note});
    return shown;
}

int Agenda::overUnder() const {
    int total = 0;
    const qint64 at = now();
    for (const countdown::RundownRun& run : m_runs) {
        const int over = run.overUnder(at);
        // An open run counts only once it is over its plan, so time saved is not credited before
        // the run ends.
        if (run.ended || over > 0) total += over;
    }
    return total;
}

void Agenda::loadStored() {
    const QString path = mGlobal::SettingsFile.GetKey(settings::keys::AgendaFile);
    if (path.isEmpty()) return;
    QStringList faults;
    // The faults are dropped: a stored agenda that no longer reads is not loaded, and nothing is
    // said.
    load(path, &faults);
}

bool Agenda::load(const QString& path, QStringList* faults) {
    auto segments = loadAgenda(path, faults);
    if (!segments) return false;
    take(*segments, path);
    return true;
}

void Agenda::take(const QList<Segment>& segments, const QString& path) {
    // The previous agenda's report is written before its segments are replaced.
    if (isLoaded()) unload();
    m_segments = segments;
    m_file = QFileInfo(path).absoluteFilePath();
    // Whole seconds from now(), in the clock's zone; saveReport passes it to reportPath with the
    // file.
    m_loaded = QDateTime::fromSecsSinceEpoch(now(), m_clock.Zone());
    mGlobal::SettingsFile.SaveKey(settings::keys::AgendaFile, m_file);
    makeReady(0);
}

void Agenda::close() {
    if (!isLoaded()) return;
    unload();
    // With the key gone, the next start loads no agenda.
    mGlobal::SettingsFile.DeleteKey(QString::fromLatin1(settings::keys::AgendaFile.section),
                                    QString::fromLatin1(settings::keys::AgendaFile.name));
    m_face.unloadSegment();
    emit Changed();
}

void Agenda::finish() {
    if (!isLoaded()) return;
    if (m_runOpen) endRun();
    if (m_reporting) saveReport(nullptr);
}

// The report of the agenda that goes, then nothing of it is left.
void Agenda::unload() {
    finish();
    m_face.setGoAfterEnd({});
    m_segments.clear();
    m_retired.clear();
    m_orphan = false;
    m_runs.clear();
    m_file.clear();
    m_current = 0;
}

void Agenda::next() {
    if (isLoaded() && m_current + 1 < m_segments.size()) makeReady(m_current + 1);
}

void Agenda::previous() {
    if (isLoaded() && m_current > 0) makeReady(m_current - 1);
}

bool Agenda::goTo(int segment, QString* error) {
    if (!isLoaded()) {
        if (error) *error = noAgenda();
        return false;
    }
    if (segment < 0 || segment >= m_segments.size()) {
        // The number is given from 1: goTo(5) on 3 segments reports segment 6 of 3.
        if (error) *error = remote::noSuchSegment(segment + 1, int(m_segments.size()));
        return false;
    }
    makeReady(segment);
    return true;
}

void Agenda::makeReady(int segment) {
    // The old run must end before m_current moves to the new segment.
    if (m_runOpen) endRun();
    m_current = segment;
    m_orphan = false;
    followOn();
    m_face.loadSegment(onFace(m_segments[segment]));
    // Taken after loading, so the next faceChanged compares against the new segment's state and
    // not the old one's.
    m_last = m_face.state();
    emit Changed();
}

void Agenda::followOn() {
    // After the last segment, GO runs it again as any countdown at its end.
    if (m_orphan || m_current + 1 < m_segments.size())
        m_face.setGoAfterEnd([this] { startNext(); });
    else
        m_face.setGoAfterEnd({});
}

void Agenda::startNext() {
    if (m_orphan) {
        // m_current already names the segment that took the removed one's place, so that segment
        // is readied, not the one after it.
        makeReady(m_current);
        m_face.go();
        return;
    }
    if (m_current + 1 >= m_segments.size()) return;
    makeReady(m_current + 1);
    m_face.go();
}

void Agenda::faceChanged() {
    if (!isLoaded()) return;
    const State state = m_face.state();
    // Added time is copied on every face change, even when the state stays the same.
    if (m_runOpen) m_runs.last().added = m_face.addedTime();
    if (state == m_last) return;
    const State was = m_last;
    m_last = state;
    const qint64 at = now();
    switch (state) {
        case State::Ready:
            if (m_runOpen) endRun();
            // RESET readied the segment that took the removed one's place.
            if (m_orphan) {
                m_orphan = false;
                followOn();
            }
            break;
        case State::Running:
            if (!m_runOpen) {
                beginRun();
            } else if (auto& run = m_runs.last(); run.pausedSince) {
                // Paused at 100 and resumed at 130 adds 30 seconds to the run's paused time.
                run.paused += int(at - *run.pausedSince);
                run.pausedSince.reset();
            }
            break;
        case State::Paused:
            if (m_runOpen) m_runs.last().pausedSince = at;
            break;
        case State::Expired:
        case State::Overtime: {
            // A removed segment waits at its end for GO to begin the one in its place.
            const Then then = m_orphan ? Then::Wait : m_segments[m_current].then;
            // Counting past zero, the speaker runs over until the next segment or RESET.
            if (m_runOpen && (state == State::Expired || was != State::Running || then == Then::Go))
                endRun();
            if (then == Then::Go && m_current + 1 < m_segments.size())
                // Once the face is done telling of its zero.
                QMetaObject::invokeMethod(this, &Agenda::startNext, Qt::QueuedConnection);
            break;
        }
    }
    emit Changed();
}

void Agenda::beginRun() {
    const Segment& segment = m_segments[m_current];
    countdown::RundownRun run;
    run.segment = m_current;
    run.started = now();
    // A segment with an end and no duration plans the time the face had left at GO.
    run.planned = segment.duration.value_or(m_face.remainingTime());
    m_runs.append(run);
    m_runOpen = true;
    m_reporting = true;
    if (!segment.message.isEmpty()) m_face.showMessage(segment.message, false, nullptr);
}

void Agenda::endRun() {
    countdown::RundownRun& run = m_runs.last();
    const qint64 at = now();
    if (run.pausedSince) {
        run.paused += int(at - *run.pausedSince);
        run.pausedSince.reset();
    }
    run.ended = at;
    m_runOpen = false;
}

QString Agenda::report() const {
    // Retired segments follow the current ones, so a run numbered past the last segment finds its
    // segment here.
    return reportText(m_segments + m_retired, m_runs, now(), m_clock.Zone());
}

std::optional<QString> Agenda::saveReport(QString* error) {
    if (!isLoaded()) {
        if (error) *error = noAgenda();
        return std::nullopt;
    }
    const QByteArray text = report().toUtf8();
    // Beside the agenda, or where the timer keeps its settings when that folder is not ours.
    for (const QString& folder : {QFileInfo(m_file).absolutePath(), mGlobal::SettingsFolder()}) {
        const QString path = reportPath(m_file, m_loaded, folder);
        QSaveFile file(path);
        // The file replaces any old one only when every byte is written and the commit succeeds.
        if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit()) {
            // Cleared only on success, so finish or unload tries again after a failure.
            m_reporting = false;
            return path;
        }
        if (error)
            //: %1 is the report's file, with its path; %2 why it cannot be written.
            *error = QCoreApplication::translate("Agenda", "cannot write the report %1: %2")
                         .arg(QDir::toNativeSeparators(path), file.errorString());
    }
    return std::nullopt;
}

QMetaObject::Connection Agenda::onChange(QObject* context, std::function<void()> slot) {
    return connect(this, &Agenda::Changed, context, std::move(slot));
}

}  // namespace agenda
