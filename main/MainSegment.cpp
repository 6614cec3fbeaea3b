// An agenda's segment in place of the set time: its time or its end, and its own warning and
// caution times.
#include "global/mGlobal.h"
#include "main/CountToEnd.h"
#include "main/Main.h"

using mGlobal::State;

void Main::loadSegment(const countdown::Segment& segment) {
    CloseTimesUpBox();
    m_segment = segment;
    bReset_Click();
}

void Main::updateSegment(const countdown::Segment& segment) {
    m_segment = segment;
    // The start time others show is the segment's now.
    emit ClockChanged();
}

void Main::unloadSegment() {
    CloseTimesUpBox();
    m_segment.reset();
    bReset_Click();
}

int Main::SetTimeNow() const {
    if (!m_segment) return State.SetTime;
    if (m_segment->seconds) return *m_segment->seconds;
    if (!m_segment->end) return State.SetTime;
    // Ready, an end shows what is left until it; an end now has nothing left.
    const auto end =
        countdown::endOfCountTo(*m_segment->end, m_clock.EpochMs(), m_clock.Zone(), nullptr);
    return end ? int(*end - EpochSecond()) : 0;
}

int Main::WarnTimeNow() const {
    return m_segment && m_segment->warning ? *m_segment->warning : State.WarnTime;
}

int Main::CautionTimeNow() const {
    return m_segment && m_segment->caution ? *m_segment->caution : State.CautionTime;
}
