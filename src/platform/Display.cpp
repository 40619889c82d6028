// The game window on SDL's renderer: sprites go through SDL_RenderGeometry, blits through
// SDL_RenderCopy, and the system text through SDL_ttf.
#include "platform/Display.h"
#include "platform/DisplayState.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <cstdlib>
#include <array>
#include <cmath>
#include <vector>

#include "core/Convert.h"
#include "core/GameError.h"

namespace platform {

namespace {

constexpr Uint32 kRgbMask = 0x00FFFFFFu;
constexpr Uint32 kOpaqueAlpha = 0xFF000000u;
constexpr int kBytesPerPixel = 4;
// What ReadPixel hands back: 0xRRGGBB.
constexpr Uint32 kReadFormat = SDL_PIXELFORMAT_RGB888;
// What a screenshot is read in: three bytes a pixel, as a JPEG holds it.
constexpr Uint32 kShotFormat = SDL_PIXELFORMAT_RGB24;
constexpr int kShotDepth = 24;

// The game's usual key, which it writes as black.
constexpr uint8_t kMagentaRed = 255;
constexpr uint8_t kMagentaGreen = 0;
constexpr uint8_t kMagentaBlue = 255;

constexpr float kChannelMax = 255.0f;
constexpr Uint8 kOpaque = 255;
// A pixel is read at its centre.
constexpr float kPixelCentre = 0.5f;

// The strip bottom-left, top-left, bottom-right, top-right as two triangles.
constexpr std::array<int, 6> kQuadIndices = {0, 1, 2, 2, 1, 3};

// The number a failed drawing call raises; the game reads any error there as a lost display.
constexpr int kDrawErrorNumber = ErrorNumber::kInvalidProcedureCall;

// The screen the game opens on.
constexpr int kGameScreen = 0;
// Video drivers with no screen behind them; their desktop size means nothing.
constexpr std::array<const char*, 2> kScreenlessDrivers = {"dummy", "offscreen"};
// Without a screen to fit, a game still draws no larger than the largest desktops of its day.
constexpr ScreenSize kLargestScreenlessSize{3840, 2160};

// The largest logical size worth opening: the desktop's own.
ScreenSize LargestScreen(const SDL_Rect& desktop) {
    const char* driver = SDL_GetCurrentVideoDriver();
    for (const char* screenless : kScreenlessDrivers) {
        if (driver != nullptr && SDL_strcmp(driver, screenless) == 0) return kLargestScreenlessSize;
    }
    return {desktop.w, desktop.h};
}

std::string WithSdlError(const std::string& what) { return what + ": " + SDL_GetError(); }

[[noreturn]] void RaiseDrawError(const std::string& what) { throw GameError(kDrawErrorNumber, WithSdlError(what)); }

Uint8 ToChannel(float value) {
    return static_cast<Uint8>(std::nearbyint(std::clamp(value, 0.0f, 1.0f) * kChannelMax));
}

const char* RenderModeName(int32_t mode) {
    switch (mode) {
        case RenderMode::kSoftware: return "softwarový";
        case RenderMode::kAccelerated: return "akcelerovaný";
        case RenderMode::kAcceleratedVsync: return "akcelerovaný + vsync";
        default: return "neznámý";
    }
}

// Turns every pixel of the key colour transparent and every other one opaque: bitmaps are keyed,
// never blended by their own alpha.
void ApplyColorKey(SDL_Surface& pixels, Uint32 keyRgb) {
    SDL_LockSurface(&pixels);
    auto* rows = static_cast<Uint8*>(pixels.pixels);
    for (int y = 0; y < pixels.h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(rows + static_cast<ptrdiff_t>(y) * pixels.pitch);
        for (int x = 0; x < pixels.w; ++x) {
            const Uint32 rgb = row[x] & kRgbMask;
            row[x] = rgb == keyRgb ? rgb : (rgb | kOpaqueAlpha);
        }
    }
    SDL_UnlockSurface(&pixels);
}

}  // namespace

ScreenSize FitScreen(ScreenSize wanted, ScreenSize largest) {
    return {std::min(wanted.Width, largest.Width), std::min(wanted.Height, largest.Height)};
}

void UseHeadlessDrivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // A driver named by the caller stays: tests hear the game through SDL's "disk" driver.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 1);
}

Surface::Surface(std::unique_ptr<State> state) : m_state(std::move(state)) {}
Surface::~Surface() = default;
int32_t Surface::Width() const { return m_state->pixels->w; }
int32_t Surface::Height() const { return m_state->pixels->h; }

std::optional<uint32_t> Surface::PixelAt(int32_t x, int32_t y) const {
    SDL_Surface* pixels = m_state->pixels.get();
    if (x < 0 || y < 0 || x >= pixels->w || y >= pixels->h) return std::nullopt;
    if (SDL_LockSurface(pixels) != 0) return std::nullopt;
    const int bytes = pixels->format->BytesPerPixel;
    const auto* at = static_cast<const uint8_t*>(pixels->pixels) + static_cast<ptrdiff_t>(y) * pixels->pitch +
                     static_cast<ptrdiff_t>(x) * bytes;
    uint32_t raw = 0;
    // The pixel's bytes in memory order, as SDL's own pixel formats read them on this machine.
    std::memcpy(reinterpret_cast<uint8_t*>(&raw) + (SDL_BYTEORDER == SDL_BIG_ENDIAN ? 4 - bytes : 0), at,
                static_cast<size_t>(bytes));
    SDL_UnlockSurface(pixels);
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    SDL_GetRGB(raw, pixels->format, &r, &g, &b);
    return (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) | b;
}

Display::Display() : m_impl(std::make_unique<Impl>()) {}

Display::~Display() { Close(); }

bool Display::Open(const DisplayOptions& options, const LogFunction& log) {
    Close();
    Impl& d = *m_impl;
    const auto say = [&log](const std::string& line) {
        if (log) log(line);
    };
    const auto fail = [&](const std::string& message) {
        d.lastError = message;
        say(message);
        Close();
        return false;
    };

    if (options.Width <= 0 || options.Height <= 0) {
        return fail("Neplatná velikost obrazovky " + std::to_string(options.Width) + "x" +
                    std::to_string(options.Height) + ".");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(WithSdlError("Nelze spustit video"));
    d.videoStarted = true;

    SDL_Rect desktop{};
    if (SDL_GetDisplayBounds(kGameScreen, &desktop) != 0) return fail(WithSdlError("Nelze zjistit velikost plochy"));
    const ScreenSize size = FitScreen({options.Width, options.Height}, LargestScreen(desktop));
    if (size.Width != options.Width || size.Height != options.Height) {
        say("Velikost obrazovky " + std::to_string(options.Width) + "x" + std::to_string(options.Height) +
            " je větší, než displej nabízí; používám " + std::to_string(size.Width) + "x" +
            std::to_string(size.Height) + ".");
    }

    // Full screen covers the whole desktop from the start, so that it does so even where no window
    // manager resizes a full-screen window; the picture is scaled into it with letterboxing.
    d.window = options.Windowed
                   ? SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      size.Width, size.Height, SDL_WINDOW_RESIZABLE)
                   : SDL_CreateWindow(options.Title.c_str(), desktop.x, desktop.y, desktop.w, desktop.h,
                                      SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS);
    if (d.window == nullptr) return fail(WithSdlError("Nelze vytvořit okno"));

    Uint32 rendererFlags = SDL_RENDERER_SOFTWARE;
    if (options.RenderMode == RenderMode::kAccelerated) rendererFlags = SDL_RENDERER_ACCELERATED;
    if (options.RenderMode == RenderMode::kAcceleratedVsync) {
        rendererFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
    }
    const std::string modeText =
        "Renderer " + std::to_string(options.RenderMode) + " (" + RenderModeName(options.RenderMode) + ")";
    if (rendererFlags == SDL_RENDERER_SOFTWARE && options.RenderMode != RenderMode::kSoftware) {
        say(modeText + " neexistuje, používám softwarový.");
    }
    const bool wantsAccelerated = (rendererFlags & SDL_RENDERER_ACCELERATED) != 0;
    bool fellBack = false;
    d.renderer = SDL_CreateRenderer(d.window, -1, rendererFlags);
    if (d.renderer == nullptr && wantsAccelerated) {
        say(modeText + " nelze vytvořit (" + SDL_GetError() + "), používám softwarový.");
        fellBack = true;
        d.renderer = SDL_CreateRenderer(d.window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (d.renderer == nullptr) return fail(WithSdlError("Nelze vytvořit žádný renderer"));

    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(d.renderer, &info) == 0) {
        d.accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
        // A driver may be forced (SDL_RENDER_DRIVER) and hand out software where hardware was asked for.
        if (wantsAccelerated && !d.accelerated && !fellBack) {
            say(modeText + " není k dispozici (" + info.name + "), používám softwarový.");
        }
    }
    if (SDL_RenderSetLogicalSize(d.renderer, size.Width, size.Height) != 0) {
        return fail(WithSdlError("Nelze nastavit velikost obrazovky"));
    }

    d.width = size.Width;
    d.height = size.Height;
    d.minimised = false;
    d.hidden = false;
    d.rebuildPending = false;
    d.fullScreen = !options.Windowed;
    d.handedBack = false;
    ++d.generation;
    d.lastError.clear();
    return true;
}

void Display::Close() {
    Impl& d = *m_impl;
    // Textures die with their renderer, so no surface may keep a handle to one.
    d.ReleaseSurfaceTextures();
    d.CloseFont();
    if (d.renderer != nullptr) SDL_DestroyRenderer(d.renderer);
    d.renderer = nullptr;
    if (d.window != nullptr) SDL_DestroyWindow(d.window);
    d.window = nullptr;
    if (d.videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    d.videoStarted = false;
    d.accelerated = false;
    d.width = 0;
    d.height = 0;
    d.rebuildPending = false;
    ++d.generation;
}

bool Display::IsOpen() const { return m_impl->renderer != nullptr; }
int32_t Display::Width() const { return m_impl->width; }
int32_t Display::Height() const { return m_impl->height; }
uint32_t Display::WindowId() const { return m_impl->window != nullptr ? SDL_GetWindowID(m_impl->window) : 0; }
bool Display::IsAccelerated() const { return m_impl->accelerated; }
const std::string& Display::LastError() const { return m_impl->lastError; }

std::shared_ptr<Surface> Display::LoadSurface(const std::filesystem::path& bmp, bool texture, uint8_t r, uint8_t g,
                                              uint8_t b) {
    Impl& d = *m_impl;
    // Bitmaps through SDL itself; other pictures (the maps' JPEG previews) through SDL_image.
    const SdlSurfacePtr loaded(bmp.extension() == ".bmp" || bmp.extension() == ".BMP" ? SDL_LoadBMP(bmp.c_str())
                                                                                       : IMG_Load(bmp.c_str()));
    if (!loaded) {
        d.lastError = WithSdlError("Nelze načíst " + bmp.string());
        return nullptr;
    }
    auto state = std::make_unique<Surface::State>();
    state->pixels.reset(SDL_ConvertSurfaceFormat(loaded.get(), kPixelFormat, 0));
    if (!state->pixels) {
        d.lastError = WithSdlError("Nelze převést " + bmp.string());
        return nullptr;
    }
    if (r == 0 && g == 0 && b == 0) {
        r = kMagentaRed;
        g = kMagentaGreen;
        b = kMagentaBlue;
    }
    ApplyColorKey(*state->pixels, SDL_MapRGB(state->pixels->format, r, g, b) & kRgbMask);
    state->owner = m_impl.get();

    std::shared_ptr<Surface> surface(new Surface(std::move(state)));
    if (texture && d.renderer != nullptr && d.TextureOf(*surface->m_state) == nullptr) {
        d.lastError = WithSdlError("Nelze vytvořit texturu z " + bmp.string());
        return nullptr;
    }
    d.PruneSurfaces();
    d.surfaces.push_back(surface);
    return surface;
}

namespace {

// An unturned quad is a scaled copy: the renderer's copy routine draws it with the same texels,
// tint and blending as the general geometry, and far faster on the software renderer.
void DrawAxisAligned(SDL_Renderer* renderer, SDL_Texture* texture, const std::array<QuadVertex, 4>& quad, int32_t texW,
                     int32_t texH) {
    // Corners in strip order: left-bottom, left-top, right-bottom, right-top.
    const QuadVertex& leftTop = quad[1];
    const QuadVertex& rightBottom = quad[2];
    const auto texel = [](float coordinate, int32_t size) {
        return static_cast<int>(std::lround(std::clamp(coordinate, 0.0f, 1.0f) * static_cast<float>(size)));
    };
    const SDL_Rect from{texel(leftTop.U, texW), texel(leftTop.V, texH),
                        texel(rightBottom.U, texW) - texel(leftTop.U, texW),
                        texel(rightBottom.V, texH) - texel(leftTop.V, texH)};
    if (from.w <= 0 || from.h <= 0) return;
    const SDL_FRect to{leftTop.X, leftTop.Y, rightBottom.X - leftTop.X, rightBottom.Y - leftTop.Y};
    SDL_SetTextureColorMod(texture, ToChannel(leftTop.R), ToChannel(leftTop.G), ToChannel(leftTop.B));
    SDL_SetTextureAlphaMod(texture, ToChannel(leftTop.A));
    if (SDL_RenderCopyF(renderer, texture, &from, &to) != 0) RaiseDrawError("Nelze vykreslit sprajt");
}

}  // namespace

void Display::ZobrazSprajt(Surface& tex, float x, float y, int16_t srcW, int16_t srcH, float offX, float offY,
                           const Rect& src, int16_t& destW, int16_t& destH, int32_t blendMode, float alpha, float r,
                           float g, float b, float angle, int16_t texW, int16_t texH) {
    Impl& d = *m_impl;
    if (destW == 0) destW = srcW;
    if (destH == 0) destH = srcH;
    if (d.renderer == nullptr) throw GameError(kDrawErrorNumber, "Obrazovka není otevřená");
    if (tex.m_state->owner != m_impl.get()) throw GameError(kDrawErrorNumber, "Textura patří jiné obrazovce");
    if (texW <= 0 || texH <= 0) throw GameError(kDrawErrorNumber, "Neplatná velikost textury");

    const float left = x + offX;
    const float top = y + offY;
    const Rect dest{round32(left), round32(top), round32(left + destW), round32(top + destH)};
    // Additive sprites add their texels in full: the opacity plays no part. Drawn at full alpha, the
    // renderer's add mode weighs each texel by the key alone (1 drawn, 0 skipped).
    const bool additive = blendMode == kAdditiveBlend;
    std::array<QuadVertex, 4> quad{};
    BuildQuad(quad, src, dest, r, g, b, additive ? 1.0f : alpha, angle, texW, texH);

    SDL_Texture* texture = d.TextureOf(*tex.m_state);
    if (texture == nullptr) RaiseDrawError("Nelze vytvořit texturu");
    // Key pixels have alpha 0, so they add nothing and blend to nothing alike.
    SDL_SetTextureBlendMode(texture, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    if (angle == 0) {
        DrawAxisAligned(d.renderer, texture, quad, tex.Width(), tex.Height());
        return;
    }

    std::array<SDL_Vertex, 4> vertices{};
    for (size_t i = 0; i < quad.size(); ++i) {
        const QuadVertex& q = quad[i];
        vertices[i].position = SDL_FPoint{q.X, q.Y};
        vertices[i].color = SDL_Color{ToChannel(q.R), ToChannel(q.G), ToChannel(q.B), ToChannel(q.A)};
        // A rectangle that ends on the texture's last texel reaches one texel past the edge; the
        // texture is clamped there, as the game's sprites have always been drawn.
        vertices[i].tex_coord = SDL_FPoint{std::clamp(q.U, 0.0f, 1.0f), std::clamp(q.V, 0.0f, 1.0f)};
    }
    if (SDL_RenderGeometry(d.renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                           kQuadIndices.data(), static_cast<int>(kQuadIndices.size())) != 0) {
        RaiseDrawError("Nelze vykreslit sprajt");
    }
}

void Display::BltFast(float x, float y, Surface& s, const Rect& src, bool useColorKey) {
    Impl& d = *m_impl;
    if (d.renderer == nullptr) throw GameError(kDrawErrorNumber, "Obrazovka není otevřená");
    if (s.m_state->owner != m_impl.get()) throw GameError(kDrawErrorNumber, "Textura patří jiné obrazovce");
    const SDL_Rect from{src.Left, src.Top, src.Right - src.Left, src.Bottom - src.Top};
    // A blit clipped away entirely is simply nothing to draw.
    if (from.w <= 0 || from.h <= 0) return;
    const SDL_Rect to{round32(x), round32(y), from.w, from.h};

    SDL_Texture* texture = d.TextureOf(*s.m_state);
    if (texture == nullptr) RaiseDrawError("Nelze vytvořit texturu");
    // Without blending the key pixels' colour is copied as it is, alpha and all ignored.
    SDL_SetTextureBlendMode(texture, useColorKey ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, kOpaque, kOpaque, kOpaque);
    SDL_SetTextureAlphaMod(texture, kOpaque);
    if (SDL_RenderCopy(d.renderer, texture, &from, &to) != 0) RaiseDrawError("Nelze vykreslit blok");
}

void Display::StretchBlt(Surface& s, int32_t width, int32_t height) {
    Impl& d = *m_impl;
    if (d.renderer == nullptr) throw GameError(kDrawErrorNumber, "Obrazovka není otevřená");
    if (s.m_state->owner != m_impl.get()) throw GameError(kDrawErrorNumber, "Textura patří jiné obrazovce");
    if (width <= 0 || height <= 0) return;
    SDL_Texture* texture = d.StretchedOf(*s.m_state, width, height);
    if (texture == nullptr) RaiseDrawError("Nelze vytvořit texturu");
    const SDL_Rect to{0, 0, width, height};
    if (SDL_RenderCopy(d.renderer, texture, nullptr, &to) != 0) RaiseDrawError("Nelze vykreslit pozadí");
}

void Display::FillBlack() {
    Impl& d = *m_impl;
    if (d.renderer == nullptr) throw GameError(kDrawErrorNumber, "Obrazovka není otevřená");
    SDL_SetRenderDrawColor(d.renderer, 0, 0, 0, kOpaque);
    if (SDL_RenderClear(d.renderer) != 0) RaiseDrawError("Nelze smazat obrazovku");
}

void Display::FlipScreen() {
    Impl& d = *m_impl;
    if (d.renderer == nullptr) throw GameError(kDrawErrorNumber, "Obrazovka není otevřená");
    SDL_RenderPresent(d.renderer);
}

bool Display::IsDisplayReady() const {
    const Impl& d = *m_impl;
    if (d.window == nullptr || d.renderer == nullptr) return false;
    if (d.minimised || d.hidden || d.rebuildPending) return false;
    return (SDL_GetWindowFlags(d.window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

bool Display::NeedsRebuild() const { return m_impl->rebuildPending; }

void Display::Rebuild() {
    Impl& d = *m_impl;
    if (d.renderer == nullptr) {
        d.lastError = "Obrazovka není otevřená";
        return;
    }
    d.PruneSurfaces();
    for (const auto& weak : d.surfaces) {
        const auto surface = weak.lock();
        if (surface && d.TextureOf(*surface->m_state) == nullptr) {
            d.lastError = WithSdlError("Nelze obnovit texturu");
            return;
        }
    }
    d.rebuildPending = false;
}

void Display::OnWindowEvent(WindowChange change) {
    Impl& d = *m_impl;
    switch (change) {
        case WindowChange::Minimised: d.minimised = true; break;
        case WindowChange::Restored: d.minimised = false; break;
        case WindowChange::Shown: d.hidden = false; break;
        case WindowChange::Hidden: d.hidden = true; break;
        case WindowChange::FocusGained:
        case WindowChange::FocusLost: break;
        // Only render targets lose their content, and the game never draws into a texture: the next
        // frame paints the screen anew anyway.
        case WindowChange::TargetsReset: break;
        case WindowChange::DeviceReset:
            ++d.generation;
            d.ForgetTexts();
            d.rebuildPending = true;
            break;
    }
}

void Display::HandScreenBack() {
    Impl& d = *m_impl;
    if (d.window == nullptr || !d.fullScreen || d.handedBack) return;
    SDL_SetWindowFullscreen(d.window, 0);
    d.handedBack = true;
}

void Display::TakeScreenAgain() {
    Impl& d = *m_impl;
    if (d.window == nullptr || !d.handedBack) return;
    SDL_SetWindowFullscreen(d.window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_RaiseWindow(d.window);
    d.handedBack = false;
}

void Display::DrawSystemText(int x, int y, const std::string& utf8, uint8_t r, uint8_t g, uint8_t b) {
    Impl& d = *m_impl;
    if (d.renderer == nullptr || utf8.empty() || !d.EnsureFont()) return;

    std::string key = utf8;
    key.push_back('\0');
    key.append({static_cast<char>(r), static_cast<char>(g), static_cast<char>(b)});
    auto found = d.texts.find(key);
    if (found == d.texts.end()) {
        const SdlSurfacePtr rendered(TTF_RenderUTF8_Blended(d.font, utf8.c_str(), SDL_Color{r, g, b, kOpaque}));
        if (!rendered) return;
        SDL_Texture* texture = SDL_CreateTextureFromSurface(d.renderer, rendered.get());
        if (texture == nullptr) return;
        if (d.texts.size() >= detail::kMaxCachedTexts) d.ForgetTexts();
        found = d.texts.emplace(std::move(key), Impl::CachedText{texture, rendered->w, rendered->h}).first;
    }
    const Impl::CachedText& text = found->second;
    const SDL_Rect to{x, y, text.width, text.height};
    if (SDL_RenderCopy(d.renderer, text.texture, nullptr, &to) != 0) RaiseDrawError("Nelze vypsat text");
}

uint32_t Display::ReadPixel(int x, int y) {
    Impl& d = *m_impl;
    if (d.renderer == nullptr || x < 0 || y < 0 || x >= d.width || y >= d.height) return 0;
    // The whole viewport is read because its rectangle (the letterboxed picture) is where the logical
    // screen lies, however the window is scaled; a buffer as large as the output always holds it.
    int outputW = 0;
    int outputH = 0;
    if (SDL_GetRendererOutputSize(d.renderer, &outputW, &outputH) != 0 || outputW <= 0 || outputH <= 0) return 0;
    std::vector<Uint32> frame(static_cast<size_t>(outputW) * static_cast<size_t>(outputH));
    if (SDL_RenderReadPixels(d.renderer, nullptr, kReadFormat, frame.data(), outputW * kBytesPerPixel) != 0) return 0;

    float scaleX = 1.0f;
    float scaleY = 1.0f;
    SDL_RenderGetScale(d.renderer, &scaleX, &scaleY);
    const int px = static_cast<int>(std::floor((static_cast<float>(x) + kPixelCentre) * scaleX));
    const int py = static_cast<int>(std::floor((static_cast<float>(y) + kPixelCentre) * scaleY));
    if (px < 0 || py < 0 || px >= outputW || py >= outputH) return 0;
    return frame[static_cast<size_t>(py) * static_cast<size_t>(outputW) + static_cast<size_t>(px)] & kRgbMask;
}

bool Display::SaveJpeg(const std::filesystem::path& file, int quality) {
    Impl& d = *m_impl;
    if (d.renderer == nullptr) {
        d.lastError = "Obrazovka není otevřená";
        return false;
    }
    int outputW = 0;
    int outputH = 0;
    if (SDL_GetRendererOutputSize(d.renderer, &outputW, &outputH) != 0 || outputW <= 0 || outputH <= 0) {
        d.lastError = WithSdlError("Nelze zjistit velikost okna");
        return false;
    }
    const SdlSurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, outputW, outputH, kShotDepth, kShotFormat));
    if (!shot) {
        d.lastError = WithSdlError("Nelze připravit snímek");
        return false;
    }
    // The logical size narrows reading to the letterboxed picture; without it the whole window is read.
    int logicalW = 0;
    int logicalH = 0;
    SDL_RenderGetLogicalSize(d.renderer, &logicalW, &logicalH);
    SDL_RenderSetLogicalSize(d.renderer, 0, 0);
    const int read = SDL_RenderReadPixels(d.renderer, nullptr, kShotFormat, shot->pixels, shot->pitch);
    if (read != 0) d.lastError = WithSdlError("Nelze přečíst obrazovku");
    SDL_RenderSetLogicalSize(d.renderer, logicalW, logicalH);
    if (read != 0) return false;
    if (IMG_SaveJPG(shot.get(), file.c_str(), quality) != 0) {
        d.lastError = WithSdlError("Nelze zapsat " + file.string());
        return false;
    }
    return true;
}

}  // namespace platform
