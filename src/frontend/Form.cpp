// The form panel: dragging, the window look and the routing of input to the controls.
#include "frontend/Form.h"

#include <algorithm>

#include "frontend/FormHost.h"

namespace {
using Kind = platform::InputEvent::Type;

// The window picture's slices: the title band on top, plain frame edges elsewhere.
constexpr int32_t kFrameEdge = 16;
// The plain look when the picture is missing.
constexpr controls::Colour kPlainBody{22, 24, 34};
constexpr controls::Colour kPlainTitle{44, 48, 72};
constexpr controls::Colour kPlainEdge{110, 116, 140};
// The title's font, colour and place in its band.
const controls::Font kTitleFont{"Verdana", 10, true};
constexpr controls::Colour kTitleColour{240, 236, 220};
constexpr controls::Colour kTitleShadow{0, 0, 0};
constexpr int32_t kTitleIndent = 10;
constexpr int32_t kTitleShadowOffset = 1;
}  // namespace

// Leaving the host's list here keeps it from holding a pointer to a destroyed form.
Form::~Form() {
    if (m_host != nullptr) m_host->Remove(*this);
}

// The upper bound is floored at 0 so clamp's low bound never exceeds it, and a panel wider than
// the screen is pinned at 0. On a screen 800 wide with Width 300, a left of 600 is clamped to 500.
void Form::Move(int32_t left, int32_t top) {
    if (m_host != nullptr) {
        left = std::clamp(left, 0, std::max(0, m_host->ScreenWidth() - Width));
        top = std::clamp(top, 0, std::max(0, m_host->ScreenHeight() - Height));
    }
    Left = left;
    Top = top;
}

// This goes through Move, so a panel larger than the screen lands at 0.
void Form::CentreOnScreen() {
    if (m_host == nullptr) return;
    Move((m_host->ScreenWidth() - Width) / 2, (m_host->ScreenHeight() - Height) / 2);
}

void Form::Unload() {
    // The flag stops a nested Unload from OnUnload or DragEnded. It is cleared afterwards, so the
    // form can be shown and unloaded again.
    if (m_host == nullptr || m_unloading) return;
    m_unloading = true;
    FormHost& host = *m_host;
    Controls.Release(host.Backend());
    if (m_dragging) {
        m_dragging = false;
        DragEnded();
    }
    // OnUnload runs while the form is still on the host, after its controls are released and any
    // drag has ended.
    OnUnload(host);
    host.Remove(*this);
    m_unloading = false;
}

void Form::Draw(FormHost& host) {
    controls::Backend& out = host.Backend();
    const controls::Box box{Left, Top, Width, Height};
    if (WindowLook) {
        const controls::Picture* picture = LookPicture ? LookPicture.get() : host.CommonLook();
        DrawWindowLook(out, box, picture, Alpha);
        DrawWindowTitle(out, box, Caption, Alpha);
    }
    controls::DrawContext context{out, Left, Top, Alpha};
    // The controls are clipped to the panel and drawn with its top-left corner as their origin.
    out.PushClip(box);
    Controls.Draw(context);
    out.PopClip();
}

bool Form::HandleEvent(const platform::InputEvent& event, FormHost& host) {
    // A form on its way out takes no more input.
    if (m_unloading) return true;
    if (m_dragging && event.Kind == Kind::MouseMotion) {
        // The new place is the start plus the mouse's travel. Pressed at (110,205) with the panel
        // at (100,200), a mouse at (150,215) moves it to (140,210).
        Move(m_startLeft + event.X - m_pressX, m_startTop + event.Y - m_pressY);
        return true;
    }
    if (m_dragging && event.Kind == Kind::MouseButtonUp && event.Button == platform::MouseButton::kLeft) {
        m_dragging = false;
        DragEnded();
        return true;
    }
    // The controls hear panel-local coordinates, and the drag test below uses them too.
    platform::InputEvent local = event;
    local.X -= Left;
    local.Y -= Top;
    if (Controls.HandleEvent(local, host.Backend())) return true;
    // The controls come first, so one inside the caption band takes its own clicks. A
    // CaptionHeight of 0 never starts a drag.
    if (event.Kind == Kind::MouseButtonDown && event.Button == platform::MouseButton::kLeft && local.X >= 0 &&
        local.X < Width && local.Y >= 0 && local.Y < CaptionHeight) {
        m_dragging = true;
        m_pressX = event.X;
        m_pressY = event.Y;
        m_startLeft = Left;
        m_startTop = Top;
        DragStarted();
        return true;
    }
    return false;
}

void DrawWindowLook(controls::Backend& out, const controls::Box& box, const controls::Picture* picture, uint8_t alpha) {
    // Without a picture, or with one too small to leave a non-empty centre slice, the plain look
    // is drawn.
    if (picture == nullptr || picture->Width() <= 2 * kFrameEdge ||
        picture->Height() <= kTitleBandHeight + kFrameEdge) {
        out.FillBox(box, kPlainBody, alpha);
        out.FillBox({box.Left, box.Top, box.Width, std::min(kTitleBandHeight, box.Height)}, kPlainTitle, alpha);
        out.OutlineBox(box, kPlainEdge, alpha);
        return;
    }
    // Columns and rows of the nine parts, in the picture and on the screen.
    const int32_t pw = picture->Width();
    const int32_t ph = picture->Height();
    // Each screen edge keeps its picture size but takes at most half the box, so a box 20 wide
    // gets 10 and 10 and no middle column.
    const int32_t left = std::min(kFrameEdge, box.Width / 2);
    const int32_t right = std::min(kFrameEdge, box.Width - left);
    const int32_t top = std::min(kTitleBandHeight, box.Height / 2);
    const int32_t bottom = std::min(kFrameEdge, box.Height - top);
    // These are the picture's slice bounds: 16-pixel side and bottom edges, with the title band as
    // the top row. The middle row and column stretch.
    const int32_t srcX[] = {0, kFrameEdge, pw - kFrameEdge, pw};
    const int32_t srcY[] = {0, kTitleBandHeight, ph - kFrameEdge, ph};
    const int32_t dstX[] = {box.Left, box.Left + left, box.Right() - right, box.Right()};
    const int32_t dstY[] = {box.Top, box.Top + top, box.Bottom() - bottom, box.Bottom()};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const controls::Box src{srcX[column], srcY[row], srcX[column + 1] - srcX[column], srcY[row + 1] - srcY[row]};
            const controls::Box dest{dstX[column], dstY[row], dstX[column + 1] - dstX[column],
                                     dstY[row + 1] - dstY[row]};
            if (dest.Width > 0 && dest.Height > 0) out.DrawPicture(*picture, src, dest, alpha);
        }
    }
}

void DrawWindowTitle(controls::Backend& out, const controls::Box& box, const std::string& caption, uint8_t alpha) {
    if (caption.empty()) return;
    // The text is centred in the band, so a line height of 16 puts it 6 pixels down. The clip cuts
    // long captions at the band, and the shadow is drawn first so the text lies over it.
    const int32_t y = box.Top + (kTitleBandHeight - out.LineHeight(kTitleFont)) / 2;
    out.PushClip({box.Left, box.Top, box.Width, kTitleBandHeight});
    out.DrawText(box.Left + kTitleIndent + kTitleShadowOffset, y + kTitleShadowOffset, caption, kTitleFont, kTitleShadow,
                 alpha);
    out.DrawText(box.Left + kTitleIndent, y, caption, kTitleFont, kTitleColour, alpha);
    out.PopClip();
}
