// Message boxes through SDL, falling back to standard error.
#include "platform/Dialog.h"

#include <SDL.h>

#include <cstdio>

#include "platform/LineBreaks.h"

namespace platform {

// Shows an SDL box unless headless; when headless, or when SDL cannot show one, the same text goes
// to standard error as "title: text".
void Dialog::MsgBox(const std::string& text, int style, const std::string& title) const {
    if (!m_headless) {
        Uint32 flags = SDL_MESSAGEBOX_INFORMATION;
        // Only the icon bits count: style 17 masks to 16, an error box; 48 gives a warning,
        // anything else information.
        if ((style & 0x70) == BoxStyle::kCritical) flags = SDL_MESSAGEBOX_ERROR;
        if ((style & 0x70) == BoxStyle::kExclamation) flags = SDL_MESSAGEBOX_WARNING;
        if (SDL_ShowSimpleMessageBox(flags, title.c_str(), WithLineFeeds(text).c_str(), nullptr) == 0) return;
    }
    std::fprintf(stderr, "%s: %s\n", title.c_str(), WithLineFeeds(text).c_str());
}

}  // namespace platform
