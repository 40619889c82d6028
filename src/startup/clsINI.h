// Access to one INI file with the private-profile semantics the settings file relies on.
#pragma once

#include <filesystem>
#include <string>

class clsINI {
public:
    /// Size of the buffer a value is read into: values longer than one less are cut.
    static constexpr size_t kValueBuffer = 50;
    /// What a missing section or key reads as.
    static constexpr const char* kMissing = "x";

    std::filesystem::path FileName;

    /// The whole value buffer: the value (or "x" when missing) followed by NUL characters.
    /// Convert it with conversions that stop at the first NUL.
    std::string GetValue(const std::string& section, const std::string& key) const;

    /// Writes one key, creating the file, section or key as needed; false when it cannot be written.
    bool SetValue(const std::string& section, const std::string& key, const std::string& value) const;
};
