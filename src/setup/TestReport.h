// The texts the setup tool's test reports: one line for the display, one for the sound, each
// naming the step that failed.
#pragma once

#include <string>

#include "platform/HardwareCheck.h"

namespace setup {

std::string DisplayResult(platform::DisplayTestStep failed);
std::string SoundResult(platform::SoundTestStep failed);
/// Both results in one box, the display first.
std::string TestReport(const std::string& display, const std::string& sound);

}  // namespace setup
