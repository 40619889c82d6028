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

double RealClock::Milliseconds() const { return SteadyMilliseconds(); }

}  // namespace platform
