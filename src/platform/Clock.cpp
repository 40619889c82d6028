// The real clock on the system's monotonic time.
#include "platform/Clock.h"

#include <chrono>

namespace platform {

namespace {
double SteadyMilliseconds() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

RealClock::RealClock() : m_start(SteadyMilliseconds()) {}

double RealClock::Milliseconds() const { return SteadyMilliseconds() - m_start; }

}  // namespace platform
