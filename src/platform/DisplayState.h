// What the display keeps behind its interface: the window, the renderer, the loaded surfaces and
// the fonts. Shared by the files that implement Display; nothing outside platform/ includes it.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/Display.h"

namespace platform {

namespace detail {

// Surfaces keep their pixels in one format, with the key in the alpha channel.
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr const char* kSystemFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf";
constexpr int kSystemFontSize = 13;
// Notes that change every frame (counters) would otherwise pile up textures without end.
constexpr size_t kMaxCachedTexts = 128;
// Form texts are mostly still; a text box being typed into adds one per keystroke.
constexpr size_t kMaxCachedFormTexts = 512;

struct SdlSurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SdlSurfacePtr = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

}  // namespace detail

using detail::kPixelFormat;
using detail::SdlSurfacePtr;

struct Surface::State {
    SdlSurfacePtr pixels;
    // The display that loaded it; its textures live in that display's renderer.
    const void* owner = nullptr;
    SDL_Texture* texture = nullptr;
    // The whole picture scaled once to the size it is stretched to (see StretchBlt).
    SDL_Texture* stretched = nullptr;
    int stretchedW = 0;
    int stretchedH = 0;
    // Which renderer life of the owner the textures were made in.
    uint64_t generation = 0;

    void ReleaseTexture() {
        if (texture != nullptr) SDL_DestroyTexture(texture);
        if (stretched != nullptr) SDL_DestroyTexture(stretched);
        texture = nullptr;
        stretched = nullptr;
    }
    ~State() { ReleaseTexture(); }
};

struct Display::Impl {
    struct CachedText {
        SDL_Texture* texture;
        int width;
        int height;
    };

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool videoStarted = false;
    bool accelerated = false;
    int32_t width = 0;
    int32_t height = 0;
    bool minimised = false;
    bool hidden = false;
    bool rebuildPending = false;
    bool fullScreen = false;
    bool handedBack = false;
    // Bumped whenever the textures made so far can no longer be drawn (a reopen, a lost device).
    uint64_t generation = 1;
    std::vector<std::weak_ptr<Surface>> surfaces;
    std::string lastError;

    bool ttfStarted = false;
    bool fontUnavailable = false;
    TTF_Font* font = nullptr;
    std::unordered_map<std::string, CachedText> texts;

    // The form fonts by face, size and weight; a null entry is one that could not be opened.
    std::map<std::tuple<std::string, int, bool>, TTF_Font*> formFonts;
    std::unordered_map<std::string, CachedText> formTexts;
    std::filesystem::path fontFolder;

    void ForgetTexts() {
        for (auto& entry : texts) SDL_DestroyTexture(entry.second.texture);
        texts.clear();
        for (auto& entry : formTexts) SDL_DestroyTexture(entry.second.texture);
        formTexts.clear();
    }

    bool StartTtf() {
        if (ttfStarted) return true;
        if (TTF_Init() != 0) return false;
        ttfStarted = true;
        return true;
    }

    /// The form font asked for, opened on first use; nullptr when it cannot be had.
    TTF_Font* FormFont(const FontSpec& spec);
    /// A rectangle filled or framed, blended by alpha.
    void DrawRect(const Rect& rect, uint8_t r, uint8_t g, uint8_t b, uint8_t alpha, bool filled);

    void ReleaseSurfaceTextures() {
        for (const auto& weak : surfaces) {
            if (const auto surface = weak.lock()) surface->m_state->ReleaseTexture();
        }
    }

    void PruneSurfaces() {
        std::erase_if(surfaces, [](const std::weak_ptr<Surface>& weak) { return weak.expired(); });
    }

    // The surface's texture in the current renderer, made from its pixels when missing or stale.
    SDL_Texture* TextureOf(Surface::State& state) {
        if (state.generation != generation) {
            state.ReleaseTexture();
            state.generation = generation;
        }
        if (state.texture != nullptr) return state.texture;
        SDL_Surface& pixels = *state.pixels;
        SDL_Texture* texture = SDL_CreateTexture(renderer, kPixelFormat, SDL_TEXTUREACCESS_STATIC, pixels.w, pixels.h);
        if (texture == nullptr) return nullptr;
        if (SDL_UpdateTexture(texture, nullptr, pixels.pixels, pixels.pitch) != 0) {
            SDL_DestroyTexture(texture);
            return nullptr;
        }
        // Sprites are pixel art: scaling or turning them must not smear the key's edge.
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        state.texture = texture;
        return texture;
    }

    // The picture scaled to w x h, made once per size and renderer life.
    SDL_Texture* StretchedOf(Surface::State& state, int w, int h) {
        if (TextureOf(state) == nullptr) return nullptr;
        if (state.stretched != nullptr && state.stretchedW == w && state.stretchedH == h) return state.stretched;
        if (state.stretched != nullptr) SDL_DestroyTexture(state.stretched);
        state.stretched = nullptr;
        SdlSurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kPixelFormat));
        if (!scaled) return nullptr;
        SDL_SetSurfaceBlendMode(state.pixels.get(), SDL_BLENDMODE_NONE);
        if (SDL_BlitScaled(state.pixels.get(), nullptr, scaled.get(), nullptr) != 0) return nullptr;
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, scaled.get());
        if (texture == nullptr) return nullptr;
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        state.stretched = texture;
        state.stretchedW = w;
        state.stretchedH = h;
        return texture;
    }

    bool EnsureFont() {
        if (font != nullptr) return true;
        if (fontUnavailable) return false;
        if (!StartTtf()) {
            fontUnavailable = true;
            return false;
        }
        font = TTF_OpenFont(detail::kSystemFontPath, detail::kSystemFontSize);
        fontUnavailable = font == nullptr;
        return font != nullptr;
    }

    void CloseFont() {
        ForgetTexts();
        if (font != nullptr) TTF_CloseFont(font);
        font = nullptr;
        for (auto& entry : formFonts) {
            if (entry.second != nullptr) TTF_CloseFont(entry.second);
        }
        formFonts.clear();
        if (ttfStarted) TTF_Quit();
        ttfStarted = false;
        fontUnavailable = false;
    }
};

}  // namespace platform
