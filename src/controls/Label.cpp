// Drawing of a label's lines.
#include "controls/Label.h"

#include "controls/TextLayout.h"

namespace controls {

// Draws the label by optionally filling its box, splitting or wrapping Caption into lines, and
// drawing each line one line height below the last. For centred or right alignment each line is
// shifted by its free width, and a shadow offset of 0 is passed when Shadow is off. A sized label
// is clipped to its box widened by ShadowOffset, so the shadow's edge is not cut off.
void Label::Draw(DrawContext& context) {
    Backend& out = context.Out;
    if (Opaque) out.FillBox(context.OnScreen(Bounds()), BackColor, context.Fade(kOpaque));
    const int32_t lineHeight = out.LineHeight(Font);
    const auto lines = WordWrap ? WrapLines(Caption, Width, Font, out) : SplitLines(Caption);
    const Colour colour = Enabled ? ForeColor : ForeColor.Dimmed();
    // A label given no size shows all of its text.
    const bool sized = Width > 0 && Height > 0;
    if (sized) out.PushClip(context.OnScreen({Left, Top, Width + ShadowOffset, Height + ShadowOffset}));
    int32_t y = Top;
    for (const std::string& line : lines) {
        int32_t x = Left;
        if (Alignment != controls::Alignment::Left) {
            const int32_t free = Width - out.TextWidth(line, Font);
            x += Alignment == controls::Alignment::Centre ? free / 2 : free;
        }
        DrawShadowedText(context, x, y, line, Font, colour, ShadowColor, Shadow ? ShadowOffset : 0);
        y += lineHeight;
    }
    if (sized) out.PopClip();
}

bool Label::HandleEvent(const platform::InputEvent& event, Backend& /*backend*/) {
    if (!Click) return false;
    if (event.Kind == platform::InputEvent::Type::MouseButtonUp && event.Button == platform::MouseButton::kLeft &&
        Contains(event.X, event.Y)) {
        Click();
        return true;
    }
    // When Click is set, claiming the press makes the group capture the label, so the release
    // comes back here even if the pointer has moved off; Contains then decides whether it counts
    // as a click.
    return event.Kind == platform::InputEvent::Type::MouseButtonDown;
}

}  // namespace controls
