// The game's diagnostics: small HTML pages under log/, one per topic, each entry appended between
// the page's START and END markers; and the plain append-only network log.
#pragma once

#include <filesystem>
#include <string>

class clsLogWrite {
public:
    /// Pages live in the log folder of this program folder.
    explicit clsLogWrite(std::filesystem::path programFolder);

    /// Appends an entry (HTML allowed, written unescaped) to the page `file` ("engine.htm"),
    /// creating the page when it does not exist. An empty message only creates the page. Any
    /// failure loses the entry silently; a missing log folder is created first.
    void WriteLog(const std::string& message, const std::string& file) const;

    /// The network log: appends the text as one line to net.htm, without page layout.
    void WriteNetLog(const std::string& text) const;

    /// The real path of a page.
    std::filesystem::path PagePath(const std::string& file) const;

private:
    std::filesystem::path m_programFolder;
};

/// The text of a page that has no entries yet.
std::string NewLogPage(const std::string& file);
