#pragma once

// The clock the countdown steps by. Tests give their own so they decide when the
// second changes.
class WallClock {
public:
    virtual ~WallClock() = default;
    // The local time of day in whole seconds, 0 to 86399.
    virtual int TimeOfDay() const = 0;
};

// The machine's local time of day.
class SystemClock final : public WallClock {
public:
    int TimeOfDay() const override;
};
