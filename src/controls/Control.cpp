// Input routing and focus for a form's controls.
#include "controls/Control.h"

#include <algorithm>

#include "platform/Keys.h"

namespace controls {

namespace {
// Routes a form's input to its controls, keeps track of focus, mouse capture and hover, and
// supplies two shared drawing helpers for arrow marks and field frames. ControlGroup holds raw
// pointers to its controls in the order they were added. HandleEvent picks a target for each event
// kind. A press goes to an open drop-down when the drop-down lies under the pointer, and otherwise
// to the topmost visible control, which then captures the moves and release if it used the press.
// Keys and text go to the focused control, and Tab moves the focus through FocusNext. Remove and
// Release clear the group's pointers so that later events skip the controls concerned.
constexpr int32_t kFullAlpha = 255;
constexpr int32_t kArrowShare = 4;

using Kind = platform::InputEvent::Type;

// Only pointer events update the remembered position; the wheel is left out, so a wheel event is
// routed by the last motion or button position.
bool IsMouse(const platform::InputEvent& event) {
    return event.Kind == Kind::MouseMotion || event.Kind == Kind::MouseButtonDown || event.Kind == Kind::MouseButtonUp;
}
}  // namespace

// Scales a control's alpha by the parent's, truncating: alpha 128 under a parent Alpha of 128
// gives 128*128/255 = 64, while a parent Alpha of 255 leaves every value unchanged.
uint8_t DrawContext::Fade(uint8_t alpha) const {
    return static_cast<uint8_t>(static_cast<int32_t>(alpha) * Alpha / kFullAlpha);
}

void DrawArrowMark(Backend& out, const Box& box, Pointing way, Colour colour, uint8_t alpha) {
    // The triangle is as deep as a quarter of the box's smaller side, drawn as shrinking bars.
    const int32_t depth = std::max(2, std::min(box.Width, box.Height) / kArrowShare);
    // Up and Down arrows are built of horizontal bars, Left and Right of vertical ones.
    const bool vertical = way == Pointing::Up || way == Pointing::Down;
    const int32_t centreX = box.Left + box.Width / 2;
    const int32_t centreY = box.Top + box.Height / 2;
    // Depth is at least 2, so even a tiny box gets a two-row mark.
    for (int32_t i = 0; i < depth; ++i) {
        // Row i runs from the wide base (i = 0) to the tip.
        const bool tipFirst = way == Pointing::Up || way == Pointing::Left;
        // For a 16x16 box pointing Down, depth is 4, offsets run -2, -1, 0, 1 and half-widths 4,
        // 3, 2, 1, so bars 8, 6, 4 and 2 pixels wide stack downward to the tip; Up reverses the
        // offsets so the tip comes first.
        const int32_t offset = (tipFirst ? depth - 1 - i : i) - depth / 2;
        const int32_t half = depth - i;
        if (vertical) {
            out.FillBox({centreX - half, centreY + offset, 2 * half, 1}, colour, alpha);
        } else {
            out.FillBox({centreX + offset, centreY - half, 1, 2 * half}, colour, alpha);
        }
    }
}

// The frame is drawn with the same faded alpha as the background, so a disabled field's frame is
// also at half strength; the lit edge follows m_focused, which only the group's SetFocus sets.
uint8_t DrawField(DrawContext& context, const Control& field, Colour back) {
    const Box onScreen = context.OnScreen(field.Bounds());
    const uint8_t alpha = context.Fade(field.Enabled ? kOpaque : kOpaque / 2);
    context.Out.FillBox(onScreen, back, alpha);
    context.Out.OutlineBox(onScreen, field.HasFocus() ? kFocusEdge : kFieldEdge, alpha);
    return alpha;
}

void Control::Move(int32_t left, int32_t top, int32_t width, int32_t height) {
    Left = left;
    Top = top;
    Width = width;
    Height = height;
}

// Default for controls that take no input: returning false tells the group the event was unused,
// so a press on such a control sets no capture.
bool Control::HandleEvent(const platform::InputEvent& /*event*/, Backend& /*backend*/) { return false; }

void Control::FocusChanged(bool /*focused*/, Backend& /*backend*/) {}

// Adding a control that is already present does nothing, so it keeps its first place in both paint
// and Tab order.
void ControlGroup::Add(Control& control) {
    if (std::find(m_controls.begin(), m_controls.end(), &control) == m_controls.end()) m_controls.push_back(&control);
}

// Every group pointer to the control is cleared along with its list entry, so the removed control
// is never sent input or MouseLeft afterwards.
void ControlGroup::Remove(Control& control) {
    std::erase(m_controls, &control);
    if (m_focus == &control) m_focus = nullptr;
    if (m_capture == &control) m_capture = nullptr;
    if (m_hover == &control) m_hover = nullptr;
}

// List order is paint order, so later controls cover earlier ones; the drop-down is drawn last so
// it lies over all of them even when its owner was added early.
void ControlGroup::Draw(DrawContext& context) {
    for (Control* control : m_controls) {
        if (control->Visible) control->Draw(context);
    }
    if (Control* popup = OpenPopup()) popup->DrawPopup(context);
}

// Scans in list order, so if several drop-downs were open only the earliest would be drawn and
// receive input.
Control* ControlGroup::OpenPopup() const {
    for (Control* control : m_controls) {
        if (control->Visible && control->PopupOpen()) return control;
    }
    return nullptr;
}

// Walks backwards so the last-added control, which is painted on top, wins where controls overlap;
// disabled controls are still returned here and the callers filter them with Takes.
Control* ControlGroup::ControlAt(int32_t x, int32_t y) const {
    for (auto it = m_controls.rbegin(); it != m_controls.rend(); ++it) {
        if ((*it)->Visible && (*it)->Contains(x, y)) return *it;
    }
    return nullptr;
}

// Only the control being left is told; the new target learns of the pointer from the motion event
// routed to it right after.
void ControlGroup::Hover(Control* control) {
    if (control == m_hover) return;
    if (m_hover != nullptr) m_hover->MouseLeft();
    m_hover = control;
}

// The old control's flag and m_focus are cleared before its callbacks run, so FocusChanged(false)
// already sees HasFocus() false. Asking to focus a control that cannot focus, or that is hidden or
// disabled, still takes the focus from the old one and leaves none.
void ControlGroup::SetFocus(Control* control, Backend& backend) {
    if (control == m_focus) return;
    if (m_focus != nullptr) {
        Control* old = m_focus;
        old->m_focused = false;
        m_focus = nullptr;
        old->ClosePopup();
        old->FocusChanged(false, backend);
    }
    if (control != nullptr && control->CanFocus() && Takes(*control)) {
        m_focus = control;
        control->m_focused = true;
        control->FocusChanged(true, backend);
    }
}

void ControlGroup::FocusNext(bool backwards, Backend& backend) {
    const auto count = static_cast<int32_t>(m_controls.size());
    if (count == 0) return;
    const auto at = std::find(m_controls.begin(), m_controls.end(), m_focus);
    // With no focus the start is -1 going forward or count going backwards, so the first step
    // lands on index 0 or count-1.
    int32_t index = at == m_controls.end() ? (backwards ? count : -1) : static_cast<int32_t>(at - m_controls.begin());
    for (int32_t step = 0; step < count; ++step) {
        // Backwards adds count-1 instead of subtracting 1 to stay non-negative under %: with 4
        // controls and the focus at 0, (0+3)%4 = 3. After count steps every control has been
        // tried, the focused one last; if none qualifies the focus stays where it was.
        index = (index + (backwards ? count - 1 : 1)) % count;
        Control* candidate = m_controls[static_cast<size_t>(index)];
        if (candidate->CanFocus() && Takes(*candidate)) {
            SetFocus(candidate, backend);
            return;
        }
    }
}

void ControlGroup::Release(Backend& backend) {
    if (Control* popup = OpenPopup()) popup->ClosePopup();
    Hover(nullptr);
    // Dropping the capture means a press begun earlier gets no further moves and no release.
    m_capture = nullptr;
    SetFocus(nullptr, backend);
}

bool ControlGroup::HandleEvent(const platform::InputEvent& event, Backend& backend) {
    if (IsMouse(event)) {
        m_mouseX = event.X;
        m_mouseY = event.Y;
    }
    // A control hidden or disabled since it took the button gets nothing more.
    if (m_capture != nullptr && !Takes(*m_capture)) m_capture = nullptr;
    // Focus is dropped through SetFocus rather than just cleared, so the control gets
    // FocusChanged(false) and its drop-down is closed.
    if (m_focus != nullptr && !Takes(*m_focus)) SetFocus(nullptr, backend);

    switch (event.Kind) {
        case Kind::MouseButtonDown: {
            Control* popup = OpenPopup();
            // A press inside the open drop-down goes to its owner and captures, even where another
            // control lies underneath, because the drop-down is drawn over everything.
            if (popup != nullptr && popup->PopupBounds().Contains(event.X, event.Y)) {
                m_capture = popup;
                return popup->HandleEvent(event, backend);
            }
            Control* target = ControlAt(event.X, event.Y);
            // A click anywhere but on its owner folds an open drop-down up.
            if (popup != nullptr && target != popup) popup->ClosePopup();
            // Clicks on empty space or on a disabled control return false and leave the focus
            // where it was.
            if (target == nullptr || !Takes(*target)) return false;
            // The focus moves before the control sees the press, so its handler already runs with
            // HasFocus() true.
            if (target->CanFocus()) SetFocus(target, backend);
            // The control that used the press hears the rest of it (moves and the release) even
            // outside itself, as a scroll bar's thumb must.
            const bool used = target->HandleEvent(event, backend);
            if (used) m_capture = target;
            return used;
        }
        case Kind::MouseButtonUp: {
            // The release goes to the capturing control even when the pointer has left it, and the
            // capture ends here whatever the result.
            Control* target = m_capture != nullptr ? m_capture : ControlAt(event.X, event.Y);
            m_capture = nullptr;
            return target != nullptr && Takes(*target) && target->HandleEvent(event, backend);
        }
        case Kind::MouseMotion: {
            // While a button is held, moves go only to the capturing control and the hover is not
            // updated.
            if (m_capture != nullptr) return m_capture->HandleEvent(event, backend);
            Control* popup = OpenPopup();
            Control* target = popup != nullptr && popup->PopupBounds().Contains(event.X, event.Y)
                                  ? popup
                                  : ControlAt(event.X, event.Y);
            Hover(target);
            return target != nullptr && Takes(*target) && target->HandleEvent(event, backend);
        }
        case Kind::MouseWheel: {
            Control* popup = OpenPopup();
            // An open drop-down takes every wheel turn wherever the pointer is; otherwise the
            // target is found at the last recorded pointer position, not the event's own
            // coordinates.
            Control* target = popup != nullptr ? popup : ControlAt(m_mouseX, m_mouseY);
            // Falls back to the focused control when nothing enabled is under the pointer.
            if (target == nullptr || !Takes(*target)) target = m_focus;
            return target != nullptr && target->HandleEvent(event, backend);
        }
        case Kind::KeyDown:
        case Kind::KeyUp:
            // Shift is tracked from the Shift key events this group receives, so that Shift+Tab
            // moves the focus backwards.
            if (event.Scancode == platform::Scancode::kLeftShift || event.Scancode == platform::Scancode::kRightShift) {
                m_shift = event.Kind == Kind::KeyDown;
            }
            // Tab is consumed even when no control can take the focus, and auto-repeated Tab
            // presses keep moving it.
            if (event.Kind == Kind::KeyDown && event.Scancode == platform::Scancode::kTab) {
                FocusNext(m_shift, backend);
                return true;
            }
            return m_focus != nullptr && m_focus->HandleEvent(event, backend);
        case Kind::TextInput: return m_focus != nullptr && m_focus->HandleEvent(event, backend);
    }
    return false;
}

}  // namespace controls
