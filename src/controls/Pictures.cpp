// Drawing and clicks of the picture controls.
#include "controls/Pictures.h"

#include <algorithm>

#include "controls/TextLayout.h"
#include "platform/Keys.h"

namespace controls {

namespace {
using Kind = platform::InputEvent::Type;

// The plain look of a button without pictures.
constexpr Colour kPlainFace{52, 56, 72};
// Draws picture boxes, picture buttons and the check box built on the button, and handles their
// input. A PictureBox draws its image and then any overlay, clipped to its bounds, and passes
// mouse events in its own coordinates to whichever handlers are set. A PictureButton draws its on
// or off picture, or a plain face and frame when that picture is missing, then a centred caption
// with the access key underlined. A left press inside it plays the click sound; a release inside
// after that press, or Space or Enter, calls Clicked and then Click. The check box supplies the
// square mark of the plain look and flips Value on each click.
constexpr Colour kPlainLitFace{78, 86, 112};
constexpr Colour kPlainEdge{140, 146, 170};
constexpr Colour kCaptionShadow{0, 0, 0};
constexpr int32_t kCaptionShadowOffset = 1;
// The plain check box's square: its size, its place and the inset of the mark when checked.
constexpr int32_t kMarkSide = 14;
constexpr int32_t kMarkMargin = 6;
constexpr int32_t kMarkInset = 3;
constexpr Colour kMarkBack{16, 18, 26};
// The access key's underline lies just under the text's baseline area.
constexpr int32_t kUnderlineRise = 2;

bool IsLeft(const platform::InputEvent& event) { return event.Button == platform::MouseButton::kLeft; }
}  // namespace

void PictureBox::DrawImage(DrawContext& context, const Picture& picture, uint8_t alpha) const {
    // Without a Source box the whole picture is used; when not stretched it is drawn at its source
    // size from the control's corner and clipped by Draw.
    const Box src = Source.value_or(Box{0, 0, picture.Width(), picture.Height()});
    const Box dest = Stretch ? Bounds() : Box{Left, Top, src.Width, src.Height};
    context.Out.DrawPicture(picture, src, context.OnScreen(dest), context.Fade(alpha));
}

void PictureBox::Draw(DrawContext& context) {
    context.Out.PushClip(context.OnScreen(Bounds()));
    if (Image) DrawImage(context, *Image, ImageAlpha);
    // The overlay is skipped at alpha 0, while the base image is drawn at any ImageAlpha.
    if (Overlay && OverlayAlpha > 0) DrawImage(context, *Overlay, OverlayAlpha);
    context.Out.PopClip();
}

bool PictureBox::HandleEvent(const platform::InputEvent& event, Backend& /*backend*/) {
    const int32_t x = event.X - Left;
    const int32_t y = event.Y - Top;
    switch (event.Kind) {
        case Kind::MouseMotion:
            if (MouseMove) MouseMove(x, y);
            // Motion is claimed only when a MouseMove handler exists.
            return static_cast<bool>(MouseMove);
        case Kind::MouseButtonDown:
            // Every press resets m_pressed, so a right press after a left one cancels the pending
            // click.
            m_pressed = IsLeft(event);
            if (MouseDown) MouseDown(x, y, event.Button);
            // Claiming the press makes the group capture this box, so the release comes back here
            // even outside it; Contains then decides whether it counts as a click.
            return MouseDown || Click;
        case Kind::MouseButtonUp: {
            const bool clicked = m_pressed && IsLeft(event) && Contains(event.X, event.Y);
            m_pressed = false;
            if (clicked && Click) Click();
            return clicked && Click;
        }
        default: return false;
    }
}

void PictureButton::Draw(DrawContext& context) {
    Backend& out = context.Out;
    const Box onScreen = context.OnScreen(Bounds());
    const std::shared_ptr<Picture>& picture = ShowsOn() ? m_on : m_off;
    if (picture) {
        out.DrawPicture(*picture, {0, 0, picture->Width(), picture->Height()}, onScreen, context.Fade(kOpaque));
    } else {
        out.FillBox(onScreen, ShowsOn() ? kPlainLitFace : kPlainFace, context.Fade(kOpaque));
        out.OutlineBox(onScreen, kPlainEdge, context.Fade(kOpaque));
    }
    int32_t markRoom = 0;
    if (!picture) {
        if (HasFocus()) {
            out.OutlineBox({onScreen.Left + 1, onScreen.Top + 1, onScreen.Width - 2, onScreen.Height - 2}, kFocusEdge,
                           context.Fade(kOpaque));
        }
        // The caption is centred in the space DrawPlainMark leaves: with Width 120, markRoom 20
        // and a caption 40 pixels wide, x = Left + 20 + 30.
        markRoom = DrawPlainMark(context);
    }

    const AccessKeyText caption = SplitAccessKey(Caption);
    if (caption.Text.empty()) return;
    const Colour colour = Enabled ? Color : Color.Dimmed();
    const int32_t textW = out.TextWidth(caption.Text, Font);
    const int32_t textH = out.LineHeight(Font);
    const int32_t x = Left + markRoom + (Width - markRoom - textW) / 2;
    const int32_t y = Top + (Height - textH) / 2;
    DrawShadowedText(context, x, y, caption.Text, Font, colour, kCaptionShadow, kCaptionShadowOffset);
    if (caption.KeyOffset != std::string::npos) {
        // The underline starts after the width of the text before the key and spans the text from
        // KeyOffset to the offset NextCharacter returns.
        const int32_t keyX = out.TextWidth(caption.Text.substr(0, caption.KeyOffset), Font);
        const size_t keyEnd = NextCharacter(caption.Text, caption.KeyOffset);
        const int32_t keyW = out.TextWidth(caption.Text.substr(caption.KeyOffset, keyEnd - caption.KeyOffset), Font);
        out.FillBox(context.OnScreen({x + keyX, y + textH - kUnderlineRise, keyW, 1}), colour, context.Fade(kOpaque));
    }
}

void PictureButton::Press(Backend& backend) {
    if (!SoundOnClick.empty()) backend.PlaySound(SoundOnClick);
}

// Clicked runs before the user's Click, so for a check box Value has already flipped and Change
// has already fired when Click is called.
void PictureButton::Activate() {
    Clicked();
    if (Click) Click();
}

bool PictureButton::HandleEvent(const platform::InputEvent& event, Backend& backend) {
    if (!Enabled) return false;
    switch (event.Kind) {
        case Kind::MouseMotion:
            m_hover = Contains(event.X, event.Y);
            // Motion is always claimed, so while the button holds the capture its hover flag
            // follows the pointer inside and outside it.
            return true;
        case Kind::MouseButtonDown:
            if (!IsLeft(event) || !Contains(event.X, event.Y)) return false;
            m_pressed = true;
            Press(backend);
            return true;
        case Kind::MouseButtonUp: {
            if (!IsLeft(event)) return false;
            // A click needs both the press and the release inside the button; releasing outside
            // cancels it.
            const bool clicked = m_pressed && Contains(event.X, event.Y);
            m_pressed = false;
            m_hover = Contains(event.X, event.Y);
            if (clicked) Activate();
            return true;
        }
        case Kind::KeyDown:
            // Auto-repeated key presses are ignored, so holding Space activates the button once.
            if (event.Repeat) return false;
            if (event.Scancode == platform::Scancode::kSpace || event.Scancode == platform::Scancode::kReturn ||
                event.Scancode == platform::Scancode::kKeypadEnter) {
                // Keyboard activation plays the sound and clicks at once, without setting the
                // pressed state.
                Press(backend);
                Activate();
                return true;
            }
            return false;
        default: return false;
    }
}

int32_t PictureCheckBox::DrawPlainMark(DrawContext& context) {
    // The square shrinks on short buttons: with Height 20 and a margin of 6 on each side, side =
    // min(8, 14) = 8.
    const int32_t side = std::min(Height - 2 * kMarkMargin, kMarkSide);
    const Box mark = context.OnScreen({Left + kMarkMargin, Top + (Height - side) / 2, side, side});
    context.Out.FillBox(mark, kMarkBack, context.Fade(kOpaque));
    context.Out.OutlineBox(mark, kPlainEdge, context.Fade(kOpaque));
    if (Value) {
        context.Out.FillBox({mark.Left + kMarkInset, mark.Top + kMarkInset, side - 2 * kMarkInset, side - 2 * kMarkInset},
                            Color, context.Fade(kOpaque));
    }
    // The returned width tells PictureButton::Draw how far right to push the caption.
    return side + kMarkMargin;
}

void PictureCheckBox::Clicked() {
    Value = !Value;
    if (Change) Change();
}

}  // namespace controls
