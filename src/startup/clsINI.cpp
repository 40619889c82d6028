// clsINI over the private-profile reader and writer.
#include "startup/clsINI.h"

#include "platform/Ini.h"

// Nothing is cached: each read and write goes to the file FileName names at that moment, so
// changing FileName redirects later calls.
std::string clsINI::GetValue(const std::string& section, const std::string& key) const {
    return ini::GetProfileString(FileName, section, key, kMissing, kValueBuffer);
}

bool clsINI::SetValue(const std::string& section, const std::string& key, const std::string& value) const {
    return ini::WriteProfileString(FileName, section, key, value);
}
