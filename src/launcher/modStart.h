// The launcher's routines: start.log in the program folder's log folder and the presence checks.
#pragma once

#include <filesystem>
#include <string>

class modStart {
public:
    /// The folder the checks look in and whose log folder receives start.log.
    explicit modStart(std::filesystem::path programFolder) : m_programFolder(std::move(programFolder)) {}

    /// Whether an entry of this name (a file or a folder, any letter case) is where the game will
    /// look for it: the program folder, or for an installed game its data tree and the player's
    /// settings folder.
    bool FileInAppFolder(const std::string& name) const;

    /// Starts start.log afresh with its creation line followed directly by the date and time text.
    /// A missing log folder is made first. Throws GameError when the log cannot be written.
    void StartLog(const std::string& dateTime) const;

    /// Appends one line to start.log. Throws GameError when it cannot be written.
    void WriteStartLog(const std::string& text) const;

    /// Where start.log lies.
    std::filesystem::path StartLogPath() const;

private:
    std::filesystem::path m_programFolder;
};
