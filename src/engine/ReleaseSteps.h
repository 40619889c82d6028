// A game's teardown in steps: each step releases one kind of object, and a step that fails is counted
// without stopping the ones after it.
#pragma once

#include <functional>
#include <vector>

struct ReleaseStep {
    /// Whether the objects of this step were ever made; releasing what was never made counts as failed.
    bool Made;
    std::function<void()> Release;
};

/// Runs every step's release in order and returns how many steps failed: their objects were never
/// made, or their release raised an error.
int RunReleaseSteps(const std::vector<ReleaseStep>& steps);
