// The drawing the forms need on top of the game's: text in the forms' fonts through SDL_ttf, plain
// rectangles, pictures scaled with a constant alpha, clipping and the system's text input.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <string_view>

#include "core/GameError.h"
#include "platform/Display.h"
#include "platform/DisplayState.h"

namespace platform {

namespace {

// The forms are laid out for a screen of 96 dots per inch: a point is 96/72 of a pixel.
constexpr unsigned kFormDpi = 96;
// Where Debian keeps the fonts when the program folder has none of its own.
constexpr const char* kSystemFontFolder = "/usr/share/fonts/truetype/dejavu/";
// The range FormFont clamps a font's size to: a spec of 0 or fewer points opens at 1 point, and
// one above 200 opens at 200.
constexpr int32_t kSmallestPoints = 1;
constexpr int32_t kLargestPoints = 200;
// Full alpha. DrawRect then draws without blending, and text is rendered at this alpha so that
// only the alpha mod set at draw time decides how see-through it is.
constexpr Uint8 kOpaqueChannel = 255;

// The file of a form font: "Fixedsys" is the fixed-width face, every other name the proportional one.
const char* FontFile(const FontSpec& spec) {
    // The face is compared case-blind, so "FIXEDSYS" and "Fixedsys" both give the mono file. Any
    // other name, the empty one included, gives the proportional file.
    std::string face = spec.Face;
    std::transform(face.begin(), face.end(), face.begin(), [](unsigned char c) { return std::tolower(c); });
    if (face == "fixedsys") return spec.Bold ? "DejaVuSansMono-Bold.ttf" : "DejaVuSansMono.ttf";
    return spec.Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
}

// A Rect ends just past its last pixel, so the size is a plain difference: {Left 2, Top 3, Right
// 10, Bottom 8} becomes x 2, y 3, w 8, h 5. An inverted Rect gives a negative size, which the
// callers check for.
SDL_Rect ToSdl(const Rect& rect) { return {rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top}; }

// Adds SDL's last error text to the message, so the GameError says why the renderer refused.
[[noreturn]] void RaiseFormDrawError(const std::string& what) {
    throw GameError(ErrorNumber::kInvalidProcedureCall, what + ": " + SDL_GetError());
}

}  // namespace

TTF_Font* Display::Impl::FormFont(const FontSpec& spec) {
    // The key holds the file rather than the face, so faces that map to the same file share one
    // entry: "Arial" and "Verdana" at 10 points open one font.
    const int32_t points = std::clamp(spec.Points, kSmallestPoints, kLargestPoints);
    const auto key = std::make_tuple(std::string(FontFile(spec)), points, spec.Bold);
    // A null entry is found here too, so a font that failed once is not tried again until
    // SetFontFolder or CloseFont empties the map.
    if (const auto found = formFonts.find(key); found != formFonts.end()) return found->second;
    TTF_Font* opened = nullptr;
    if (StartTtf()) {
        const std::string file = std::get<0>(key);
        // The game's own folder is tried first and the system folder second. Both are opened at 96
        // dpi, so 10 points come out about 13 pixels. When TTF cannot start, null is cached.
        if (!fontFolder.empty()) opened = TTF_OpenFontDPI((fontFolder / file).c_str(), points, kFormDpi, kFormDpi);
        if (opened == nullptr) {
            opened = TTF_OpenFontDPI((std::string(kSystemFontFolder) + file).c_str(), points, kFormDpi, kFormDpi);
        }
    }
    formFonts.emplace(key, opened);
    return opened;
}

void Display::Impl::DrawRect(const Rect& rect, uint8_t r, uint8_t g, uint8_t b, uint8_t alpha, bool filled) {
    // A closed display, or an empty or inverted rectangle, draws nothing instead of raising.
    if (renderer == nullptr || rect.Right <= rect.Left || rect.Bottom <= rect.Top) return;
    // An opaque colour overwrites the pixels; any other alpha blends.
    SDL_SetRenderDrawBlendMode(renderer, alpha == kOpaqueChannel ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, r, g, b, alpha);
    const SDL_Rect to = ToSdl(rect);
    const int drawn = filled ? SDL_RenderFillRect(renderer, &to) : SDL_RenderDrawRect(renderer, &to);
    if (drawn != 0) RaiseFormDrawError(filled ? "Nelze vyplnit obdélník" : "Nelze vykreslit rámeček");
}

void Display::SetFontFolder(const std::filesystem::path& folder) {
    Impl& d = *m_impl;
    // Setting the same folder again keeps the fonts and texts already made.
    if (d.fontFolder == folder) return;
    d.fontFolder = folder;
    // Fonts already opened from elsewhere are opened again from the new folder.
    for (auto& entry : d.formFonts) {
        if (entry.second != nullptr) TTF_CloseFont(entry.second);
    }
    d.formFonts.clear();
    // The kept texts were rendered with the old fonts, so they are dropped as well.
    for (auto& entry : d.formTexts) SDL_DestroyTexture(entry.second.texture);
    d.formTexts.clear();
}

TextSize Display::MeasureFormText(const std::string& utf8, const FontSpec& font) {
    TTF_Font* ttf = m_impl->FormFont(font);
    if (ttf == nullptr) return {0, 0};
    // An empty text is 0 wide but one line high, so an empty line still takes its room.
    if (utf8.empty()) return {0, TTF_FontHeight(ttf)};
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(ttf, utf8.c_str(), &w, &h) != 0) return {0, 0};
    return {w, h};
}

int32_t Display::FormLineHeight(const FontSpec& font) {
    TTF_Font* ttf = m_impl->FormFont(font);
    return ttf != nullptr ? TTF_FontHeight(ttf) : 0;
}

void Display::DrawFormText(int32_t x, int32_t y, const std::string& utf8, const FontSpec& font, uint8_t r, uint8_t g,
                           uint8_t b, uint8_t alpha) {
    Impl& d = *m_impl;
    // Returns before any font is opened when nothing would show.
    if (d.renderer == nullptr || utf8.empty() || alpha == 0) return;
    TTF_Font* ttf = d.FormFont(font);
    if (ttf == nullptr) return;

    // The key is text, NUL, font file, points, NUL, r, g, b. Weight is carried by the file name.
    // Alpha is left out because it is applied per draw, so one texture serves every alpha. The NUL
    // keeps text "ab" with file "c…" apart from text "abc".
    std::string key = utf8;
    key.push_back('\0');
    key += FontFile(font);
    key += std::to_string(font.Points);
    key.append({'\0', static_cast<char>(r), static_cast<char>(g), static_cast<char>(b)});
    auto found = d.formTexts.find(key);
    if (found == d.formTexts.end()) {
        // A text that cannot be rendered, or whose texture cannot be made, is skipped without an
        // error. Only a refused copy below raises.
        const SdlSurfacePtr rendered(TTF_RenderUTF8_Blended(ttf, utf8.c_str(), SDL_Color{r, g, b, kOpaqueChannel}));
        if (!rendered) return;
        SDL_Texture* texture = SDL_CreateTextureFromSurface(d.renderer, rendered.get());
        if (texture == nullptr) return;
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        // When the cache is full, every kept text is dropped, not only the oldest. The new text is
        // then the first entry of an empty map.
        if (d.formTexts.size() >= detail::kMaxCachedFormTexts) {
            for (auto& entry : d.formTexts) SDL_DestroyTexture(entry.second.texture);
            d.formTexts.clear();
        }
        found = d.formTexts.emplace(std::move(key), Impl::CachedText{texture, rendered->w, rendered->h}).first;
    }
    const Impl::CachedText& text = found->second;
    // Set on every draw because the one kept texture serves every alpha.
    SDL_SetTextureAlphaMod(text.texture, alpha);
    // Drawn at the size it was rendered at, without scaling.
    const SDL_Rect to{x, y, text.width, text.height};
    if (SDL_RenderCopy(d.renderer, text.texture, nullptr, &to) != 0) RaiseFormDrawError("Nelze vypsat text");
}

void Display::FillRect(const Rect& rect, uint8_t r, uint8_t g, uint8_t b, uint8_t alpha) {
    m_impl->DrawRect(rect, r, g, b, alpha, true);
}

void Display::OutlineRect(const Rect& rect, uint8_t r, uint8_t g, uint8_t b, uint8_t alpha) {
    m_impl->DrawRect(rect, r, g, b, alpha, false);
}

void Display::DrawSurface(Surface& s, const Rect& src, const Rect& dest, uint8_t alpha) {
    Impl& d = *m_impl;
    if (d.renderer == nullptr || alpha == 0) return;
    // A surface's textures live in the renderer of the display that loaded it, so any other
    // display refuses to draw it.
    if (s.m_state->owner != m_impl.get()) throw GameError(ErrorNumber::kInvalidProcedureCall, "Textura patří jiné obrazovce");
    const SDL_Rect from = ToSdl(src);
    const SDL_Rect to = ToSdl(dest);
    // An empty or inverted source or destination draws nothing.
    if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) return;
    // Makes the texture again from the kept pixels when it is missing or from an earlier renderer
    // life.
    SDL_Texture* texture = d.TextureOf(*s.m_state);
    if (texture == nullptr) RaiseFormDrawError("Nelze vytvořit texturu");
    // The texture is the surface's single kept one, so its blend, colour and alpha mods are set
    // here rather than assumed. A colour mod of 255 leaves the texels' colours unchanged.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, kOpaqueChannel, kOpaqueChannel, kOpaqueChannel);
    SDL_SetTextureAlphaMod(texture, alpha);
    if (SDL_RenderCopy(d.renderer, texture, &from, &to) != 0) RaiseFormDrawError("Nelze vykreslit obrázek");
}

void Display::SetClip(const Rect& rect) {
    Impl& d = *m_impl;
    if (d.renderer == nullptr) return;
    const SDL_Rect clip = ToSdl(rect);
    // An empty clip would mean "no clip" to SDL; a rectangle outside the screen clips everything.
    if (clip.w <= 0 || clip.h <= 0) {
        // A one-pixel rectangle wholly off the screen, so nothing at all passes the clip.
        const SDL_Rect nothing{-2, -2, 1, 1};
        SDL_RenderSetClipRect(d.renderer, &nothing);
        return;
    }
    SDL_RenderSetClipRect(d.renderer, &clip);
}

void Display::ClearClip() {
    // A null rectangle lifts the clip. A closed display has nothing to clear.
    if (m_impl->renderer != nullptr) SDL_RenderSetClipRect(m_impl->renderer, nullptr);
}

// While text input is on, typed characters arrive as SDL_TEXTINPUT events, which Pump passes on as
// TextInput events.
void Display::SetTextInput(bool on) {
    if (on) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

}  // namespace platform
