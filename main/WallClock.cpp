#include "main/WallClock.h"

#include <QDateTime>
#include <QTime>

int SystemClock::TimeOfDay() const {
    return QTime::currentTime().msecsSinceStartOfDay() / 1000;
}

qint64 SystemClock::EpochMs() const {
    return QDateTime::currentMSecsSinceEpoch();
}

QTimeZone SystemClock::Zone() const {
    return QTimeZone::systemTimeZone();
}
