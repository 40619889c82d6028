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

/// Monotonic real time since the clock was made.
class RealClock final : public IClock {
public:
    RealClock();
    double Milliseconds() const override;

private:
    double m_start;
};

/// Time that moves only when told to.
class VirtualClock final : public IClock {
public:
    explicit VirtualClock(double start = 0.0) : m_now(start) {}
    double Milliseconds() const override { return m_now; }
    void Advance(double milliseconds) { m_now += milliseconds; }
    void Set(double milliseconds) { m_now = milliseconds; }

private:
    double m_now;
};

}  // namespace platform
