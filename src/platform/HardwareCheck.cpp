// The setup tool's look at the machine on SDL: device names, the display test and the sound test.
#include "platform/HardwareCheck.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <thread>

#include "platform/Display.h"
#include "platform/Sound.h"

namespace platform {

namespace {

constexpr int kFirstDisplay = 0;
constexpr int kFirstDevice = 0;
// SDL's audio device calls ask whether a recording device is meant.
constexpr int kOutput = 0;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kAnyChannel = -1;
constexpr int kPlayOnce = 0;
constexpr int kSixteenBits = 16;
// The test picture: a dark blue screen, so that the user sees the mode was taken.
constexpr Uint8 kTestRed = 20;
constexpr Uint8 kTestGreen = 40;
constexpr Uint8 kTestBlue = 120;
constexpr Uint8 kOpaque = 255;
// How often the shown test screen hears its window's events.
constexpr int kShowSliceMilliseconds = 20;

Uint32 FormatFor(int32_t bpp) { return bpp == kSixteenBits ? SDL_PIXELFORMAT_RGB565 : SDL_PIXELFORMAT_RGB888; }

Uint32 RendererFlags(int32_t renderMode) {
    if (renderMode == RenderMode::kAccelerated) return SDL_RENDERER_ACCELERATED;
    if (renderMode == RenderMode::kAcceleratedVsync) return SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
    return SDL_RENDERER_SOFTWARE;
}

// The window and renderer of one display test, released in the right order whatever step failed.
struct TestScreen {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* backBuffer = nullptr;
    bool videoStarted = false;

    ~TestScreen() { Release(); }
    void Release() {
        if (backBuffer != nullptr) SDL_DestroyTexture(backBuffer);
        backBuffer = nullptr;
        if (renderer != nullptr) SDL_DestroyRenderer(renderer);
        renderer = nullptr;
        if (window != nullptr) SDL_DestroyWindow(window);
        window = nullptr;
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        videoStarted = false;
    }
};

// Lets the test screen be seen, keeping its window answering.
void Show(SDL_Renderer* renderer, SDL_Texture* backBuffer, double milliseconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(milliseconds);
    do {
        SDL_SetRenderTarget(renderer, backBuffer);
        SDL_SetRenderDrawColor(renderer, kTestRed, kTestGreen, kTestBlue, kOpaque);
        SDL_RenderClear(renderer);
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderCopy(renderer, backBuffer, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        SDL_PumpEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(kShowSliceMilliseconds));
    } while (std::chrono::steady_clock::now() < until);
}

}  // namespace

std::string VideoAdapterName() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return {};
    std::string name;
    if (const char* driver = SDL_GetCurrentVideoDriver()) name = driver;
    if (const char* display = SDL_GetDisplayName(kFirstDisplay)) name += std::string(": ") + display;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return name;
}

std::string SoundDeviceName() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return {};
    std::string name;
    char* device = nullptr;
    SDL_AudioSpec spec{};
    if (SDL_GetDefaultAudioInfo(&device, &spec, kOutput) == 0 && device != nullptr) {
        name = device;
    } else if (SDL_GetNumAudioDevices(kOutput) > 0 && SDL_GetAudioDeviceName(kFirstDevice, kOutput) != nullptr) {
        name = SDL_GetAudioDeviceName(kFirstDevice, kOutput);
    }
    SDL_free(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return name;
}

DisplayTestStep RunDisplayTest(const TestMode& mode, const std::string& title, double showMilliseconds) {
    TestScreen screen;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return DisplayTestStep::VideoSystem;
    screen.videoStarted = true;

    // The screen size before the test, which must be back at its end.
    SDL_DisplayMode desktop{};
    if (SDL_GetNumVideoDisplays() < 1 || SDL_GetDesktopDisplayMode(kFirstDisplay, &desktop) != 0) {
        return DisplayTestStep::Driver;
    }

    // The window takes the whole screen from the start, so that it does so even where no window
    // manager resizes a full-screen window.
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(kFirstDisplay, &bounds) != 0) return DisplayTestStep::Driver;
    screen.window = SDL_CreateWindow(title.c_str(), bounds.x, bounds.y, bounds.w, bounds.h,
                                     SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS);
    if (screen.window == nullptr) return DisplayTestStep::Window;

    // The display's closest mode that holds the chosen size; none when the screen is too small.
    SDL_DisplayMode wanted{FormatFor(mode.Bpp), mode.Width, mode.Height, mode.Refresh, nullptr};
    SDL_DisplayMode closest{};
    if (mode.Width <= 0 || mode.Height <= 0 || SDL_GetClosestDisplayMode(kFirstDisplay, &wanted, &closest) == nullptr ||
        SDL_SetWindowDisplayMode(screen.window, &closest) != 0) {
        return DisplayTestStep::Mode;
    }
    SDL_SetWindowSize(screen.window, closest.w, closest.h);
    if (SDL_SetWindowFullscreen(screen.window, SDL_WINDOW_FULLSCREEN) != 0) return DisplayTestStep::Mode;
    SDL_ShowWindow(screen.window);

    // The renderer draws the chosen size scaled onto the mode, as the game does.
    screen.renderer = SDL_CreateRenderer(screen.window, -1, RendererFlags(mode.RenderMode));
    if (screen.renderer == nullptr) return DisplayTestStep::Renderer;
    SDL_RendererInfo info{};
    const bool wantsAccelerated = mode.RenderMode != RenderMode::kSoftware;
    if (SDL_GetRendererInfo(screen.renderer, &info) != 0 ||
        (wantsAccelerated && (info.flags & SDL_RENDERER_ACCELERATED) == 0)) {
        return DisplayTestStep::Renderer;
    }
    screen.backBuffer = SDL_CreateTexture(screen.renderer, FormatFor(mode.Bpp), SDL_TEXTUREACCESS_TARGET, mode.Width,
                                          mode.Height);
    if (screen.backBuffer == nullptr || SDL_RenderSetLogicalSize(screen.renderer, mode.Width, mode.Height) != 0) {
        return DisplayTestStep::BackBuffer;
    }
    Show(screen.renderer, screen.backBuffer, showMilliseconds);

    screen.Release();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return DisplayTestStep::Restore;
    SDL_DisplayMode after{};
    const bool restored = SDL_GetCurrentDisplayMode(kFirstDisplay, &after) == 0 && after.w == desktop.w &&
                          after.h == desktop.h;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return restored ? DisplayTestStep::Passed : DisplayTestStep::Restore;
}

struct SoundCheck::Impl {
    bool audioStarted = false;
    bool mixerOpen = false;
    Mix_Chunk* chunk = nullptr;
    int channel = kAnyChannel;
};

SoundCheck::SoundCheck() : m_impl(std::make_unique<Impl>()) {}

SoundCheck::~SoundCheck() { Close(); }

void SoundCheck::Close() {
    Impl& s = *m_impl;
    if (s.mixerOpen) {
        Mix_HaltChannel(kAnyChannel);
        Mix_CloseAudio();
    }
    s.mixerOpen = false;
    if (s.chunk != nullptr) Mix_FreeChunk(s.chunk);
    s.chunk = nullptr;
    if (s.audioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.audioStarted = false;
    s.channel = kAnyChannel;
}

SoundTestStep SoundCheck::Start(const std::filesystem::path& wav) {
    Close();
    Impl& s = *m_impl;
    const auto fail = [this](SoundTestStep step) {
        Close();
        return step;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(SoundTestStep::Device);
    s.audioStarted = true;
    if (Mix_OpenAudioDevice(SoundOutput::kRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
        return fail(SoundTestStep::Share);
    }
    s.mixerOpen = true;
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || channels < kStereo) return fail(SoundTestStep::Speakers);
    s.chunk = Mix_LoadWAV(wav.string().c_str());
    if (s.chunk == nullptr) return fail(SoundTestStep::File);
    s.channel = Mix_PlayChannel(kAnyChannel, s.chunk, kPlayOnce);
    if (s.channel < 0) return fail(SoundTestStep::File);
    return SoundTestStep::Passed;
}

bool SoundCheck::Playing() {
    const Impl& s = *m_impl;
    if (!s.mixerOpen) return false;
    if (s.channel >= 0 && Mix_Playing(s.channel) != 0) return true;
    Close();
    return false;
}

}  // namespace platform
