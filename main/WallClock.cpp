/*
 * Gives the countdown the machine's current instant and local zone.
 */
#include "main/WallClock.h"

#include <QDateTime>

qint64 SystemClock::EpochMs() const {
    return QDateTime::currentMSecsSinceEpoch();
}

QTimeZone SystemClock::Zone() const {
    return QTimeZone::systemTimeZone();
}
