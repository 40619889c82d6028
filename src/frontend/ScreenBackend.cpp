// The controls' drawing passed on to the display.
#include "frontend/ScreenBackend.h"

#include <algorithm>

namespace {
platform::FontSpec ToSpec(const controls::Font& font) { return {font.Face, font.Points, font.Bold}; }
// Converts a box's left, top, width and height into edge coordinates through Right() and Bottom().
platform::Rect ToRect(const controls::Box& box) { return {box.Left, box.Top, box.Right(), box.Bottom()}; }

controls::Box Intersect(const controls::Box& a, const controls::Box& b) {
    const int32_t left = std::max(a.Left, b.Left);
    const int32_t top = std::max(a.Top, b.Top);
    const int32_t right = std::min(a.Right(), b.Right());
    const int32_t bottom = std::min(a.Bottom(), b.Bottom());
    // Boxes that do not overlap give zero width and height rather than negative ones. For
    // {0,0,10,10} and {20,0,10,10}, left is 20 and right is 10, so the width is 0.
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}
}  // namespace

ScreenBackend::ScreenBackend(platform::Display& display, SoundHook playSound)
    : m_display(display), m_playSound(std::move(playSound)) {}

std::shared_ptr<controls::Picture> ScreenBackend::LoadPicture(const std::filesystem::path& bmp) {
    std::error_code ec;
    // The error_code overload makes a filesystem failure return nullptr instead of throwing.
    if (!std::filesystem::is_regular_file(bmp, ec)) return nullptr;
    auto surface = m_display.LoadSurface(bmp, false, 0, 0, 0);
    if (!surface) return nullptr;
    return std::make_shared<ScreenPicture>(std::move(surface));
}

int32_t ScreenBackend::TextWidth(const std::string& utf8, const controls::Font& font) {
    return m_display.MeasureFormText(utf8, ToSpec(font)).Width;
}

int32_t ScreenBackend::LineHeight(const controls::Font& font) { return m_display.FormLineHeight(ToSpec(font)); }

void ScreenBackend::DrawText(int32_t x, int32_t y, const std::string& utf8, const controls::Font& font,
                             controls::Colour colour, uint8_t alpha) {
    m_display.DrawFormText(x, y, utf8, ToSpec(font), colour.R, colour.G, colour.B, alpha);
}

void ScreenBackend::FillBox(const controls::Box& box, controls::Colour colour, uint8_t alpha) {
    m_display.FillRect(ToRect(box), colour.R, colour.G, colour.B, alpha);
}

void ScreenBackend::OutlineBox(const controls::Box& box, controls::Colour colour, uint8_t alpha) {
    m_display.OutlineRect(ToRect(box), colour.R, colour.G, colour.B, alpha);
}

void ScreenBackend::DrawPicture(const controls::Picture& picture, const controls::Box& src, const controls::Box& dest,
                                uint8_t alpha) {
    // Only pictures this backend loaded can be drawn here.
    const auto* own = dynamic_cast<const ScreenPicture*>(&picture);
    // Pictures of any other type are skipped silently.
    if (own != nullptr) m_display.DrawSurface(own->Surface(), ToRect(src), ToRect(dest), alpha);
}

void ScreenBackend::PushClip(const controls::Box& box) {
    // A nested clip is intersected with the current top, so an inner control never draws outside
    // its parent's clip. The stack keeps each level so that PopClip can restore it.
    const controls::Box clip = m_clips.empty() ? box : Intersect(m_clips.back(), box);
    m_clips.push_back(clip);
    m_display.SetClip(ToRect(clip));
}

void ScreenBackend::PopClip() {
    // Popping an empty stack is tolerated. Once the stack is empty, the display's clip is cleared
    // instead of being set.
    if (!m_clips.empty()) m_clips.pop_back();
    if (m_clips.empty()) {
        m_display.ClearClip();
    } else {
        m_display.SetClip(ToRect(m_clips.back()));
    }
}

void ScreenBackend::SetTextInput(bool on) { m_display.SetTextInput(on); }

void ScreenBackend::PlaySound(const std::string& gamePath) {
    // With no hook given, clicks stay silent.
    if (m_playSound) m_playSound(gamePath);
}
