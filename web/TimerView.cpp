#include "web/TimerView.h"

#include "main/Main.h"
#include "main/mGlobal.h"
#include "remote/TimerControl.h"
#include "settings/ValueForms.h"

namespace web {

QJsonObject TimerView::toJson() const {
    return {{"state", state},       {"remaining", remaining}, {"setTime", setTime},
            {"warnTime", warnTime}, {"isTicking", isTicking}, {"shown", shown},
            {"colour", colour}};
}

TimerView viewOf(const Main& form, const remote::TimerControl& control) {
    using mGlobal::State;
    TimerView v;
    v.state = control.state();
    v.remaining = control.remainingTime();
    v.setTime = settings::formatTime(State.SetTime);
    v.warnTime = settings::formatTime(State.WarnTime);
    v.isTicking = State.IsTicking;
    // The compact label carries the same text and colour as the big one, shown or not.
    v.shown = form.lblTimer->text();
    v.colour = form.lblTimer->palette().color(QPalette::WindowText).name();
    return v;
}

}  // namespace web
