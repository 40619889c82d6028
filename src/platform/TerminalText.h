// A message box's text made fit for a terminal, where the box's line breaks must still break lines.
#pragma once

#include <string>

namespace platform {

/// A lone CR breaks the line in a message box; on a terminal it would overwrite the line, so it
/// becomes a line feed.
inline std::string ForTerminal(std::string text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) text[i] = '\n';
    }
    return text;
}

}  // namespace platform
