// Counting the failed steps of a teardown.
#include "engine/ReleaseSteps.h"

#include <exception>

int RunReleaseSteps(const std::vector<ReleaseStep>& steps) {
    int errors = 0;
    for (const ReleaseStep& step : steps) {
        if (!step.Made) ++errors;
        try {
            step.Release();
        } catch (const std::exception&) {
            // One failed release must not keep the rest of the game's objects alive.
            ++errors;
        }
    }
    return errors;
}
