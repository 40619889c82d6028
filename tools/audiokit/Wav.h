// Writing a finished sound as the game loads it: a RIFF WAV file of mono 16-bit PCM.
#pragma once

#include <string>

#include "Signal.h"

/// Writes the sound as 16-bit mono PCM at kSampleRate; samples beyond -1..1 are clamped. Throws
/// std::runtime_error when the file cannot be written.
void WriteWav(const std::string& path, const Signal& sound);
