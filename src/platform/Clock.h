// Milliseconds for everything that paces the game: the real monotonic clock, or a virtual one that
// tests and repeatable runs advance by hand.
#pragma once

namespace platform {

/// A millisecond clock (a double, like the system tick count the game was paced by).
class IClock {
public:
    virtual ~IClock() = default;
    virtual double Milliseconds() const = 0;
};

/// Monotonic real time: milliseconds since the system started, like the tick count the game's
/// timers were written for (they treat a due time of 0 as long past).
class RealClock final : public IClock {
public:
    double Milliseconds() const override;
};

/// Time that moves only when told to. It starts well after 0, as a machine's uptime would.
class VirtualClock final : public IClock {
public:
    static constexpr double kStart = 100000.0;

    explicit VirtualClock(double start = kStart) : m_now(start) {}
    double Milliseconds() const override { return m_now; }
    void Advance(double milliseconds) { m_now += milliseconds; }
    void Set(double milliseconds) { m_now = milliseconds; }

private:
    double m_now;
};

}  // namespace platform
