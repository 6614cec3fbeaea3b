#include "web/TimerView.h"

#include "main/CountdownFace.h"
#include "settings/ValueForms.h"

namespace web {

QJsonObject TimerView::toJson() const {
    return {{"state", state},       {"remaining", remaining}, {"setTime", setTime},
            {"warnTime", warnTime}, {"isTicking", isTicking}, {"shown", shown},
            {"colour", colour}};
}

TimerView viewOf(const countdown::Face& face) {
    TimerView v;
    v.state = countdown::stateName(face.state());
    v.remaining = settings::formatTime(face.remainingTime());
    v.setTime = settings::formatTime(face.startTime());
    v.warnTime = settings::formatTime(face.warnTime());
    v.isTicking = face.isTicking();
    v.shown = face.shownText();
    v.colour = face.shownColour().name();
    return v;
}

}  // namespace web
