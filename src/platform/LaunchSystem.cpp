// The launcher's requests to the machine through the dynamic loader, SDL's message box and exec.
#include "platform/LaunchSystem.h"

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/LineBreaks.h"

namespace platform {

namespace {
// The button ids SDL hands back through pressed; only kYesButton reads as Yes, so every other
// result is No.
constexpr int kYesButton = 1;
constexpr int kNoButton = 0;
}  // namespace

bool LibraryLoads(const std::string& soname) {
    // RTLD_NOW resolves every symbol while loading, so a library whose own dependencies are
    // missing fails here and not later; the handle is closed at once because only the answer is
    // wanted.
    void* handle = dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return false;
    dlclose(handle);
    return true;
}

bool AskYesNo(const std::string& text, const std::string& title, bool headless) {
    const std::string lines = WithLineFeeds(text);
    if (!headless) {
        // Enter picks Yes and Escape picks No.
        const SDL_MessageBoxButtonData buttons[] = {
            {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kYesButton, "Ano"},
            {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kNoButton, "Ne"},
        };
        const SDL_MessageBoxData box = {SDL_MESSAGEBOX_WARNING, nullptr, title.c_str(), lines.c_str(),
                                        SDL_arraysize(buttons), buttons, nullptr};
        int pressed = kNoButton;
        // When SDL cannot show the box (no display, for one), this falls through to the
        // standard-error path below, just as headless does.
        if (SDL_ShowMessageBox(&box, &pressed) == 0) return pressed == kYesButton;
    }
    std::fprintf(stderr, "%s: %s Ne\n", title.c_str(), lines.c_str());
    return false;
}

int ReplaceProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
    const std::string path = program.string();
    std::vector<char*> argv;
    // execv wants the program's own name first and a null pointer last; the const_casts only meet
    // its char* signature, and the strings outlive the call.
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // execv returns only on failure, and errno then holds the reason.
    execv(path.c_str(), argv.data());
    return errno;
}

}  // namespace platform
