/*
 * Gives each State and Stage enumerator the lowercase name the bus and the page use for it.
 */
#include "main/CountdownFace.h"

namespace countdown {

QString stateName(State state) {
    switch (state) {
        case State::Ready:
            return QStringLiteral("ready");
        case State::Running:
            return QStringLiteral("running");
        case State::Paused:
            return QStringLiteral("paused");
        case State::Expired:
            return QStringLiteral("expired");
        case State::Overtime:
            return QStringLiteral("overtime");
    }
    // An integer cast into the enum that matches no case falls out of the switch and gets an empty
    // string.
    return {};
}

QString stageName(Stage stage) {
    switch (stage) {
        case Stage::Normal:
            return QStringLiteral("normal");
        case Stage::Caution:
            return QStringLiteral("caution");
        case Stage::Warning:
            return QStringLiteral("warning");
        case Stage::Overtime:
            return QStringLiteral("overtime");
    }
    return {};
}

}  // namespace countdown
