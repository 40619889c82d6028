// A message's line breaks made real: the game breaks its message lines with a lone CR.
#pragma once

#include <string>

namespace platform {

/// A lone CR becomes a line feed: a terminal would overwrite the line with it and SDL's message
/// box shows it as a glyph, while both break the line at a line feed.
inline std::string WithLineFeeds(std::string text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) text[i] = '\n';
    }
    return text;
}

}  // namespace platform
