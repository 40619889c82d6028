// The base of every control and the group that holds a form's controls: drawing order, the mouse
// going to the control under it (or the one that took the button), the keyboard to the focused one,
// and Tab moving the focus.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "controls/Backend.h"
#include "platform/EventPump.h"

namespace controls {

/// Where a control is drawn: the backend, the screen position of its parent's top-left corner and
/// the parent's constant alpha, which every drawn thing is blended with.
struct DrawContext {
    Backend& Out;
    int32_t OriginX = 0;
    int32_t OriginY = 0;
    uint8_t Alpha = 255;

    /// A box of the parent's space on the screen.
    Box OnScreen(const Box& local) const { return {local.Left + OriginX, local.Top + OriginY, local.Width, local.Height}; }
    /// An alpha of the control's own, blended with the parent's.
    uint8_t Fade(uint8_t alpha) const;
};

class Control {
public:
    virtual ~Control() = default;

    /// Position in the parent's space and size, in pixels.
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    bool Visible = true;
    /// A disabled control is drawn greyed and ignores all input.
    bool Enabled = true;

    void Move(int32_t left, int32_t top, int32_t width, int32_t height);
    Box Bounds() const { return {Left, Top, Width, Height}; }
    bool Contains(int32_t x, int32_t y) const { return Bounds().Contains(x, y); }
    bool HasFocus() const { return m_focused; }

    /// Whether the control takes the keyboard focus (by click or by Tab).
    virtual bool CanFocus() const { return false; }
    virtual void Draw(DrawContext& context) = 0;
    /// Input in the parent's space. True when the control used it.
    virtual bool HandleEvent(const platform::InputEvent& event, Backend& backend);
    /// The focus came or went.
    virtual void FocusChanged(bool focused, Backend& backend);
    /// The mouse left the control (it lights nothing any more).
    virtual void MouseLeft() {}

    // A drop-down part that lies over the other controls while open (the combo box's list).
    virtual bool PopupOpen() const { return false; }
    virtual Box PopupBounds() const { return {}; }
    virtual void DrawPopup(DrawContext& /*context*/) {}
    virtual void ClosePopup() {}

private:
    friend class ControlGroup;
    bool m_focused = false;
};

/// The controls of one form, in the order they were added (which is also the Tab order); later ones
/// lie above earlier ones. The group does not own them: a form keeps its controls as members.
class ControlGroup {
public:
    void Add(Control& control);
    void Remove(Control& control);
    const std::vector<Control*>& Controls() const { return m_controls; }

    /// Draws the visible controls, then any open drop-down above them all.
    void Draw(DrawContext& context);
    /// Routes input given in the group's own space. True when a control used it.
    bool HandleEvent(const platform::InputEvent& event, Backend& backend);

    /// The topmost visible control at a point, or nullptr.
    Control* ControlAt(int32_t x, int32_t y) const;
    Control* Focused() const { return m_focus; }
    /// Gives the focus to a control (nullptr: to none).
    void SetFocus(Control* control, Backend& backend);
    /// Moves the focus to the next (or previous) control that can take it.
    void FocusNext(bool backwards, Backend& backend);
    /// Closes any open drop-down and forgets the mouse: the form is going away or losing the input.
    void Release(Backend& backend);

private:
    bool Takes(const Control& control) const { return control.Visible && control.Enabled; }
    Control* OpenPopup() const;
    void Hover(Control* control);

    std::vector<Control*> m_controls;
    Control* m_focus = nullptr;
    Control* m_capture = nullptr;
    Control* m_hover = nullptr;
    int32_t m_mouseX = 0;
    int32_t m_mouseY = 0;
    bool m_shift = false;
};

/// The frame of the input fields (text box, list, combo box), and the frame of the one with the focus.
inline constexpr Colour kFieldEdge{120, 126, 150};
inline constexpr Colour kFocusEdge{230, 200, 120};

enum class Pointing { Up, Down, Left, Right };
/// Draws a small solid triangle in the middle of a box (on the screen), pointing one way: the mark
/// of arrow buttons.
void DrawArrowMark(Backend& out, const Box& box, Pointing way, Colour colour, uint8_t alpha);

/// Draws an input field's background and frame (lit while it has the focus) and returns the alpha
/// its contents are drawn with (half for a disabled field).
uint8_t DrawField(DrawContext& context, const Control& field, Colour back);

}  // namespace controls
