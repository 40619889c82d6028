// The scroll bar's geometry, drawing and input.
#include "controls/ScrollBar.h"

#include <algorithm>
#include <utility>

namespace controls {

namespace {
using Kind = platform::InputEvent::Type;

constexpr Colour kTrack{30, 32, 42};
constexpr Colour kButton{70, 76, 100};
constexpr Colour kThumb{120, 128, 160};
constexpr Colour kEdge{150, 156, 180};
constexpr int32_t kSmallestThumb = 8;
}  // namespace

void ScrollBar::SetRange(int32_t min, int32_t max) {
    m_min = min;
    m_max = std::max(min, max);
    // Clamping the current value again through SetValue pulls it into the new range, so Change
    // fires when the new range moves it.
    SetValue(m_value);
}

void ScrollBar::SetValue(int32_t value) {
    const int32_t kept = std::clamp(value, m_min, m_max);
    // A value that clamps to the current one reports nothing, so Change fires only when the value
    // really moves.
    if (kept == m_value) return;
    m_value = kept;
    if (Change) Change();
}

// Each arrow is as long as the bar is thick, but never more than half the bar, so both arrows
// always fit.
int32_t ScrollBar::ArrowLength() const { return std::min(Thickness(), Length() / 2); }

int32_t ScrollBar::ThumbLength() const {
    const int32_t track = Length() - 2 * ArrowLength();
    // The thumb's share of the track is LargeChange over the range plus LargeChange, worked in 64
    // bits so large ranges cannot overflow. For example, a 200-pixel bar 16 thick has a 168-pixel
    // track; with range 0 to 90 and LargeChange 10 the span is 100, so the thumb is 168 * 10 / 100
    // = 16 pixels.
    const int64_t span = static_cast<int64_t>(m_max) - m_min + std::max(LargeChange, 1);
    const auto length = static_cast<int32_t>(static_cast<int64_t>(track) * std::max(LargeChange, 1) / span);
    return std::clamp(length, std::min(kSmallestThumb, track), track);
}

int32_t ScrollBar::ThumbStart() const {
    const int32_t free = Length() - 2 * ArrowLength() - ThumbLength();
    if (m_max == m_min) return ArrowLength();
    // The thumb's start moves linearly over the free track. With the numbers above, free is 152
    // and value 45 puts the thumb at 16 + 152 * 45 / 90 = 92.
    return ArrowLength() + static_cast<int32_t>(static_cast<int64_t>(free) * (m_value - m_min) / (m_max - m_min));
}

Box ScrollBar::Part(int32_t start, int32_t length) const {
    return Vertical ? Box{Left, Top + start, Width, length} : Box{Left + start, Top, length, Height};
}

void ScrollBar::Draw(DrawContext& context) {
    Backend& out = context.Out;
    const uint8_t alpha = context.Fade(Enabled ? kOpaque : kOpaque / 2);
    out.FillBox(context.OnScreen(Bounds()), kTrack, alpha);
    const int32_t arrow = ArrowLength();
    const Pointing back = Vertical ? Pointing::Up : Pointing::Left;
    const Pointing forward = Vertical ? Pointing::Down : Pointing::Right;
    for (const auto& [button, way] : {std::pair{Part(0, arrow), back}, std::pair{Part(Length() - arrow, arrow), forward}}) {
        out.FillBox(context.OnScreen(button), kButton, alpha);
        out.OutlineBox(context.OnScreen(button), kEdge, alpha);
        DrawArrowMark(out, context.OnScreen(button), way, kEdge, alpha);
    }
    // An empty range has no thumb, only the track and arrows.
    if (m_max > m_min) out.FillBox(context.OnScreen(Part(ThumbStart(), ThumbLength())), kThumb, alpha);
}

bool ScrollBar::HandleEvent(const platform::InputEvent& event, Backend& /*backend*/) {
    if (!Enabled) return false;
    switch (event.Kind) {
        case Kind::MouseButtonDown: {
            if (event.Button != platform::MouseButton::kLeft || !Contains(event.X, event.Y)) return false;
            const int32_t at = Along(event);
            // The arrows are tested first, then the track before and after the thumb; anything
            // left is the thumb itself.
            if (at < ArrowLength()) {
                SetValue(m_value - SmallChange);
            } else if (at >= Length() - ArrowLength()) {
                SetValue(m_value + SmallChange);
            } else if (at < ThumbStart()) {
                SetValue(m_value - LargeChange);
            } else if (at >= ThumbStart() + ThumbLength()) {
                SetValue(m_value + LargeChange);
            } else {
                m_dragging = true;
                // The grab point inside the thumb is kept so the thumb does not jump under the
                // mouse while dragged.
                m_dragOffset = at - ThumbStart();
            }
            return true;
        }
        case Kind::MouseMotion: {
            if (!m_dragging) return false;
            const int32_t free = Length() - 2 * ArrowLength() - ThumbLength();
            if (free <= 0) return true;
            const int32_t position = std::clamp(Along(event) - m_dragOffset - ArrowLength(), 0, free);
            // This inverts ThumbStart, rounding to the nearest value. Position 76 of a 152-pixel
            // free track over range 0 to 90 gives (76 * 90 + 76) / 152 = 45.
            SetValue(m_min + static_cast<int32_t>((static_cast<int64_t>(position) * (m_max - m_min) + free / 2) / free));
            return true;
        }
        case Kind::MouseButtonUp:
            m_dragging = false;
            return true;
        case Kind::MouseWheel:
            // A positive wheel step moves the value towards Min.
            SetValue(m_value - event.Wheel * SmallChange);
            return true;
        default: return false;
    }
}

}  // namespace controls
