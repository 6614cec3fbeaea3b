#include "main/WallClock.h"

#include <QTime>

int SystemClock::TimeOfDay() const {
    return QTime::currentTime().msecsSinceStartOfDay() / 1000;
}
