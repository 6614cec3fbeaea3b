// What the time's colour says from across the room: the stage it is in, and the flash at
// zero and over time.
#include "global/mGlobal.h"
#include "main/Main.h"
#include "main/TimeFlash.h"

#include <QDateTime>

using countdown::Stage;
using mGlobal::State;

namespace {

forms::Color fromRgb(unsigned rgb) {
    return forms::rgb(int(rgb >> 16), int(rgb >> 8), int(rgb));
}

forms::Color stageColour(Stage stage) {
    switch (stage) {
        case Stage::Normal:
            return fromRgb(State.TimeColour);
        case Stage::Caution:
            return fromRgb(State.CautionColour);
        case Stage::Warning:
            return fromRgb(State.WarningColour);
        case Stage::Overtime:
            return fromRgb(State.OvertimeColour);
    }
    return forms::White;
}

// The stage as a screen reader tells it; countdown::stageName is what the bus and the page
// carry. The normal stage is nothing to tell.
QString spokenStage(Stage stage) {
    switch (stage) {
        case Stage::Normal:
            return {};
        case Stage::Caution:
            //: the countdown's stage as a screen reader tells it: the caution time has come
            return Main::tr("caution");
        case Stage::Warning:
            //: the countdown's stage as a screen reader tells it: the warning time has come
            return Main::tr("warning");
        case Stage::Overtime:
            //: the countdown's stage as a screen reader tells it: counting past zero
            return Main::tr("overtime");
    }
    return {};
}

}  // namespace

bool Main::CautionActive() const {
    const bool on = State.IsCaution || (m_segment && m_segment->caution);
    return on && CautionTimeNow() > WarnTimeNow();
}

Stage Main::StageOf(int remaining) const {
    if (remaining <= WarnTimeNow()) return Stage::Warning;
    if (remaining <= CautionTimeNow()) return Stage::Caution;
    return Stage::Normal;
}

void Main::ShowStage(Stage stage) {
    const bool changed = stage != m_stage;
    m_stage = stage;
    m_timeColour = stageColour(stage);
    PaintTimeLabels();
    // Assistive technology hears of the stage once, never of a flash.
    if (changed) setAccessibleDescription(spokenStage(stage));
    emit ClockChanged();
}

void Main::ShowFlash() {
    bool on = false;
    if (m_overtime && !State.IsStopped) on = countdown::flashFrame(State.FlashAt, *m_overtime);
    // Stopped at zero there is no time over to flash.
    else if (State.IsStopped && m_stoppedAs == countdown::State::Expired &&
             State.FlashAt != settings::FlashAt::Never)
        on = countdown::flashFrame(settings::FlashAt::Zero, EpochSecond() - m_zeroSecond);
    if (on == m_flashOn) return;
    m_flashOn = on;
    PaintTimeLabels();
    emit ClockChanged();
}

void Main::PaintTimeLabels() {
    const forms::Color text = m_flashOn ? forms::Black : m_timeColour;
    QPalette palette = lblTimer->palette();
    palette.setColor(QPalette::WindowText, forms::toQColor(text));
    // The background it inherits when it does not flash, which a grab of the label draws.
    palette.setColor(QPalette::Window,
                     m_flashOn ? forms::toQColor(m_timeColour)
                               : lblTimer->parentWidget()->palette().color(QPalette::Window));
    lblTimer->setPalette(palette);
    lblTimer->setAutoFillBackground(m_flashOn);
    lblTimerBig->setBackColor(m_flashOn ? m_timeColour : forms::Black);
    lblTimerBig->setForecolor(text);
}

void Main::tFlash_Timer() {
    tFlash.stop();
    ShowFlash();
    const bool atZero = State.IsStopped && m_stoppedAs == countdown::State::Expired;
    if (!atZero || EpochSecond() - m_zeroSecond >= countdown::FlashSeconds - 1) return;
    // At the wall clock's next second, a little after it, as the clock's own steps.
    const qint64 ms = m_clock.EpochMs();
    tFlash.start(int(1000 - (ms % 1000 + 1000) % 1000) + 2);
}
