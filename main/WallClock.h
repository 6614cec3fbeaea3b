#pragma once

#include <QTimeZone>
#include <QtGlobal>

// The clock the countdown steps by. Tests give their own so they decide when the
// second changes.
class WallClock {
public:
    virtual ~WallClock() = default;
    // The instant, in milliseconds since the epoch, and the zone that makes it local: a
    // countdown to a time of day counts to an instant, whatever the local clock does.
    virtual qint64 EpochMs() const = 0;
    virtual QTimeZone Zone() const = 0;
};

// The machine's clock.
class SystemClock final : public WallClock {
public:
    qint64 EpochMs() const override;
    QTimeZone Zone() const override;
};
