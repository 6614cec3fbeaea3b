/*
 * Takes a snapshot of the face and the agenda as the page shows it and turns it into JSON. viewOf
 * fills the timer fields from the face, then the segment fields only when an agenda is loaded and
 * its current index is in range; toJson mirrors that, writing optional fields only when they are
 * set, so the page must read a missing key as false or empty.
 */
#include "web/TimerView.h"

#include "main/CountdownFace.h"
#include "main/Rundown.h"
#include "settings/ValueForms.h"

namespace web {

QJsonObject TimerView::toJson() const {
    QJsonObject json{{"state", state},       {"remaining", remaining}, {"setTime", setTime},
                     {"warnTime", warnTime}, {"isTicking", isTicking}, {"shown", shown},
                     {"colour", colour},     {"stage", stage}};
    // Only true is written; a missing key means off.
    if (flash) json.insert("flash", true);
    if (!overtime.isEmpty()) json.insert("overtime", overtime);
    if (!until.isEmpty()) json.insert("until", until);
    // The dismissal and flash go out only with a message.
    if (!message.isEmpty()) {
        json.insert("message", message);
        json.insert("messageDismissed", messageDismissed);
        if (messageFlashes) json.insert("messageFlash", true);
    }
    // segment is above 0 only when viewOf found a valid current segment.
    if (segment > 0) {
        json.insert("segment", segment);
        json.insert("segmentCount", segmentCount);
        json.insert("segmentTitle", segmentTitle);
        json.insert("overUnder", overUnder);
        if (!segmentActual.isEmpty()) {
            json.insert("segmentActual", segmentActual);
            json.insert("segmentOverUnder", segmentOverUnder);
        }
    }
    return json;
}

TimerView viewOf(const countdown::Face& face, const countdown::Rundown& rundown) {
    TimerView v;
    v.state = countdown::stateName(face.state());
    v.remaining = settings::formatTime(face.remainingTime());
    // Either test suffices, so an overtime above zero is told whatever the state.
    if (face.state() == countdown::State::Overtime || face.overtime() > 0)
        v.overtime = settings::formatTime(face.overtime());
    if (const auto end = face.endTime()) v.until = end->toString(u"HH:mm:ss");
    v.setTime = settings::formatTime(face.startTime());
    v.warnTime = settings::formatTime(face.warnTime());
    v.isTicking = face.isTicking();
    v.shown = face.shownText();
    v.colour = face.shownColour().name();
    v.stage = countdown::stageName(face.stage());
    v.flash = face.flashOn();
    v.message = face.message();
    v.messageFlashes = face.messageFlashes();
    if (const auto dismissed = face.messageDismissed())
        v.messageDismissed = dismissed->toString(u"HH:mm:ss");
    const int current = rundown.current();
    const QList<countdown::RundownSegment> segments = rundown.segments();
    // Returning here leaves segment at 0, so toJson leaves out every agenda key.
    if (!rundown.isLoaded() || current < 0 || current >= segments.size()) return v;
    // Index 0 is shown as segment 1.
    v.segment = current + 1;
    v.segmentCount = int(segments.size());
    v.segmentTitle = segments[current].title;
    v.overUnder = settings::formatSignedTime(rundown.overUnder());
    const QList<countdown::RundownRun> runs = rundown.runs();
    // When the last run belongs to another segment or has ended, the actual time and its over or
    // under stay empty and are left out.
    if (!runs.isEmpty() && runs.last().segment == current && !runs.last().ended) {
        // One reading of now for both, so the actual time and its over or under agree.
        const qint64 now = rundown.now();
        v.segmentActual = settings::formatTime(runs.last().actual(now));
        v.segmentOverUnder = settings::formatSignedTime(runs.last().overUnder(now));
    }
    return v;
}

}  // namespace web
