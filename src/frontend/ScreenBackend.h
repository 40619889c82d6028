// The controls' backend on the game window: their drawing goes to the display, their pictures are
// the display's surfaces, and their click sounds go to a hook (the game's audio).
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/Backend.h"
#include "platform/Display.h"

/// A picture loaded on the display.
class ScreenPicture : public controls::Picture {
public:
    explicit ScreenPicture(std::shared_ptr<platform::Surface> surface) : m_surface(std::move(surface)) {}
    int32_t Width() const override { return m_surface->Width(); }
    int32_t Height() const override { return m_surface->Height(); }
    std::optional<uint32_t> PixelAt(int32_t x, int32_t y) const override { return m_surface->PixelAt(x, y); }
    platform::Surface& Surface() const { return *m_surface; }

private:
    std::shared_ptr<platform::Surface> m_surface;
};

class ScreenBackend : public controls::Backend {
public:
    using SoundHook = std::function<void(const std::string& gamePath)>;

    ScreenBackend(platform::Display& display, SoundHook playSound);

    /// Loads a bitmap (magenta is transparent); nullptr when it is missing or unreadable.
    std::shared_ptr<controls::Picture> LoadPicture(const std::filesystem::path& bmp);

    int32_t TextWidth(const std::string& utf8, const controls::Font& font) override;
    int32_t LineHeight(const controls::Font& font) override;
    void DrawText(int32_t x, int32_t y, const std::string& utf8, const controls::Font& font, controls::Colour colour,
                  uint8_t alpha) override;
    void FillBox(const controls::Box& box, controls::Colour colour, uint8_t alpha) override;
    void OutlineBox(const controls::Box& box, controls::Colour colour, uint8_t alpha) override;
    void DrawPicture(const controls::Picture& picture, const controls::Box& src, const controls::Box& dest,
                     uint8_t alpha) override;
    void PushClip(const controls::Box& box) override;
    void PopClip() override;
    void SetTextInput(bool on) override;
    void PlaySound(const std::string& gamePath) override;

private:
    platform::Display& m_display;
    SoundHook m_playSound;
    std::vector<controls::Box> m_clips;
};
